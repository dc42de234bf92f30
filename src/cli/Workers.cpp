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
        jobs_.emplace_back(count, std::move(job));
    }
    started_.notify_all();
}

void Workers::Finish() {
    std::unique_lock lock(mutex_);
    Job& job = jobs_.front();
    lock.unlock();
    TakeRuns(job);
    // Every index is handed out now: the job is done once no thread is still in a run of it.
    lock.lock();
    left_.wait(lock, [&job] { return job.inside == 0; });
    jobs_.pop_front();
}

void Workers::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        Job* job = nullptr;
        started_.wait(lock, [&] { return stopping_ || (job = Open()) != nullptr; });
        if (stopping_) return;
        ++job->inside;
        lock.unlock();
        TakeRuns(*job);
        lock.lock();
        if (--job->inside == 0) left_.notify_one();
    }
}

Workers::Job* Workers::Open() {
    for (Job& job : jobs_) {
        if (job.next.load() < job.count) return &job;
    }
    return nullptr;
}

void Workers::TakeRuns(Job& job) {
    for (std::size_t begin; (begin = job.next.fetch_add(kRun)) < job.count;) {
        for (std::size_t i = begin; i < std::min(job.count, begin + kRun); ++i) job.run(i);
    }
}

}  // namespace kvintra::cli
