/*
 * Turns what the player faces into targets, captions and actions. Update runs one timer per ray
 * rate; when a rate is due, its active kinds each cast a ray, and OnHit or OnMiss handles the
 * result by kind. Object targets are kept in references, so later hits can tell a new object from
 * the one already faced. The kinds share one interaction caption, so a kind must take care not to
 * clear what another has set. Start has to run before Update, since it finds the handlers and sets
 * the timers.
 */
#include "player/vision/Vision.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/GameController.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/InventoryManager.h"
#include "player/PlayerManager.h"
#include "player/bonfire/BonfireHealth.h"
#include "player/controls/MobileController.h"
#include "player/haptics/VibrateSystem.h"
#include "player/interaction/InteractionHandler.h"
#include "player/interaction/InteractionView.h"
#include "player/vision/Outline.h"
#include "player/vision/PickupView.h"
#include "progression/ui/GameUI.h"
#include "world/breaking/BreakHandler.h"
#include "world/breaking/IBreakableObject.h"
#include "world/combat/ShootHandler.h"
#include "world/minigames/IMiniGame.h"
#include "world/persistence/CollectableResource.h"

namespace {

// A ray starts this far behind the camera, so objects right at the lens are
// found too.
constexpr float kRayBackOffset = 1.0f;
constexpr int kFullCondition = 100;

// The component of a hit: on the collider's object or else on its parents.
template <class T>
T* Find(engine::SceneObject& object) {
  // GetComponentInParent looks at the object itself first and then upwards, so a collider on a
  // child part still leads to the component on its root.
  return object.GetComponentInParent<T>();
}

void EnableOutlineOf(engine::SceneObject& object) {
  if (Outline* outline = Find<Outline>(object)) outline->EnableOutline();
}

void DisableOutlineOf(engine::SceneObject* object) {
  if (object == nullptr) return;
  if (Outline* outline = Find<Outline>(*object)) outline->DisableOutline();
}

bool IsTutorial() {
  const GameController* game = GameController::Instance();
  return game != nullptr && game->IsTutorial;
}

}  // namespace

void Vision::Fields(engine::FieldVisitor& v) {
  v.Field("_visions", visions_);
  v.Field("_visionCamera", visionCamera_);
  v.Field("_pickupDelay", pickupDelay_);
}

void Vision::OnFieldsSet(engine::FieldContext& ctx) {
  for (const VisionData& data : visions_) {
    if (data.Length <= 0.0f) ctx.Error("every look ray needs a length above 0");
  }
  // A delay of 0 is allowed, yet still takes two hits: the first one only starts the look.
  if (pickupDelay_ < 0.0f) ctx.Error("the pick-up delay must not be negative");
}

// ---------------------------------------------------------------------------
// Switches

void Vision::Enable() {
  isActive_ = true;
  // Overrides whatever single kinds were switched to before. On-demand kinds come back only if the
  // building ray was asked for, and Disable leaves that request standing.
  for (VisionData& data : visions_) data.Active = !IsOnDemand(data) || buildingAsked_;
}

void Vision::Disable() {
  isActive_ = false;
  for (VisionData& data : visions_) data.Active = false;
}

void Vision::EnableVision(VisionTypes type) {
  // Remembered apart from the Active flags, so a request made before Start, or while the look is
  // disabled, still counts when the flags are next set.
  if (type == VisionTypes::Building) buildingAsked_ = true;
  for (size_t i = 0; i < visions_.size(); ++i) {
    if (visions_[i].Type != type) continue;
    const bool wasActive = visions_[i].Active;
    visions_[i].Active = true;
    // Its ray was not cast while it was off: what it finds is wanted at once (the building
    // preview is placed where the view meets the ground as the mode starts).
    if (!wasActive && IsOnDemand(visions_[i]) && isActive_) CastRay(visions_[i]);
  }
}

