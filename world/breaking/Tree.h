#pragma once

#include "engine/core/Event.h"
#include "engine/runtime/NamedCalls.h"
#include "world/breaking/BreakableObject.h"

namespace engine {
class AudioSource;
class NavMeshObstacle;
class Rigidbody;
}  // namespace engine

// A pine that falls. Its trunk (a child with its own rigid body, kinematic
// and switched off while the tree stands) is knocked over away from the
// player when the tree breaks, plays its falling sound and, once it swings
// fast enough, its landing sound; it settles after at least 10 s (kinematic,
// the trunk's object on the layer "Breakable"), sinks 20 m out of sight from
// 60 s over 10 s and is switched off at 71 s. A falling trunk that strikes a
// standing tree fells that one too (FallingTree, TreeCatcher), which gives
// the player its whole loot at once. While broken, the tree's navigation
// obstacle is off; restored, the trunk stands at its authored place again
// and every pending step of the fall is cancelled.
class Tree : public BreakableObject {
 public:
  // A tree starts to fall.
  static inline engine::Event<> OnBreakTree;

  static constexpr float BreakForcePower = 18000.0f;   // the tipping torque (N m)
  static constexpr float HitOffset = 0.02f;            // metres a hit lifts the trunk
  static constexpr float DelayToCheckFell = 1.0f;      // seconds from the break to the landing check
  static constexpr float DelayBetweenFellCheck = 0.15f;
  static constexpr float FellForceLimit = 1.25f;       // radians per second about z: landing
  static constexpr float SoundTime = 2.5f;             // seconds a fall or landing sound plays

  engine::Rigidbody* Trunk() const { return rigidbody_.Get(); }
  engine::NavMeshObstacle* NavObstacle() const { return navObstacle_.Get(); }

  // A falling trunk at `trunkPosition` struck this tree: it breaks at once
  // and the player gets, of every item of its drop table, its health
  // divided by the table's length (where the backpack has room for them);
  // no drop roll, no break events. Nothing when this tree is not alive.
  void FellBy(const engine::Vec3& trunkPosition);

  void GetHit(const engine::Vec3& forcePos, float damage) override;

  void Awake() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("CheckFellTree", &Tree::CheckFellTree);
    calls.Add("DisablePhysic", &Tree::DisablePhysic);
    calls.Add("HideTree", &Tree::HideTree);
  }

 protected:
  void Break() override;
  void OnLoadRestored() override;
  void OnLoadDestroyed() override;
  void Loss() override;

 private:
  void CheckFellTree();
  void DisablePhysic();
  void HideTree();
  // Switches the trunk's body and colliders on (falling) or off (standing
  // or gone): a standing tree is only its static collider.
  void SetTrunkPhysics(bool on);
  void PlayFor(engine::AudioSource* source, engine::RoutineHandle& off);
  void StopFallSteps();

  engine::Ref<engine::Rigidbody> rigidbody_;
  engine::Ref<engine::SceneObject> treeObjectToUncutLayer_;
  int uncutLayer_ = 0;   // not read
  int defaultLayer_ = 0; // not read
  engine::Ref<engine::NavMeshObstacle> navObstacle_;
  engine::Ref<engine::AudioSource> fallTreeSource_;
  engine::Ref<engine::AudioSource> fellTreeSource_;

  engine::Ref<engine::Transform> rigidbodyDefaultParent_;
  engine::Vec3 rigidbodyDefaultPosition_{0.0f};
  engine::Vec3 rigidbodyDefaultRotation_{0.0f};
  engine::RoutineHandle fallSoundOff_;
  engine::RoutineHandle fellSoundOff_;
  engine::RoutineHandle sinking_;
  engine::RoutineHandle switchingOff_;
};
