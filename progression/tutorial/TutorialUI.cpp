/*
 * Runs the authored steps in order, driven by delayed calls and by events from the player's
 * systems. Start schedules a check, which subscribes the handlers and schedules StartTutorial;
 * that makes a step current and presents it. Handlers funnel into CheckEvent, which on a matching
 * action undoes the step's presentation, makes the next step current at once and usually presents
 * it later, or ends in FinishScene. Being current and being presented are therefore tracked apart,
 * in currentTutorialStep_ and presentedStep_. Delayed calls go by name, so their strings must
 * match those in DeclareCalls.
 */
#include "progression/tutorial/TutorialUI.h"

#include <algorithm>
#include <map>

#include "core/GameController.h"
#include "core/ITutoriable.h"
#include "core/SaveSystem.h"
#include "core/sleep/SleepHandler.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "inventory/craft/ReceiptPanel.h"
#include "inventory/items/Item.h"
#include "inventory/ui/ContextMenuView.h"
#include "inventory/ui/InventoryDragHandler.h"
#include "inventory/ui/InventoryView.h"
#include "player/compass/Compass.h"
#include "player/compass/Marker.h"
#include "player/haptics/VibrateSystem.h"
#include "player/interaction/InteractionHandler.h"
#include "player/look/MouseLook.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "player/sensor/CollisionHandler.h"
#include "player/vision/Vision.h"
#include "progression/ads/AdsSystem.h"
#include "progression/internet/InternetConnectionSystem.h"
#include "progression/tutorial/LessonWindow.h"
#include "progression/tutorial/TutorialTaskPanel.h"
#include "progression/tutorial/TutorialTouchWindow.h"
#include "progression/tutorial/TutorialTrigger.h"
#include "world/breaking/Tree.h"
#include "world/combat/ShootHandler.h"
#include "world/creatures/AnimalController.h"
#include "world/persistence/CollectableResource.h"

namespace {

constexpr float kStartCheckDelay = 0.1f;
constexpr float kStartDelay = 0.1f;
// Added to a step's own delay, so even a step with delay 0 hands over through a timed call and not
// from inside CheckEvent.
constexpr float kPresentationPad = 0.1f;
// A shuttle move starts this long after the previous one started.
constexpr float kFingerShuttleInterval = 1.1f;

std::string Text(const std::string& key) { return engine::Localization::Shared().Get(key); }

// Builds the localization key from prefix, state name and postfix: a state named GetToCoast gives
// Tutorial_GetToCoast_Lesson. Renaming a state therefore changes the keys under which its texts
// are looked up.
std::string Key(TutorialStates state, const char* postfix) {
  return std::string(TutorialUI::LocalizePrefix) + engine::NameOf(state) + postfix;
}

}  // namespace

// ---------------------------------------------------------------------------
// Authored fields

void TutorialUI::TouchWindowSettings::Fields(engine::FieldVisitor& v) {
  v.Field("TutorialWindowPoint", TutorialWindowPoint);
  v.Field("TutorialWindowWidth", TutorialWindowWidth);
  v.Field("WindowAlpha", WindowAlpha);
}

void TutorialUI::FingerSettings::Fields(engine::FieldVisitor& v) {
  v.Field("IsFingerMoving", IsFingerMoving);
  v.Field("TutorialFingerStartMovingPoint", TutorialFingerStartMovingPoint);
  v.Field("TutorialFingerFinishMovingPoint", TutorialFingerFinishMovingPoint);
}

void TutorialUI::TextSettings::Fields(engine::FieldVisitor& v) {
  v.Field("TutorialTextPoint", TutorialTextPoint);
  v.Field("TutorialText", TutorialText);
}

void TutorialUI::UISettings::Fields(engine::FieldVisitor& v) {
  v.Field("_isInventoryButtonEnabled", isInventoryButtonEnabled);
  v.Field("_isHotbarEnabled", isHotbarEnabled);
  v.Field("_isTimePanelEnabled", isTimePanelEnabled);
  v.Field("_isInteractionButtonEnabled", isInteractionButtonEnabled);
  v.Field("_isNavigationPanelEnabled", isNavigationPanelEnabled);
}

void TutorialUI::BlockSettings::Fields(engine::FieldVisitor& v) {
  v.Field("Movement", Movement);
  v.Field("Rotation", Rotation);
  v.Field("Needs", Needs);
  v.Field("Time", Time);
  v.Field("TimeTutorialScale", TimeTutorialScale);
}

