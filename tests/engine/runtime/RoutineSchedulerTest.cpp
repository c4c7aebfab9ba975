/*
 * Drives routines by hand-stepped frames and checks when their steps run, in what order, and what
 * ends them. The first step of a routine runs inside StartRoutine, and later ones run as
 * ManualRunner advances the engine, so the expected counts are one for the start plus one for each
 * frame in which the routine is due. The routine bodies record into locals captured by reference,
 * which the test then compares with the expected trace.
 */
#include "engine/runtime/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

struct Host : Component {};

// The engine is declared first because members are built in that order: the runner takes it and
// the host object is created after it.
class RoutineTest : public ::testing::Test {
 protected:
  Engine engine;
  ManualRunner run{engine};
  SceneObject* object = SceneObject::Create("Host");
  Host* host = object->AddComponent<Host>();
};

// A smooth local move over `time` seconds, stepping as the game's effect
// routines do: advance t by frame time / time, then write; end once t >= 1.
Routine SmoothMove(Ref<Transform> target, Vec3 to, float time) {
  Vec3 from = target->LocalPosition();
  float t = 0.0f;
  while (true) {
    // Tested again after each resume, because the target can be destroyed while the routine is
    // suspended.
    if (!target) co_return;
    // The end test comes before the write, so the step that brings t to 1 still writes the final
    // position and one more step is needed to finish.
    if (t >= 1.0f) co_return;
    t += Time::DeltaTime() / time;
    // Only u is clamped; t may pass 1 on an uneven frame, and the last write still lands exactly
    // on `to`.
    float u = math::Clamp01(t);
    // Applied twice below: s(0.25) is 0.15625 and s of that is about 0.0656, within 1e-3 of the
    // expected 0.0664.
    auto s = [](float x) { return 3 * x * x - 2 * x * x * x; };
    target->SetLocalPosition(math::Lerp(from, to, s(s(u))));
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndLaterStepsOncePerFrame) {
  // Four writes at a steady 0.25 s frame: about 0.066, 0.5, 0.934 and 1 of the
  // way; the fifth step ends the routine without writing.
  run.Step(0.25f);  // a frame has passed, so DeltaTime is 0.25 inside the start call
  Transform* t = &object->transform();
  RoutineHandle h = host->StartRoutine(SmoothMove(t, Vec3(1, 0, 0), 1.0f));
  EXPECT_NEAR(t->LocalPosition().x, 0.0664, 1e-3);
  const float expected[] = {0.5f, 0.9336f, 1.0f};
  for (float x : expected) {
    run.Step(0.25f);
    EXPECT_NEAR(t->LocalPosition().x, x, 1e-3);
  }
  // Already at the target, yet still suspended in NextFrame until the fifth step sees t at 1.
  EXPECT_TRUE(h.IsRunning());
  run.Step(0.25f);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, WaitsResumeOnTheFirstFrameThatReachesThemAndZeroMeansNextFrame) {
  std::vector<std::string> log;
  // The name is taken by value so that it lives in the coroutine's own frame across the wait.
  auto body = [&](float seconds, std::string name) -> Routine {
    log.push_back(name + " start");
    co_await Wait(seconds);
    log.push_back(name + " resumed at " + std::to_string(Time::FrameCount()));
  };
  run.Step(0.1f);  // frame 1
  (void)host->StartRoutine(body(0.0f, "zero"));
  (void)host->StartRoutine(body(0.25f, "quarter"));
  EXPECT_EQ(log, (std::vector<std::string>{"zero start", "quarter start"}));
  run.Step(0.1f);  // frame 2, t = 0.2
  run.Step(0.1f);  // frame 3, t = 0.3 >= 0.1 + 0.25 is false (0.35)
  run.Step(0.1f);  // frame 4, t = 0.4
  EXPECT_EQ(log, (std::vector<std::string>{"zero start", "quarter start", "zero resumed at 2",
                                           "quarter resumed at 4"}));
}

TEST_F(RoutineTest, DueRoutinesStepInStartOrder) {
  std::vector<int> order;
  auto body = [&](int id) -> Routine {
    while (true) {
      // Waiting before the first push keeps the start call out of the list, so the entries come
      // from frame steps alone.
      co_await NextFrame();
      order.push_back(id);
    }
  };
  // Ids out of numeric order tell start order apart from sorting by id.
  for (int id : {3, 1, 2}) (void)host->StartRoutine(body(id));
  run.StepFrames(2, 0.1f);
  EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 3, 1, 2}));
}

