/*
 * Keeps weak references to agents and steps the live, enabled ones in the order they were added.
 */
#include "engine/navigation/AgentRoster.h"

#include <algorithm>

#include "engine/navigation/NavMeshAgent.h"

namespace engine {

void AgentRoster::Add(NavMeshAgent& agent) {
  for (const auto& a : agents_) {
    // The liveness test matters because a new agent can reuse the address of a destroyed one whose
    // dead entry is still listed.
    if (a.RawUnchecked() == &agent && a) return;
  }
  agents_.emplace_back(&agent);
}

void AgentRoster::Remove(NavMeshAgent& agent) {
  std::erase_if(agents_, [&](const Ref<NavMeshAgent>& a) { return a.RawUnchecked() == &agent; });
}

void AgentRoster::StepAll(INavigation& navigation, float dt) {
  std::erase_if(agents_, [](const Ref<NavMeshAgent>& a) { return !a; });
  // A step may add or remove agents, which would invalidate iteration over agents_ itself.
  const std::vector<Ref<NavMeshAgent>> snapshot = agents_;
  for (const Ref<NavMeshAgent>& ref : snapshot) {
    // Checked again for each agent, since an earlier one's step may have destroyed or disabled it.
    if (NavMeshAgent* agent = ref.Get(); agent && agent->IsActiveAndEnabled()) {
      agent->Step(navigation, dt);
    }
  }
}

int AgentRoster::Count() const {
  return static_cast<int>(std::count_if(agents_.begin(), agents_.end(),
                                        [](const Ref<NavMeshAgent>& a) { return bool(a); }));
}

}  // namespace engine
