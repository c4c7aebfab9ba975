#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "player/compass/MarkerTypes.h"
#include "player/interaction/InteractionTypes.h"
#include "player/needs/NeedState.h"
#include "progression/tutorial/LessonData.h"
#include "progression/tutorial/PlayerActionsTypes.h"
#include "progression/tutorial/TutorialStates.h"

namespace engine {
class Animator;
class Collider;
class Scene;
class Text;
}  // namespace engine

class AnimalController;
class CollisionHandler;
class Item;
class LessonWindow;
class Marker;
class TutorialTaskPanel;
class TutorialTouchWindow;

// The tutorial of one tutorial scene: an authored list of steps
// (TutorialStateSetting), each waiting for one player action. The runner
// sends every step to the ITutoriable components (which buttons, panels,
// controls, needs and clock it allows), presents it (the lesson window, a
// finger over a lit square with a line of text, or nothing), shows its line
// on the task panel and marks its target on the compass; the step's action
// completes it and, after the step's delay, the next one is presented. When
// the last step of the last tutorial scene is done the base tutorial is
// passed for good: saved, ads started with the stored consent, the
// tutorial's objects hidden. The last step of an earlier tutorial scene
// instead saves and moves on to the next scene.
//
// Every action source reaches CheckEvent; an action other than the current
// step's does nothing. The runner's subscriptions end with the tutorial's
// end, and at the latest when its object is destroyed (however the scene is
// left). The finish runs once. A step's collect list is copied when the
// step becomes current: the authored list is never changed.
class TutorialUI : public engine::Component {
 public:
  // The lit square of the touch window.
  struct TouchWindowSettings {
    engine::Ref<engine::Transform> TutorialWindowPoint;
    int TutorialWindowWidth = 300;
    float WindowAlpha = 0.8f;
    void Fields(engine::FieldVisitor& v);
  };

  // The pointing finger: tapping at the touch window's point, or shuttling
  // between two points.
  struct FingerSettings {
    bool IsFingerMoving = false;
    engine::Ref<engine::Transform> TutorialFingerStartMovingPoint;
    engine::Ref<engine::Transform> TutorialFingerFinishMovingPoint;
    void Fields(engine::FieldVisitor& v);
  };

  // Where the finger's line of text stands (its words come from the step's
  // "_TutorialText" key; TutorialText is an editor note, not read).
  struct TextSettings {
    engine::Ref<engine::Transform> TutorialTextPoint;
    std::string TutorialText;
    void Fields(engine::FieldVisitor& v);
  };

  // Which HUD parts a tutorial state shows.
  struct UISettings {
    bool isInventoryButtonEnabled = false;
    bool isHotbarEnabled = false;
    bool isTimePanelEnabled = false;
    bool isInteractionButtonEnabled = false;
    bool isNavigationPanelEnabled = false;
    void Fields(engine::FieldVisitor& v);
  };

  // What a tutorial state switches off while it runs.
  struct BlockSettings {
    bool Movement = false;            // blocks moving
    bool Rotation = false;            // blocks looking
    bool Time = false;                // stops the clock
    float TimeTutorialScale = 1.0f;   // the clock's speed while not stopped
    NeedState Needs = NeedState::None;  // which need bars the HUD shows
    void Fields(engine::FieldVisitor& v);
  };

  // What a tutorial state allows in the inventory window (OpenInventory,
  // Context and DoubleTap are editor notes, not read).
  struct InventorySettings {
    bool OpenInventory = true;
    bool CloseInventory = true;  // the close button
    // The only item the player may drag in this state (none: any item).
    engine::Ref<Item> TutorialItemToInteract;
    bool Context = true;
    bool DoubleTap = true;
    bool Trash = true;           // the trash target
    bool Craft = true;           // the craft window
    void Fields(engine::FieldVisitor& v);
  };

  // The items a Collectable step waits for, one pick-up per entry.
  struct CollectableSettings {
    std::vector<engine::Ref<Item>> CollectableItems;
    void Fields(engine::FieldVisitor& v);
  };

  // The compass marker of a step.
  struct NavigationSettings {
    bool HasNavigationTarget = false;
    engine::Ref<engine::Transform> CurrentTarget;
    MarkerTypes TargetType = MarkerTypes::Area;
    void Fields(engine::FieldVisitor& v);
  };

  // What the aim mode allows, and the animal a Shot step kills.
  struct ShotSettings {
    bool CanEnterAim = false;
    bool CanExitAim = false;
    bool CanShoot = false;
    engine::Ref<AnimalController> Target;
    void Fields(engine::FieldVisitor& v);
  };

  // One authored tutorial step.
  struct TutorialStateSetting {
    TutorialStates State = TutorialStates::Info_GreetingsAndTemperature;
    ShowStateType ShowType = ShowStateType::None;
    // The only action that completes the step.
    PlayerActionsTypes WaitingAction = PlayerActionsTypes::InfoOK;
    bool HasLesson = false;
    std::string Lesson;  // editor note; the line comes from the step's "_Lesson" key
    // The next step takes over at once, without being presented.
    bool NextLessonByTrigger = false;
    float DelayBeforeNextLesson = 0.0f;  // seconds
    bool IsNeedToLookAtSomething = false;  // turn the player towards LookPoint
    engine::Ref<engine::Transform> LookPoint;
    engine::Ref<engine::Collider> EnabledColliderOnFinish;
    // The only kind of the action button that acts in this state.
    InteractionTypes InteractionType = InteractionTypes::Empty;
    TouchWindowSettings Touch;
    LessonData Info;
    FingerSettings Finger;
    TextSettings Text;
    UISettings UI;
    BlockSettings Block;
    InventorySettings Inventory;
    CollectableSettings Collectables;
    NavigationSettings Navigation;
    ShotSettings Shot;

