/*
 * Runs the library's delayed actions through one table of cases, then covers the ways an action
 * can lose its target or its host. Each case pairs a lambda that builds the routine with a check
 * of its effect on freshly made targets. The fixture's Start runs the routine on the shared host,
 * and stepping frames by hand decides when the wait is over. The remaining tests destroy the
 * target, deactivate the host's object, leave out the component, or look at particles already
 * emitted.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/zelt/ZeltLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "tests/core/zelt/ZeltFixture.h"

namespace zelttest {
namespace {

using engine::Routine;
using engine::SceneObject;

// What the delayed actions act on, made fresh for each case.
struct Targets {
  SceneObject* shown;   // active
  SceneObject* hidden;  // inactive
  engine::Image* image;
  engine::Collider* collider;
  engine::AudioSource* audio;
  engine::Animator* animator;
  engine::ParticleSystem* particles;
  engine::MeshRenderer* mesh;
  std::shared_ptr<engine::Material> newMaterial;
  engine::SpriteRenderer* sprite;
  std::shared_ptr<engine::Sprite> newSprite;
  engine::Button* button;
  engine::EventTrigger* trigger;  // on the same object as `image`
};

// Makes the objects the table acts on. Objects are found through the returned pointers, so the
// same names may occur again for every case.
class ZeltDelayedTest : public ZeltTest {
 protected:
  template <class T>
  T* On(const char* name) {
    return SceneObject::Create(name)->AddComponent<T>();
  }

  // Puts each target in a state where its case's check is still false. Otherwise a case could pass
  // without its action having run.
  Targets NewTargets() {
    Targets t{};
    t.shown = SceneObject::Create("Shown");
    t.hidden = SceneObject::Create("Hidden");
    t.hidden->SetActive(false);
    t.image = On<engine::Image>("Build Button");
    // The fill, the color and the disabled trigger all differ from what ActivateBuildingButton
    // leaves behind, so its check can see each of the three changes.
    t.image->SetFillAmount(0.3f);
    t.image->SetColor(engine::Color::Red());
    t.trigger = t.image->sceneObject().AddComponent<engine::EventTrigger>();
    t.trigger->SetEnabled(false);
    t.collider = On<engine::BoxCollider>("Door");
    t.audio = On<engine::AudioSource>("Tree");
    t.animator = On<engine::Animator>("Hands");
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer layer;
    // The PlayAnimatorWithDelay case needs an animator that is not yet in "Open", hence a second
    // state beside it. The states have no clips, as only the state's name is checked.
    layer.states = {{"Closed", nullptr}, {"Open", nullptr}};
    controller->layers = {layer};
    t.animator->SetController(controller);
    t.particles = On<engine::ParticleSystem>("Snow");
    // Stopped and cleared, so that IsPlaying is false before the two cases that start the
    // particles.
    t.particles->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    t.mesh = On<engine::MeshRenderer>("Lamp");
    t.newMaterial = std::make_shared<engine::Material>("Lit");
    t.sprite = On<engine::SpriteRenderer>("Sign");
    t.newSprite = std::make_shared<engine::Sprite>();
    t.button = On<engine::Button>("Craft");
    return t;
  }
};

// The delay goes through a lambda because the library's functions take it at different positions.
// `happened` must be false on new targets and true once the action has run.
struct DelayedCase {
  std::string name;
  std::function<Routine(Targets&, float delay)> start;
  std::function<bool(Targets&)> happened;
};

TEST_F(ZeltDelayedTest, ActionsHappenOnceTheWaitIsOverAndNeverInsideTheStartingCall) {
  using Z = ZeltLibrary;
  // Where a function takes an on/off flag, the case passes the value that changes the target's
  // starting state; passing the other would prove nothing.
  const std::vector<DelayedCase> cases = {
      {"Activate", [](Targets& t, float d) { return Z::Activate(t.hidden, d); },
       [](Targets& t) { return t.hidden->ActiveSelf(); }},
      {"Deactivate", [](Targets& t, float d) { return Z::Deactivate(t.shown, d); },
       [](Targets& t) { return !t.shown->ActiveSelf(); }},
      {"ChangeActiveState on",
       [](Targets& t, float d) { return Z::ChangeActiveState(t.hidden, d, true); },
       [](Targets& t) { return t.hidden->ActiveSelf(); }},
      {"ChangeActiveState off",
       [](Targets& t, float d) { return Z::ChangeActiveState(t.shown, d, false); },
       [](Targets& t) { return !t.shown->ActiveSelf(); }},
      {"DeactivateImage", [](Targets& t, float d) { return Z::DeactivateImage(t.image, d); },
       [](Targets& t) { return !t.image->Enabled() && t.image->sceneObject().ActiveSelf(); }},
      {"ChangeImageStatus",
       [](Targets& t, float d) { return Z::ChangeImageStatus(t.image, false, d); },
       [](Targets& t) { return !t.image->Enabled(); }},
      {"ChangeRaycastImage",
       [](Targets& t, float d) { return Z::ChangeRaycastImage(t.image, false, d); },
       [](Targets& t) { return !t.image->RaycastTarget(); }},
      {"ActivateCollider",
       [](Targets& t, float d) { return Z::ActivateCollider(t.collider, d, false); },
       [](Targets& t) { return !t.collider->Enabled(); }},
      {"ChangeAudioSource",
       [](Targets& t, float d) { return Z::ChangeAudioSource(t.audio, d, false); },
       [](Targets& t) { return !t.audio->Enabled(); }},
      {"WorkingAnimator",
       [](Targets& t, float d) { return Z::WorkingAnimator(&t.animator->sceneObject(), d, false); },
       [](Targets& t) { return !t.animator->Enabled(); }},
      {"PlayAnimatorWithDelay",
       [](Targets& t, float d) { return Z::PlayAnimatorWithDelay(t.animator, d, "Open"); },
       [](Targets& t) { return t.animator->IsInState("Open"); }},
      {"PlayParticleDelay",
       [](Targets& t, float d) { return Z::PlayParticleDelay(&t.particles->sceneObject(), d); },
       [](Targets& t) { return t.particles->IsPlaying(); }},
      {"ChangeParticlesDelay",
       [](Targets& t, float d) {
         // Only switching on is covered here; switching off has its own test below, because it
         // must keep the particles already emitted.
         return Z::ChangeParticlesDelay(&t.particles->sceneObject(), true, d);
       },
       [](Targets& t) { return t.particles->IsPlaying(); }},
      {"ChangeMaterialDelay",
       [](Targets& t, float d) {
         return Z::ChangeMaterialDelay(&t.mesh->sceneObject(), t.newMaterial, d);
       },
       [](Targets& t) { return t.mesh->SharedMaterial() == t.newMaterial; }},
      {"ChangeSpriteDelay",
       [](Targets& t, float d) {
         return Z::ChangeSpriteDelay(&t.sprite->sceneObject(), t.newSprite, d);
       },
       [](Targets& t) { return t.sprite->GetSprite() == t.newSprite; }},
      {"SetInteractableButton",
       [](Targets& t, float d) {
         return Z::SetInteractableButton(&t.button->sceneObject(), d, false);
       },
       [](Targets& t) { return !t.button->Interactable(); }},
      {"ActivateBuildingButton",
       [](Targets& t, float d) { return Z::ActivateBuildingButton(&t.image->sceneObject(), d); },
       [](Targets& t) {
         // All three changes have to arrive together, on the same frame.
         return t.trigger->Enabled() && t.image->FillAmount() == 1.0f &&
                t.image->GetColor() == engine::Color::White();
       }},
  };
  for (const DelayedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A wait of 0 acts one frame later.
    Targets now = NewTargets();
    auto h = Start(c.start(now, 0.0f));
    // Start runs the routine's first step at once, so this shows that even a wait of 0 gives up at
    // least one frame before acting.
    EXPECT_FALSE(c.happened(now));
    run.Step(kFrame);
    EXPECT_TRUE(c.happened(now));
    // The routine must also end on the frame it acts, leaving nothing running on the host.
    EXPECT_FALSE(h.IsRunning());
    // A wait of 1.3 s acts on the first frame at or past it (1.5 s here).
    Targets later = NewTargets();
    // With frames of 0.25 s, five frames make 1.25 s, still short of 1.3 s, and the sixth makes
    // 1.5 s. The handle is dropped here, which does not stop the routine.
    Start(c.start(later, 1.3f));
    run.StepFrames(5, kFrame);
    EXPECT_FALSE(c.happened(later));
    run.Step(kFrame);
    EXPECT_TRUE(c.happened(later));
  }
}

TEST_F(ZeltDelayedTest, ADeactivationOfADestroyedPanelDoesNothing) {
  // Has to exist before the routine starts, so that it catches an error logged at any point of the
  // test.
  engine::LogCapture log;
  SceneObject* panel = SceneObject::Create("Panel");
  auto h = Start(ZeltLibrary::Deactivate(panel, 0.3f));
  run.Step(0.1f);
  engine::Destroy(panel);
  // Four more frames bring the time to 0.5 s, past the wait of 0.3 s, so the routine does come to
  // the point of acting on the destroyed panel.
  run.StepFrames(4, 0.1f);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ZeltDelayedTest, AnActionOfAViewHiddenDuringTheWaitNeverHappens) {
  SceneObject* view = SceneObject::Create("View");
  Host* viewHost = view->AddComponent<Host>();
  SceneObject* hint = SceneObject::Create("Hint");
  // Started on the view's own host rather than through Start, since the shared host stays active
  // and would keep the routine alive.
  viewHost->StartRoutine(ZeltLibrary::Deactivate(hint, 0.5f));
  run.Step(kFrame);
  // Deactivating the view ends its routines, and activating it again does not bring them back. The
  // hint lies outside the view, so its state depends on the routine alone.
  view->SetActive(false);
  view->SetActive(true);
  // With the first frame this makes 1.25 s, well past the wait of 0.5 s.
  run.StepFrames(4, kFrame);
  EXPECT_TRUE(hint->ActiveSelf());
}

TEST_F(ZeltDelayedTest, ActionsOnObjectsWithoutTheirComponentDoNothing) {
  engine::LogCapture log;
  SceneObject* bare = SceneObject::Create("Bare");
  // The object has none of the components these actions look for. Each routine must still end
  // after its one frame, without an error, instead of failing or waiting for a component to
  // appear.
  Start(ZeltLibrary::PlayParticleDelay(bare, 0.0f));
  Start(ZeltLibrary::WorkingAnimator(bare, 0.0f, false));
  Start(ZeltLibrary::ChangeMaterialDelay(bare, nullptr, 0.0f));
  Start(ZeltLibrary::SetInteractableButton(bare, 0.0f, false));
  Start(ZeltLibrary::ActivateBuildingButton(bare, 0.0f));
  run.Step(kFrame);
  // Counts the routines of the whole engine, so it covers all five starts without keeping their
  // handles.
  EXPECT_EQ(engine.Routines().RunningCount(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ZeltDelayedTest, StoppingParticlesKeepsTheParticlesAlreadyEmitted) {
  auto* snow = SceneObject::Create("Snow")->AddComponent<engine::ParticleSystem>();
  // Emitted directly, so there are particles to lose. Clearing them, as NewTargets does with its
  // own system, would bring the count to 0.
  snow->Emit(20);
  Start(ZeltLibrary::ChangeParticlesDelay(&snow->sceneObject(), false, 0.0f));
  run.Step(kFrame);
  EXPECT_FALSE(snow->IsEmitting());
  EXPECT_GT(snow->ParticleCount(), 0);
}

}  // namespace
}  // namespace zelttest