void Vision::DisableVision(VisionTypes type) {
  if (type == VisionTypes::Building) buildingAsked_ = false;
  for (VisionData& data : visions_) {
    if (data.Type == type) data.Active = false;
  }
}

void Vision::EnableAllExcept(VisionTypes type) {
  for (VisionData& data : visions_) {
    // The excepted kind goes off even when it was asked for, but buildingAsked_ is untouched, so a
    // later Enable can bring it back.
    data.Active = data.Type != type && (!IsOnDemand(data) || buildingAsked_);
  }
}

void Vision::DisableAllExcept(VisionTypes type) {
  // Naming another kind does not withdraw the building request; only DisableVision does that.
  if (type == VisionTypes::Building) buildingAsked_ = true;
  for (size_t i = 0; i < visions_.size(); ++i) {
    const bool wasActive = visions_[i].Active;
    visions_[i].Active = visions_[i].Type == type;
    // As in EnableVision, only a kind that was off casts at once; a repeated call adds no extra
    // ray.
    if (!wasActive && visions_[i].Active && IsOnDemand(visions_[i]) && isActive_) CastRay(visions_[i]);
  }
}

bool Vision::IsVisionEnabled(VisionTypes type) const {
  return std::any_of(visions_.begin(), visions_.end(),
                     [type](const VisionData& d) { return d.Type == type && d.Active; });
}

// ---------------------------------------------------------------------------
// Frames

void Vision::Start() {
  interactionHandler_ = GetComponent<InteractionHandler>();
  breakHandler_ = GetComponent<BreakHandler>();
  shootHandler_ = GetComponent<ShootHandler>();
  controller_ = GetComponent<MobileController>();
  pickupView_ = engine::FindFirst<PickupView>(true);
  if (const PlayerManager* hub = PlayerManager::Instance()) inventory_ = hub->Inventory();
  // A camera set in the fields wins; the search through the children is only the fallback.
  if (!visionCamera_) visionCamera_ = GetComponentInChildren<engine::Camera>(true);
  isActive_ = true;
  for (VisionData& data : visions_) {
    // Only on-demand kinds are set here; the others keep the Active flag they were loaded with.
    if (IsOnDemand(data)) data.Active = buildingAsked_;
  }
  // Starting below zero doubles the first wait. With an interval of 0.5 s the timer runs from -0.5
  // up to 0.5, so the first ray comes after 1 s and the following ones after 0.5 s each.
  for (size_t i = 0; i < updateTimers_.size(); ++i) updateTimers_[i] = -UpdateTimes[i];
}

void Vision::Update() {
  if (!isActive_) return;
  const float dt = engine::Time::DeltaTime();
  for (size_t i = 0; i < updateTimers_.size(); ++i) {
    updateTimers_[i] += dt;
    if (updateTimers_[i] < UpdateTimes[i]) continue;
    // Any overshoot is dropped, so a long frame leads to one cast per rate and not to a burst of
    // them.
    updateTimers_[i] = 0.0f;
    CastRays(static_cast<UpdateRayTypes>(i));
    if (!isActive_) return;  // a hit paused the look (a window opened)
  }
}

void Vision::CastRays(UpdateRayTypes rate) {
  if (visionCamera_.Get() == nullptr) return;
  // Index loop: a handler may switch kinds on or off.
  for (size_t i = 0; i < visions_.size(); ++i) {
    // A copy, so the handler keeps valid data even if the list changes under it. Active is read as
    // each index is reached, so a kind switched off by an earlier hit in this loop is skipped.
    const VisionData data = visions_[i];
    if (data.UpdateType != rate || !data.Active) continue;
    CastRay(data);
  }
}

