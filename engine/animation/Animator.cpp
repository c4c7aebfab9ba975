/*
 * Runs an animator controller as one state machine per layer, over a shared set of parameter
 * values. Rebind builds values_ and layers_ parallel to the controller's parameters and layers,
 * and indices into one are used for the other. Each step advances a layer's time, fires the clip
 * events it passed and then takes at most one transition. Events call into other components, which
 * may play a state, change the controller or destroy the animator, so the code checks again after
 * every call. Entering a state gives its layer a new version, which is how a running step notices
 * such a change.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Bounds the work when one step spans a great many loops of a short clip; events of earlier passes
// are dropped.
constexpr long long kMaxPassesPerStep = 100;

const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float:
      return "a float";
    case AnimatorParameterType::Int:
      return "an int";
    case AnimatorParameterType::Bool:
      return "a bool";
    case AnimatorParameterType::Trigger:
      return "a trigger";
  }
  return "?";
}

// A state without a clip, or with a negative or NaN length, counts as 0 seconds long; callers must
// test for 0 before they divide.
double ClipLength(const AnimatorState& s) {
  return s.clip ? std::max(0.0f, s.clip->length) : 0.0;
}

}  // namespace

// Validation errors are logged but the controller is used all the same, so later code still copes
// with unknown names. Ends in Rebind, which discards current parameter values and states.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  if (controller_) {
    for (const std::string& error : controller_->Validate()) Log::Error(error);
  }
  Rebind();
}

// Returns parameters to their defaults and layers to their start states. versions_ is not reset,
// so a version remembered before a rebind cannot match a layer entered after it.
void Animator::Rebind() {
  values_.clear();
  layers_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters) {
    values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  }
  for (size_t i = 0; i < controller_->layers.size(); ++i) {
    const AnimatorLayer& layer = controller_->layers[i];
    layers_.emplace_back();
    // An unknown default state falls back to the first one; a layer without states enters none.
    int start = layer.states.empty() ? -1 : 0;
    if (!layer.defaultState.empty()) {
      const int named = StateIndex(static_cast<int>(i), layer.defaultState);
      if (named >= 0) start = named;
    }
    if (start >= 0) Enter(static_cast<int>(i), start, 0.0f);
  }
}

void Animator::Fields(FieldVisitor& v) {
  v.Field("controller", controller_);
  v.Field("speed", speed_);
  v.Field("updateMode", updateMode_);
  v.Field("keepStateOnDisable", keepStateOnDisable_);
}

void Animator::OnFieldsSet(FieldContext&) {
  SetController(controller_);
}

void Animator::Awake() {
  RegisterWithModule<AnimationModule>(this);
}

void Animator::OnEnable() {
  // The first enable keeps what was set before it; later ones start over, parameters included,
  // unless keepStateOnDisable_ is set.
  if (everEnabled_ && !keepStateOnDisable_) Rebind();
  everEnabled_ = true;
}

// ---------------------------------------------------------------------------
// Parameters

int Animator::ParamIndex(const std::string& name, AnimatorParameterType type,
                         const char* use) const {
  // Gives the index into values_, or -1 after a warning, on which setters do nothing and getters
  // return false or 0. The type must match exactly: an int is not found as a float. `use` names
  // the calling member in the warning.
  const std::string owner = IsAlive() ? sceneObject().Name() : std::string("?");
  if (controller_) {
    const auto& params = controller_->parameters;
    for (size_t i = 0; i < params.size(); ++i) {
      if (params[i].name != name) continue;
      if (params[i].type == type) return static_cast<int>(i);
      Log::Warning("Animator on '" + owner + "': parameter '" + name + "' is not " +
                   TypeName(type) + " (" + use + ")");
      return -1;
    }
  }
  Log::Warning("Animator on '" + owner + "' has no parameter '" + name + "' (" + use + ")");
  return -1;
}

bool Animator::HasParameter(const std::string& name) const {
  return controller_ && controller_->FindParameter(name) != nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (int i = ParamIndex(name, AnimatorParameterType::Bool, "SetBool"); i >= 0)
    values_[i].b = value;
}
bool Animator::GetBool(const std::string& name) const {
  const int i = ParamIndex(name, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && values_[i].b;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (int i = ParamIndex(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) {
    values_[i].f = value;
  }
}
float Animator::GetFloat(const std::string& name) const {
  const int i = ParamIndex(name, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? values_[i].f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (int i = ParamIndex(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) {
    values_[i].i = value;
  }
}
int Animator::GetInteger(const std::string& name) const {
  const int i = ParamIndex(name, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? values_[i].i : 0;
}
// A trigger shares the bool slot of its value. It stays set over any number of steps until a
// transition that names it is taken, ResetTrigger clears it or Rebind restores the defaults.
void Animator::SetTrigger(const std::string& name) {
  if (int i = ParamIndex(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) {
    values_[i].b = true;
  }
}
void Animator::ResetTrigger(const std::string& name) {
  if (int i = ParamIndex(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) {
    values_[i].b = false;
  }
}

// ---------------------------------------------------------------------------
// States

int Animator::LayerCount() const {
  return static_cast<int>(layers_.size());
}

// Also the range check for `layer`: a result of 0 or more means both indices are valid. The first
// of several states with the same name wins.
int Animator::StateIndex(int layer, const std::string& state) const {
  if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return -1;
  const auto& states = controller_->layers[layer].states;
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == state) return static_cast<int>(i);
  }
  return -1;
}

bool Animator::HasState(const std::string& state, int layer) const {
  return StateIndex(layer, state) >= 0;
}

// Null without a controller, for a bad layer or for a layer in no state. The pointer reaches into
// the controller, so don't keep it across a call that may replace that.
const AnimatorState* Animator::CurrentState(int layer) const {
  if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
  const int s = layers_[layer].state;
  return s >= 0 ? &controller_->layers[layer].states[s] : nullptr;
}

void Animator::Enter(int layer, int state, float normalizedTime) {
  LayerState& ls = layers_[layer];
  ls.state = state;
  // Time is kept in seconds: entering a 2 s clip at 0.5 starts at 1 s.
  ls.time = normalizedTime * ClipLength(controller_->layers[layer].states[state]);
  // Lets the next step also fire events that lie exactly on the entry time, such as one at 0.
  ls.fresh = true;
  // Changes even when the same state is entered again, so a restart is noticed too.
  ls.version = ++versions_;
}

bool Animator::Play(const std::string& state, int layer, std::optional<float> normalizedTime) {
  const int index = StateIndex(layer, state);
  if (index < 0) {
    Log::Warning("Animator on '" + sceneObject().Name() + "' has no state '" + state +
                 "' in layer " + std::to_string(layer));
    return false;
  }
  // Without a time, playing the current state lets it run on; with one, even 0, it restarts there.
  if (!normalizedTime && layers_[layer].state == index) return true;
  Enter(layer, index, normalizedTime.value_or(0.0f));
  return true;
}

std::string Animator::CurrentStateName(int layer) const {
  const AnimatorState* s = CurrentState(layer);
  return s ? s->name : std::string();
}

bool Animator::IsInState(const std::string& state, int layer) const {
  const AnimatorState* s = CurrentState(layer);
  return s != nullptr && s->name == state;
}

float Animator::StateTime(int layer) const {
  return CurrentState(layer) ? static_cast<float>(layers_[layer].time) : 0.0f;
}

// Not wrapped or limited: 1.25 s into a 0.5 s clip gives 2.5, whether it loops or not. A state of
// no length counts as finished, 1.
float Animator::NormalizedTime(int layer) const {
  const AnimatorState* s = CurrentState(layer);
  if (s == nullptr) return 0.0f;
  const double len = ClipLength(*s);
  return len > 0.0 ? static_cast<float>(layers_[layer].time / len) : 1.0f;
}

// ---------------------------------------------------------------------------
// Stepping

void Animator::Step(float deltaTime) {
  // With no time passing, neither events nor transitions are looked at. The negated tests also
  // turn away NaN.
  if (!controller_ || !(speed_ > 0.0f) || !(deltaTime > 0.0f)) return;
  for (int li = 0; li < static_cast<int>(layers_.size()); ++li) {
    const AnimatorState* state = CurrentState(li);
    if (state == nullptr) continue;
    LayerState& ls = layers_[li];
    // A frame of 0.02 s at speed 2 and state speed 1.5 advances 0.06 s. A negative state speed
    // holds the time still; it does not play backwards.
    const double advance = std::max(0.0, static_cast<double>(deltaTime) * speed_ * state->speed);
    const double from = ls.time;
    const double to = from + advance;
    const bool fresh = ls.fresh;
    const uint64_t version = ls.version;
    // Stored before the events run, so that a state an event plays keeps its own time and fresh
    // mark.
    ls.time = to;
    ls.fresh = false;
    // False means the animator may be gone, so no member is touched after it and the remaining
    // layers are left out.
    if (!FireEvents(li, from, to, fresh)) return;
    // A state entered by an event waits for the next step before its transitions are tested.
    if (layers_[li].version == version) EvaluateTransitions(li);
  }
}

// Fires the events in (from, to], or [from, to] when the state is fresh. The open start keeps an
// event on the border of two steps from firing twice. Returns false when the animator can't go on
// with its step.
bool Animator::FireEvents(int layer, double from, double to, bool fresh) {
  const AnimatorState* state = CurrentState(layer);
  if (state == nullptr || !state->clip || state->clip->events.empty()) return true;
  // Keep the clip alive while its events run, whatever they do.
  const std::shared_ptr<const AnimationClip> clip = state->clip;
  const double len = ClipLength(*state);
  auto inStep = [&](double t) { return (t > from || (fresh && t >= from)) && t <= to; };
  std::vector<std::pair<double, const AnimationEvent*>> due;
  if (clip->loop && len > 0.0) {
    // Time runs on over loops, so each pass is shifted by its number. With a length of 0.5 and an
    // event at 0.2, a step from 0.6 to 0.8 lies in pass 1, where the event falls at 0.7 and fires.
    long long first = static_cast<long long>(std::floor(from / len));
    const long long last = static_cast<long long>(std::floor(to / len));
    first = std::max(first, last - kMaxPassesPerStep);
    for (long long pass = first; pass <= last; ++pass) {
      for (const AnimationEvent& e : clip->events) {
        const double t = static_cast<double>(pass) * len + std::clamp<double>(e.time, 0.0, len);
        if (inStep(t)) due.emplace_back(t, &e);
      }
    }
  } else {
    for (const AnimationEvent& e : clip->events) {
      const double t = std::clamp<double>(e.time, 0.0, len);
      if (inStep(t)) due.emplace_back(t, &e);
    }
  }
  // Events need not be authored in time order; a stable sort keeps the authored order for equal
  // times.
  std::stable_sort(due.begin(), due.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The receiver may destroy this animator, so `self` is tested before any member is read again.
  const Ref<Component> self(this);
  const uint64_t version = layers_[layer].version;
  for (const auto& [time, event] : due) {
    SendEvent(*event, *clip);
    if (!self || !IsActiveAndEnabled() || !controller_) return false;
    // An event that changed the state cancels the rest of the old state's events.
    if (layer >= static_cast<int>(layers_.size()) || layers_[layer].version != version) break;
  }
  return true;
}

void Animator::SendEvent(const AnimationEvent& event, const AnimationClip& clip) {
  // References are gathered first, as a call may add or remove components while the loop runs.
  std::vector<Ref<Component>> components;
  for (const auto& c : sceneObject().Components()) components.emplace_back(c.get());
  bool received = false;
  for (const Ref<Component>& ref : components) {
    Component* c = ref.Get();
    // Tested just before each call, so a component that an earlier receiver destroyed or disabled
    // is passed over. Every remaining one that declares the name is called, not just the first.
    if (c == nullptr || !c->IsActiveAndEnabled() || c->DeclaredCalls() == nullptr) continue;
    if (const NamedCalls::Call* call = c->DeclaredCalls()->Find(event.functionName)) {
      received = true;
      (*call)(*c);
    }
  }
  if (!received) {
    Log::Error("Animation event '" + event.functionName + "' of clip '" + clip.name + "' on '" +
               (IsAlive() ? sceneObject().Name() : std::string("?")) + "' has no receiver");
  }
}

// A condition on an unknown parameter does not hold, so its transition is never taken.
bool Animator::Holds(const AnimatorCondition& c) const {
  if (!controller_) return false;
  const auto& params = controller_->parameters;
  for (size_t i = 0; i < params.size(); ++i) {
    if (params[i].name != c.parameter) continue;
    const Value& v = values_[i];
    const bool isInt = params[i].type == AnimatorParameterType::Int;
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        return v.b;
      case AnimatorConditionMode::IfNot:
        return !v.b;
      case AnimatorConditionMode::Greater:
        return number > c.threshold;
      case AnimatorConditionMode::Less:
        return number < c.threshold;
      case AnimatorConditionMode::Equals:
        // Compares whole numbers: a threshold of 2.6 is rounded to 3.
        return v.i == static_cast<int>(std::lround(c.threshold));
      case AnimatorConditionMode::NotEqual:
        return v.i != static_cast<int>(std::lround(c.threshold));
    }
  }
  return false;
}

void Animator::EvaluateTransitions(int layer) {
  const AnimatorState* current = CurrentState(layer);
  if (current == nullptr) return;
  const AnimatorLayer& def = controller_->layers[layer];
  const double len = ClipLength(*current);
  // Counts loops as well, so an exit time of 2 waits for two passes. A state of no length has
  // passed every exit time.
  const double played = len > 0.0 ? layers_[layer].time / len : std::numeric_limits<double>::max();
  // Transitions from any state go first, then those of the current state; within a pass the
  // authored order decides.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : def.transitions) {
      const bool anyState = t.from.empty();
      if (pass == 0 ? !anyState : (anyState || t.from != current->name)) continue;
      if (anyState && !t.canTransitionToSelf && t.to == current->name) continue;
      // With neither an exit time nor a condition nothing would hold the transition back, so it is
      // ignored.
      if (!t.hasExitTime && t.conditions.empty()) continue;
      if (t.hasExitTime && played < t.exitTime) continue;
      if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                       [&](const AnimatorCondition& c) { return Holds(c); })) {
        continue;
      }
      const int target = StateIndex(layer, t.to);
      if (target < 0) continue;
      // Triggers are cleared only once the transition is sure to be taken; one that fails leaves
      // them set for others.
      for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter* p = controller_->FindParameter(c.parameter);
        if (p != nullptr && p->type == AnimatorParameterType::Trigger) {
          values_[p - controller_->parameters.data()].b = false;
        }
      }
      Enter(layer, target, t.offset);
      // One transition per layer and step; the new state's own are tested in the next step at the
      // earliest.
      return;
    }
  }
}

}  // namespace engine
