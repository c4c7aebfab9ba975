#pragma once

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "core/ITutoriable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "player/needs/ActivityType.h"
#include "player/run/StaminaCalculations.h"

namespace engine {
class Button;
class Canvas;
class GraphicRaycaster;
class Image;
class SceneObject;
}  // namespace engine

class RigidbodyFirstPersonController;

// On the control canvas: owns the stamina model and the sprint button (its
// radial fill is stamina / maximum). Sprinting is a toggle that only starts
// while the body walks and stops by itself when stamina is spent or the body
// stops. It is also the game's one source of the movement kind: OnIdle /
// OnWalk / OnRun and OnMovementTypeChanged fire on changes only, and
// CurrentMovementType holds the last one for late readers.
class RunController : public engine::Component, public IPausable, public ITutoriable, public IEventable {
 public:
  static inline engine::Event<> OnRun;
  static inline engine::Event<> OnIdle;
  static inline engine::Event<> OnWalk;
  static inline engine::Event<ActivityType> OnMovementTypeChanged;
  static inline ActivityType CurrentMovementType = ActivityType::Idle;

  StaminaCalculations& Stamina() { return stamina_; }
  const StaminaCalculations& Stamina() const { return stamina_; }
  bool IsRun() const { return isRun_; }
  bool HaveStamina() const { return stamina_.CurrentStamina() > 0.0f; }
  bool IsActive() const { return isActive_; }
  bool IsRunButtonVisible() const { return isVisible_; }

  // The mover whose speed this controls; the controller works from now on.
  void SetMovementController(RigidbodyFirstPersonController* mover);
  // The sprint button: toggles sprinting while the player walks.
  void SprintButtonPressed();
  void ChangeRunState();
  void TryToEnableRun();
  void TryToDisableRun();
  void DisableRun();
  void HideRunButton();
  void ShowRunButton();

  void SetEvents() override;
  void ClearEvents() override;
  void Pause() override;
  void Resume() override;
  void OnStartTutorial() override { tutorialBlockRun_ = true; }
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting&) override {}
  void OnFinishTutorial() override { tutorialBlockRun_ = false; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Fields(engine::FieldVisitor& v);

 private:
  void EnableSprint();
  void DisableSprint();
  void MovementTypeChanged(ActivityType type);
  void UpdateFill();
  bool MayShowButton() const;
  void SetControlsEnabled(bool enabled);
  // The controls hide for the inventory, the shop, the pause and mini-games.
  void OnBlockingWindowOpened();
  void OnBlockingWindowClosed();
  void OnStartSkipping();
  void OnFinishSkipping();

  engine::Ref<engine::Canvas> controlCanvas_;
  engine::Ref<engine::GraphicRaycaster> controlRaycaster_;
  engine::Ref<engine::SceneObject> runButton_;
  engine::Ref<engine::Image> runFiller_;
  float maxStamina_ = 0.0f;
  float lossTime_ = 0.0f;
  float regenerationTime_ = 0.0f;

  StaminaCalculations stamina_;
  engine::Ref<RigidbodyFirstPersonController> moveController_;
  engine::Ref<engine::Button> sprintButton_;
  engine::RoutineHandle pop_;
  bool isVisible_ = false;
  bool isRun_ = false;
  bool isWalking_ = false;
  bool isActive_ = false;
  bool tutorialBlockRun_ = false;
  bool isInventoryOpen_ = false;
};
