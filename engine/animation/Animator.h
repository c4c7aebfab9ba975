#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// Plays an animator controller on its object: one current state per layer,
// parameters that drive the transitions, and clip events that call methods
// of the object's components by name.
//
// Stepping (the animation module, in the frame's OnAfterRoutines phase: after
// Update, delayed calls and routines, before LateUpdate) advances each
// layer's state time by the frame's scaled time (real time with
// UpdateMode::UnscaledTime) x the animator speed x the state speed, then:
//  1. clip events whose time the state passed in this step fire, in time
//     order: an event at time e fires in the step where the state time goes
//     from before e to e or past it; the first step of a state includes its
//     start time. A looping clip fires its events on every pass; a step that
//     spans several passes fires them for each (at most 100 passes). Each
//     event calls, synchronously, the method of that name on every active,
//     enabled component of the object that declares it (DeclareCalls); an
//     event nobody declares logs an error;
//  2. then, unless an event changed the state, at most one transition fires
//     (see AnimatorTransition); the new state starts at the next step.
// Parameters and Play() take effect at once: a trigger set in Update is
// tested in the same frame's step. Speed 0 (or below) freezes the animator:
// no time passes, no event fires, no transition is tested. Re-enabling an
// animator (or its object) resets it to the default states and the default
// parameter values unless it keeps its state on disable.
//
// Authored fields: "controller" (an AnimatorController asset), "speed",
// "updateMode", "keepStateOnDisable".
//
// Errors: run time: an unknown parameter or state logs a warning and changes nothing; an event
// nobody declares and the controller's authoring faults log errors.
class Animator : public Component {
 public:
  enum class UpdateMode { Normal, UnscaledTime };

  Animator() : Component(ComponentKind::Passive) {}

  // Sets the controller and resets to its defaults; authoring faults are
  // logged as errors.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  UpdateMode GetUpdateMode() const { return updateMode_; }
  void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }
  bool KeepStateOnDisable() const { return keepStateOnDisable_; }
  void SetKeepStateOnDisable(bool v) { keepStateOnDisable_ = v; }

  // Parameters. An unknown name or a parameter of another type logs a
  // warning and changes nothing (reads give 0 / false).
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool HasParameter(const std::string& name) const;

  int LayerCount() const;
  bool HasState(const std::string& state, int layer = 0) const;
  // Switches the layer to `state` at once. Without a time, a state that is
  // already current goes on; with one it (re)starts there (a fraction of its
  // length). An unknown state logs a warning and returns false.
  bool Play(const std::string& state, int layer = 0, std::optional<float> normalizedTime = {});
  // The current state's name (empty without a controller or layer).
  std::string CurrentStateName(int layer = 0) const;
  bool IsInState(const std::string& state, int layer = 0) const;
  // Seconds the current state has played (not wrapped for loops).
  float StateTime(int layer = 0) const;
  // StateTime as a fraction of the state's clip length.
  float NormalizedTime(int layer = 0) const;

  // Resets states and parameters to the controller's defaults.
  void Rebind();
  // Advances by `deltaTime` seconds (before the speeds); the module calls it.
  void Step(float deltaTime);

  void Awake() override;
  void OnEnable() override;

  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  struct LayerState {
    int state = -1;
    double time = 0.0;
    bool fresh = true;  // not stepped since it was entered
    uint64_t version = 0;
  };
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };

  int ParamIndex(const std::string& name, AnimatorParameterType type, const char* use) const;
  int StateIndex(int layer, const std::string& state) const;
  const AnimatorState* CurrentState(int layer) const;
  void Enter(int layer, int state, float normalizedTime);
  // False when the animator stopped (destroyed or disabled by an event).
  bool FireEvents(int layer, double from, double to, bool fresh);
  void SendEvent(const AnimationEvent& event, const AnimationClip& clip);
  void EvaluateTransitions(int layer);
  bool Holds(const AnimatorCondition& c) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  std::vector<LayerState> layers_;
  float speed_ = 1.0f;
  UpdateMode updateMode_ = UpdateMode::Normal;
  bool keepStateOnDisable_ = false;
  bool everEnabled_ = false;
  uint64_t versions_ = 0;  // every entry into a state gets a new version
};

ENGINE_ENUM_NAMES(Animator::UpdateMode, Normal, UnscaledTime)

}  // namespace engine
