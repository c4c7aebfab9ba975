/*
 * Runs the platform modules together in one engine, without a real screen or sound device. An
 * injected tap goes through the event system to a button, whose click sets an animator trigger;
 * the clip that starts then raises an event, and that plays a sound the audio module records. Time
 * moves only through ManualRunner, in frames of 0.1 s, so the checks between steps depend on exact
 * frame counts.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/input/InputInjector.h"
#include "engine/modules/PlatformModules.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/UiScene.h"

namespace engine {
namespace {

// The first-person hands: a hit button starts the swing; the swing's clip
// signals the hit, which plays the swoosh.
struct HandsView : Component {
  // Animation events find their method by this name, so it has to match the event's text in
  // HandsController.
  static void DeclareCalls(NamedCalls& calls) { calls.Add("HitSignal", &HandsView::HitSignal); }
  void HitSignal() {
    ++hits;
    GetComponent<AudioSource>()->PlayOneShot(whoosh);
  }
  void OnHitButton() { GetComponent<Animator>()->SetTrigger("Hit"); }
  std::shared_ptr<AudioClip> whoosh;
  int hits = 0;
};

// The transition with the empty source name takes Idle to Hit here once the trigger is set. The
// one back has no conditions and waits for exit time 1.0, the end of the 0.5 s clip. The event at
// 0.2 s falls between the two.
std::shared_ptr<AnimatorController> HandsController() {
  auto hit = std::make_shared<AnimationClip>();
  hit->name = "Hit";
  hit->length = 0.5f;
  hit->events = {{0.2f, "HitSignal"}};
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"Hit", AnimatorParameterType::Trigger}};
  AnimatorLayer base{"Base", {{"Idle", nullptr}, {"Hit", hit}}, "Idle", {}};
  base.transitions = {{"", "Hit", {{AnimatorConditionMode::If, "Hit"}}},
                      {"Hit", "Idle", {}, true, 1.0f}};
  c->layers = {base};
  return c;
}

TEST(PlatformModulesTest, InstallsEachModuleOnce) {
  Engine engine;
  InstallPlatformModules(engine);
  EventSystem* events = engine.GetModule<EventSystem>();
  // A second install must leave the modules in place, so the pointer taken before it still
  // matches.
  InstallPlatformModules(engine);
  EXPECT_EQ(engine.GetModule<EventSystem>(), events);
  EXPECT_NE(engine.GetModule<ScreenState>(), nullptr);
  EXPECT_NE(engine.GetModule<InputModule>(), nullptr);
  EXPECT_NE(engine.GetModule<AnimationModule>(), nullptr);
  EXPECT_NE(engine.GetModule<AudioModule>(), nullptr);
}

TEST(PlatformModulesTest, TapsAndDragsDriveWidgetsAnimatorsAndSounds) {
  Engine engine;
  InstallPlatformModules(engine);
  ManualRunner run(engine);
  InputInjector in(engine);
  Screen::SetSize(1280, 720);

  // HandsView looks up the Animator and the AudioSource on its own object, so the three components
  // have to sit together on this one.
  SceneObject* hands = SceneObject::Create("Hands");
  auto* animator = hands->AddComponent<Animator>();
  animator->SetController(HandsController());
  auto* source = hands->AddComponent<AudioSource>();
  auto* view = hands->AddComponent<HandsView>();
  view->whoosh = std::make_shared<AudioClip>(AudioClip{"Whoosh", 0.3f});

  SceneObject* hud = testsupport::MakeCanvas("HUD");
  auto* hitButton =
      testsupport::MakeWidget("HitButton", hud, {1100, 100, 120, 120})->AddComponent<Button>();
  hitButton->OnClick().Add(view, &HandsView::OnHitButton);
  std::vector<std::string> log;
  SceneObject* slot = testsupport::MakeWidget("Slot", hud, {100, 100, 80, 80});
  slot->AddComponent<testsupport::DragLog>(&log);
  auto* trash = testsupport::MakeWidget("Trash", hud, {600, 100, 80, 80})
                    ->AddComponent<testsupport::DragLog>(&log);

  run.Step(0.1f);
  ASSERT_TRUE(in.Tap(hitButton->sceneObject()));
  run.StepFrames(2, 0.1f);  // down, then up and click: the trigger is set
  EXPECT_EQ(animator->CurrentStateName(), "Hit");
  EXPECT_EQ(view->hits, 0);
  run.StepFrames(2, 0.1f);  // 0.2 s into the swing
  EXPECT_EQ(view->hits, 1);
  EXPECT_TRUE(source->IsPlaying());
  const auto& played = engine.GetModule<AudioModule>()->Recorder()->Played();
  // The size is asserted first because the entry is indexed right after; it also shows that the
  // event fired once, not once per frame.
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].clip, "Whoosh");
  EXPECT_EQ(played[0].object, "Hands");
  // Three more frames bring the swing to 0.5 s, the length of the clip, so the state returns to
  // Idle. The sound begun at 0.2 s has run out by then too.
  run.StepFrames(3, 0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_FALSE(source->IsPlaying());

  Vec2 from, to;
  ASSERT_TRUE(InputInjector::CenterOf(*slot, from));
  ASSERT_TRUE(InputInjector::CenterOf(trash->sceneObject(), to));
  in.Drag(0, from, to, 5);
  run.StepFrames(7, 0.1f);
  EXPECT_EQ(trash->dropped, slot);
  // The count has not moved: the drag goes from the slot to the trash, clear of the hit button
  // further right.
  EXPECT_EQ(view->hits, 1);
}

}  // namespace
}  // namespace engine
