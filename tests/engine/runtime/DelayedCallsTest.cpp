/*
 * Checks calls that a component schedules by name and the engine runs in a later frame. The
 * methods write to g_calls, some with the frame number, so a test schedules, steps the runner by
 * hand and compares the sequence. Calls fire by due time, and ties go in the order of scheduling.
 * They belong to their component: cancelling them or destroying the host removes them, while
 * disabling it does not.
 */
#include "engine/runtime/DelayedCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

// Shared by all the tests here, so SetUp has to empty it.
std::vector<std::string> g_calls;

struct Caller : Component {
  static void DeclareCalls(NamedCalls& calls) {
    calls.Add("A", &Caller::A);
    calls.Add("B", &Caller::B);
    calls.Add("CancelB", &Caller::CancelB);
  }
  void A() { g_calls.push_back("A@" + std::to_string(Time::FrameCount())); }
  void B() { g_calls.push_back("B@" + std::to_string(Time::FrameCount())); }
  void CancelB() {
    g_calls.push_back("CancelB");
    CancelCall("B");
  }
};

// A subclass inherits its base's names and adds its own.
struct DerivedCaller : Caller {
  static void DeclareCalls(NamedCalls& calls) {
    // This static function hides the base's one, so without the call only C would be declared.
    Caller::DeclareCalls(calls);
    calls.Add("C", &DerivedCaller::C);
  }
  void C() { g_calls.push_back("C"); }
};

class DelayedCallTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  Engine engine;
  ManualRunner run{engine};
  // Declared last because Create needs the engine above to exist.
  Caller* caller = SceneObject::Create("caller")->AddComponent<Caller>();
};

TEST_F(DelayedCallTest, ZeroDelayFiresNextFrameAndDueCallsFireByTimeThenOrder) {
  run.Step(0.1f);  // frame 1, t = 0.1
  caller->CallLater("B", 0.15f);  // due 0.25
  caller->CallLater("A", 0.0f);   // due 0.1, next frame
  caller->CallLater("B", 0.1f);   // due 0.2
  caller->CallLater("A", 0.1f);   // due 0.2, scheduled after the B above
  EXPECT_TRUE(g_calls.empty());
  EXPECT_TRUE(caller->IsCallPending("B"));
  // The A due at 0.1 and both calls due at 0.2 run in this frame as A, B, A; the B due at 0.25
  // waits for the next.
  run.Step(0.1f);  // t = 0.2
  run.Step(0.1f);  // t = 0.3
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A@2", "B@2", "A@2", "B@3"}));
  EXPECT_FALSE(caller->IsCallPending());
}

TEST_F(DelayedCallTest, CancellingStopsPendingCallsEvenWithinTheSameFrame) {
  caller->CallLater("CancelB", 0.0f);
  caller->CallLater("B", 0.0f);  // due in the same frame, after CancelB
  // Two pending calls share one name, and a single CancelCall below removes both.
  caller->CallLater("A", 0.5f);
  caller->CallLater("A", 0.5f);
  run.Step(0.1f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"CancelB"}));
  caller->CancelCall("A");
  EXPECT_FALSE(caller->IsCallPending("A"));
  // Runs a further second, well past the time the cancelled calls were due.
  run.StepFrames(10, 0.1f);
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(DelayedCallTest, RepeatingCallsAndCancelAll) {
  caller->CallRepeating("A", 0.1f, 0.2f);
  run.StepFrames(6, 0.1f);  // due 0.1, 0.3, 0.5 (frames 1, 3, 5)
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A@1", "A@3", "A@5"}));
  caller->CancelCalls();
  run.StepFrames(4, 0.1f);
  EXPECT_EQ(g_calls.size(), 3u);
}

TEST_F(DelayedCallTest, HostDestroyedCancelsItsCallsAndDisabledHostStillGetsThem) {
  caller->CallLater("A", 0.0f);
  caller->SetEnabled(false);
  run.Step(0.1f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A@1"}));
  caller->CallLater("A", 0.0f);
  // Takes the call scheduled just above with it, although its zero delay would have fired in the
  // next frame.
  Destroy(&caller->sceneObject());
  run.StepFrames(2, 0.1f);
  EXPECT_EQ(g_calls.size(), 1u);
  // The queue itself is empty, so the call was removed and not merely passed over.
  EXPECT_EQ(engine.Calls().PendingCount(), 0);
}

TEST_F(DelayedCallTest, UndeclaredNamesAreRefusedWithAnErrorAndInheritedNamesWork) {
  LogCapture log;
  caller->CallLater("Missing", 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing"));
  EXPECT_FALSE(caller->IsCallPending());
  auto* derived = SceneObject::Create("derived")->AddComponent<DerivedCaller>();
  derived->CallLater("C", 0.0f);
  derived->CallLater("A", 0.0f);
  run.Step(0.1f);
  // Both are due at the same time, so C runs first because it was scheduled first.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"C", "A@1"}));
}

}  // namespace
}  // namespace engine
