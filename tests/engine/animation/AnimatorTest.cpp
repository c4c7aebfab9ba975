/*
 * Drives an Animator through small hand-built controllers with frames of a chosen length, and
 * checks the state it reaches and the clip events it fires. The fixture owns an engine, a manual
 * runner and one object with the animator; a test assigns a controller, sets parameters or calls
 * Play, then steps frames. Parameter changes take effect through transitions when a frame is
 * stepped, while Play changes the state at once. A Receiver on the same object writes its
 * callbacks and events, with frame numbers, into the fixture's log, so their order can be compared
 * exactly.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/modules/PlatformModules.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Builds a clip that has only timing and events, which is what the state machine needs here.
// Length and event times are in seconds.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop,
                                    std::vector<AnimationEvent> events = {}) {
  auto c = std::make_shared<AnimationClip>();
  c->name = name;
  c->length = length;
  c->loop = loop;
  c->events = std::move(events);
  return c;
}

// The last value is the threshold that comparing modes such as Greater use; a test for true or
// false leaves it at 0.
AnimatorCondition If(const std::string& p) {
  return {AnimatorConditionMode::If, p, 0.0f};
}
AnimatorCondition IfNot(const std::string& p) {
  return {AnimatorConditionMode::IfNot, p, 0.0f};
}

// The hands: idle and walk by a bool, a hit by a trigger from any state that
// returns to idle when its clip has played.
std::shared_ptr<AnimatorController> Hands(std::vector<AnimationEvent> hitEvents = {}) {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Hands";
  c->parameters = {{"Walk", AnimatorParameterType::Bool},
                   {"Hit", AnimatorParameterType::Trigger},
                   {"Speed", AnimatorParameterType::Float, 1.0f}};
  AnimatorLayer base;
  base.name = "Base";
  base.states = {{"Idle", Clip("idle", 1.0f, true)},
                 {"Walk", Clip("walk", 1.0f, true)},
                 {"Hit", Clip("hit", 0.5f, false, std::move(hitEvents))}};
  // The state entered as soon as the controller is set, before a frame has run.
  base.defaultState = "Idle";
  AnimatorTransition toWalk{"Idle", "Walk", {If("Walk")}};
  AnimatorTransition toIdle{"Walk", "Idle", {IfNot("Walk")}};
  // An empty source state means any state, so a hit can interrupt both Idle and Walk.
  AnimatorTransition hit{"", "Hit", {If("Hit")}};
  // Has no condition and leaves on exit time alone: 1.0 is one full play of the clip, 0.5 s for
  // Hit.
  AnimatorTransition back{"Hit", "Idle", {}, true, 1.0f};
  base.transitions = {toWalk, toIdle, hit, back};
  c->layers = {base};
  return c;
}

// Records the order of its callbacks and of the clip events it receives.
struct Receiver : Component {
  // Clip events find their methods by these names, so each text must match the one used in the
  // event.
  static void DeclareCalls(NamedCalls& calls) {
    calls.Add("StartHitSignal", &Receiver::StartHitSignal);
    calls.Add("HitSignal", &Receiver::HitSignal);
    calls.Add("FinishShot", &Receiver::FinishShot);
  }
  // The frame number in front lets one comparison cover both the order within a frame and the
  // frame itself, as in "4:HitSignal".
  void Say(const std::string& what) {
    log->push_back(std::to_string(Time::FrameCount()) + ":" + what);
  }
  void Update() override { Say("Update"); }
  void LateUpdate() override { Say("LateUpdate"); }
  void StartHitSignal() { Say("StartHitSignal"); }
  void HitSignal() {
    Say("HitSignal");
    // Called after the line is logged, so the log keeps the event even when the hook changes the
    // state or destroys this object.
    if (onHit) onHit();
  }
  void FinishShot() { Say("FinishShot"); }
  Log* log = nullptr;
  std::function<void()> onHit;
};

class AnimatorTest : public ::testing::Test {
 protected:
  // Runs after the members below are initialised, so the engine and its modules exist when the
  // object is created.
  AnimatorTest() {
    object = SceneObject::Create("hands");
    animator = object->AddComponent<Animator>();
  }
  Receiver* AddReceiver() {
    auto* r = object->AddComponent<Receiver>();
    r->log = &log;
    return r;
  }
  void Frames(int n, float dt = 0.25f) { run.StepFrames(n, dt); }

  Engine engine;
  // A member only for its place in the order: the comma expression installs the modules after the
  // engine is built and before the runner is.
  bool installed = (InstallPlatformModules(engine), true);
  ManualRunner run{engine};
  SceneObject* object = nullptr;
  Animator* animator = nullptr;
  Log log;
};

TEST_F(AnimatorTest, TransitionsFollowParametersTriggersAndExitTimes) {
  animator->SetController(Hands());
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  animator->SetBool("Walk", true);
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Walk");
  animator->SetTrigger("Hit");
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Hit");
  // Cleared while Hit still plays, so that after the return to Idle nothing leads on to Walk.
  animator->SetBool("Walk", false);
  Frames(1);  // 0.25 of 0.5 played
  EXPECT_EQ(animator->CurrentStateName(), "Hit");
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
  Frames(1);  // played through: back to idle
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  Frames(3);  // the trigger was used up: no second hit
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ClipEventsCallTheirMethodsInTheFrameTheirTimeIsPassed) {
  animator->SetController(
      Hands({{0.0f, "StartHitSignal"}, {0.25f, "HitSignal"}, {0.5f, "FinishShot"}}));
  AddReceiver();
  // Frame 1 is stepped apart and its lines dropped, so the log below starts at frame 2.
  Frames(1);  // Start and the first frame
  log.clear();
  animator->SetTrigger("Hit");  // set between frames 1 and 2
  Frames(4, 0.125f);
  // Frame 2 enters Hit; frame 3 plays [0, 0.125]; frame 4 (0.125, 0.25];
  // frame 5 (0.25, 0.375]; events run after Update and before LateUpdate.
  EXPECT_EQ(log, (Log{"2:Update", "2:LateUpdate",                      //
                      "3:Update", "3:StartHitSignal", "3:LateUpdate",  //
                      "4:Update", "4:HitSignal", "4:LateUpdate",       //
                      "5:Update", "5:LateUpdate"}));
  log.clear();
  Frames(2, 0.125f);  // (0.375, 0.5] fires the last; then the exit to idle
  EXPECT_EQ(log, (Log{"6:Update", "6:FinishShot", "6:LateUpdate", "7:Update", "7:LateUpdate"}));
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, LoopingClipsFireOnEveryPassAndFollowTheSpeeds) {
  // One looping state and no default state named: the animator still starts in Chop.
  auto c = std::make_shared<AnimatorController>();
  c->layers = {
      AnimatorLayer{"Base", {{"Chop", Clip("chop", 0.5f, true, {{0.25f, "HitSignal"}})}}, "", {}}};
  animator->SetController(c);
  AddReceiver();
  Frames(1);
  log.clear();
  Frames(2, 0.25f);  // one pass per two frames at speed 1
  EXPECT_EQ(std::count(log.begin(), log.end(), "3:HitSignal"), 1);
  // Two updates, two late updates and one hit.
  EXPECT_EQ(log.size(), 5u);
  animator->SetSpeed(1.5f);  // a faster swing: 0.375 per frame
  log.clear();
  // Play time so far is 0.75 s, with hits due at 0.25 and every 0.5 s after it. The four frames
  // end at 1.125, 1.5, 1.875 and 2.25, so the first passes no hit and the others pass 1.25, 1.75
  // and 2.25.
  Frames(4, 0.25f);
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& s) { return s.ends_with("HitSignal"); }),
            3);
  // Raises the limit on a frame's length, so the 2 s step below is not cut short.
  run.SetMaxFrameTime(10.0f);
  log.clear();
  animator->SetSpeed(1.0f);
  Frames(1, 2.0f);  // one long frame spans four passes
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& s) { return s.ends_with("HitSignal"); }),
            4);
  animator->SetSpeed(0.0f);  // frozen
  const float t = animator->StateTime();
  log.clear();
  Frames(3);
  EXPECT_EQ(animator->StateTime(), t);
  EXPECT_EQ(log.size(), 6u);  // Update and LateUpdate only
}

TEST_F(AnimatorTest, AnEventThatChangesTheStateEndsTheStepsOtherEvents) {
  auto c = Hands({{0.1f, "HitSignal"}, {0.2f, "FinishShot"}});
  animator->SetController(c);
  Receiver* r = AddReceiver();
  r->onHit = [&] { animator->Play("Walk"); };
  animator->Play("Hit");
  // The 0.3 s step passes both events, at 0.1 and 0.2. The first one leaves Hit, so the second
  // belongs to a state no longer playing and is dropped.
  Frames(1, 0.3f);
  EXPECT_EQ(animator->CurrentStateName(), "Walk");
  EXPECT_EQ(std::count(log.begin(), log.end(), "1:FinishShot"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "1:HitSignal"), 1);
  // An event may also destroy the animator's object.
  animator->Play("Hit", 0, 0.0f);
  // From this frame on object, animator and r point to destroyed objects, so the test ends here;
  // the check is that the step itself completes.
  r->onHit = [&] { engine.DestroyImmediate(object); };
  Frames(1, 0.3f);
}

TEST_F(AnimatorTest, PlayHasStateAndResetOnReEnable) {
  animator->SetController(Hands());
  EXPECT_TRUE(animator->HasState("Hit"));
  // The controller has layer 0 only; asking about a layer that does not exist gives false.
  EXPECT_FALSE(animator->HasState("Hit", 1));
  // Without this the transition back to Idle would leave Walk in the next frame.
  animator->SetBool("Walk", true);
  EXPECT_TRUE(animator->Play("Walk"));
  Frames(2);
  const float played = animator->StateTime();
  EXPECT_TRUE(animator->Play("Walk"));  // already playing: goes on
  EXPECT_EQ(animator->StateTime(), played);
  animator->Play("Walk", 0, 0.5f);  // restarts at half
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.5f);
  animator->SetEnabled(false);
  Frames(1);
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.5f);  // a disabled animator does not step
  animator->SetEnabled(true);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");  // reset to the defaults
  EXPECT_FALSE(animator->GetBool("Walk"));
  animator->SetKeepStateOnDisable(true);
  animator->Play("Walk");
  // No frame is stepped before the check: the reset left the Walk parameter false, so a step would
  // lead back to Idle.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(animator->CurrentStateName(), "Walk");
}

TEST_F(AnimatorTest, AuthoringAndUsageFaultsAreReported) {
  LogCapture capture;
  auto bad = Hands();
  // Gives two errors, an unknown target state and an unknown parameter. The next transition has
  // neither a condition nor an exit time, and the last compares a Bool with Greater, which makes
  // four.
  bad->layers[0].transitions.push_back({"Idle", "Nowhere", {If("Missing")}});
  bad->layers[0].transitions.push_back({"Idle", "Walk", {}});
  bad->layers[0].transitions.push_back(
      {"Idle", "Walk", {{AnimatorConditionMode::Greater, "Walk", 1}}});
  const std::vector<std::string> errors = bad->Validate();
  EXPECT_EQ(errors.size(), 4u);
  animator->SetController(bad);
  EXPECT_EQ(capture.Count(LogLevel::Error, "Animator controller 'Hands'"), 4);

  // Three misuses, one warning each: an unknown state, an unknown parameter and a float written to
  // a Bool. Reading Speed is valid and returns its default.
  EXPECT_FALSE(animator->Play("Nowhere"));
  animator->SetBool("Missing", true);
  animator->SetFloat("Walk", 1.0f);
  EXPECT_EQ(animator->GetFloat("Speed"), 1.0f);
  EXPECT_EQ(capture.Count(LogLevel::Warning, "Animator on 'hands'"), 3);

  // A clip event that no component declares.
  animator->SetController(Hands({{0.0f, "Nobody"}}));
  animator->Play("Hit");
  Frames(1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Animation event 'Nobody' of clip 'hit'"));
}

}  // namespace
}  // namespace engine
