#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

// A door that opens once: its animator (off until then) plays the opening,
// and `_openTime` seconds later the collider of the open door comes on.
class InteractiveDoor : public engine::Component {
 public:
  void TryToOpen();
  bool IsOpen() const { return isOpen_; }

  void Awake() override;
  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Animator> openAnimator_;
  engine::Ref<engine::Collider> enableColliderOnOpen_;
  float openTime_ = 0.0f;
  bool isOpen_ = false;
};