TEST_F(RoutineTest, RoutineStartedDuringUpdateWaitsForTheNextFrame) {
  struct Starter : Component {
    int steps = 0;
    bool started = false;
    Routine Body() {
      while (true) {
        ++steps;
        co_await NextFrame();
      }
    }
    void Update() override {
      // Without this flag each Update would start another routine and the step count would grow
      // faster than one a frame.
      if (!started) {
        started = true;
        (void)StartRoutine(Body());
      }
    }
  };
  auto* s = object->AddComponent<Starter>();
  run.Step(0.1f);
  EXPECT_EQ(s->steps, 1);  // only the first step, inside StartRoutine
  run.Step(0.1f);
  EXPECT_EQ(s->steps, 2);
}

TEST_F(RoutineTest, StoppedRoutinesWriteNothingMore) {
  int steps = 0;
  auto body = [&]() -> Routine {
    while (true) {
      ++steps;
      co_await NextFrame();
    }
  };
  struct Case {
    const char* name;
    std::function<void(RoutineHandle&)> stop;
  };
  // The stop functions read the fixture's host and object when called, so they act on the fresh
  // pair made after an earlier case.
  std::vector<Case> cases = {
      {"by handle", [&](RoutineHandle& h) { host->StopRoutine(h); }},
      {"all of the component", [&](RoutineHandle&) { host->StopAllRoutines(); }},
      {"object deactivated", [&](RoutineHandle&) { object->SetActive(false); }},
      {"parent deactivated",
       [&](RoutineHandle&) {
         SceneObject* parent = SceneObject::Create("Parent");
         object->transform().SetParent(&parent->transform());
         parent->SetActive(false);
       }},
      {"object destroyed", [&](RoutineHandle&) { Destroy(object); }},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    steps = 0;
    // A Ref turns null once the object is destroyed, whereas the raw pointer could not be tested
    // after that.
    Ref<SceneObject> hostObject(object);
    RoutineHandle h = host->StartRoutine(body());
    run.Step(0.1f);
    // One step inside StartRoutine and one in the frame.
    ASSERT_EQ(steps, 2);
    c.stop(h);
    run.StepFrames(3, 0.1f);
    EXPECT_EQ(steps, 2);
    // Fresh host for the next case.
    if (!hostObject || !hostObject->ActiveInHierarchy()) {
      object = SceneObject::Create("Host");
      host = object->AddComponent<Host>();
    }
  }
}

TEST_F(RoutineTest, DisablingTheComponentDoesNotStopItsRoutines) {
  int steps = 0;
  auto body = [&]() -> Routine {
    while (true) {
      ++steps;
      co_await NextFrame();
    }
  };
  (void)host->StartRoutine(body());
  host->SetEnabled(false);
  run.StepFrames(2, 0.1f);
  // One step at the start plus two frames, both after the component was disabled.
  EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFailsWithAnError) {
  LogCapture log;
  object->SetActive(false);
  bool ran = false;
  auto body = [&]() -> Routine {
    ran = true;
    co_return;
  };
  RoutineHandle h = host->StartRoutine(body());
  EXPECT_TRUE(h.Empty());
  // Calling body() only creates the routine; a refused start never enters it.
  EXPECT_FALSE(ran);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, RoutineMayStopItselfAndNestedRoutinesRunToTheirEnd) {
  std::vector<std::string> log;
  RoutineHandle self;
  auto inner = [&]() -> Routine {
    log.push_back("inner 1");
    co_await NextFrame();
    log.push_back("inner 2");
  };
  auto outer = [&]() -> Routine {
    log.push_back("outer 1");
    co_await inner();
    log.push_back("outer 2");
    co_await NextFrame();
    log.push_back("outer 3");
    host->StopRoutine(self);
    log.push_back("after stop");  // the step finishes; nothing runs later
    co_await NextFrame();
    log.push_back("never");
  };
  // The handle is assigned only after the first step has returned, so outer may use it no earlier
  // than a later frame.
  self = host->StartRoutine(outer());
  EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "inner 1"}));
  run.StepFrames(4, 0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "inner 1", "inner 2", "outer 2", "outer 3",
                                           "after stop"}));
  EXPECT_EQ(engine.Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, WaitUntilTestsEachFrameAndRealtimeWaitsIgnoreTimeScale) {
  bool flag = false;
  int resumed = 0;
  auto until = [&]() -> Routine {
    co_await WaitUntil([&] { return flag; });
    ++resumed;
  };
  auto real = [&]() -> Routine {
    co_await WaitRealtime(0.25f);
    // Adding 10 here and 1 above lets a single sum show that both routines resumed exactly once.
    resumed += 10;
  };
  (void)host->StartRoutine(until());
  (void)host->StartRoutine(real());
  Time::SetTimeScale(0.0f);
  run.StepFrames(2, 0.1f);
  // The flag is still false and real time is 0.2, short of 0.25.
  EXPECT_EQ(resumed, 0);
  flag = true;
  run.Step(0.1f);  // real time 0.3
  EXPECT_EQ(resumed, 11);
}

}  // namespace
}  // namespace engine