void TutorialUI::InventorySettings::Fields(engine::FieldVisitor& v) {
  v.Field("OpenInventory", OpenInventory);
  v.Field("CloseInventory", CloseInventory);
  v.Field("TutorialItemToInteract", TutorialItemToInteract);
  v.Field("Context", Context);
  v.Field("DoubleTap", DoubleTap);
  v.Field("Trash", Trash);
  v.Field("Craft", Craft);
}

void TutorialUI::CollectableSettings::Fields(engine::FieldVisitor& v) {
  v.Field("CollectableItems", CollectableItems);
}

void TutorialUI::NavigationSettings::Fields(engine::FieldVisitor& v) {
  v.Field("HasNavigationTarget", HasNavigationTarget);
  v.Field("CurrentTarget", CurrentTarget);
  v.Field("TargetType", TargetType);
}

void TutorialUI::ShotSettings::Fields(engine::FieldVisitor& v) {
  v.Field("CanEnterAim", CanEnterAim);
  v.Field("CanExitAim", CanExitAim);
  v.Field("CanShoot", CanShoot);
  v.Field("Target", Target);
}

void TutorialUI::TutorialStateSetting::Fields(engine::FieldVisitor& v) {
  v.Field("State", State);
  v.Field("ShowType", ShowType);
  v.Field("WaitingAction", WaitingAction);
  v.Field("HasLesson", HasLesson);
  v.Field("Lesson", Lesson);
  v.Field("NextLessonByTrigger", NextLessonByTrigger);
  v.Field("DelayBeforeNextLesson", DelayBeforeNextLesson);
  v.Field("IsNeedToLookAtSomething", IsNeedToLookAtSomething);
  v.Field("LookPoint", LookPoint);
  v.Field("EnabledColliderOnFinish", EnabledColliderOnFinish);
  v.Field("InteractionType", InteractionType);
  v.Field("Touch", Touch);
  v.Field("Info", Info);
  v.Field("Finger", Finger);
  v.Field("Text", Text);
  v.Field("UI", UI);
  v.Field("Block", Block);
  v.Field("Inventory", Inventory);
  v.Field("Collectables", Collectables);
  v.Field("Navigation", Navigation);
  v.Field("Shot", Shot);
}

void LessonData::Fields(engine::FieldVisitor& v) {
  v.Field("Header", Header);
  v.Field("Description", Description);
  v.Field("HoldingTime", HoldingTime);
  v.Field("NeedToPause", NeedToPause);
}

void TutorialUI::Fields(engine::FieldVisitor& v) {
  v.Field("_isTutorialDisabledForTest", isTutorialDisabledForTest_);
  v.Field("_loadNextLocationOnFinish", loadNextLocationOnFinish_);
  v.Field("_needToStartEvent", needToStartEvent_);
  v.Field("_nextLocationName", nextLocationName_);
  v.Field("_touchWindow", touchWindow_);
  v.Field("_lessonWindow", lessonWindow_);
  v.Field("_taskPanel", taskPanel_);
  v.Field("_finger", finger_);
  v.Field("_fingerAnimator", fingerAnimator_);
  v.Field("_tutorialTextTransform", tutorialTextTransform_);
  v.Field("_tutorialText", tutorialText_);
  v.Field("_infoOkButton", infoOkButton_);
  // This field fills the key's name, not infoOkKey_, which Awake works out from it.
  v.Field("_infoOkKey", infoOkKeyName_);
  v.Field("_collidersCageObject", collidersCageObject_);
  v.Field("_tutorialObjects", tutorialObjects_);
  v.Field("_tutorialStates", tutorialStates_);
}

// ---------------------------------------------------------------------------
// The data check