void Vision::CastRay(const VisionData& data) {
  const engine::Camera* camera = visionCamera_.Get();
  if (camera == nullptr) return;
  const engine::Transform& view = camera->transform();
  const engine::Vec3 forward = view.Forward();
  // The length counts from behind the camera: a ray of length 3 reaches only 2 in front of it.
  const engine::Ray ray{view.Position() - forward * kRayBackOffset, forward};
  const auto hit = engine::Physics::Raycast(ray, data.Length, data.Layer, engine::QueryTriggers::Ignore);
  engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
  if (collider != nullptr) {
    // Stored before OnHit, because the building case reads the point and normal from hit_ and not
    // from its arguments.
    hit_ = *hit;
    OnHit(data, collider->sceneObject());
  } else {
    OnMiss(data.Type);
  }
}

// ---------------------------------------------------------------------------
// Hits

void Vision::OnHit(const VisionData& data, engine::SceneObject& object) {
  switch (data.Type) {
    case VisionTypes::Pickup: HitPickup(object); break;
    case VisionTypes::Breakable: HitBreakable(object, false); break;
    case VisionTypes::Fight: HitBreakable(object, true); break;
    case VisionTypes::Container:
      // The container, shelter, bonfire and workbench cases set their caption on every hit, not
      // just the first, so it returns if another kind has replaced it meanwhile.
      TakeOutlinedTarget(openedObject_, object);
      SetInteraction(InteractionTypes::Open);
      break;
    case VisionTypes::Outline: HitOutline(object); break;
    case VisionTypes::Shelter:
      TakeOutlinedTarget(shelterObject_, object);
      SetInteraction(InteractionTypes::Sleep);
      break;
    case VisionTypes::Bonfire: {
      TakeOutlinedTarget(bonfireObject_, object);
      SetInteraction(InteractionTypes::BonfireFuel);
      const BonfireHealth* health = Find<BonfireHealth>(object);
      const PlayerManager* hub = PlayerManager::Instance();
      if (::GameUI* ui = hub != nullptr ? hub->GameUI() : nullptr) {
        // Asked again on each hit, so the button goes away when the fire burns out while the
        // player is still facing it.
        if (health != nullptr && health->CurrentHealth() > 0 && !IsTutorial()) {
          ui->ShowCookButton();
        } else {
          ui->HideCookButton();
        }
      }
      break;
    }
    case VisionTypes::Building:
      currentVisionPos_ = hit_.point;
      currentVisionNormal_ = hit_.normal;
      break;
    case VisionTypes::Workbench:
      TakeOutlinedTarget(currentWorkbench_, object);
      SetInteraction(InteractionTypes::Workbench);
      break;
    case VisionTypes::Aim: HitAim(object); break;
    case VisionTypes::Note:
      // The first note is held until a miss: turning straight from one note to another keeps the
      // first.
      if (noteObject_) break;
      noteObject_ = &object;
      SetInteraction(InteractionTypes::Note);
      break;
    case VisionTypes::MiniGame:
      // The same object again changes nothing, so the caption is set once per target.
      if (miniGameObject_ == &object) break;
      miniGameObject_ = &object;
      miniGame_ = Find<IMiniGame>(object);
      SetInteraction(InteractionTypes::MiniGame);
      break;
    case VisionTypes::Press:
      if (pressedObject_ == &object) break;
      pressedObject_ = &object;
      SetInteraction(InteractionTypes::Press);
      break;
    default:
      // A new kind needs a case both here and in OnMiss, or its first ray throws. Target must
      // learn it too, as it would otherwise answer null.
      throw std::logic_error("The look ray has no handling for the kind " +
                             std::to_string(static_cast<int>(data.Type)));
  }
}

