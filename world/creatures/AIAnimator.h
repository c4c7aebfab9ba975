#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "world/combat/CombatEnums.h"

namespace engine {
class Animator;
class FieldContext;
}  // namespace engine
class AIMovementController;
class AnimalController;

// One animator state and the animator's playback speed while in it.
struct AnimationStateData {
  std::string Name;
  float Speed = 1.0f;

  void Fields(engine::FieldVisitor& v);
};

// Which animator state plays a locomotion state.
struct StateData {
  MovementState State = MovementState::Idle;
  AnimationStateData Data;

  void Fields(engine::FieldVisitor& v);
};

// Plays a creature's animations: the state listed for each locomotion state
// its movement controller sets (again each time one is set), switched at
// once on layer 0 at the listed speed, and the death animation when it dies
// (nothing replaces that one).
//
// Errors: a locomotion state without a listed animation logs "Аниматор
// <object> не содержит состояние <state>!" and the current animation goes
// on; so does a listed state the animator does not have. A state listed
// twice keeps its file from loading.
class AIAnimator : public engine::Component, public IEventable, public IPausable {
 public:
  void OnStateChanged(MovementState state);
  void Death();
  bool IsAlive() const { return isAlive_; }

  // Switches the animator to `stateName` on `layerIndex` at once; false,
  // with the error above, when it has no such state.
  static bool PlayAnimation(engine::Animator& animator, const std::string& stateName, int layerIndex);

  void Pause() override;
  void Resume() override;
  void SetEvents() override;
  void ClearEvents() override;

  void Awake() override;
  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  engine::Ref<AIMovementController> movementController_;
  engine::Ref<engine::Animator> animator_;
  std::vector<StateData> stateAnimationList_;
  engine::Ref<AnimalController> animalController_;
  std::string deathAnimationName_;
  std::map<MovementState, AnimationStateData> stateAnimationDictionary_;
  bool isAlive_ = true;
  bool subscribed_ = false;
};