std::vector<std::string> TutorialUI::CheckCollectables(const std::vector<TutorialStateSetting>& states,
                                                       const engine::Scene& scene) {
  // From which step on each collider is on: 0 when it is on from the start,
  // k + 1 when step k's finish switches it on.
  std::map<const engine::Collider*, int> enabledAt;
  for (size_t k = 0; k < states.size(); ++k) {
    if (const engine::Collider* c = states[k].EnabledColliderOnFinish.Get()) {
      // emplace leaves an existing entry alone and min keeps the earlier step, so a collider named
      // by steps 2 and 5 stays at 3.
      auto [it, added] = enabledAt.emplace(c, static_cast<int>(k) + 1);
      if (!added) it->second = std::min(it->second, static_cast<int>(k) + 1);
    }
  }
  std::vector<CollectableResource*> pickups;
  for (engine::SceneObject* root : scene.RootObjects()) {
    for (CollectableResource* r : root->GetComponentsInChildren<CollectableResource>(true)) pickups.push_back(r);
  }
  std::vector<std::string> problems;
  for (size_t i = 0; i < states.size(); ++i) {
    const TutorialStateSetting& state = states[i];
    if (state.WaitingAction != PlayerActionsTypes::Collectable) continue;
    const std::string stateName = engine::NameOf(state.State);
    for (const engine::Ref<Item>& wanted : state.Collectables.CollectableItems) {
      const Item* item = wanted.Get();
      if (item == nullptr) {
        problems.push_back("the step " + stateName + " lists no item in its collect list");
        continue;
      }
      for (CollectableResource* r : pickups) {
        if (r->CollectableItem.Get() != item) continue;
        const engine::Collider* collider = r->GetCollider();
        // Stays -1 for a pick-up that is neither on now nor switched on by a step; such a pick-up
        // is not reported. A null collider ends here too, because the map holds no null key.
        int from = -1;
        if (collider != nullptr && collider->Enabled() && collider->sceneObject().ActiveInHierarchy()) {
          from = 0;
        } else if (auto it = enabledAt.find(collider); it != enabledAt.end()) {
          from = it->second;
        }
        // Equality is allowed, since a collider switched on by step k's finish becomes usable just
        // as step k + 1 takes over. With k = 3, from is 4: step 4 may wait for the item, while
        // step 5 is reported because the player could take it during step 4. For the same reason
        // the first step may wait for an item that is on from the start.
        if (from >= 0 && from < static_cast<int>(i)) {
          problems.push_back("the step " + stateName + " waits for " + item->Name() + ", but '" +
                             r->sceneObject().Name() + "' can be picked up before it (from step " +
                             std::to_string(from) + ")");
        }
      }
    }
  }
  return problems;
}

// ---------------------------------------------------------------------------
// Start and finish

void TutorialUI::Awake() {
  if (infoOkKeyName_.empty()) return;
  infoOkKey_ = engine::KeyFromName(infoOkKeyName_);
  // An unknown name leaves the key at None, the same as an empty name: Update then ignores the
  // keyboard and the button has to be pressed itself.
  if (infoOkKey_ == engine::Key::None) engine::Log::Error("The tutorial knows no key '" + infoOkKeyName_ + "'");
}

void TutorialUI::Update() {
  const engine::SceneObject* ok = infoOkButton_.Get();
  // The key counts only while the button is active in the hierarchy, so it cannot confirm a step
  // that does not show the button.
  if (infoOkKey_ == engine::Key::None || ok == nullptr || !ok->ActiveInHierarchy()) return;
  if (engine::Input::GetKeyDown(infoOkKey_)) OnInfoPanelOKPressed();
}

void TutorialUI::Start() {
  SaveSystem* save = SaveSystem::Instance();
  // The test switch returns before the start check is scheduled, so no handler is subscribed and
  // no step becomes current. Ads are enabled here because FinishScene, which normally does it, is
  // not reached.
  if (isTutorialDisabledForTest_) {
    if (save != nullptr) {
      save->Tutorial().IsContextTutorialPassed = true;
      save->Tutorial().IsBaseTutorialPassed = true;
    }
    if (AdsSystem* ads = AdsSystem::Instance()) ads->EnableAds();
    HideTutorial();
    return;
  }
  if (const engine::Scene* scene = sceneObject().GetScene()) {
    // Problems found in the step list are logged and nothing more; the tutorial still starts.
    for (const std::string& problem : CheckCollectables(tutorialStates_, *scene)) {
      engine::Log::Error("Tutorial: " + problem);
    }
  }
  // The check comes 0.1 s from now and StartTutorial 0.1 s after it, so the first step appears
  // about 0.2 s after Start.
  CallLater("CheckToStartTutorial", kStartCheckDelay);
  const bool passed = save != nullptr && save->Tutorial().IsBaseTutorialPassed;
  if (!passed && needToStartEvent_) {
    // Listeners are told before the delayed calls have run, so CurrentState() is still null for
    // them here.
    for (ITutoriable* t : engine::FindAll<ITutoriable>()) t->OnStartTutorial();
  }
}

