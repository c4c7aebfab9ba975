/*
 * Tips a rigid trunk over with physics when the tree breaks, then lets delayed named calls play
 * the landing sound, freeze the trunk and sink it out of sight. Break starts this chain;
 * CheckFellTree and DisablePhysic reschedule themselves until the trunk's motion lets them finish,
 * while HideTree runs on its own timer. The steps share the trunk and the routine handles, so
 * OnLoadRestored first stops them through StopFallSteps and then puts the trunk back in the pose
 * Awake recorded.
 */
#include "world/breaking/Tree.h"

#include <cmath>
#include <limits>

#include "core/sound/SoundSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/InventoryManager.h"
#include "player/PlayerManager.h"
#include "player/vision/Outline.h"

namespace {
constexpr int kFullCondition = 100;
constexpr float kSettledSqrSpeed = 1.0f;  // (m/s)^2: a trunk slower than this stops
constexpr float kRecheckSettled = 1.0f;   // seconds between checks of a moving trunk
}  // namespace

void Tree::Fields(engine::FieldVisitor& v) {
  BreakableObject::Fields(v);
  v.Field("_rigidbody", rigidbody_);
  v.Field("_treeObjectToUncutLayer", treeObjectToUncutLayer_);
  v.Field("_uncutLayer", uncutLayer_);
  v.Field("_defaultLayer", defaultLayer_);
  v.Field("_navObstacle", navObstacle_);
  v.Field("_fallTreeSource", fallTreeSource_);
  v.Field("_fellTreeSource", fellTreeSource_);
}

// Records the trunk's parent and local pose for OnLoadRestored, which also takes back the lift
// that hits add up: five hits make 0.1 m.
void Tree::Awake() {
  BreakableObject::Awake();
  if (engine::Rigidbody* trunk = rigidbody_.Get()) {
    engine::Transform& t = trunk->transform();
    rigidbodyDefaultParent_ = t.Parent();
    rigidbodyDefaultPosition_ = t.LocalPosition();
    rigidbodyDefaultRotation_ = t.LocalEulerAngles();
  } else {
    engine::Log::Error("The tree '" + sceneObject().Name() + "' has no trunk; it cannot fall");
  }
}

void Tree::GetHit(const engine::Vec3& forcePos, float damage) {
  if (!isAlive_) return;
  BreakableObject::GetHit(forcePos, damage);
  if (engine::Rigidbody* trunk = rigidbody_.Get()) {
    engine::Transform& t = trunk->transform();
    t.SetLocalPosition(t.LocalPosition() + engine::Vec3(0.0f, HitOffset, 0.0f));
  }
}

void Tree::SetTrunkPhysics(bool on) {
  engine::Rigidbody* trunk = rigidbody_.Get();
  if (trunk == nullptr) return;
  trunk->SetEnabled(on);
  for (engine::Collider* c : trunk->GetComponents<engine::Collider>()) c->SetEnabled(on);
}

void Tree::PlayFor(engine::AudioSource* source, engine::RoutineHandle& off) {
  if (source == nullptr) return;
  // An earlier switch-off still waiting would cut this new play short, so it is stopped before the
  // source starts again.
  StopRoutine(off);
  source->SetEnabled(true);
  off = StartRoutine(ZeltLibrary::ChangeAudioSource(source, SoundTime, false));
}

void Tree::Break() {
  if (isAlive_) {
    if (engine::Rigidbody* trunk = rigidbody_.Get()) {
      SetTrunkPhysics(true);
      trunk->SetKinematic(false);
      trunk->SetUseGravity(true);
      trunk->transform().SetParent(nullptr, true);
      const PlayerManager* player = PlayerManager::Instance();
      const engine::Vec3 at = trunk->transform().Position();
      const engine::Vec3 from = player != nullptr ? player->transform().Position() : at;
      engine::Vec3 d(at.x - from.x, 0.0f, at.z - from.z);
      const float length = engine::math::Magnitude(d);
      // With no player, or one on the same spot, the length is near 0 and dividing by it gives no
      // usable direction, so the trunk falls along +z.
      d = length > 1e-5f ? d / length : engine::Vec3(0.0f, 0.0f, 1.0f);
      // The axis is up x d, level and at right angles to the fall. With the player at (0, 0, 0)
      // and the trunk at (3, 0, 0), d is (1, 0, 0) and the torque (0, 0, -18000), which tips the
      // top towards +x, away from the player.
      trunk->AddTorque(engine::Vec3(d.z * BreakForcePower, 0.0f, -d.x * BreakForcePower));
    }
    SetRaycastCollider(false);
    if (engine::NavMeshObstacle* obstacle = navObstacle_.Get()) obstacle->SetEnabled(false);
    OnBreakTree.Invoke();
    if (SoundSystem::IsActive()) {
      PlayFor(fallTreeSource_.Get(), fallSoundOff_);
      CallLater("CheckFellTree", DelayToCheckFell);
    }
    CallLater("DisablePhysic", DelayBeforePhysicDisable);
    CallLater("HideTree", DelayBeforeHide);
  }
  BreakableObject::Break();
}

// Polls the spin, first 1 s after the break and then every 0.15 s, until the rate about z reaches
// 1.25 rad/s either way. DisablePhysic turns gravity off when it freezes the trunk, which ends the
// polling if that rate was never reached.
void Tree::CheckFellTree() {
  const engine::Rigidbody* trunk = rigidbody_.Get();
  if (trunk == nullptr || !trunk->UseGravity()) return;
  if (std::fabs(trunk->AngularVelocity().z) >= FellForceLimit) {
    PlayFor(fellTreeSource_.Get(), fellSoundOff_);
  } else {
    CallLater("CheckFellTree", DelayBetweenFellCheck);
  }
}

