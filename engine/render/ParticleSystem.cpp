/*
 * Emits, ages and retires particles. Play, Emit and OnEnable hand the system to the particle
 * module, which then calls Simulate; a step ages the live particles first and emits new ones
 * after, so those start at age 0. `ages_` and `ids_` are parallel arrays and must change together.
 * Without looping, `emitting_` ends with the duration, while `playing_` lasts until the final
 * particle has died.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/render/ParticleModule.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ParticleSystem::Burst::Fields(FieldVisitor& v) {
  v.Field("time", time);
  v.Field("count", count);
}

void ParticleSystem::Fields(FieldVisitor& v) {
  v.Field("duration", duration_);
  v.Field("looping", looping_);
  v.Field("startLifetime", startLifetime_);
  v.Field("startSize", startSize_);
  v.Field("startSpeed", startSpeed_);
  v.Field("startColor", startColor_);
  v.Field("maxParticles", maxParticles_);
  v.Field("playOnAwake", playOnAwake_);
  v.Field("simulationSpeed", simulationSpeed_);
  v.Field("useUnscaledTime", unscaledTime_);
  v.Field("rateOverTime", rate_);
  v.Field("bursts", bursts_);
  v.Field("shapeRadius", shapeRadius_);
}

// Loading writes the members directly, so the setters are run on them to apply their limits, such
// as a negative rate becoming 0.
void ParticleSystem::OnFieldsSet(FieldContext&) {
  SetDuration(duration_);
  SetMaxParticles(maxParticles_);
  SetSimulationSpeed(simulationSpeed_);
  SetRateOverTime(rate_);
  SetShapeRadius(shapeRadius_);
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : sceneObject().GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    // A paused system resumes where it was; only a stopped one restarts its clock.
    if (p.paused_) {
      p.paused_ = false;
      return;
    }
    if (p.playing_) return;
    p.playing_ = true;
    p.emitting_ = true;
    p.time_ = 0.0f;
    p.fresh_ = true;
    p.pendingEmission_ = 0.0;
    p.WakeModule();
  });
}

void ParticleSystem::WakeModule() {
  if (running_ || !Engine::HasCurrent()) return;
  if (auto* module = Engine::Current().GetModule<ParticleModule>()) module->Wake(*this);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
    p.playing_ = false;
    p.paused_ = false;
    p.emitting_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) p.ClearParticles();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    if (p.playing_) p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.ClearParticles(); });
}

void ParticleSystem::Emit(int count) {
  // With a maximum of 1000 and 998 alive, Emit(5) adds 2 and drops the other 3.
  for (int i = 0; i < count && static_cast<int>(ages_.size()) < maxParticles_; ++i) {
    ages_.push_back(0.0f);
    ids_.push_back(nextId_++);
  }
  if (!ages_.empty()) WakeModule();
}

void ParticleSystem::ClearParticles() {
  ages_.clear();
  ids_.clear();
}

void ParticleSystem::Simulate(float deltaTime) {
  if (paused_ || !(deltaTime > 0.0f)) return;
  const float dt = deltaTime * simulationSpeed_;
  // Age and retire.
  size_t kept = 0;
  // Compacts both arrays in place, keeping emission order: ages 4.9, 1 and 2 with dt 0.2 and
  // lifetime 5 become 1.2 and 2.2.
  for (size_t i = 0; i < ages_.size(); ++i) {
    const float age = ages_[i] + dt;
    if (age >= startLifetime_) continue;
    ages_[kept] = age;
    ids_[kept] = ids_[i];
    ++kept;
  }
  ages_.resize(kept);
  ids_.resize(kept);
  if (!playing_) return;

  if (emitting_) {
    const float from = time_;
    float to = time_ + dt;
    const float cycle = duration_ > 0.0f ? duration_ : 0.0f;
    const float end = looping_ ? to : std::min(to, cycle);
    // Continuous emission over the part of the step inside the duration.
    pendingEmission_ += static_cast<double>(rate_) * std::max(0.0f, end - from);
    // The fraction carries over: rate 10 at dt 0.25 gives 2.5, so 2 particles now and 0.5 kept for
    // the next step.
    const int whole = static_cast<int>(std::floor(pendingEmission_));
    pendingEmission_ -= whole;
    Emit(whole);
    // Bursts whose time this step passes (every cycle when looping).
    if (cycle > 0.0f) {
      // A looping step can span cycles: 4.9 to 5.2 with a cycle of 5 covers cycles 0 and 1, so a
      // burst at 0.1 fires at 5.1.
      const long long firstCycle = static_cast<long long>(std::floor(from / cycle));
      const long long lastCycle = looping_ ? static_cast<long long>(std::floor(end / cycle)) : 0;
      for (long long k = std::max(firstCycle, lastCycle - 100); k <= lastCycle; ++k) {
        for (const Burst& b : bursts_) {
          const float t = static_cast<float>(k) * cycle + b.time;
          // The start is excluded so that a burst on a step boundary fires once; `fresh_` includes
          // it for the first step, or a burst at 0 would be missed.
          if ((t > from || (fresh_ && t >= from)) && t <= end) Emit(b.count);
        }
      }
    }
    fresh_ = false;
    if (looping_ && cycle > 0.0f) {
      // Wrapping keeps the overshoot: 5.2 becomes 0.2.
      to = std::fmod(to, cycle);
    } else if (!looping_ && to >= cycle) {
      emitting_ = false;
    }
    time_ = to;
  }
  if (!looping_ && !emitting_ && ages_.empty()) playing_ = false;
}

void ParticleSystem::Awake() {}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) Play(false);
  // The module lets a disabled system go, so particles emitted meanwhile need it woken again here.
  if (HasLiveParticles()) WakeModule();
}

void ParticleSystem::OnDisable() {
  // `running_` is left set, as the module still lists the system until its next pass.
  playing_ = paused_ = emitting_ = false;
  ClearParticles();
}

}  // namespace engine
