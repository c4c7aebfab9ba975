#pragma once

#include <vector>

#include "engine/runtime/NamedCalls.h"
#include "world/breaking/BreakableObject.h"

namespace engine {
class NavMeshObstacle;
class Rigidbody;
}  // namespace engine

// A rock that bursts. Broken, its whole model gives way to its cells (the
// children of the cells' container, each with a rigid body), which fly
// apart from the point of the last hit (a cell twice as far flies eight
// times as fast: direction times squared distance times BreakForcePower),
// stop at 10 s, sink 20 m from 60 s over 10 s and are gone at 71 s. While
// broken its navigation obstacle is off; restored, the whole model stands
// again, every cell back in its place, every pending step cancelled.
class Rock : public BreakableObject {
 public:
  static constexpr float BreakForcePower = 0.3f;  // (m/s) per squared metre from the hit

  engine::SceneObject* RockModel() const { return rockModel_.Get(); }
  engine::SceneObject* CellsContainer() const { return cellsContainer_.Get(); }
  const std::vector<engine::Ref<engine::Rigidbody>>& Cells() const { return cellsRigidbodies_; }
  engine::NavMeshObstacle* NavObstacle() const { return navObstacle_.Get(); }

  void Awake() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("DisablePhysic", &Rock::DisablePhysic);
    calls.Add("HideRock", &Rock::HideRock);
  }

 protected:
  void Break() override;
  void OnLoadRestored() override;
  void OnLoadDestroyed() override;
  void Loss() override;

 private:
  void DisablePhysic();
  void HideRock();
  void StopBurstSteps();

  engine::Ref<engine::SceneObject> rockModel_;
  engine::Ref<engine::NavMeshObstacle> navObstacle_;
  engine::Ref<engine::SceneObject> cellsContainer_;
  engine::Ref<engine::Collider> collider_;  // not read
  std::vector<engine::Ref<engine::Rigidbody>> cellsRigidbodies_;
  std::vector<engine::Vec3> cellsDefaultPositions_;
  std::vector<engine::Vec3> cellsDefaultRotations_;
  std::vector<engine::RoutineHandle> sinking_;
  engine::RoutineHandle switchingOff_;
};
