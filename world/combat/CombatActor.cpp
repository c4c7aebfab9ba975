/*
 * Picks a combat goal and target from health, config data and whatever the target supplier
 * reports. Start, Die, OnRevive and OnDestroy keep the registry entry in step with the actor's
 * life, while SetEvents ties death and health changes to Die and UpdateGoal. Three flags
 * cooperate: dead_ and paused_ record the causes, and isActive_ is derived from them to gate the
 * per-frame choice.
 */
#include "world/combat/CombatActor.h"

#include "core/sound/SoundController.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/combat/CombatActorRegistry.h"
#include "world/combat/ICombatTargetSupplier.h"
#include "world/combat/IHittable.h"

uint64_t ICombatActor::IdentityOf(const ICombatActor& actor) {
  const engine::SceneObject* object = actor.GetGameObject();
  if (object == nullptr) return 0;
  // The index fills the high 32 bits and the generation the low ones, so index 3 with generation 2
  // gives 3 x 2^32 + 2. Widening comes before the shift, as a 32-bit value cannot be shifted by
  // 32. Zero stands for an actor without an object.
  return (uint64_t{object->HandleIndex()} << 32) | object->HandleGeneration();
}

namespace {
// GetCombatActorData returns a reference, so the fallback has to outlive the call.
const CombatActorData kNoData{};

// The first component of the kind on the object, else among its children.
template <class T>
T* OwnOrChild(const engine::Component& self) {
  if (T* own = self.GetComponent<T>()) return own;
  return self.GetComponentInChildren<T>(true);
}
}  // namespace

void CombatActor::Fields(engine::FieldVisitor& v) {
  v.Field("_canUpdateGoal", canUpdateGoal_);
  v.Field("_soundController", soundController_);
  v.Field("CombatActorConfig", combatActorConfig_);
}

const CombatActorData& CombatActor::GetCombatActorData() const {
  if (combatActorData_) return *combatActorData_;
  if (const CombatActorConfig* config = combatActorConfig_.Get()) return config->Data;
  return kNoData;
}

int CombatActor::CompareTo(const ICombatActor& other) const {
  const uint64_t a = IdentityOf(*this);
  const uint64_t b = IdentityOf(other);
  // Compares instead of subtracting, since a 64-bit difference would not fit an int. The order
  // follows the handles and says nothing about strength or distance.
  return a < b ? -1 : (a > b ? 1 : 0);
}

void CombatActor::FindParts() {
  if (partsFound_) return;
  // Set even if nothing is found, so the search runs once, from Start or SetEvents, whichever
  // comes first; parts added afterwards are not picked up.
  partsFound_ = true;
  healthObject_ = OwnOrChild<IHaveHealth>(*this);
  combatTargetSupplier_ = OwnOrChild<ICombatTargetSupplier>(*this);
  hittable_ = OwnOrChild<IHittable>(*this);
}

void CombatActor::Start() {
  FindParts();
  Register();
  // An actor paused before its start registers but stays inactive until Resume.
  isActive_ = !paused_;
}

void CombatActor::Update() {
  if (isActive_ && canUpdateGoal_) UpdateGoal();
}

void CombatActor::OnDestroy() { Unregister(); }

void CombatActor::Register() {
  if (CombatActorRegistry* registry = CombatActorRegistry::Instance()) registry->Register(this);
}

void CombatActor::Unregister() {
  CombatActorRegistry* registry = CombatActorRegistry::Instance();
  // An actor that dies and is later destroyed comes through here twice; the second time it is no
  // longer registered.
  if (registry != nullptr && registry->IsRegistered(*this)) registry->Unregister(this);
}

void CombatActor::OnRevive() {
  dead_ = false;
  // A revival during a pause leaves the actor inactive, and Resume then activates it. The old goal
  // and target stay until the next UpdateGoal.
  isActive_ = !paused_;
  Register();
}

