#pragma once
// A fixed set of threads that run jobs over ranges of indices, while the thread that started
// them goes on with other work (kvintra-calc reads the next rows and writes the last answers
// meanwhile) and then helps. A job may be started before the last one has finished: the
// threads go on to it as soon as the last has no index left to hand out, so none of them
// waits at the end of a job for the others. Indices are handed out in small runs, so that a
// slow coupon holds up no other thread.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kvintra::cli {

class Workers {
public:
    explicit Workers(unsigned count);
    ~Workers();  // every job started must have been finished
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // Starts job(i) for every i in [0, count), after the jobs started before it.
    void Start(std::size_t count, std::function<void(std::size_t)> job);
    // Runs what is left of the oldest job not yet finished on the calling thread too, and
    // returns once every index of it has been run.
    void Finish();

private:
    struct Job {
        Job(std::size_t indices, std::function<void(std::size_t)> job)
            : run(std::move(job)), count(indices) {}
        const std::function<void(std::size_t)> run;
        const std::size_t count;
        // On a cache line of its own: every thread takes from it, and none should evict
        // the members beside it from the others' caches.
        alignas(64) std::atomic<std::size_t> next{0};
        unsigned inside = 0;  // threads taking indices from it
    };

    void Work();
    Job* Open();  // the oldest job with indices left, if any
    static void TakeRuns(Job& job);

    std::vector<std::jthread> threads_;
    std::mutex mutex_;  // over jobs_, each job's `inside` and stopping_
    std::condition_variable started_, left_;
    std::deque<Job> jobs_;  // the oldest first; a job stays in place until it is finished
    bool stopping_ = false;
};

}  // namespace kvintra::cli
