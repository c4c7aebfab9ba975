#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// A particle effect, simulated as a count of live particles with their ages
// (the window draws them). The particle module steps every running system
// (enabled on an active object, playing or with live particles) once a frame
// at the end of the frame, on scaled time (or real time when asked).
//
// Play starts emitting; Stop stops emitting and, by default, keeps the live
// particles until their lifetime ends (StopEmittingAndClear removes them).
// IsPlaying is true from Play until Stop or, for a system that does not
// loop, until its duration has passed and its last particle died. Playing
// and stopping reach the child systems too unless asked otherwise. A system
// that plays on awake starts when it is enabled; disabling it (or its
// object) stops and clears it.
//
// Authored fields: "duration", "looping", "startLifetime", "startSize",
// "startSpeed", "startColor", "maxParticles", "playOnAwake",
// "simulationSpeed", "useUnscaledTime", "rateOverTime", "bursts"
// ([{"time", "count"}]), "shapeRadius"; out-of-range values are clipped as the setters do.
class ParticleSystem : public Component {
 public:
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };
  struct Burst {
    float time = 0.0f;  // seconds into each cycle
    int count = 1;
    void Fields(FieldVisitor& v);
  };

  ParticleSystem() : Component(ComponentKind::Passive) {}

  // Main settings.
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }
  bool Looping() const { return looping_; }
  void SetLooping(bool v) { looping_ = v; }
  float StartLifetime() const { return startLifetime_; }
  void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
  float StartSize() const { return startSize_; }
  void SetStartSize(float size) { startSize_ = size; }
  float StartSpeed() const { return startSpeed_; }
  void SetStartSpeed(float speed) { startSpeed_ = speed; }
  const Color& StartColor() const { return startColor_; }
  void SetStartColor(const Color& c) { startColor_ = c; }
  int MaxParticles() const { return maxParticles_; }
  void SetMaxParticles(int n) { maxParticles_ = n > 0 ? n : 0; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
  float SimulationSpeed() const { return simulationSpeed_; }
  void SetSimulationSpeed(float v) { simulationSpeed_ = v > 0.0f ? v : 0.0f; }
  bool UseUnscaledTime() const { return unscaledTime_; }
  void SetUseUnscaledTime(bool v) { unscaledTime_ = v; }
  // Emission.
  float RateOverTime() const { return rate_; }
  void SetRateOverTime(float perSecond) { rate_ = perSecond > 0.0f ? perSecond : 0.0f; }
  const std::vector<Burst>& Bursts() const { return bursts_; }
  void SetBursts(std::vector<Burst> bursts) { bursts_ = std::move(bursts); }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Adds `count` particles now (capped by the maximum), playing or not.
  void Emit(int count);

  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsEmitting() const { return playing_ && !paused_ && emitting_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && !paused_; }
  // Playing, or particles still alive (not to be confused with Object::IsAlive).
  bool HasLiveParticles() const { return playing_ || !ages_.empty(); }
  int ParticleCount() const { return static_cast<int>(ages_.size()); }
  // The live particles: their ages in seconds and their ids (numbered in
  // emission order, so a drawn particle keeps its place from frame to frame).
  const std::vector<float>& ParticleAges() const { return ages_; }
  const std::vector<uint32_t>& ParticleIds() const { return ids_; }
  // Radius of the disc around the object (across its forward) in which
  // particles start; they travel along the object's forward.
  float ShapeRadius() const { return shapeRadius_; }
  void SetShapeRadius(float radius) { shapeRadius_ = radius > 0.0f ? radius : 0.0f; }
  // Seconds into the current cycle.
  float SystemTime() const { return time_; }

  // Advances by `deltaTime` seconds (before the simulation speed).
  void Simulate(float deltaTime);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  friend class ParticleModule;
  void ClearParticles();
  // Lets the particle module step it (it may have begun to run).
  void WakeModule();
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);

  float duration_ = 5.0f;
  bool looping_ = true;
  float startLifetime_ = 5.0f;
  float startSize_ = 1.0f;
  float startSpeed_ = 5.0f;
  Color startColor_ = Color::White();
  int maxParticles_ = 1000;
  bool playOnAwake_ = true;
  float simulationSpeed_ = 1.0f;
  bool unscaledTime_ = false;
  float rate_ = 10.0f;
  std::vector<Burst> bursts_;

  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  bool fresh_ = false;  // bursts at time 0 still to come
  double pendingEmission_ = 0.0;
  std::vector<float> ages_;
  std::vector<uint32_t> ids_;
  uint32_t nextId_ = 0;
  float shapeRadius_ = 1.0f;
  bool running_ = false;  // in the particle module's list of running systems
};

}  // namespace engine
