#pragma once

#include <optional>
#include <string>

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "core/ITutoriable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/InputState.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "inventory/items/Tool.h"
#include "world/combat/ShotTutorialGate.h"
#include "inventory/items/Weapon.h"

namespace engine {
class Button;
class FieldContext;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class Item;
class ShootHandler;

// The aim panel of the HUD: the aim button while a ranged weapon is in hand,
// the shoot and cancel buttons while aiming, and the slide-in offer of extra
// arrows or bullets for a rewarded video when the ammunition runs out. It
// tells the shoot handler what was pressed through its three static events.
// On the desktop (cursor locked) `_aimMouseButton` enters aim mode and, while
// aiming, leaves it; `_shootMouseButton` pulls the trigger while aiming.
//
// The offer slides in from 1000 units below its place in AnimationTime
// seconds, stays until ShowTime, slides out again and is switched off at 6 s;
// a new offer within that time starts afresh (the first one's slide-out and
// switching off are dropped), and a tap hides it at once and asks for the
// video (`ExtraBulletsInGame`), whose reward adds the ads settings' arrows or
// bullets for the weapon that ran out.
class ShootPanelUI : public engine::Component, public IEventable, public IPausable, public ITutoriable {
 public:
  static constexpr float AnimationTime = 0.5f;
  static constexpr float ShowTime = 5.0f;
  // The offer is switched off this long after it came.
  static constexpr float HideTime = 6.0f;
  // How far below its place the offer waits (units of its parent).
  static constexpr float ParkDistance = 1000.0f;

  static inline engine::Event<> OnStartAimPressed;
  static inline engine::Event<> OnFinishAimPressed;
  static inline engine::Event<> OnShootPressed;

  void ShowAimButton();
  void HideAimButton();
  void EnableShootPanel();
  void DisableShootPanel();
  void ReadyToNextShot();

  // The buttons.
  void OnStartAim();
  void OnShootButtonClick();
  void OnCancelAim();
  void OnExtraBulletsClicked();
  // The ammunition ran out (the offer, when a video can be had).
  void OnEmptyBullets(Weapon::WeaponTypes kind);
  // The offer's reward.
  void AddExtraBullet();
  // Leaves aim mode whatever the tutorial allows (the weapon is gone).
  void ForceCancelAim();

  bool IsAiming() const { return isAiming_; }
  bool IsOnPause() const { return isOnPause_; }
  Weapon::WeaponTypes CurrentWeaponType() const { return currentWeaponType_; }
  engine::SceneObject* AimButton() const;
  engine::SceneObject* ShootPanel() const { return shootPanel_.Get(); }
  engine::SceneObject* OfferButton() const { return extraBulletsRVButton_.Get(); }
  engine::Vec3 OfferRestPosition() const { return extraBulletsRVButtonPos_; }
  engine::Text* OfferText() const { return extraBulletsText_.Get(); }
  bool ShootButtonInteractable() const;

  void OnChangeWeapon(Weapon* weapon);
  void OnChangeTool(Tool::ToolTypes type);

  void Pause() override { isOnPause_ = true; }
  void Resume() override { isOnPause_ = false; }
  void OnStartTutorial() override { tutorial_.OnStartTutorial(); }
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) override {
    tutorial_.OnUpdateTutorialState(setting);
  }
  void OnFinishTutorial() override { tutorial_.OnFinishTutorial(); }
  void SetEvents() override;
  void ClearEvents() override;
  void OnDestroy() override { ClearEvents(); }

  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);
  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("OnStartAim", &ShootPanelUI::OnStartAim);
    c.Add("OnShootButtonClick", &ShootPanelUI::OnShootButtonClick);
    c.Add("OnCancelAim", &ShootPanelUI::OnCancelAim);
    c.Add("OnExtraBulletsClicked", &ShootPanelUI::OnExtraBulletsClicked);
  }

 private:
  void SetButtonsInteractable(bool interactable);
  void LeaveAim();
  void StopOffer();
  ShootHandler* Handler();
  engine::Vec3 ParkedPosition() const;

  engine::Ref<engine::SceneObject> shootPanel_;
  engine::Ref<engine::Button> shootButton_;
  engine::Ref<engine::Button> cancelButton_;
  engine::Ref<engine::Button> aimButton_;
  engine::Ref<engine::SceneObject> extraBulletsRVButton_;
  engine::Ref<engine::Text> extraBulletsText_;
  engine::Ref<engine::Image> extraBulletsIcon_;
  engine::Ref<Item> arrowItem_;
  engine::Ref<Item> bulletItem_;
  // The desktop's buttons ("Left", "Right" or "Middle"; "" for none).
  std::string aimMouseButtonName_ = "Right";
  std::string shootMouseButtonName_ = "Left";
  std::optional<engine::MouseButton> aimMouseButton_ = engine::MouseButton::Right;
  std::optional<engine::MouseButton> shootMouseButton_ = engine::MouseButton::Left;

  engine::Ref<ShootHandler> shootHandler_;
  Weapon::WeaponTypes currentWeaponType_ = Weapon::WeaponTypes::Knife;
  Weapon::WeaponTypes offeredWeaponType_ = Weapon::WeaponTypes::Knife;
  engine::Vec3 extraBulletsRVButtonPos_{0.0f};
  engine::RoutineHandle offerSlideIn_;
  engine::RoutineHandle offerSlideOut_;
  engine::RoutineHandle offerHide_;
  bool isAiming_ = false;
  bool isOnPause_ = false;
  ShotTutorialGate tutorial_;
  bool eventsSet_ = false;
  bool started_ = false;
};
