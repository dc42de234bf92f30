#pragma once
// A fixed set of threads that run one job over a range of indices at a time, while the
// thread that started it goes on with other work (kvintra-calc reads the next rows and
// writes the last answers meanwhile) and then helps. Indices are handed out in small runs,
// so that a slow coupon holds up no other thread.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kvintra::cli {

class Workers {
public:
    explicit Workers(unsigned count);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // Starts job(i) for every i in [0, count); the previous job must have been waited for.
    void Start(std::size_t count, std::function<void(std::size_t)> job);
    // Runs what is left of the job on the calling thread too, and returns once every index
    // of the job has been run.
    void Finish();

private:
    void Work();
    void TakeRuns();

    std::vector<std::jthread> threads_;
    std::mutex mutex_;
    std::condition_variable started_, finished_;
    std::function<void(std::size_t)> job_;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_{0};
    unsigned busy_ = 0;        // threads still on the current job
    unsigned generation_ = 0;  // one more for every job started
    bool stopping_ = false;
};

}  // namespace kvintra::cli
