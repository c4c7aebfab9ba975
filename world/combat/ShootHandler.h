#pragma once

#include <optional>

#include "core/IEventable.h"
#include "core/ITutoriable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "inventory/items/Tool.h"
#include "world/combat/ShotTutorialGate.h"
#include "progression/tutorial/PlayerActionsTypes.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Template;
class Transform;
}  // namespace engine
class CombatActor;
class GameUI;
class PlayerHandsView;
class PlayerManager;
class ShootPanelUI;
class Weapon;

// The player's ranged combat (bow, rifle, pistol). The aim panel's buttons
// enter aim mode (the camera slides to `_aimingCameraPoint` over
// `_cameraMovementTime` seconds, the hands lift), pull the trigger (the hands
// play the shot) and leave it. On the hands' shot signal one unit of the
// weapon's ammunition is used, one ray is cast from 1 m before the camera
// along its view (50 m, `_rayLayer`): the bow launches a pooled arrow at what
// the ray met (or 50 m ahead), the rifle and the pistol hit it at once (the
// impact effect, the struck IHittable's OnInteraction with the player's
// actor as attacker, OnRifleBulletHit); the held weapon wears by its
// ConditionLossPerShot. When the shot ends the panel is ready for the next
// one, or, with no ammunition left, aim mode ends, the player says so and the
// panel offers more for a rewarded video.
//
// A weapon that breaks or leaves the hands while aiming ends aim mode through
// the panel's cancel (camera back, movement and the panel's buttons restored),
// also where the tutorial would hold the player in aim mode.
class ShootHandler : public engine::Component, public IEventable, public ITutoriable {
 public:
  // The shot ray's reach (metres) and where it starts (metres before the
  // camera); a bow shot that meets nothing flies at a point this far ahead.
  static constexpr float ShotDistance = 50.0f;
  static constexpr float RayStartOffset = 1.0f;

  static inline engine::Event<> OnStartAim;
  static inline engine::Event<PlayerActionsTypes> OnStartAimAction;
  static inline engine::Event<> OnFinishAim;
  static inline engine::Event<> OnShoot;
  static inline engine::Event<> OnRifleReload;
  // Where a rifle (or pistol) bullet struck (world position).
  static inline engine::Event<engine::Vec3> OnRifleBulletHit;

  // The hub's set-up; the scene's aim panel is found here.
  void Init(PlayerManager* player, PlayerHandsView* hands, GameUI* gameUI);

  bool ReadyToShoot() const { return hasWeapon_ && CheckHavingBullets(); }
  bool IsAiming() const { return isAiming_; }
  bool HasWeapon() const { return hasWeapon_; }
  Weapon* CurrentWeapon() const { return currentWeapon_.Get(); }
  // Whether the current weapon has ammunition: the carried arrows for the
  // bow, the carried bullets for the rifle and the pistol; the knife always.
  bool CheckHavingBullets() const;
  // The arrow being launched by the last bow shot (null before any).
  engine::SceneObject* CurrentArrow() const { return currentArrow_.Get(); }
  // Where the last shot's ray struck, if it struck anything.
  const std::optional<engine::RaycastHit>& LastHit() const { return hit_; }

  void TryToStartAim();
  void TryToFinishAim();
  void TryToShoot();
  // The hands' shot signal and the end of the shot.
  void Shot();
  void FinishShot();

  // The held item changed, the inventory window opened or closed.
  void OnGettingWeapon(Weapon* weapon);
  void OnGettingTool(Tool::ToolTypes type);
  void OnClearActiveSlot();
  void OnOpenInventory();
  void OnCloseInventory();

  void OnStartTutorial() override { tutorial_.OnStartTutorial(); }
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) override {
    tutorial_.OnUpdateTutorialState(setting);
  }
  void OnFinishTutorial() override { tutorial_.OnFinishTutorial(); }
  void SetEvents() override;
  void ClearEvents() override;
  void OnDestroy() override { ClearEvents(); }

  void Fields(engine::FieldVisitor& v);

 private:
  // No weapon in hand: the aim button goes; while aiming, aim mode ends.
  void ClearWeaponView();
  void FinishAim();
  void ShowAimButton();
  void ExitShootModeCauseOfEmptyBullets();
  void LaunchArrow(engine::Vec3 target, bool towardsTarget);
  void MoveCamera(engine::Vec3 localPosition);
  void Think(bool bow) const;

  engine::Ref<engine::Template> arrowPrefab_;
  engine::Ref<engine::Transform> camera_;
  engine::Ref<engine::Transform> aimingCameraPoint_;
  float cameraMovementTime_ = 0.2f;
  engine::Ref<engine::ParticleSystem> fxSurfaceImpact_;
  int rayLayer_ = -1;
  engine::Ref<CombatActor> combatActor_;

  engine::Ref<Weapon> currentWeapon_;
  engine::Ref<engine::SceneObject> currentArrow_;
  engine::Ref<PlayerManager> player_;
  engine::Ref<PlayerHandsView> hands_;
  engine::Ref<ShootPanelUI> shootView_;
  engine::RoutineHandle cameraMove_;
  engine::Ref<GameUI> gameUI_;
  std::optional<engine::RaycastHit> hit_;
  bool hasWeapon_ = false;
  bool isAiming_ = false;
  ShotTutorialGate tutorial_;
  bool isInventoryOpen_ = false;
  bool eventsSet_ = false;
};