void Vision::HitPickup(engine::SceneObject& object) {
  // Offered on every hit, so the caption appears as soon as another kind has freed it.
  OfferTake(Find<CollectableResource>(object));
  if (interactionObject_ != &object) {
    interactionObject_ = &object;
    // The wait is measured from this hit and not counted in rays. With a delay of 1.5 s and a look
    // begun at 10.0, a hit at 11.4 returns below and one at 11.5 goes on to take the resource. The
    // filler gets the same delay, so it fills over the same time.
    startLookTime_ = engine::Time::TimeSinceStart();
    if (PickupView* view = pickupView_.Get()) view->StartPickupFiller(pickupDelay_);
    return;
  }
  if (engine::Time::TimeSinceStart() - startLookTime_ < pickupDelay_) return;
  // Cleared before the checks, so whichever of them fails, the filler is empty and the next hit
  // begins a new wait instead of retrying on each ray.
  ClearPickupLook();
  CollectableResource* resource = Find<CollectableResource>(object);
  InventoryManager* inventory = inventory_.Get();
  if (resource == nullptr || resource->IsCollected() || inventory == nullptr) return;
  Item* item = resource->CollectableItem.Get();
  if (item == nullptr || resource->Quantity <= 0) return;
  // Without room the inventory says so and nothing is taken; the look starts
  // over on the next ray.
  if (!inventory->HasFreeWeightToAdd(item, resource->Quantity)) return;
  // The whole quantity is taken or nothing, since the room was checked for all of it.
  inventory->Add(item, resource->Quantity, kFullCondition);
  resource->OnCollect(resource->Quantity);
  WithdrawTake();
  OnCollect.Invoke(resource);
  if (VibrateSystem* vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
}

void Vision::HitBreakable(engine::SceneObject& object, bool fight) {
  // Also keeps the thoughts below from repeating with each ray. The kind that took the object
  // first stays its owner, even when the other kind's ray hits it too.
  if (breakableObject_ == &object) return;
  // Turning straight from one target to the next: the old one is let go
  // first, so the break handler is free to take the new one.
  DropBreakable();
  breakableObject_ = &object;
  // A flag of its own, because the references can turn null when the object goes while the break
  // handler still has to be released.
  hasBreakableTarget_ = true;
  breakableKind_ = fight ? VisionTypes::Fight : VisionTypes::Breakable;
  breakable_ = Find<IBreakableObject>(object);
  BreakHandler* breaking = breakHandler_.Get();
  IBreakableObject* target = breakable_.Get();
  // In a fight, an object without a breakable component still brings the empty-hands thought; for
  // mining, it falls through to the too-big one, which needs an instrument in hand.
  if (target != nullptr || fight) {
    if (target != nullptr && breaking != nullptr && breaking->TryGetReadyToBreak(target)) {
      target->InitFocus();
      SetInteraction(InteractionTypes::Hit);
    } else {
      Thought(fight ? LocalizationIDs::Thought_EmptyHandsToFight
                    : LocalizationIDs::Thought_EmptyHandsToMine);
    }
    return;
  }
  if (breaking != nullptr && breaking->HasInstrumentInHand()) Thought(LocalizationIDs::Thought_TreeIsTooBig);
}

void Vision::HitOutline(engine::SceneObject& object) {
  if (outlinedObject_ == &object) return;
  DisableOutlineOf(outlinedObject_.Get());
  outlinedObject_ = nullptr;
  if (Outline* outline = Find<Outline>(object)) {
    // Only objects with an Outline are remembered, so one without is looked up again on each hit.
    outlinedObject_ = &object;
    outline->EnableOutline();
  }
}

void Vision::TakeOutlinedTarget(engine::Ref<engine::SceneObject>& target, engine::SceneObject& object) {
  // Turning from one such object straight to another moves the outline.
  if (target != &object) DisableOutlineOf(target.Get());
  target = &object;
  // Repeated on each hit: EnableOutline ignores a second call, but this lights the object again if
  // another kind, such as the plain outline ray, has switched it off.
  EnableOutlineOf(object);
}

void Vision::HitAim(engine::SceneObject& object) {
  const ShootHandler* shoot = shootHandler_.Get();
  // Hits are ignored until the player aims. The object is not stored before that, so the first hit
  // after aiming starts still counts as new and fires OnAim.
  if (shoot == nullptr || !shoot->IsAiming() || targetObject_ == &object) return;
  targetObject_ = &object;
  if (MobileController* mobile = controller_.Get()) mobile->SetShotTarget(&object.transform());
  OnAim.Invoke(PlayerActionsTypes::Aim);
}

// ---------------------------------------------------------------------------
// Misses

void Vision::OnMiss(VisionTypes type) {
  switch (type) {
    case VisionTypes::Pickup:
      // Forgetting the object means that even a brief glance away restarts the whole delay.
      interactionObject_ = nullptr;
      if (PickupView* view = pickupView_.Get()) view->OnBreakPickup();
      WithdrawTake();
      break;
    case VisionTypes::Breakable:
    case VisionTypes::Fight:
      // The two kinds share the target: each lets go only of its own.
      if (hasBreakableTarget_ && breakableKind_ == type) DropBreakable();
      break;
    case VisionTypes::Container: DropOutlinedTarget(openedObject_); break;
    case VisionTypes::Shelter: DropOutlinedTarget(shelterObject_); break;
    case VisionTypes::Outline: DropOutlinedTarget(outlinedObject_); break;
    case VisionTypes::Bonfire: {
      // The caption stays: here, as for containers and shelters, it is the getter that empties it
      // when asked with no target left.
      DropOutlinedTarget(bonfireObject_);
      const PlayerManager* hub = PlayerManager::Instance();
      if (::GameUI* ui = hub != nullptr ? hub->GameUI() : nullptr) ui->HideCookButton();
      break;
    }
    case VisionTypes::Building: break;
    case VisionTypes::Workbench: DropOutlinedTarget(currentWorkbench_); break;
    case VisionTypes::Aim:
      targetObject_ = nullptr;
      if (MobileController* mobile = controller_.Get()) mobile->ClearShotTarget();
      break;
    case VisionTypes::Note:
      // The caption named the note: it goes with it.
      if (noteObject_) SetInteraction(InteractionTypes::Empty);
      noteObject_ = nullptr;
      break;
    case VisionTypes::MiniGame:
      // Without this test, each miss of this kind would wipe a caption that another kind is
      // showing. The press case keeps the same rule.
      if (!miniGameObject_) break;
      miniGameObject_ = nullptr;
      miniGame_ = nullptr;
      SetInteraction(InteractionTypes::Empty);
      break;
    case VisionTypes::Press:
      if (!pressedObject_) break;
      pressedObject_ = nullptr;
      SetInteraction(InteractionTypes::Empty);
      break;
    default:
      throw std::logic_error("The look ray has no handling for the kind " +
                             std::to_string(static_cast<int>(type)));
  }
}

void Vision::ClearPickupLook() {
  interactionObject_ = nullptr;
  if (PickupView* view = pickupView_.Get()) view->OnBreakPickup();
}

void Vision::DropBreakable() {
  // Also when the target object is gone meanwhile: the break handler lets
  // go of it all the same.
  if (!hasBreakableTarget_) return;
  // Cleared first, so a call that comes back in here from ClearFocus or the break handler ends at
  // the test above.
  hasBreakableTarget_ = false;
  if (IBreakableObject* target = breakable_.Get()) target->ClearFocus();
  breakableObject_ = nullptr;
  breakable_ = nullptr;
  if (BreakHandler* breaking = breakHandler_.Get()) breaking->StopReadyToBreak();
  SetInteraction(InteractionTypes::Empty);
}

void Vision::DropOutlinedTarget(engine::Ref<engine::SceneObject>& target) {
  DisableOutlineOf(target.Get());
  target = nullptr;
}

void Vision::SetInteraction(InteractionTypes type) {
  if (InteractionHandler* interaction = interactionHandler_.Get()) interaction->SetInteractionType(type);
}

InteractionTypes Vision::ShownInteraction() const {
  // Read from the view and not remembered here, so changes made elsewhere count as well. No
  // handler or no view reads as Empty.
  const InteractionHandler* interaction = interactionHandler_.Get();
  const InteractionView* view = interaction != nullptr ? interaction->View() : nullptr;
  return view != nullptr ? view->CurrentInteractionType() : InteractionTypes::Empty;
}

void Vision::OfferTake(const CollectableResource* resource) {
  if (resource == nullptr || resource->IsCollected()) return;
  // Take fills only an empty caption. With Open showing for a container, a resource hit by the
  // pick-up ray leaves Open in place, and WithdrawTake later leaves it too, since it removes
  // nothing but Take.
  if (ShownInteraction() == InteractionTypes::Empty) SetInteraction(InteractionTypes::Take);
}

void Vision::WithdrawTake() {
  if (ShownInteraction() == InteractionTypes::Take) SetInteraction(InteractionTypes::Empty);
}

void Vision::Thought(LocalizationIDs key) const {
  if (PlayerManager* hub = PlayerManager::Instance()) hub->Thought(Localize(key));
}

// ---------------------------------------------------------------------------
// Queries of the interaction

engine::SceneObject* Vision::GetBonfire() {
  // Asking also tidies up: with no bonfire faced any more, the caption is emptied and the caller
  // gets null, which it has to handle.
  if (!bonfireObject_) SetInteraction(InteractionTypes::Empty);
  return bonfireObject_.Get();
}

engine::SceneObject* Vision::GetOpenedObject() {
  if (!openedObject_) {
    engine::Log::Warning("Current container is null!");
    SetInteraction(InteractionTypes::Empty);
  }
  return openedObject_.Get();
}

engine::SceneObject* Vision::GetShelter() {
  if (!shelterObject_) SetInteraction(InteractionTypes::Empty);
  return shelterObject_.Get();
}

engine::SceneObject* Vision::GetSafe() {
  if (!safeObject_) SetInteraction(InteractionTypes::Empty);
  return safeObject_.Get();
}

engine::SceneObject* Vision::Target(VisionTypes type) const {
  switch (type) {
    case VisionTypes::Pickup: return interactionObject_.Get();
    case VisionTypes::Breakable:
    // Both kinds share one reference, so the answer does not tell which of them holds the target.
    case VisionTypes::Fight: return breakableObject_.Get();
    case VisionTypes::Container: return openedObject_.Get();
    case VisionTypes::Outline: return outlinedObject_.Get();
    case VisionTypes::Shelter: return shelterObject_.Get();
    case VisionTypes::Bonfire: return bonfireObject_.Get();
    // The building ray yields a point and a normal rather than an object; a miss leaves the last
    // ones standing.
    case VisionTypes::Building: return nullptr;
    case VisionTypes::Workbench: return currentWorkbench_.Get();
    case VisionTypes::Aim: return targetObject_.Get();
    case VisionTypes::Note: return noteObject_.Get();
    case VisionTypes::MiniGame: return miniGameObject_.Get();
    case VisionTypes::Press: return pressedObject_.Get();
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Lifecycle

void Vision::Pause() { isActive_ = false; }

void Vision::Resume() {
  // Unlike Enable, this leaves the Active flags alone, so the kinds come back just as they were
  // when Pause was called.
  isActive_ = true;
  // The faced breakable is taken afresh by the next ray.
  DropBreakable();
}

// The target is dropped so that the next hit counts as new and the break handler is asked again
// with the new tool in hand; otherwise the same object would return early in HitBreakable.
void Vision::OnNewTool(Tool::ToolTypes) { DropBreakable(); }

void Vision::OnNewWeapon(Weapon*) { DropBreakable(); }

void Vision::SetEvents() {
  // The events are static members shared by all listeners. The flag keeps one Add to one Remove,
  // so a repeated call cannot register the handlers twice.
  if (eventsSet_) return;
  eventsSet_ = true;
  InventoryManager::OnGettingTool.Add(this, &Vision::OnNewTool);
  InventoryManager::OnGettingWeapon.Add(this, &Vision::OnNewWeapon);
}

void Vision::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  InventoryManager::OnGettingTool.Remove(this, &Vision::OnNewTool);
  InventoryManager::OnGettingWeapon.Remove(this, &Vision::OnNewWeapon);
}
