#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Component.h"
#include "world/creatures/IMovementBarrier.h"

class BonfireHealth;

namespace AI {

// Keeps creatures off a bonfire: while it burns its radius is
// `_activeRadius`, once out `_inactiveRadius`, and its navigation obstacle
// (which paths go round) takes the same radius. Init sets the radius from
// the fuel at once, so a fire that starts burning is a barrier from its
// first frame.
class BonfireMovementBarrier : public engine::Component, public IMovementBarrier {
 public:
  void Init(BonfireHealth* health);
  float GetRadius() const override { return currentRadius_; }

  void OnDestroy() override;
  void Fields(engine::FieldVisitor& v);

 private:
  void OnChangeHealth();
  void Unsubscribe();

  float activeRadius_ = 3.0f;
  float inactiveRadius_ = 0.5f;
  engine::Ref<engine::NavMeshObstacle> navMeshObstacle_;
  engine::Ref<BonfireHealth> bonfireHealth_;
  float currentRadius_ = 0.0f;
};

}  // namespace AI