void CombatActor::Die() {
  if (dead_) return;
  dead_ = true;
  isActive_ = false;
  Unregister();
}

void CombatActor::Pause() {
  paused_ = true;
  isActive_ = false;
}

void CombatActor::Resume() {
  // Only what the pause stopped comes back: a dead actor, or one that has
  // not started yet, stays inactive.
  paused_ = false;
  isActive_ = !dead_ && HasStarted();
}

void CombatActor::SetEvents() {
  FindParts();
  // The flag keeps a repeated SetEvents from subscribing twice, which would overwrite the first
  // ids and leave those subscriptions impossible to remove.
  if (IHaveHealth* health = healthObject_.Get(); health != nullptr && !subscribed_) {
    deathSubscription_ = health->SubscribeToDeathEvent(this, [this] { Die(); });
    healthSubscription_ = health->SubscribeToHealthChangeEvent(this, [this](float) { UpdateGoal(); });
    subscribed_ = true;
  }
  UpdateGoal();
}

void CombatActor::ClearEvents() {
  IHaveHealth* health = healthObject_.Get();
  if (health != nullptr && subscribed_) {
    health->UnsubscribeToDeathEvent(deathSubscription_);
    health->UnsubscribeToHealthChangeEvent(healthSubscription_);
  }
  subscribed_ = false;
  // A health source that is itself an IEventable has its events cleared along with the actor's.
  // The cast of a null pointer gives null, so a missing source is skipped.
  if (auto* eventable = dynamic_cast<IEventable*>(health)) eventable->ClearEvents();
}

void CombatActor::SetGoal(CombatGoal goal) {
  if (goal == goal_) return;
  // Stored before the event, so a listener that calls GetGoal sees the new value. A change of
  // target under the same goal raises no event.
  goal_ = goal;
  GoalChanged.Invoke(goal);
}

void CombatActor::UpdateGoal() {
  // A dead actor keeps its last goal and target.
  if (dead_) return;
  const IHaveHealth* health = healthObject_.Get();
  // Without a health source the actor counts as being at full health.
  const float h = health != nullptr ? health->GetNormalizedHealth() : 1.0f;
  const CombatActorData& d = GetCombatActorData();
  const ICombatTargetSupplier* supplier = combatTargetSupplier_.Get();
  if (supplier != nullptr) {
    if (ICombatActor* danger = supplier->GetDangerousTarget()) {
      target_ = danger;
      SetGoal(CombatGoal::Hide);
      return;
    }
    // The bound itself counts as low: with a threshold of 0.3, an actor at exactly 0.3 no longer
    // looks for victims.
    if (h > d.AttackUntilLowHealth) {
      if (ICombatActor* victim = supplier->GetVictimTarget()) {
        const engine::SceneObject* victimObject = victim->GetGameObject();
        const engine::Vec3 offset = victimObject != nullptr
                                        ? victimObject->transform().Position() - transform().Position()
                                        : engine::Vec3(0.0f);
        // Compares squares to avoid a root: at a range of 2, an offset of 1.5 gives 2.25 <= 4 and
        // attacks. A victim without an object has a zero offset and so counts as within reach.
        if (engine::math::SqrMagnitude(offset) <= d.AttackRange * d.AttackRange) {
          target_ = victim;
          SetGoal(CombatGoal::Attack);
          return;
        }
        if (SoundController* sound = soundController_.Get()) {
          // Has to run before target_ is overwritten, because the old target tells a new victim
          // from a known one. It is requested on each pass that ends in Follow, not just when the
          // goal changes.
          sound->PlayEvent(target_ == victim ? SoundEventType::ReadyForAttack : SoundEventType::SpottedVictim);
        }
        target_ = victim;
        SetGoal(CombatGoal::Follow);
        return;
      }
    }
  }
  // The target is updated before SetGoal here and in the branches above, so GoalChanged listeners
  // read a target that fits the new goal.
  target_ = nullptr;
  SetGoal(CombatGoal::None);
}
