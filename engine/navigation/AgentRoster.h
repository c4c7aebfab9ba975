#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class INavigation;
class NavMeshAgent;

// The agents of one navigation, in registration order; steps them once per
// frame. Agents may be disabled or destroyed while others step.
class AgentRoster {
 public:
  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);
  void StepAll(INavigation& navigation, float dt);
  int Count() const;

 private:
  std::vector<Ref<NavMeshAgent>> agents_;
};

}  // namespace engine
