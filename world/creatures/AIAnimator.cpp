/*
 * Turns locomotion states into animator states. Awake builds a lookup map from the configured
 * list, and SetEvents subscribes to the movement controller and the animal, then replays the
 * current state so that the animator does not wait for the next change. After that each state
 * change goes through OnStateChanged, until Death clears isAlive_ and plays the last animation.
 * Pausing only switches the animator component off, and the subscriptions stay in place.
 */
#include "world/creatures/AIAnimator.h"

#include <set>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "world/creatures/AIMovementController.h"
#include "world/creatures/AnimalController.h"

void AnimationStateData::Fields(engine::FieldVisitor& v) {
  v.Field("Name", Name);
  v.Field("Speed", Speed);
}

void StateData::Fields(engine::FieldVisitor& v) {
  v.Field("State", State);
  v.Field("Data", Data);
}

void AIAnimator::Fields(engine::FieldVisitor& v) {
  v.Field("_movementController", movementController_);
  v.Field("_animator", animator_);
  v.Field("stateAnimationList", stateAnimationList_);
  v.Field("_animalController", animalController_);
  v.Field("_deathAnimationName", deathAnimationName_);
}

void AIAnimator::OnFieldsSet(engine::FieldContext& ctx) {
  std::set<MovementState> seen;
  for (size_t i = 0; i < stateAnimationList_.size(); ++i) {
    // insert reports false in second when the state is already in the set, so the error names the
    // later of two equal entries.
    if (!seen.insert(stateAnimationList_[i].State).second) {
      ctx.ErrorAt("stateAnimationList[" + std::to_string(i) + "].State", "lists a state a second time");
    }
  }
}

void AIAnimator::Awake() {
  // A pause switches the animator off and on: it must come back where it
  // was (a dead creature in its death pose).
  if (engine::Animator* animator = animator_.Get()) animator->SetKeepStateOnDisable(true);
  stateAnimationDictionary_.clear();
  // emplace does not overwrite, so a state listed twice would keep its first entry.
  for (const StateData& entry : stateAnimationList_) stateAnimationDictionary_.emplace(entry.State, entry.Data);
}

bool AIAnimator::PlayAnimation(engine::Animator& animator, const std::string& stateName, int layerIndex) {
  if (!animator.HasState(stateName, layerIndex)) {
    engine::Log::Error("Аниматор " + animator.sceneObject().Name() + " не содержит состояние " + stateName + "!");
    return false;
  }
  animator.Play(stateName, layerIndex, 0.0f);
  return true;
}

void AIAnimator::OnStateChanged(MovementState state) {
  // Keeps the death animation in place: the movement controller may still raise a state after the
  // creature has died.
  if (!isAlive_) return;
  engine::Animator* animator = animator_.Get();
  if (animator == nullptr) return;
  const auto it = stateAnimationDictionary_.find(state);
  if (it == stateAnimationDictionary_.end()) {
    // The current animation goes on.
    engine::Log::Error("Аниматор " + animator->sceneObject().Name() + " не содержит состояние " +
                       std::string(engine::NameOf(state)) + "!");
    return;
  }
  // Checked before SetSpeed so that a missing state does not change the speed of the animation
  // that goes on. PlayAnimation is called here just for its error message; it fails the same check
  // and returns false.
  if (!animator->HasState(it->second.Name, 0)) {
    PlayAnimation(*animator, it->second.Name, 0);
    return;
  }
  animator->SetSpeed(it->second.Speed);
  PlayAnimation(*animator, it->second.Name, 0);
}

void AIAnimator::Death() {
  // Cleared even when there is no animator, and before the animation is played, so that no later
  // state change can replace it.
  isAlive_ = false;
  if (engine::Animator* animator = animator_.Get()) PlayAnimation(*animator, deathAnimationName_, 0);
}

void AIAnimator::Pause() {
  if (engine::Animator* animator = animator_.Get()) animator->SetEnabled(false);
}

void AIAnimator::Resume() {
  if (engine::Animator* animator = animator_.Get()) animator->SetEnabled(true);
}

void AIAnimator::SetEvents() {
  const AnimalController* owner = animalController_.Get();
  // Taken afresh from the owner at each call, since a death may have happened while this was not
  // subscribed. Without an owner the creature counts as alive.
  isAlive_ = owner == nullptr || !owner->IsDead();
  // The flag keeps a second SetEvents from adding the handlers twice, which would play each state
  // twice.
  if (!subscribed_) {
    if (AIMovementController* movement = movementController_.Get()) {
      movement->StateChanged.Add(this, &AIAnimator::OnStateChanged);
    }
    if (AnimalController* animal = animalController_.Get()) animal->OnDeath.Add(this, &AIAnimator::Death);
    subscribed_ = true;
  }
  // Catches up with a state set before the subscription. For a dead creature OnStateChanged
  // returns at once, so the pose is kept.
  if (const AIMovementController* movement = movementController_.Get()) OnStateChanged(movement->GetMovementState());
}

void AIAnimator::ClearEvents() {
  if (!subscribed_) return;
  if (AIMovementController* movement = movementController_.Get()) {
    movement->StateChanged.Remove(this, &AIAnimator::OnStateChanged);
  }
  if (AnimalController* animal = animalController_.Get()) animal->OnDeath.Remove(this, &AIAnimator::Death);
  subscribed_ = false;
}
