#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/data/EnumNames.h"

namespace engine {

class FieldVisitor;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
ENGINE_ENUM_NAMES(AnimatorParameterType, Float, Int, Bool, Trigger)

// A named parameter of a controller with its value when the animator starts
// (or is reset).
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;

  void Fields(FieldVisitor& v);
};

// If / IfNot test a bool or a trigger; Greater / Less a float or an int;
// Equals / NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
ENGINE_ENUM_NAMES(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;

  void Fields(FieldVisitor& v);
};

// A transition from state `from` (empty: from any state) to state `to`. It
// fires when all its conditions hold and, with an exit time, once the state
// has played at least `exitTime` of its clip length (as a fraction; values
// above 1 wait for more than one pass). A transition needs an exit time or at
// least one condition. Triggers it tests are reset when it fires. The new
// state starts at `offset` (a fraction of its length).
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float offset = 0.0f;
  // Any-state transitions only: whether it may fire while already in `to`.
  bool canTransitionToSelf = false;

  void Fields(FieldVisitor& v);
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: a state of zero length
  float speed = 1.0f;

  void Fields(FieldVisitor& v);  // the clip by the name of its AnimationClip asset
};

// One layer plays one state at a time. Transitions are tested any-state ones
// first, then those from the current state, in list order; the first that
// can fire does.
struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorTransition> transitions;

  void Fields(FieldVisitor& v);
};

// An animator's state machine (authored as an "AnimatorController" asset,
// AnimatorControllerAsset; shared by animators).
//
// Errors: bad data: Validate lists every fault, each naming its state, parameter or transition.
struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  const AnimatorParameter* FindParameter(const std::string& parameterName) const;
  // Describes every authoring fault (unknown states or parameters, names
  // used twice, a condition that cannot apply to its parameter's type, a
  // transition with neither an exit time nor a condition); empty when the
  // controller is sound. Each message starts "Animator controller '<name>': ".
  std::vector<std::string> Validate() const;
  // The same messages without that start.
  std::vector<std::string> Faults() const;
};

}  // namespace engine
