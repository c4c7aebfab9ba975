/*
 * Checks that a dependency check answered from a worker thread reaches its callback on the main
 * thread in the next frame, and that a logged event can be read back.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/services/FakeAppAnalyticsService.h"

TEST(FakeAppAnalytics, AScriptedCheckFromAWorkerContinuesOnTheMainThread) {
  engine::Engine e;
  engine::ManualRunner run(e);
  engine::FakeAppAnalyticsService fake(engine::MainThreadQueue::Ensure(e).Poster());
  fake.SetCheckFromWorkerThread(true);
  fake.SetDependencyStatus(engine::DependencyStatus::UnavailableUpdateRequired);
  std::optional<engine::DependencyStatus> status;
  std::thread::id where;
  fake.CheckAndFixDependenciesAsync([&](engine::DependencyStatus s) {
    status = s;
    where = std::this_thread::get_id();
  });
  // Once the worker has handed over its answer, an empty status shows that the answer is queued
  // and not merely slow.
  fake.WaitForChecks();
  EXPECT_FALSE(status.has_value());
  run.Step(0.02f);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, engine::DependencyStatus::UnavailableUpdateRequired);
  EXPECT_EQ(where, std::this_thread::get_id());
  EXPECT_EQ(fake.DefaultApp(), nullptr);

  fake.LogEvent("NewDay", {{"day", "007"}});
  ASSERT_NE(fake.Last("NewDay"), nullptr);
  // The parameter stays text: as a number, 007 would lose its zeros.
  EXPECT_EQ(fake.Last("NewDay")->parameters[0].String(), "007");
}
