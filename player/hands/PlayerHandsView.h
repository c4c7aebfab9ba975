#pragma once

#include <array>

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "inventory/items/Tool.h"
#include "inventory/items/Weapon.h"

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine

class RunController;
class ShootHandler;

// The first-person hands and what they hold. The held model follows the
// inventory's held item (one model per tool and weapon kind, authored under
// the hands); the animator plays walking, hits, aiming and shots from named
// bool parameters, and its clips' events become the game's hit and shot
// signals, on which breaking and shooting act. Sprinting lowers the hands out
// of view.
//
// Changing the held model takes a moment (0.15 s for a tool, 0.2 s for a
// weapon); a request that comes in meanwhile is kept and carried out when the
// change ends (the last one wins), so the hands always end up showing what
// the inventory holds. Letting go is never delayed and drops such a request.
class PlayerHandsView : public engine::Component, public IPausable, public IEventable {
 public:
  enum class HitTypes { Axe = 0, Pickaxe = 1, Knife = 2, Torch = 3 };
  enum class ShotTypes { Null = 0, Bow = 1, Rifle = 2 };

  // The clips' signals: a swing begins (its sound), a swing lands (breaking
  // deals the hit), a shot leaves (shooting fires), a shot ends.
  static inline engine::Event<> OnStartHitSignal;
  static inline engine::Event<> OnHitSignal;
  static inline engine::Event<> OnShotSignal;
  static inline engine::Event<> OnFinishShotSignal;

  // Animator parameters (bools), and the state played on every change.
  static constexpr const char* WalkState = "Walk";
  static constexpr const char* RunState = "Run";
  static constexpr const char* UnEquip = "UnEquip";
  static constexpr const char* HitState = "Hit";
  static constexpr const char* LiftState = "LiftToAim";
  static constexpr const char* AimState = "Aim";
  static constexpr const char* ShotState = "Shot";
  static constexpr const char* AxeState = "Axe";
  static constexpr const char* PickaxeState = "Pickaxe";
  static constexpr const char* KnifeState = "Knife";
  static constexpr const char* TorchState = "Torch";
  static constexpr const char* BowState = "Bow";
  static constexpr const char* RifleState = "Rifle";
  static constexpr const char* PistolState = "Pistol";
  static constexpr const char* ChangeState = "Change";

  // Seconds the hands take to go down or up; the animator's speed while
  // chops are tapped, and how long one tap keeps it.
  static constexpr float HandsHideTime = 0.1f;
  static constexpr float AnimatorSpeedIncreaseKoef = 1.5f;
  static constexpr float AnimatorSpeedIncreaseTime = 1.0f;
  // Seconds: the new model shows after this; a change lasts this long; a
  // single swing holds the hit this long; a tap within this of the last keeps
  // the faster swings; the nocked arrow comes back this long after a shot.
  static constexpr float ModelShowDelay = 0.1f;
  static constexpr float ToolChangeTime = 0.15f;
  static constexpr float WeaponChangeTime = 0.2f;
  static constexpr float SingleHitTime = 0.3f;
  static constexpr float ChopTapWindow = 0.8f;
  static constexpr float ArrowReloadTime = 1.0f;

  // Where the hands hold things (the hit lands from here).
  engine::Transform* ToolPoint() const;
  engine::Transform* ArrowPoint() const;
  // The shot animation is running.
  bool IsShooting() const;

  void Init(RunController* runController);
  void SetRunController(RunController* runController) { Init(runController); }
  RunController* GetRunController() const;

  // Breaking accepted a target: the hands keep swinging until OnStopHit.
  void OnStartHit();
  void OnStopHit();
  // One swing.
  void OnSingleHit();
  // The hit button on a faced breakable: one swing, or faster swings while
  // the hands swing by themselves.
  void OnChopHit();
  void OnStartAim();
  void OnCancelAim();
  void OnShoot();

  // Animation events of the clips.
  void StartHitSignal();
  void HitSignal();
  void ShotSignal();
  void FinishShot();

