// Delayed actions: one thing done once after a scaled-time wait (a wait of 0
// still acts one frame later). Every action tests that its target still
// exists; an action on a component of a scene object does nothing when the
// object has no such component.
#include "core/zelt/ZeltLibrary.h"
#include "core/zelt/ZeltSteps.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"

using engine::Routine;
using engine::SceneObject;

namespace {

// Switches a component on or off once the wait is over.
template <class Source>
Routine EnableLater(float delay, Source source, bool status) {
  // The source may be a component reference or a zelt::ComponentOf wrapper around a scene object,
  // so one body serves both kinds of caller. The callback takes the engine::Component base, so the
  // component must derive from it. The flag is captured by value because the callback runs long
  // after this call has returned.
  return zelt::After(delay, source, [status](engine::Component& c) { c.SetEnabled(status); });
}

}  // namespace

Routine ZeltLibrary::Activate(Ref<SceneObject> g, float time) {
  return zelt::After(time, g, [](SceneObject& o) { o.SetActive(true); });
}

Routine ZeltLibrary::Deactivate(Ref<SceneObject> g, float time) {
  return zelt::After(time, g, [](SceneObject& o) { o.SetActive(false); });
}

Routine ZeltLibrary::ChangeActiveState(Ref<SceneObject> g, float time, bool state) {
  return zelt::After(time, g, [state](SceneObject& o) { o.SetActive(state); });
}

// Switches off the image component alone; its scene object stays active, unlike with Deactivate.
Routine ZeltLibrary::DeactivateImage(Ref<engine::Image> g, float time) {
  return EnableLater(time, g, false);
}

// Here the flag comes before the wait, while ActivateCollider and ChangeAudioSource take the wait
// first. bool and float convert into each other silently, so swapped arguments still compile:
// ActivateCollider(c, true, 2.0f) means a wait of 1 and a status of true.
Routine ZeltLibrary::ChangeImageStatus(Ref<engine::Image> i, bool status, float delay) {
  return EnableLater(delay, i, status);
}

// Leaves the image enabled and changes just its raycast flag.
Routine ZeltLibrary::ChangeRaycastImage(Ref<engine::Image> i, bool status, float delay) {
  return zelt::After(delay, i, [status](engine::Image& img) { img.SetRaycastTarget(status); });
}

Routine ZeltLibrary::ActivateCollider(Ref<engine::Collider> g, float time, bool status) {
  return EnableLater(time, g, status);
}

Routine ZeltLibrary::ChangeAudioSource(Ref<engine::AudioSource> audio, float time, bool status) {
  return EnableLater(time, audio, status);
}

Routine ZeltLibrary::WorkingAnimator(Ref<SceneObject> t, float time, bool status) {
  return EnableLater(time, zelt::ComponentOf<engine::Animator>{t}, status);
}

Routine ZeltLibrary::PlayAnimatorWithDelay(Ref<engine::Animator> g, float delay,
                                           std::string animationName) {
  // The name is moved into the callback, which then owns it, so the caller's string need not
  // outlive the wait.
  return zelt::After(delay, g,
                     [name = std::move(animationName)](engine::Animator& a) { a.Play(name); });
}

Routine ZeltLibrary::PlayParticleDelay(Ref<SceneObject> g, float time) {
  return zelt::After(time, zelt::ComponentOf<engine::ParticleSystem>{g},
                     [](engine::ParticleSystem& p) { p.Play(); });
}

Routine ZeltLibrary::ChangeParticlesDelay(Ref<SceneObject> g, bool isActive, float delay) {
  return zelt::After(delay, zelt::ComponentOf<engine::ParticleSystem>{g},
                     [isActive](engine::ParticleSystem& p) {
                       if (isActive) {
                         p.Play();
                       } else {
                         p.Stop();  // stops emitting; live particles run out
                       }
                     });
}

Routine ZeltLibrary::ChangeMaterialDelay(Ref<SceneObject> g,
                                         std::shared_ptr<engine::Material> newMat, float delay) {
  // The callback holds a share of the material, which keeps it alive through the wait even if the
  // caller drops its own pointer.
  return zelt::After(delay, zelt::ComponentOf<engine::MeshRenderer>{g},
                     [mat = std::move(newMat)](engine::MeshRenderer& r) { r.SetMaterial(mat); });
}

Routine ZeltLibrary::ChangeSpriteDelay(Ref<SceneObject> obj, std::shared_ptr<engine::Sprite> s,
                                       float delayTime) {
  return zelt::After(delayTime, zelt::ComponentOf<engine::SpriteRenderer>{obj},
                     [sprite = std::move(s)](engine::SpriteRenderer& r) { r.SetSprite(sprite); });
}

Routine ZeltLibrary::SetInteractableButton(Ref<SceneObject> btn, float delay, bool status) {
  // Changes the button's interactable flag, not its enabled state as EnableLater would.
  return zelt::After(delay, zelt::ComponentOf<engine::Button>{btn},
                     [status](engine::Button& b) { b.SetInteractable(status); });
}

Routine ZeltLibrary::ActivateBuildingButton(Ref<SceneObject> go, float delay) {
  // Targets the object rather than one component because two are needed. Both are looked up after
  // the wait, so one added in the meantime is found, and a missing trigger does not keep the image
  // from being reset.
  return zelt::After(delay, go, [](SceneObject& o) {
    if (auto* trigger = o.GetComponent<engine::EventTrigger>()) trigger->SetEnabled(true);
    if (auto* image = o.GetComponent<engine::Image>()) {
      image->SetFillAmount(1.0f);
      // Replaces the whole colour, so a tint or alpha set earlier is lost.
      image->SetColor(engine::Color::White());
    }
  });
}
