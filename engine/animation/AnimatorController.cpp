/*
 * Ties the controller's structs to their authored field names and checks a filled controller for
 * faults. Each Fields method hands its members to the visitor by reference, and nested lists such
 * as layers, states and transitions are passed whole. Faults goes through the parameters first,
 * then layer by layer through states, default state, transitions and conditions, gathering
 * messages instead of stopping at the first. Validate returns the same list with the controller's
 * name in front of each message.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <set>

#include "engine/animation/AnimationClipAsset.h"
#include "engine/data/FieldCodec.h"

namespace engine {

void AnimatorParameter::Fields(FieldVisitor& v) {
  v.Field("name", name);
  v.Field("type", type);
  v.Field("defaultFloat", defaultFloat);
  v.Field("defaultInt", defaultInt);
  v.Field("defaultBool", defaultBool);
}

void AnimatorCondition::Fields(FieldVisitor& v) {
  v.Field("mode", mode);
  v.Field("parameter", parameter);
  v.Field("threshold", threshold);
}

void AnimatorTransition::Fields(FieldVisitor& v) {
  v.Field("from", from);
  v.Field("to", to);
  v.Field("conditions", conditions);
  v.Field("hasExitTime", hasExitTime);
  v.Field("exitTime", exitTime);
  v.Field("offset", offset);
  v.Field("canTransitionToSelf", canTransitionToSelf);
}

void AnimatorState::Fields(FieldVisitor& v) {
  v.Field("name", name);
  v.Field("clip", clip);
  v.Field("speed", speed);
}

void AnimatorLayer::Fields(FieldVisitor& v) {
  v.Field("name", name);
  v.Field("states", states);
  v.Field("defaultState", defaultState);
  v.Field("transitions", transitions);
}

// Searches in list order, so the first of two parameters with the same name wins. The pointer
// leads into `parameters` and dangles once that vector reallocates; an unknown name gives nullptr.
const AnimatorParameter* AnimatorController::FindParameter(const std::string& parameterName) const {
  for (const AnimatorParameter& p : parameters) {
    if (p.name == parameterName) return &p;
  }
  return nullptr;
}

std::vector<std::string> AnimatorController::Validate() const {
  std::vector<std::string> errors = Faults();
  for (std::string& e : errors) e = "Animator controller '" + name + "': " + e;
  return errors;
}

std::vector<std::string> AnimatorController::Faults() const {
  std::vector<std::string> errors;
  std::set<std::string> parameterNames;
  for (const AnimatorParameter& p : parameters) {
    // Nameless parameters stay out of the set, so two of them give two "no name" messages and no
    // "listed twice".
    if (p.name.empty()) {
      errors.push_back("a parameter has no name");
    } else if (!parameterNames.insert(p.name).second) {
      errors.push_back("parameter '" + p.name + "' is listed twice");
    }
  }
  if (layers.empty()) errors.push_back("it has no layer");
  for (const AnimatorLayer& layer : layers) {
    // Looks only in the layer at hand: a default state or transition naming another layer's state
    // counts as unknown.
    auto hasState = [&](const std::string& s) {
      return std::any_of(layer.states.begin(), layer.states.end(),
                         [&](const AnimatorState& st) { return st.name == s; });
    };
    if (layer.states.empty()) errors.push_back("layer '" + layer.name + "' has no state");
    std::set<std::string> stateNames;
    for (const AnimatorState& st : layer.states) {
      if (st.name.empty()) {
        errors.push_back("layer '" + layer.name + "' has a state without a name");
      } else if (!stateNames.insert(st.name).second) {
        errors.push_back("layer '" + layer.name + "' lists state '" + st.name + "' twice");
      }
    }
    if (!layer.defaultState.empty() && !hasState(layer.defaultState)) {
      errors.push_back("default state '" + layer.defaultState + "' does not exist");
    }
    for (const AnimatorTransition& t : layer.transitions) {
      const std::string tname =
          "transition '" + (t.from.empty() ? "Any State" : t.from) + "' -> '" + t.to + "': ";
      // An empty source means any state, but an empty destination has no such meaning and is
      // looked up like any other name.
      if (!t.from.empty() && !hasState(t.from)) errors.push_back(tname + "unknown source");
      if (!hasState(t.to)) errors.push_back(tname + "unknown destination");
      if (!t.hasExitTime && t.conditions.empty()) {
        errors.push_back(tname + "it has neither an exit time nor a condition");
      }
      for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter* p = FindParameter(c.parameter);
        if (p == nullptr) {
          errors.push_back(tname + "unknown parameter '" + c.parameter + "'");
          // Without the parameter there is no type to check the mode against; the transition's
          // other conditions are still checked.
          continue;
        }
        using M = AnimatorConditionMode;
        using T = AnimatorParameterType;
        const bool boolean = p->type == T::Bool || p->type == T::Trigger;
        // Stays false unless a case accepts the pair: Greater on an Int passes, while Equals on a
        // Float or If on an Int is reported.
        bool fits = false;
        switch (c.mode) {
          case M::If:
          case M::IfNot:
            fits = boolean;
            break;
          case M::Greater:
          case M::Less:
            fits = p->type == T::Float || p->type == T::Int;
            break;
          case M::Equals:
          case M::NotEqual:
            fits = p->type == T::Int;
            break;
        }
        if (!fits) {
          errors.push_back(tname + "the condition does not apply to parameter '" + c.parameter +
                           "'");
        }
      }
    }
  }
  return errors;
}

}  // namespace engine
