// The threads kvintra-calc calculates a batch on: every index of every job run once, a job
// finished only once its last index has run, and the threads going on to the next job while
// the last one's final indices are still running.

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "cli/Workers.h"

namespace kvintra::cli {
namespace {

// Work long enough that a thread is still in it when the others run out of indices.
void Busy(std::atomic<int>& runs) {
    volatile double x = 1;
    for (int i = 0; i < 2000; ++i) x = x * 1.000001;
    runs.fetch_add(1);
}

TEST(Workers, EveryIndexRunsOnceAndAJobEndsWithItsLastIndex) {
    constexpr std::size_t kCount = 3001;  // not a whole number of the runs handed out
    for (const unsigned threads : {1u, 3u, 15u}) {
        SCOPED_TRACE(std::to_string(threads) + " threads besides this one");
        Workers workers(threads);
        for (int round = 0; round < 20; ++round) {
            std::vector<std::atomic<int>> first(kCount), second(kCount);
            workers.Start(kCount, [&](std::size_t i) { Busy(first[i]); });
            workers.Start(kCount, [&](std::size_t i) { Busy(second[i]); });
            workers.Finish();
            std::size_t once = 0;
            for (const auto& runs : first) once += runs.load() == 1;
            ASSERT_EQ(once, kCount);
            workers.Finish();
            once = 0;
            for (const auto& runs : second) once += runs.load() == 1;
            ASSERT_EQ(once, kCount);
        }
    }
}

// The first job's index 0 holds its thread until the second job is done: were the threads to
// wait at the end of the first job, neither would ever end.
TEST(Workers, TheThreadsGoOnToTheNextJobWhileOneIsStillRunning) {
    Workers workers(2);
    constexpr std::size_t kCount = 100;
    std::atomic<std::size_t> secondDone{0};
    workers.Start(kCount, [&](std::size_t i) {
        if (i == 0) {
            while (secondDone.load() < kCount) std::this_thread::yield();
        }
    });
    workers.Start(kCount, [&](std::size_t) { secondDone.fetch_add(1); });
    workers.Finish();
    EXPECT_EQ(secondDone.load(), kCount);
    workers.Finish();
}

}  // namespace
}  // namespace kvintra::cli