void TutorialUI::OnDestroy() {
  // However the scene is left, nothing may call into a destroyed tutorial.
  ClearEvents();
  // This subscription is tracked apart from the ones ClearEvents drops: ShowLesson takes it when a
  // lesson appears and the OK click normally gives it back. This covers a window still waiting for
  // its click.
  if (lessonSubscribed_) {
    if (LessonWindow* lesson = lessonWindow_.Get()) lesson->OnOKButtonClick.Remove(this, &TutorialUI::OnLessonOKClicked);
    lessonSubscribed_ = false;
  }
}

void TutorialUI::HideTutorial() {
  if (engine::SceneObject* cage = collidersCageObject_.Get()) cage->SetActive(false);
  for (const auto& object : tutorialObjects_) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(false);
  }
  sceneObject().SetActive(false);
}

void TutorialUI::CheckToStartTutorial() {
  SaveSystem* save = SaveSystem::Instance();
  // Without a save system the tutorial counts as passed and hides, since its progress could not be
  // recorded.
  if (save == nullptr || save->Tutorial().IsBaseTutorialPassed) {
    HideTutorial();
    return;
  }
  if (GameController* game = GameController::Instance()) game->IsTutorial = true;
  // Actions arriving between this call and StartTutorial do nothing: CheckEvent needs isActive_
  // and a current step, and neither is set yet.
  SetEvents();
  CallLater("StartTutorial", kStartDelay);
}

void TutorialUI::StartTutorial() {
  if (isActive_ || isFinished_) return;
  // An empty list has to be turned away here: the clamp below would get the bounds 0 and -1, which
  // std::clamp does not allow, and MakeCurrent would index an empty vector.
  if (tutorialStates_.empty()) {
    engine::Log::Error("Tutorial: the scene's tutorial has no steps");
    return;
  }
  // Must be set before ShowTutorialState, which returns at once while the tutorial is inactive.
  // MakeCurrent has to come before it too, because the presentation reads CurrentState().
  isActive_ = true;
  MakeCurrent(std::clamp(currentTutorialStep_, 0, static_cast<int>(tutorialStates_.size()) - 1));
  ShowTutorialState();
}

// Needs a valid index into tutorialStates_, as it does not check. StartTutorial clamps the step
// and CheckEvent tests that a next one exists.
void TutorialUI::MakeCurrent(int step) {
  currentTutorialStep_ = step;
  hasCurrent_ = true;
  // The step's own copy: pick-ups strike entries off it, never off the
  // authored list (a scene entered again starts from the full list).
  remainingCollectables_ = tutorialStates_[step].Collectables.CollectableItems;
}

const TutorialUI::TutorialStateSetting* TutorialUI::CurrentState() const {
  // Null covers the time before StartTutorial and after FinishScene, which clears hasCurrent_ and
  // sets the index to the list's size. Otherwise the pointer leads into tutorialStates_, so it
  // stays valid only while that list is not resized or replaced.
  if (!hasCurrent_ || currentTutorialStep_ < 0 || currentTutorialStep_ >= static_cast<int>(tutorialStates_.size())) {
    return nullptr;
  }
  return &tutorialStates_[currentTutorialStep_];
}

engine::Transform* TutorialUI::CurrentTarget() const {
  const TutorialStateSetting* state = CurrentState();
  return state != nullptr ? state->LookPoint.Get() : nullptr;
}

// A step is often sent twice: by CheckEvent when it becomes current and by ShowTutorialState when
// it is presented. The receivers must therefore cope with the same state again. They are looked up
// anew on each broadcast, so the set can change between steps.
void TutorialUI::BroadcastState(const TutorialStateSetting& state) {
  for (ITutoriable* t : engine::FindAll<ITutoriable>()) t->OnUpdateTutorialState(state);
}

// ---------------------------------------------------------------------------
// Presentation

void TutorialUI::ShowTutorialState() {
  const TutorialStateSetting* current = CurrentState();
  if (!isActive_ || current == nullptr) return;
  // A step is presented once: a presentation still pending for a step that
  // was completed meanwhile shows the step that took over, and only once.
  if (presentedStep_ == currentTutorialStep_) return;
  // Recorded before the broadcast, so a nested call for the same step returns at the check above
  // instead of presenting it again.
  presentedStep_ = currentTutorialStep_;
  const TutorialStateSetting& state = *current;
  BroadcastState(state);
  switch (state.ShowType) {
    case ShowStateType::InfoPanel: ShowLesson(state); break;
    case ShowStateType::Finger: PlaceFinger(state); break;
    case ShowStateType::None: break;
  }
  if (state.Navigation.HasNavigationTarget) CreateMarker(state);
  // Set in both directions: a step that waits for another action switches the button off, and with
  // it the key that Update reads.
  if (engine::SceneObject* ok = infoOkButton_.Get()) ok->SetActive(state.WaitingAction == PlayerActionsTypes::InfoOK);
  if (state.HasLesson) {
    if (TutorialTaskPanel* panel = taskPanel_.Get()) {
      panel->sceneObject().SetActive(true);
      panel->ShowDelay(Text(Key(state.State, LocalizeLessonPostfix)));
    }
  }
}