  // The held item changed (the inventory's events).
  void OnGettingTool(Tool::ToolTypes type);
  void OnGettingWeapon(Weapon* weapon);
  void OnUnEquip();

  // The sprint controller's events.
  void OnWalk();
  void OnIdle();
  void OnRun();

  // The model now held (null when nothing is; it shows a moment after a
  // change).
  engine::SceneObject* CurrentObjectInHands() const { return currentObjectInHands_.Get(); }
  HitTypes CurrentHitType() const { return currentHitType_; }
  ShotTypes CurrentShotType() const { return currentShotType_; }
  bool IsChangingObject() const { return isChangingObject_; }
  bool IsHandsHiding() const { return isHandsHiding_; }
  bool IsAutoHit() const { return isAutoHit_; }
  engine::Animator* HandsAnimator() const { return handsAnimator_.Get(); }

  void Pause() override;
  void Resume() override;
  void SetEvents() override;
  void ClearEvents() override;

  void Awake() override;

  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("StartHitSignal", &PlayerHandsView::StartHitSignal);
    c.Add("HitSignal", &PlayerHandsView::HitSignal);
    c.Add("ShotSignal", &PlayerHandsView::ShotSignal);
    c.Add("FinishShot", &PlayerHandsView::FinishShot);
    c.Add("FinishChangingObject", &PlayerHandsView::FinishChangingObject);
    c.Add("DisableSingleHit", &PlayerHandsView::DisableSingleHit);
    c.Add("DisableIncreaseEffect", &PlayerHandsView::DisableIncreaseEffect);
  }

 private:
  // A change asked for while another one was running.
  struct PendingChange {
    enum class Kind { None, Tool, Weapon } kind = Kind::None;
    Tool::ToolTypes tool = Tool::ToolTypes::Axe;
    engine::Ref<Weapon> weapon;
  };

  void FinishChangingObject();
  void DisableSingleHit();
  void DisableIncreaseEffect();
  // Steps 1 to 3 of a change: the item bools off, the old model away, the
  // new one shown after a moment; false (nothing changed) without a model.
  bool TakeModel(engine::SceneObject* model, bool hideArrow);
  void HideHeldObject();
  void StartChange(float time);
  void SetBool(const char* name, bool value);
  bool GetBool(const char* name) const;
  void ClearItemBools();
  void SetArrowShown(bool shown);
  void MoveHands(bool lower);
  void ShowActiveSlot();

  // Authored.
  engine::Ref<engine::Animator> handsAnimator_;
  std::array<engine::Ref<engine::SceneObject>, 4> weapons_;  // by Weapon::WeaponTypes
  std::array<engine::Ref<engine::SceneObject>, 3> tools_;    // by Tool::ToolTypes
  engine::Ref<engine::Transform> arrowStartPoint_;
  engine::Ref<engine::SceneObject> arrowPreloadModel_;
  engine::Ref<engine::ParticleSystem> rifleShotFx_;
  engine::Ref<ShootHandler> shotHandler_;

  engine::Ref<RunController> runController_;
  engine::Ref<engine::SceneObject> currentObjectInHands_;
  engine::RoutineHandle handsMovement_;
  engine::RoutineHandle modelActivation_;
  engine::RoutineHandle arrowActivation_;
  engine::Vec3 HideOffset{0.0f, -3.0f, 0.0f};
  engine::Vec3 defaultHandsPosition_{0.0f};
  HitTypes currentHitType_ = HitTypes::Axe;
  ShotTypes currentShotType_ = ShotTypes::Null;
  double speedIncreaseStartTime_ = 0.0;
  PendingChange pending_;
  bool isChangingObject_ = false;
  bool isHandsHiding_ = false;
  bool isAutoHit_ = false;
  bool eventsSet_ = false;
};

ENGINE_ENUM_NAMES(PlayerHandsView::HitTypes, Axe, Pickaxe, Knife, Torch)
ENGINE_ENUM_NAMES(PlayerHandsView::ShotTypes, Null, Bow, Rifle)
