#include "core/NavMeshAgentTest.h"

void NavMeshAgentTest::Awake() {
  navMeshAgent_.Reset(GetComponent<engine::NavMeshAgent>());
}

void NavMeshAgentTest::Update() {
  engine::NavMeshAgent* agent = navMeshAgent_.Get();
  engine::Transform* target = movePositionTransform_.Get();
  if (agent == nullptr || target == nullptr) return;
  agent->SetDestination(target->Position());
}