void TutorialUI::ShowLesson(const TutorialStateSetting& state) {
  LessonWindow* lesson = lessonWindow_.Get();
  if (lesson == nullptr) return;
  lesson->Init(state);
  // The flag keeps a single subscription even when a second lesson is shown before the first was
  // confirmed. With two, one click would reach OnLessonOKClicked twice.
  if (!lessonSubscribed_) {
    lesson->OnOKButtonClick.Add(this, &TutorialUI::OnLessonOKClicked);
    lessonSubscribed_ = true;
  }
}

void TutorialUI::PlaceFinger(const TutorialStateSetting& state) {
  if (TutorialTouchWindow* touch = touchWindow_.Get()) {
    if (engine::Transform* point = state.Touch.TutorialWindowPoint.Get()) {
      // The window copies the point's local position, while the finger and the text below copy
      // world positions. The window therefore lands on its point only if both sit in the same
      // parent space.
      touch->transform().SetLocalPosition(point->LocalPosition());
    }
    touch->SetSize(static_cast<float>(state.Touch.TutorialWindowWidth));
    touch->ShowWindow(state.Touch.WindowAlpha);
  }
  if (engine::Transform* finger = finger_.Get()) {
    finger->sceneObject().SetActive(true);
    // Both the running move and the next scheduled one must go, or a shuttle left from an earlier
    // step would pull this step's finger away.
    StopRoutine(fingerMove_);
    CancelCall("MoveFingerTutorial");
    if (state.Finger.IsFingerMoving) {
      if (engine::Animator* tap = fingerAnimator_.Get()) tap->SetEnabled(false);
      fingerFromPoint_ = state.Finger.TutorialFingerStartMovingPoint;
      fingerToPoint_ = state.Finger.TutorialFingerFinishMovingPoint;
      if (engine::Transform* from = fingerFromPoint_.Get()) finger->SetPosition(from->Position());
      // The flag must be up before MoveFingerTutorial is called, which otherwise returns. The
      // finger stands at the start point and isFingerMoveToStart_ is false, so the first move goes
      // to the finish point.
      isFingerMovingActive_ = true;
      isFingerMoveToStart_ = false;
      MoveFingerTutorial();
    } else {
      isFingerMovingActive_ = false;
      if (engine::Animator* tap = fingerAnimator_.Get()) tap->SetEnabled(true);
      if (engine::Transform* point = state.Touch.TutorialWindowPoint.Get()) finger->SetPosition(point->Position());
    }
  }
  if (engine::Transform* textAt = tutorialTextTransform_.Get()) {
    if (engine::Transform* point = state.Text.TutorialTextPoint.Get()) textAt->SetPosition(point->Position());
  }
  if (engine::Text* text = tutorialText_.Get()) {
    text->SetText(Text(Key(state.State, LocalizeTutorialTextPostfix)));
    text->sceneObject().SetActive(true);
  }
}

// Each call moves the finger to one end, flips the direction and schedules the next call, so the
// shuttle keeps itself going until a guard here fails or HideFinger cancels it. A missing end
// point also ends it, because the method returns before scheduling again.
void TutorialUI::MoveFingerTutorial() {
  if (!isFingerMovingActive_ || !isActive_) return;
  engine::Transform* finger = finger_.Get();
  engine::Transform* to = (isFingerMoveToStart_ ? fingerFromPoint_ : fingerToPoint_).Get();
  if (finger == nullptr || to == nullptr) return;
  StopRoutine(fingerMove_);
  fingerMove_ = StartRoutine(ZeltLibrary::LinearMovement(finger, to->Position(), FingerMoveTime));
  isFingerMoveToStart_ = !isFingerMoveToStart_;
  // A move takes 1.0 s and the next starts after 1.1 s, so the finger rests about 0.1 s at each
  // end and a round trip takes about 2.2 s.
  CallLater("MoveFingerTutorial", kFingerShuttleInterval);
}

