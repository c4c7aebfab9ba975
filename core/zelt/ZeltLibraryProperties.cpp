// Smooth changes of one numeric property of a component: material colours,
// blend shapes, animator and agent speeds, volume, camera lenses, and the
// damping of a rigid body.
#include <cmath>

#include "core/zelt/ZeltLibrary.h"
#include "core/zelt/ZeltMath.h"
#include "core/zelt/ZeltSteps.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

using engine::Routine;
using engine::SceneObject;

namespace {

// Members whose end is a value rather than the progress stop within this
// distance of it (their last write may fall short of it by as much).
constexpr float kNumberTolerance = 0.01f;
// SmoothDisableRigidbody: the damping of each step and the number of steps.
constexpr float kBodyDamping = 0.95f;
constexpr int kBodyDampingSteps = 100;

enum class NumberEnd {
  Passed,  // t > 1
  Within,  // within kNumberTolerance of the target, tested before each increment
};

// One float property from its value at activation to `to`.
template <class Source, class Get, class Set>
Routine ChangeNumber(Source source, zelt::Timing timing, float to, NumberEnd end, Get get,
                     Set set) {
  return zelt::Tween(
      source, timing, [get](auto& target) { return get(target); },
      [to, end, get](auto& target, float&, const zelt::Progress& p) {
        if (end == NumberEnd::Passed) return p.Passed();
        return std::fabs(to - get(target)) <= kNumberTolerance;
      },
      [to, set](auto& target, float& from, float x) { set(target, zelt::Lerp(from, to, x)); });
}

template <class T>
Routine SpeedTo(zelt::Timing timing, auto source, float to) {
  return ChangeNumber(
      source, timing, to, NumberEnd::Passed, [](T& t) { return t.Speed(); },
      [](T& t, float v) { t.SetSpeed(v); });
}

// The renderer's own material: its main colour, copied into its emission.
template <class R>
Routine TintOwnMaterial(engine::Ref<SceneObject> obj, engine::Color to, float time) {
  struct Start {
    engine::Color color;
    bool hasMaterial;
  };
  return zelt::Tween(
      zelt::ComponentOf<R>{obj}, zelt::Timing{time},
      [](R& r) {
        auto material = r.Material();
        return material ? Start{material->MainColor(), true} : Start{{}, false};
      },
      [](R&, Start& start, const zelt::Progress& p) { return !start.hasMaterial || p.Passed(); },
      [to](R& r, Start& start, float x) {
        if (auto material = r.Material()) {
          const engine::Color c = zelt::Lerp(start.color, to, x);
          material->SetMainColor(c);
          material->SetColor("_EmissionColor", c);
        }
      });
}

}  // namespace

Routine ZeltLibrary::ChangeMaterialColor(Ref<SceneObject> obj, engine::Color to, float time) {
  return TintOwnMaterial<engine::SkinnedMeshRenderer>(obj, to, time);
}

Routine ZeltLibrary::ChangeMaterialMeshColor(Ref<SceneObject> obj, engine::Color to, float time) {
  return TintOwnMaterial<engine::MeshRenderer>(obj, to, time);
}

Routine ZeltLibrary::ChangeBlendshape(Ref<engine::SkinnedMeshRenderer> m, float from, float to,
                                      float time, float delay) {
  // A mesh without blend shapes has nothing to change.
  return zelt::Tween(
      m, zelt::Timing{time, delay},
      [from](engine::SkinnedMeshRenderer& r) {
        const bool hasShape = r.BlendShapeCount() > 0;
        if (hasShape) r.SetBlendShapeWeight(0, from);
        return hasShape;
      },
      [](engine::SkinnedMeshRenderer&, bool& hasShape, const zelt::Progress& p) {
        return !hasShape || p.Passed();
      },
      [from, to](engine::SkinnedMeshRenderer& r, bool&, float x) {
        r.SetBlendShapeWeight(0, zelt::Lerp(from, to, x));
      });
}

Routine ZeltLibrary::SmoothAnimatorSpeed(Ref<SceneObject> t, float to, float time) {
  return SpeedTo<engine::Animator>({time}, zelt::ComponentOf<engine::Animator>{t}, to);
}

Routine ZeltLibrary::SmoothNavAgentSpeed(Ref<engine::NavMeshAgent> t, float to, float time) {
  return SpeedTo<engine::NavMeshAgent>({time}, t, to);
}

Routine ZeltLibrary::smoothAudioFloat(Ref<engine::AudioSource> start, float end, float time) {
  return ChangeNumber(
      start, {time}, end, NumberEnd::Within, [](engine::AudioSource& a) { return a.Volume(); },
      [](engine::AudioSource& a, float v) { a.SetVolume(v); });
}

Routine ZeltLibrary::smoothFloat(float start, float end, float time) {
  // Only a private copy changes.
  float copy = start;
  zelt::Progress progress(time);
  while (std::fabs(end - copy) > kNumberTolerance) {
    copy = zelt::Lerp(start, end, progress.Advance());
    co_await engine::NextFrame();
  }
}

Routine ZeltLibrary::SmoothCameraFOWDelay(Ref<engine::Camera> camera, float targetFow, float time,
                                          float delayTime) {
  return ChangeNumber(
      camera, {time, delayTime}, targetFow, NumberEnd::Within,
      [](engine::Camera& c) { return c.FieldOfView(); },
      [](engine::Camera& c, float v) { c.SetFieldOfView(v); });
}

Routine ZeltLibrary::SmoothCameraOrthoSize(Ref<engine::Camera> camera, float to, float time) {
  return ChangeNumber(
      camera, {time}, to, NumberEnd::Within, [](engine::Camera& c) { return c.OrthographicSize(); },
      [](engine::Camera& c, float v) { c.SetOrthographicSize(v); });
}

Routine ZeltLibrary::SmoothDisableRigidbody(Ref<engine::Rigidbody> t) {
  // Damps the body's motion; it switches nothing off.
  for (int step = 1; t; ++step) {
    t->SetVelocity(t->Velocity() * kBodyDamping);
    t->SetAngularVelocity(t->AngularVelocity() * kBodyDamping);
    if (step == kBodyDampingSteps) break;
    co_await engine::NextFrame();
  }
}