void Tree::DisablePhysic() {
  engine::Rigidbody* trunk = rigidbody_.Get();
  if (trunk == nullptr) return;
  // Squared speeds are compared, which saves a root: a velocity of (0.6, 0.9, 0) gives 0.36 + 0.81
  // = 1.17, above 1, so the trunk is checked again a second later.
  if (engine::math::SqrMagnitude(trunk->Velocity()) > kSettledSqrSpeed) {
    CallLater("DisablePhysic", kRecheckSettled);
    return;
  }
  trunk->SetKinematic(true);
  trunk->SetUseGravity(false);
  if (engine::SceneObject* uncut = treeObjectToUncutLayer_.Get()) {
    uncut->SetLayer(engine::Physics::NameToLayer("Breakable"));
  }
}

void Tree::HideTree() {
  engine::Rigidbody* trunk = rigidbody_.Get();
  if (trunk == nullptr) return;
  for (engine::Collider* c : trunk->GetComponents<engine::Collider>()) c->SetEnabled(false);
  engine::Transform& t = trunk->transform();
  StopRoutine(sinking_);
  StopRoutine(switchingOff_);
  sinking_ = StartRoutine(ZeltLibrary::LocalLinearMovement(&t, t.LocalPosition() + HideDistance, HideTime));
  // The factor 1.1 leaves a margin, so that the trunk is switched off only after the sinking has
  // had its full time.
  switchingOff_ = StartRoutine(ZeltLibrary::Deactivate(&trunk->sceneObject(), HideTime * 1.1f));
}

void Tree::StopFallSteps() {
  CancelCall("CheckFellTree");
  CancelCall("DisablePhysic");
  CancelCall("HideTree");
  StopRoutine(sinking_);
  StopRoutine(switchingOff_);
  StopRoutine(fallSoundOff_);
  StopRoutine(fellSoundOff_);
  // The routines that would have switched the sources off were just stopped, so it is done here
  // directly.
  if (engine::AudioSource* s = fallTreeSource_.Get()) s->SetEnabled(false);
  if (engine::AudioSource* s = fellTreeSource_.Get()) s->SetEnabled(false);
}

void Tree::OnLoadRestored() {
  BreakableObject::OnLoadRestored();
  // Must come before the trunk is reset: a HideTree call or sinking routine left over would move
  // the restored trunk and switch it off again.
  StopFallSteps();
  if (engine::Rigidbody* trunk = rigidbody_.Get()) {
    trunk->sceneObject().SetActive(true);
    trunk->SetKinematic(true);
    trunk->SetUseGravity(false);
    trunk->SetVelocity(engine::Vec3(0.0f));
    trunk->SetAngularVelocity(engine::Vec3(0.0f));
    SetTrunkPhysics(false);
    engine::Transform& t = trunk->transform();
    t.SetParent(rigidbodyDefaultParent_.Get(), false);
    t.SetLocalPosition(rigidbodyDefaultPosition_);
    t.SetLocalEulerAngles(rigidbodyDefaultRotation_);
  }
  if (Outline* outline = GetOutline()) outline->DisableOutline();
  SetRaycastCollider(true);
  if (engine::SceneObject* uncut = treeObjectToUncutLayer_.Get()) {
    uncut->SetLayer(engine::Physics::NameToLayer("Default"));
  }
  if (engine::NavMeshObstacle* obstacle = navObstacle_.Get()) obstacle->SetEnabled(true);
  engine::Log::Info(sceneObject().Name() + " override OnLoadRestored()");
}

void Tree::OnLoadDestroyed() {
  if (engine::Rigidbody* trunk = rigidbody_.Get()) {
    trunk->SetKinematic(true);
    trunk->SetUseGravity(false);
    trunk->sceneObject().SetActive(false);
  }
  SetRaycastCollider(false);
  SwitchOutlineOff();
  if (engine::NavMeshObstacle* obstacle = navObstacle_.Get()) obstacle->SetEnabled(false);
}

void Tree::Loss() {
  if (isAlive_) HideBreakView();
}

void Tree::FellBy(const engine::Vec3& trunkPosition) {
  if (!isAlive_) return;
  GetHit(trunkPosition, std::numeric_limits<float>::infinity());
  const BreakableObjectSettings* setting = Setting();
  const PlayerManager* player = PlayerManager::Instance();
  InventoryManager* inventory = player != nullptr ? player->Inventory() : nullptr;
  if (setting == nullptr || inventory == nullptr || setting->GivenChances.empty()) return;
  // Whole units, rounded down: a health of 100 over 3 table entries gives 33 of an item, and over
  // more than 100 entries 0. An empty table has already returned, so the divisor is not 0.
  const int n = static_cast<int>(setting->Health) / static_cast<int>(setting->GivenChances.size());
  if (n <= 0) return;  // a loot of nothing adds nothing
  for (int i = 0; i < setting->DropCount(); ++i) {
    Item* item = setting->DropItem(i);
    // Room is asked for anew per item, as those added before may have used it up; one that does
    // not fit is skipped and the next still tried.
    if (item != nullptr && inventory->HasFreeWeightToAdd(item, n)) inventory->Add(item, n, kFullCondition);
  }
}
