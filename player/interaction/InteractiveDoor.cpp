/*
 * Switches off a closed door's animator and open collider at the start, then on the first opening
 * enables the animator at once and leaves the collider to a delayed routine.
 */
#include "player/interaction/InteractiveDoor.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"

void InteractiveDoor::Fields(engine::FieldVisitor& v) {
  v.Field("_openAnimator", openAnimator_);
  v.Field("_enableColliderOnOpen", enableColliderOnOpen_);
  v.Field("_openTime", openTime_);
}

void InteractiveDoor::Awake() {
  // A door opened before Awake ran is left alone; switching its parts off here would undo the
  // opening.
  if (isOpen_) return;
  if (engine::Animator* animator = openAnimator_.Get()) animator->SetEnabled(false);
  if (engine::Collider* collider = enableColliderOnOpen_.Get()) collider->SetEnabled(false);
}

void InteractiveDoor::TryToOpen() {
  if (isOpen_) return;
  isOpen_ = true;
  if (engine::Animator* animator = openAnimator_.Get()) animator->SetEnabled(true);
  if (enableColliderOnOpen_) {
    StartRoutine(ZeltLibrary::ActivateCollider(enableColliderOnOpen_, openTime_, true));
  }
}
