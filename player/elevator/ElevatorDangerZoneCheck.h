#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
class Collider;
class FieldContext;
class FieldVisitor;
}  // namespace engine
class Elevator;

// The trigger box under the elevator's platform (a child of it, so it rides
// along). Armed, the player's body inside it stops the platform: the
// elevator arms it for a ride down that starts above `_limitToEnable` (the
// travel's share above which someone fits under the platform). Arming looks
// at once for the player already inside, since a trigger only tells of
// bodies that come in.
class ElevatorDangerZoneCheck : public engine::Component {
 public:
  float LimitToEnable() const { return limitToEnable_; }
  bool IsArmed() const;

  // Switches the trigger on or off; on, a player standing inside stops the
  // elevator at once.
  void SetArmed(bool armed);
  // Whether a solid collider of the player (one carrying the hub, or under
  // it) overlaps the trigger box now.
  bool PlayerInside() const;

  void OnTriggerEnter(engine::Collider& other) override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  engine::Ref<Elevator> elevator_;
  engine::Ref<engine::BoxCollider> collider_;
  float limitToEnable_ = 0.3f;
};
