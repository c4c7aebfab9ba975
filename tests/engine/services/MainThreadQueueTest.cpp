/*
 * Checks the queue that carries work from other threads to the main thread. Posters add tasks, and
 * a step runs them before components update, keeping the order in which each thread posted them. A
 * task added during the drain waits for the next frame, and one that throws is logged without
 * stopping the rest. When the engine goes away, waiting tasks are dropped and its posters refuse
 * new ones.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/services/MainThreadQueue.h"

namespace {

// Records how many tasks had run by the time Update was called. Update reads through seen without
// a check, so seen must be set before the first step.
struct UpdateProbe : engine::Component {
  const std::vector<int>* seen = nullptr;
  size_t seenAtUpdate = 0;
  void Update() override { seenAtUpdate = seen->size(); }
};

}  // namespace

TEST(MainThreadQueue, TasksFromOtherThreadsRunOnTheMainThreadBeforeTheNextUpdate) {
  engine::Engine e;
  engine::ManualRunner run(e);
  engine::MainThreadQueue& queue = engine::MainThreadQueue::Ensure(e);
  EXPECT_EQ(&queue, &engine::MainThreadQueue::Ensure(e));

  constexpr int kThreads = 4;
  // Must not exceed 1000, or sequence numbers would spill into the thread part of the values in
  // order.
  constexpr int kPerThread = 200;
  std::vector<int> order;  // thread * 1000 + sequence, touched only by tasks
  std::atomic<int> offMain{0};
  const std::thread::id mainId = std::this_thread::get_id();
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // Each thread gets its own poster and its own copy of t. The tasks copy t and i again, because
    // they run after the loops have ended.
    threads.emplace_back([&, t, poster = queue.Poster()] {
      for (int i = 0; i < kPerThread; ++i) {
        EXPECT_TRUE(poster.Post([&, t, i] {
          if (std::this_thread::get_id() != mainId) ++offMain;
          order.push_back(t * 1000 + i);
        }));
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_TRUE(order.empty()) << "nothing runs before the frame starts";
  EXPECT_EQ(queue.PendingCount(), size_t{kThreads * kPerThread});

  auto* probe = engine::SceneObject::Create("probe")->AddComponent<UpdateProbe>();
  probe->seen = &order;
  run.Step(0.02f);

  ASSERT_EQ(order.size(), size_t{kThreads * kPerThread});
  EXPECT_EQ(probe->seenAtUpdate, order.size()) << "the queue drains before Update";
  EXPECT_EQ(offMain.load(), 0);
  // Holds the sequence number expected next from each thread. The value 2005 must be the sixth one
  // from thread 2, whatever values of other threads lie between.
  std::vector<int> next(kThreads, 0);
  for (int v : order) {
    const int t = v / 1000;
    EXPECT_EQ(v % 1000, next[t]++) << "each thread's tasks keep their order";
  }
}

TEST(MainThreadQueue, ATaskPostedWhileDrainingWaitsForTheNextFrame) {
  engine::Engine e;
  engine::ManualRunner run(e);
  engine::MainThreadQueue& queue = engine::MainThreadQueue::Ensure(e);
  int first = 0, second = 0;
  queue.Post([&] {
    ++first;
    // Posted in the middle of a drain. If it ran in the same step, a task that keeps posting
    // itself would never let the frame go on.
    queue.Post([&] { ++second; });
  });
  run.Step(0.02f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  run.Step(0.02f);
  EXPECT_EQ(second, 1);
}

TEST(MainThreadQueue, AThrowingTaskIsLoggedAndTheOthersStillRun) {
  engine::LogCapture log;
  engine::Engine e;
  engine::ManualRunner run(e);
  engine::MainThreadQueue& queue = engine::MainThreadQueue::Ensure(e);
  int ran = 0;
  queue.Post([&] { ++ran; });
  // Sits between two counting tasks, so ran reaches 2 only if the drain goes on after the
  // exception.
  queue.Post([] { throw std::runtime_error("boom"); });
  queue.Post([&] { ++ran; });
  run.Step(0.02f);
  EXPECT_EQ(ran, 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

TEST(MainThreadQueue, PostsAfterTheEngineIsGoneAreRefusedAndPendingTasksDropped) {
  engine::MainThreadPoster poster;
  EXPECT_FALSE(poster.Post([] {})) << "an unconnected poster posts nowhere";
  int ran = 0;
  {
    engine::Engine e;
    // The poster is declared outside this block and outlives the engine, like one held by a worker
    // that finishes late.
    poster = engine::MainThreadQueue::Ensure(e).Poster();
    EXPECT_TRUE(poster.Connected());
    EXPECT_TRUE(poster.Post([&] { ++ran; }));
  }
  EXPECT_FALSE(poster.Connected());
  EXPECT_FALSE(poster.Post([&] { ++ran; }));
  EXPECT_EQ(ran, 0);
}
