/*
 * Exercises a thread pool's blocking index loop and its posted tasks, both with helper threads and
 * with none. Callbacks may run concurrently, so they record results in atomics or under a mutex.
 * Counts are read once ParallelFor has returned, the pool is destroyed or, without helpers, Post
 * has returned.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>

#include "engine/storage/WorkerPool.h"

namespace {

using engine::WorkerPool;

TEST(WorkerPool, ParallelForRunsEveryIndexOnceOnSeveralThreads) {
  for (int helpers : {0, 1, 4}) {
    WorkerPool pool(helpers);
    std::vector<std::atomic<int>> runs(500);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> helperRan{false};
    pool.ParallelFor(runs.size(), [&](size_t i) {
      runs[i].fetch_add(1);
      {
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
      }
      if (std::this_thread::get_id() != caller) {
        helperRan = true;
      } else if (helpers > 0) {
        // The caller waits for a helper to join in (a pool whose helpers never run fails).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Without this wait the caller could finish all 500 indexes before a helper wakes, and the
        // helperRan check would fail by chance.
        while (!helperRan && std::chrono::steady_clock::now() < deadline) {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      }
    });
    for (auto& r : runs) EXPECT_EQ(r.load(), 1);
    // The caller works too, so four helpers allow up to five thread ids.
    EXPECT_LE(threads.size(), static_cast<size_t>(helpers + 1));
    EXPECT_EQ(helperRan.load(), helpers > 0);
    pool.ParallelFor(0, [](size_t) { FAIL(); });
  }
}

TEST(WorkerPool, AnExceptionReachesTheCallerAfterTheOtherJobs) {
  WorkerPool pool(2);
  std::atomic<int> done{0};
  EXPECT_THROW(pool.ParallelFor(20,
                                [&](size_t i) {
                                  if (i == 3) throw std::runtime_error("job 3");
                                  done.fetch_add(1);
                                }),
               std::runtime_error);
  // Only index 3 is lost from 20, so a throw must not cancel the remaining jobs.
  EXPECT_EQ(done.load(), 19);
}

TEST(WorkerPool, PostedTasksRunBeforeThePoolEnds) {
  std::atomic<int> ran{0};
  {
    WorkerPool pool(2);
    for (int i = 0; i < 50; ++i) pool.Post([&] { ran.fetch_add(1); });
  }
  EXPECT_EQ(ran.load(), 50);
  WorkerPool inline_(0);
  // With no helpers, Post must run the task before returning, since the pool is still alive at the
  // check.
  inline_.Post([&] { ran.fetch_add(1); });
  EXPECT_EQ(ran.load(), 51);
}

}  // namespace
