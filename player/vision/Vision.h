#pragma once

#include <array>
#include <vector>

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "core/LocalizationIDs.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "inventory/items/Tool.h"
#include "player/interaction/InteractionTypes.h"
#include "player/vision/UpdateRayTypes.h"
#include "player/vision/VisionData.h"
#include "player/vision/VisionTypes.h"
#include "progression/tutorial/PlayerActionsTypes.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

class BreakHandler;
class CollectableResource;
class IBreakableObject;
class IMiniGame;
class InteractionHandler;
class InventoryManager;
class MobileController;
class PickupView;
class ShootHandler;
class Weapon;

// The look ray: what the player faces. One short ray per authored kind of
// target (VisionData), each on its own layers, length and rate, cast from one
// metre behind the camera along its view. A hit makes the object the current
// target of its kind: it is outlined, the action button shows the matching
// interaction, breakables go to the break handler, resources are picked up
// after a look of `_pickupDelay` seconds, aim targets go to the aim assist. A
// miss lets the target of that kind go.
//
// Rays never stop at trigger volumes, and the components a kind looks for are
// taken from the hit collider's object or else from its parents.
class Vision : public engine::Component, public IPausable, public IEventable {
 public:
  // The player aims at a creature (the tutorial waits for it).
  static inline engine::Event<PlayerActionsTypes> OnAim;
  // A resource was picked up.
  static inline engine::Event<CollectableResource*> OnCollect;

  // Seconds between two casts of each rate (Rarely, Medium, Often).
  std::array<float, kUpdateRayTypeCount> UpdateTimes{0.5f, 0.25f, 0.1f};

  // ---- Switches --------------------------------------------------------
  // The rays on (every kind on, but the building mode's only while it asks for it) / off
  // (every kind off).
  void Enable();
  void Disable();
  void EnableVision(VisionTypes type);
  void DisableVision(VisionTypes type);
  void EnableAllExcept(VisionTypes type);
  void DisableAllExcept(VisionTypes type);
  // Whether some authored ray of the kind is on.
  bool IsVisionEnabled(VisionTypes type) const;
  bool IsActive() const { return isActive_; }

  // ---- Current targets (the interaction asks) --------------------------
  // The faced bonfire / shelter / safe; without one the action button goes
  // back to Empty. Without a faced container GetOpenedObject also warns.
  engine::SceneObject* GetBonfire();
  engine::SceneObject* GetOpenedObject();
  engine::SceneObject* GetShelter();
  engine::SceneObject* GetSafe();
  engine::SceneObject* GetWorkbench() const { return currentWorkbench_.Get(); }
  engine::SceneObject* GetNote() const { return noteObject_.Get(); }
  engine::SceneObject* GetMiniGame() const { return miniGameObject_.Get(); }
  engine::SceneObject* GetPressedObject() const { return pressedObject_.Get(); }

  // What each kind now holds (null when nothing), for reports and tests.
  engine::SceneObject* Target(VisionTypes type) const;
  // The pick-up being looked at, and since when (scaled seconds).
  engine::SceneObject* LookedAtPickup() const { return interactionObject_.Get(); }
  // The last building-surface hit (read every frame by building placement).
  const engine::Vec3& Position() const { return currentVisionPos_; }
  const engine::Vec3& Normal() const { return currentVisionNormal_; }
  float PickupDelay() const { return pickupDelay_; }
  const std::vector<VisionData>& Visions() const { return visions_; }

  void Pause() override;
  void Resume() override;
  void SetEvents() override;
  void ClearEvents() override;

  void Start() override;
  void Update() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  void CastRays(UpdateRayTypes rate);
  // One kind's ray along the view, now.
  void CastRay(const VisionData& data);
  // The building kind looks only while the building mode asked for it (EnableVision or
  // DisableAllExcept with it); switching the others on leaves it as it is.
  bool IsOnDemand(const VisionData& data) const { return data.Type == VisionTypes::Building; }
  void OnHit(const VisionData& data, engine::SceneObject& object);
  void OnMiss(VisionTypes type);

  void HitPickup(engine::SceneObject& object);
  void HitBreakable(engine::SceneObject& object, bool fight);
  void HitOutline(engine::SceneObject& object);
  // Container, shelter, bonfire, workbench: the target and its outline
  // follow the faced object.
  void TakeOutlinedTarget(engine::Ref<engine::SceneObject>& target, engine::SceneObject& object);
  void HitAim(engine::SceneObject& object);

  void ClearPickupLook();
  // The miss of Breakable and Fight: the target's focus, the break handler's
  // readiness and the Hit caption go.
  void DropBreakable();
  void DropOutlinedTarget(engine::Ref<engine::SceneObject>& target);
  void SetInteraction(InteractionTypes type);
  // The kind the action button shows now.
  InteractionTypes ShownInteraction() const;
  // A faced resource not yet taken names itself on the button ("Take") while nothing else
  // is named there; the name goes when the resource is taken or out of view.
  void OfferTake(const CollectableResource* resource);
  void WithdrawTake();
  void Thought(LocalizationIDs key) const;
  void OnNewTool(Tool::ToolTypes);
  void OnNewWeapon(Weapon*);

  // Authored.
  std::vector<VisionData> visions_;
  engine::Ref<engine::Camera> visionCamera_;
  float pickupDelay_ = 0.0f;

  // Companions.
  engine::Ref<PickupView> pickupView_;
  engine::Ref<InventoryManager> inventory_;
  engine::Ref<InteractionHandler> interactionHandler_;
  engine::Ref<IBreakableObject> breakable_;
  engine::Ref<IMiniGame> miniGame_;
  engine::Ref<BreakHandler> breakHandler_;
  engine::Ref<ShootHandler> shootHandler_;
  engine::Ref<MobileController> controller_;
  engine::RaycastHit hit_;

  // Current targets, one per kind.
  engine::Ref<engine::SceneObject> interactionObject_;
  engine::Ref<engine::SceneObject> currentWorkbench_;
  engine::Ref<engine::SceneObject> breakableObject_;
  engine::Ref<engine::SceneObject> openedObject_;
  engine::Ref<engine::SceneObject> outlinedObject_;
  engine::Ref<engine::SceneObject> shelterObject_;
  engine::Ref<engine::SceneObject> bonfireObject_;
  engine::Ref<engine::SceneObject> targetObject_;
  engine::Ref<engine::SceneObject> noteObject_;
  engine::Ref<engine::SceneObject> safeObject_;
  engine::Ref<engine::SceneObject> miniGameObject_;
  engine::Ref<engine::SceneObject> pressedObject_;

  engine::Vec3 currentVisionPos_{0.0f};
  engine::Vec3 currentVisionNormal_{0.0f};
  std::array<float, kUpdateRayTypeCount> updateTimers_{0.0f, 0.0f, 0.0f};
  double startLookTime_ = 0.0;
  bool isActive_ = true;
  bool buildingAsked_ = false;  // the building mode wants its ray
  bool hasBreakableTarget_ = false;
  VisionTypes breakableKind_ = VisionTypes::Breakable;
  bool eventsSet_ = false;
};
