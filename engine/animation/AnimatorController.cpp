#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace engine {

const AnimatorParameter* AnimatorController::FindParameter(const std::string& parameterName) const {
  for (const AnimatorParameter& p : parameters) {
    if (p.name == parameterName) return &p;
  }
  return nullptr;
}

std::vector<std::string> AnimatorController::Validate() const {
  std::vector<std::string> errors;
  const std::string where = "Animator controller '" + name + "': ";
  if (layers.empty()) errors.push_back(where + "it has no layer");
  for (const AnimatorLayer& layer : layers) {
    auto hasState = [&](const std::string& s) {
      return std::any_of(layer.states.begin(), layer.states.end(),
                         [&](const AnimatorState& st) { return st.name == s; });
    };
    if (layer.states.empty()) errors.push_back(where + "layer '" + layer.name + "' has no state");
    if (!layer.defaultState.empty() && !hasState(layer.defaultState)) {
      errors.push_back(where + "default state '" + layer.defaultState + "' does not exist");
    }
    for (const AnimatorTransition& t : layer.transitions) {
      const std::string tname =
          "transition '" + (t.from.empty() ? "Any State" : t.from) + "' -> '" + t.to + "': ";
      if (!t.from.empty() && !hasState(t.from)) errors.push_back(where + tname + "unknown source");
      if (!hasState(t.to)) errors.push_back(where + tname + "unknown destination");
      if (!t.hasExitTime && t.conditions.empty()) {
        errors.push_back(where + tname + "it has neither an exit time nor a condition");
      }
      for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter* p = FindParameter(c.parameter);
        if (p == nullptr) {
          errors.push_back(where + tname + "unknown parameter '" + c.parameter + "'");
          continue;
        }
        using M = AnimatorConditionMode;
        using T = AnimatorParameterType;
        const bool boolean = p->type == T::Bool || p->type == T::Trigger;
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
          errors.push_back(where + tname + "the condition does not apply to parameter '" +
                           c.parameter + "'");
        }
      }
    }
  }
  return errors;
}

}  // namespace engine
