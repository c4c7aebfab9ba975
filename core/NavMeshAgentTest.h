#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

// A test component: sends the navigation agent on its own object towards
// `movePositionTransform` every frame.
class NavMeshAgentTest : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v);

  void SetMovePositionTransform(engine::Transform* target) { movePositionTransform_.Reset(target); }

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Transform> movePositionTransform_;
  engine::Ref<engine::NavMeshAgent> navMeshAgent_;
};
