/*
 * Caches the agent in Awake and sends it the target's position again each frame, so a moving
 * target is followed.
 */
#include "core/NavMeshAgentTest.h"

#include "engine/data/FieldCodec.h"

void NavMeshAgentTest::Awake() {
  navMeshAgent_.Reset(GetComponent<engine::NavMeshAgent>());
}

void NavMeshAgentTest::Update() {
  engine::NavMeshAgent* agent = navMeshAgent_.Get();
  engine::Transform* target = movePositionTransform_.Get();
  // The object may have no agent, and the target may be unset or gone.
  if (agent == nullptr || target == nullptr) return;
  agent->SetDestination(target->Position());
}

void NavMeshAgentTest::Fields(engine::FieldVisitor& v) {
  v.Field("movePositionTransform", movePositionTransform_);
}