// Undoes PlaceFinger for both kinds of finger. The touch window goes on fading by itself after
// this returns, while the finger and its text vanish at once.
void TutorialUI::HideFinger() {
  if (engine::Animator* tap = fingerAnimator_.Get()) tap->SetEnabled(false);
  if (engine::Transform* finger = finger_.Get()) finger->sceneObject().SetActive(false);
  isFingerMovingActive_ = false;
  StopRoutine(fingerMove_);
  CancelCall("MoveFingerTutorial");
  if (TutorialTouchWindow* touch = touchWindow_.Get()) touch->HideWindow();
  if (engine::Text* text = tutorialText_.Get()) text->sceneObject().SetActive(false);
}

void TutorialUI::CreateMarker(const TutorialStateSetting& state) {
  // The old marker goes first, even if no new one can be made for lack of a compass or target.
  // currentMarker_ thus never has to stand for two markers.
  DeleteMarker();
  Compass* compass = engine::FindFirst<Compass>();
  engine::Transform* target = state.Navigation.CurrentTarget.Get();
  if (compass == nullptr || target == nullptr) return;
  currentMarker_ = compass->CreateMarker(state.Navigation.TargetType, target);
}

void TutorialUI::DeleteMarker() {
  Marker* marker = currentMarker_.Get();
  // The reference is cleared before the compass is asked to delete the marker, so a repeated call
  // finds nothing to do.
  currentMarker_.Reset();
  if (marker == nullptr) return;
  if (Compass* compass = engine::FindFirst<Compass>(true)) compass->DeleteQuestMarker(marker);
}

// ---------------------------------------------------------------------------
// Completing a step