    void Fields(engine::FieldVisitor& v);
  };

  static constexpr const char* LocalizePrefix = "Tutorial_";
  static constexpr const char* LocalizeLessonPostfix = "_Lesson";
  static constexpr const char* LocalizeTutorialTextPostfix = "_TutorialText";
  static constexpr float FingerMoveTime = 1.0f;
  // The damage a completed Shot step deals its target animal.
  static constexpr float TargetKillDamage = 1000.0f;

  // Raised when a step completes (analytics).
  static inline engine::Event<TutorialStates> OnFinishTutorialAction;

  bool IsActive() const { return isActive_; }
  // The current step's point to look at.
  engine::Transform* CurrentTarget() const;
  // The current step (null before the start and after the finish).
  const TutorialStateSetting* CurrentState() const;
  int CurrentStep() const { return currentTutorialStep_; }
  bool IsFinished() const { return isFinished_; }
  const std::vector<TutorialStateSetting>& States() const { return tutorialStates_; }
  // What the current Collectable step still waits for.
  const std::vector<engine::Ref<Item>>& RemainingCollectables() const { return remainingCollectables_; }

  // The single entry of every action source.
  void CheckEvent(PlayerActionsTypes action);
  void OnInfoPanelOKPressed();

  void CheckToStartTutorial();
  void StartTutorial();
  void ShowTutorialState();
  void MoveFingerTutorial();

  // Subscribes / unsubscribes CheckEvent and the special sources; run by
  // the tutorial itself (the game-start broadcast leaves them alone).
  void SetEvents();
  void ClearEvents();

  // What in an authored step list cannot work: a Collectable step's item
  // lying in `scene` ready to pick up before the step (its collider on from
  // the start, or switched on by an earlier step's finish), so the pick-up
  // would be lost and the step could never complete. One line each; empty
  // when sound. (Loot dropped in play is not in the scene to check.)
  static std::vector<std::string> CheckCollectables(const std::vector<TutorialStateSetting>& states,
                                                    const engine::Scene& scene);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("CheckToStartTutorial", &TutorialUI::CheckToStartTutorial);
    c.Add("StartTutorial", &TutorialUI::StartTutorial);
    c.Add("ShowTutorialState", &TutorialUI::ShowTutorialState);
    c.Add("MoveFingerTutorial", &TutorialUI::MoveFingerTutorial);
    c.Add("OnInfoPanelOKPressed", &TutorialUI::OnInfoPanelOKPressed);
  }

 private:
  void HideTutorial();
  void MakeCurrent(int step);
  void BroadcastState(const TutorialStateSetting& state);
  void CreateMarker(const TutorialStateSetting& state);
  void DeleteMarker();
  void ShowLesson(const TutorialStateSetting& state);
  void PlaceFinger(const TutorialStateSetting& state);
  void HideFinger();
  void FinishScene();
  void OnLessonOKClicked(PlayerActionsTypes action);
  void OnCollisionCheck(engine::Collider& other);
  void OnCollectCheck(Item* item, int count);
  void OnBreakTree();
  void OnAddFuel();

  bool isTutorialDisabledForTest_ = false;
  bool loadNextLocationOnFinish_ = false;
  bool needToStartEvent_ = true;
  std::string nextLocationName_;
  engine::Ref<TutorialTouchWindow> touchWindow_;
  engine::Ref<LessonWindow> lessonWindow_;
  engine::Ref<TutorialTaskPanel> taskPanel_;
  engine::Ref<engine::Transform> finger_;
  engine::Ref<engine::Animator> fingerAnimator_;
  engine::Ref<engine::Transform> tutorialTextTransform_;
  engine::Ref<engine::Text> tutorialText_;
  // Shown while the presented step waits for InfoOK (its press is that
  // action).
  engine::Ref<engine::SceneObject> infoOkButton_;
  // The key that presses the Info OK button while it is shown (a key name;
  // none when empty).
  std::string infoOkKeyName_;
  engine::Key infoOkKey_ = engine::Key::None;
  engine::Ref<engine::SceneObject> collidersCageObject_;
  std::vector<engine::Ref<engine::SceneObject>> tutorialObjects_;
  std::vector<TutorialStateSetting> tutorialStates_;

  engine::Ref<engine::Transform> fingerFromPoint_;
  engine::Ref<engine::Transform> fingerToPoint_;
  engine::Ref<Marker> currentMarker_;
  engine::Ref<CollisionHandler> sensor_;
  engine::RoutineHandle fingerMove_;
  std::vector<engine::Ref<Item>> remainingCollectables_;
  int currentTutorialStep_ = 0;
  // The step last presented (-1: none yet), so a step is presented once.
  int presentedStep_ = -1;
  bool hasCurrent_ = false;
  bool isFingerMoveToStart_ = false;
  bool isFingerMovingActive_ = false;
  bool isActive_ = false;
  bool isFinished_ = false;
  bool eventsSet_ = false;
  bool lessonSubscribed_ = false;
};
