#include "cli/Workers.h"

#include <algorithm>

namespace kvintra::cli {
namespace {

constexpr std::size_t kRun = 4;  // indices taken at a time

}  // namespace

Workers::Workers(unsigned count) {
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
}

Workers::~Workers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    started_.notify_all();
    threads_.clear();  // joined while the members they use are still there
}

void Workers::Start(std::size_t count, std::function<void(std::size_t)> job) {
    {
        const std::lock_guard lock(mutex_);
        job_ = std::move(job);
        count_ = count;
        next_ = 0;
        busy_ = static_cast<unsigned>(threads_.size());
        ++generation_;
    }
    started_.notify_all();
}

void Workers::Finish() {
    TakeRuns();
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return busy_ == 0; });
}

void Workers::Work() {
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            started_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
        }
        TakeRuns();
        const std::lock_guard lock(mutex_);
        if (--busy_ == 0) finished_.notify_one();
    }
}

void Workers::TakeRuns() {
    for (std::size_t begin; (begin = next_.fetch_add(kRun)) < count_;) {
        for (std::size_t i = begin; i < std::min(count_, begin + kRun); ++i) job_(i);
    }
}

}  // namespace kvintra::cli