void TutorialUI::OnInfoPanelOKPressed() {
  CheckEvent(PlayerActionsTypes::InfoOK);
  // The haptic tick is requested on each press, even when CheckEvent ignored the action.
  if (VibrateSystem* vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
}

void TutorialUI::OnLessonOKClicked(PlayerActionsTypes action) {
  // A subscription lasts for one click. The flag has to be cleared along with it, or the next
  // ShowLesson would not subscribe and its OK click would go unheard.
  if (LessonWindow* lesson = lessonWindow_.Get()) lesson->OnOKButtonClick.Remove(this, &TutorialUI::OnLessonOKClicked);
  lessonSubscribed_ = false;
  CheckEvent(action);
}

void TutorialUI::CheckEvent(PlayerActionsTypes action) {
  const TutorialStateSetting* current = CurrentState();
  // The one gate for completing a step. Sources may report freely: an action that is too early,
  // too late or of another kind ends here without changing anything.
  if (!isActive_ || isFinished_ || current == nullptr || action != current->WaitingAction) return;
  const TutorialStateSetting& state = *current;
  // Listeners are called before anything moves on, so CurrentState() still gives the step being
  // completed.
  OnFinishTutorialAction.Invoke(state.State);
  if (state.HasLesson) {
    if (TutorialTaskPanel* panel = taskPanel_.Get()) panel->Done();
  }
  if (state.Navigation.HasNavigationTarget) DeleteMarker();
  if (state.ShowType == ShowStateType::Finger) HideFinger();
  if (engine::SceneObject* ok = infoOkButton_.Get()) ok->SetActive(false);
  // Switched on before the next step becomes current below, within the same call.
  // CheckCollectables counts on this when it reckons the collider as available from step k + 1.
  if (engine::Collider* collider = state.EnabledColliderOnFinish.Get()) collider->SetEnabled(true);
  if (state.WaitingAction == PlayerActionsTypes::Shot) {
    // The damage comes from completing the step, not from the shot's own hit. A step without a
    // target completes all the same.
    if (AnimalController* animal = state.Shot.Target.Get()) {
      animal->Hit(TargetKillDamage, &animal->transform(), nullptr);
    }
  }
  const int next = currentTutorialStep_ + 1;
  const bool hasNext = next < static_cast<int>(tutorialStates_.size());
  // A presentation still pending belongs to the step just completed.
  CancelCall("ShowTutorialState");
  if (hasNext) {
    const TutorialStateSetting& following = tutorialStates_[next];
    // Taking over without a presentation gives the following step just its task line, its marker
    // and the broadcast. The lesson window, the finger and the OK button are not shown for it, so
    // a step that depends on one of them should not follow a step with this flag.
    if (state.NextLessonByTrigger) {
      if (following.HasLesson) {
        if (TutorialTaskPanel* panel = taskPanel_.Get()) {
          panel->sceneObject().SetActive(true);
          panel->ShowDelay(Text(Key(following.State, LocalizeLessonPostfix)));
        }
      }
      if (following.Navigation.HasNavigationTarget) CreateMarker(following);
      presentedStep_ = next;  // taken over without a presentation of its own
    } else {
      // The completed step's delay sets the wait: 2.0 gives 2.1 s. The next step is already
      // current meanwhile and can be completed unseen. If step 4 is completed while waiting to be
      // shown, its pending call is cancelled and step 5 is scheduled with step 4's delay.
      CallLater("ShowTutorialState", state.DelayBeforeNextLesson + kPresentationPad);
    }
    // Comes before the broadcast, so a receiver that asks for CurrentState() or
    // RemainingCollectables() sees the new step.
    MakeCurrent(next);
    BroadcastState(tutorialStates_[next]);
    return;
  }
  FinishScene();
}

void TutorialUI::FinishScene() {
  if (isFinished_) return;
  isFinished_ = true;
  isActive_ = false;
  hasCurrent_ = false;
  currentTutorialStep_ = static_cast<int>(tutorialStates_.size());
  // Unsubscribed before saving and scene changes begin, so the action sources no longer call in
  // during the rest of the finish.
  ClearEvents();
  SaveSystem* save = SaveSystem::Instance();
  if (save != nullptr) {
    // The count rises by one per finished scene and stops at kMaxTutorialNumber. It is raised
    // before either branch saves, so the save holds the new number.
    save->Tutorial().CurrentTutorialNumber =
        std::min(save->Tutorial().CurrentTutorialNumber + 1, SaveSystem::TutorialData::kMaxTutorialNumber);
  }
  // On the way to another tutorial scene IsBaseTutorialPassed and the game's IsTutorial are left
  // as they are, so the check in the next scene can start its own tutorial.
  if (loadNextLocationOnFinish_) {
    if (save != nullptr) save->Save(false);
    GameController::OnTransiteScene(nextLocationName_);
    GameController::LoadSceneDelay();
  } else {
    if (save != nullptr) {
      // Must be set before Save to be part of it; CheckToStartTutorial reads this flag to keep a
      // passed tutorial hidden.
      save->Tutorial().IsBaseTutorialPassed = true;
      save->Save(false);
    }
    if (GameController* game = GameController::Instance()) game->IsTutorial = false;
    if (InternetConnectionSystem* internet = InternetConnectionSystem::Instance()) internet->SetCheckEvents();
    if (AdsSystem* ads = AdsSystem::Instance()) {
      ads->TryToInitializeADS();
      ads->EnableAds();
    }
  }
  // Told before the tutorial hides, while its components are still found.
  for (ITutoriable* t : engine::FindAll<ITutoriable>()) t->OnFinishTutorial();
  if (!loadNextLocationOnFinish_) HideTutorial();
}

// ---------------------------------------------------------------------------
// Action sources

void TutorialUI::OnCollisionCheck(engine::Collider& other) {
  const TutorialStateSetting* current = CurrentState();
  if (current == nullptr) return;
  TutorialTrigger* trigger = other.GetComponent<TutorialTrigger>();
  if (trigger == nullptr) return;
  // The sensor reports just the entering of a collider, so both trigger actions are completed on
  // entry. Passing on the step's own action lets CheckEvent's comparison succeed for either one.
  const PlayerActionsTypes waits = current->WaitingAction;
  if (waits != PlayerActionsTypes::ExitTrigger && waits != PlayerActionsTypes::TriggerCollision) return;
  // A volume meant for another step is left switched on, so walking through it early does not use
  // it up.
  if (trigger->State != current->State) return;
  trigger->sceneObject().SetActive(false);
  CheckEvent(waits);
}

void TutorialUI::OnCollectCheck(Item* item, int) {
  const TutorialStateSetting* current = CurrentState();
  if (current == nullptr || !isActive_) return;
  auto it = std::find_if(remainingCollectables_.begin(), remainingCollectables_.end(),
                         [item](const engine::Ref<Item>& listed) { return listed.Get() == item; });
  // Strikes one entry per pick-up, whatever its count. For a list of A, A, B, a pick-up of five A
  // removes the first A and leaves A and B. An item not on the list strikes nothing.
  if (it != remainingCollectables_.end()) remainingCollectables_.erase(it);
  // With a list that was empty from the start, the first pick-up of whatever item completes the
  // step.
  if (current->WaitingAction == PlayerActionsTypes::Collectable && remainingCollectables_.empty()) {
    CheckEvent(PlayerActionsTypes::Collectable);
  }
}

// These two events carry no action, so small handlers supply the one that CheckEvent compares.
void TutorialUI::OnBreakTree() { CheckEvent(PlayerActionsTypes::ChopTree); }
void TutorialUI::OnAddFuel() { CheckEvent(PlayerActionsTypes::AddFuel); }

void TutorialUI::SetEvents() {
  // A second call must not subscribe again, or one player action would reach CheckEvent twice and
  // could complete two steps in a row that wait for the same action.
  if (eventsSet_) return;
  eventsSet_ = true;
  MouseLook::OnRotate.Add(this, &TutorialUI::CheckEvent);
  RigidbodyFirstPersonController::OnMovement.Add(this, &TutorialUI::CheckEvent);
  InventoryDragHandler::OnDraggingItem.Add(this, &TutorialUI::CheckEvent);
  InventoryView::OnOpenInventoryAction.Add(this, &TutorialUI::CheckEvent);
  InventoryView::OnCloseInventoryAction.Add(this, &TutorialUI::CheckEvent);
  ContextMenuView::OnShowContext.Add(this, &TutorialUI::CheckEvent);
  ContextMenuView::OnUseContext.Add(this, &TutorialUI::CheckEvent);
  ReceiptPanel::OnCraft.Add(this, &TutorialUI::CheckEvent);
  InteractionHandler::OnEnterSleep.Add(this, &TutorialUI::CheckEvent);
  SleepHandler::OnStartSleepAction.Add(this, &TutorialUI::CheckEvent);
  ShootHandler::OnStartAimAction.Add(this, &TutorialUI::CheckEvent);
  Vision::OnAim.Add(this, &TutorialUI::CheckEvent);
  // Kept so that ClearEvents unsubscribes from this same handler, even if Instance() returns
  // another by then. Without a handler, trigger steps receive no collisions.
  sensor_ = CollisionHandler::Instance();
  if (CollisionHandler* sensor = sensor_.Get()) sensor->OnCollisionEnter.Add(this, &TutorialUI::OnCollisionCheck);
  CollectableResource::OnCollectItem.Add(this, &TutorialUI::OnCollectCheck);
  Tree::OnBreakTree.Add(this, &TutorialUI::OnBreakTree);
  InteractionHandler::OnAddFuel.Add(this, &TutorialUI::OnAddFuel);
}

// Mirrors SetEvents line by line; a source added there must be removed here too, because the
// class-wide events outlive this component. FinishScene and OnDestroy both call it, and the flag
// turns the second call into a no-op.
void TutorialUI::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  MouseLook::OnRotate.Remove(this, &TutorialUI::CheckEvent);
  RigidbodyFirstPersonController::OnMovement.Remove(this, &TutorialUI::CheckEvent);
  InventoryDragHandler::OnDraggingItem.Remove(this, &TutorialUI::CheckEvent);
  InventoryView::OnOpenInventoryAction.Remove(this, &TutorialUI::CheckEvent);
  InventoryView::OnCloseInventoryAction.Remove(this, &TutorialUI::CheckEvent);
  ContextMenuView::OnShowContext.Remove(this, &TutorialUI::CheckEvent);
  ContextMenuView::OnUseContext.Remove(this, &TutorialUI::CheckEvent);
  ReceiptPanel::OnCraft.Remove(this, &TutorialUI::CheckEvent);
  InteractionHandler::OnEnterSleep.Remove(this, &TutorialUI::CheckEvent);
  SleepHandler::OnStartSleepAction.Remove(this, &TutorialUI::CheckEvent);
  ShootHandler::OnStartAimAction.Remove(this, &TutorialUI::CheckEvent);
  Vision::OnAim.Remove(this, &TutorialUI::CheckEvent);
  if (CollisionHandler* sensor = sensor_.Get()) sensor->OnCollisionEnter.Remove(this, &TutorialUI::OnCollisionCheck);
  sensor_.Reset();
  CollectableResource::OnCollectItem.Remove(this, &TutorialUI::OnCollectCheck);
  Tree::OnBreakTree.Remove(this, &TutorialUI::OnBreakTree);
  InteractionHandler::OnAddFuel.Remove(this, &TutorialUI::OnAddFuel);
}
