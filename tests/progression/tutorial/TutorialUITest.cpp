/*
 * Plays tutorials by raising the events the game's own systems raise, and checks the current step,
 * what the restricted components are told and what is saved. The base fixture boots a world with a
 * cleared save, and its Raise turns an action into the matching event. One derived fixture loads
 * the authored scene, where the tutorial waits behind a cutscene; the other builds short tutorials
 * from JSON beside a Probe that records its calls. A completed step gives way to the next at once,
 * but the next is presented only after a delay, so tests step time between raises.
 */
#include "progression/tutorial/TutorialUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/ITutoriable.h"
#include "core/SaveSystem.h"
#include "core/sleep/SleepHandler.h"
#include "engine/animation/Animator.h"
#include "engine/data/DataLibrary.h"
#include "engine/localization/LocalizationTable.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "inventory/craft/ReceiptPanel.h"
#include "inventory/items/Item.h"
#include "inventory/ui/ContextMenuView.h"
#include "inventory/ui/InventoryDragHandler.h"
#include "inventory/ui/InventoryView.h"
#include "player/interaction/InteractionHandler.h"
#include "player/look/MouseLook.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "player/sensor/CollisionHandler.h"
#include "player/vision/Vision.h"
#include "progression/tutorial/CutsceneController.h"
#include "progression/tutorial/LessonWindow.h"
#include "progression/tutorial/TutorialLocalizationIDs.h"
#include "progression/tutorial/TutorialTrigger.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "world/breaking/Tree.h"
#include "world/combat/ShootHandler.h"
#include "world/creatures/AnimalController.h"
#include "world/persistence/CollectableResource.h"

namespace {

using A = PlayerActionsTypes;
using Step = TutorialUI::TutorialStateSetting;

// Records what the tutorial tells the components it restricts.
struct Probe : engine::Component, ITutoriable {
  // Counted rather than flagged, so that a start or finish sent twice is told apart from one.
  int starts = 0;
  int finishes = 0;
  // Keeps repeats and their order: a step sent when it takes over and again when it is presented
  // appears twice.
  std::vector<TutorialStates> updates;
  void OnStartTutorial() override { ++starts; }
  void OnUpdateTutorialState(const Step& s) override { updates.push_back(s.State); }
  void OnFinishTutorial() override { ++finishes; }
};

Item* FindItem(const std::string& name) { return engine::DataLibrary::Current().FindAsset<Item>(name); }

// Boots the world but loads no scene: the derived fixtures do that in SetUp, which GoogleTest runs
// after this constructor.
class TutorialTest : public ::testing::Test {
 protected:
  TutorialTest() : world({.saveFolder = folder.Path()}) {
    world.Boot();
    world.Run().SetMaxFrameTime(1000.0f);
    // A record with the base tutorial passed makes a tutorial hide itself, so tests start from a
    // cleared one.
    if (SaveSystem* save = SaveSystem::Instance()) save->ClearSave();
  }

  void Seconds(double s) { world.Run().StepSeconds(s, 0.05f); }
  SaveSystem::TutorialData& Record() { return SaveSystem::Instance()->Tutorial(); }

  // Raises `action` the way the game's own source of it does.
  void Raise(A action, TutorialUI& tutorial) {
    // The step current at the time of the call, which the trigger and pick-up cases match against.
    // With no current step those two cases raise nothing.
    const Step* step = tutorial.CurrentState();
    switch (action) {
      case A::Rotate: MouseLook::OnRotate.Invoke(action); break;
      case A::Move: RigidbodyFirstPersonController::OnMovement.Invoke(action); break;
      case A::OpenInventory:
      // Actions that share a source share its event; the argument is what tells opening the
      // inventory from opening a container.
      case A::OpenContainer: InventoryView::OnOpenInventoryAction.Invoke(action); break;
      case A::CloseInventory: InventoryView::OnCloseInventoryAction.Invoke(action); break;
      case A::PlacingAxeToCharZone:
      case A::PlacingFoodToCharZone:
      case A::PlacingClothToCharZone:
      case A::PlacingBowToCharZone: InventoryDragHandler::OnDraggingItem.Invoke(action); break;
      case A::CallContext: ContextMenuView::OnShowContext.Invoke(action); break;
      case A::ApplyContext: ContextMenuView::OnUseContext.Invoke(action); break;
      case A::StartCrafting: ReceiptPanel::OnCraft.Invoke(action); break;
      case A::EnterSleepMode: InteractionHandler::OnEnterSleep.Invoke(action); break;
      case A::StartSleep: SleepHandler::OnStartSleepAction.Invoke(action); break;
      // This event and the tree's carry no action, so the tutorial has to know the action from the
      // event itself.
      case A::AddFuel: InteractionHandler::OnAddFuel.Invoke(); break;
      case A::ChopTree: Tree::OnBreakTree.Invoke(); break;
      case A::StartAim:
      case A::Shot:
      // Start, shot and finish all travel through this one event, whatever its name suggests.
      case A::FinishAim: ShootHandler::OnStartAimAction.Invoke(action); break;
      case A::Aim: Vision::OnAim.Invoke(action); break;
      case A::InfoOK: tutorial.OnInfoPanelOKPressed(); break;
      case A::OnLessonClick: {
        // The lesson window's OK, held until its countdown lets it close.
        LessonWindow* lesson = engine::FindFirst<LessonWindow>(true);
        // A failed fatal assertion leaves Raise alone: the calling test runs on with the failure
        // recorded.
        ASSERT_NE(lesson, nullptr);
        lesson->OnOKPressedDown();
        // At most 200 frames of 0.05 s, or 10 s, so that a card that won't close can't hang the
        // test.
        for (int i = 0; i < 200 && lesson->IsOpen(); ++i) world.Run().Step(0.05f);
        lesson->OnOKPressedUp();
        break;
      }
      case A::TriggerCollision:
      case A::ExitTrigger: {
        CollisionHandler* sensor = CollisionHandler::Instance();
        ASSERT_NE(sensor, nullptr);
        // Inactive triggers are searched too. Both trigger actions are raised as an entering
        // collision, and only for triggers that carry the current step's state.
        for (TutorialTrigger* trigger : engine::FindAll<TutorialTrigger>(true)) {
          if (step != nullptr && trigger->State == step->State) {
            sensor->OnCollisionEnter.Invoke(*trigger->GetComponent<engine::Collider>());
          }
        }
        break;
      }
      case A::Collectable:
        if (step == nullptr) break;
        // Walks the authored list entry by entry, so an item listed twice is picked up twice.
        for (const auto& item : step->Collectables.CollectableItems) CollectableResource::OnCollectItem.Invoke(item.Get(), 1);
        break;
      // An action without a source here fails the test instead of passing unnoticed.
      default: FAIL() << "no source raises " << engine::NameOf(action);
    }
  }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
};

// ---------------------------------------------------------------------------
// The authored tutorial scene, step by step

class TutorialSceneTest : public TutorialTest {
 protected:
  void SetUp() override {
    world.LoadScene("Tutorial");
    cutscene = engine::FindFirst<CutsceneController>(true);
    ASSERT_NE(cutscene, nullptr);
    // The search takes in inactive objects, since the tutorial is held back while the cutscene
    // runs.
    tutorial = engine::FindFirst<TutorialUI>(true);
    ASSERT_NE(tutorial, nullptr);
  }

  CutsceneController* cutscene = nullptr;
  TutorialUI* tutorial = nullptr;
};

// An action another than the step's: the next step's own when it differs.
A Other(const std::vector<Step>& steps, size_t i) {
  // Later steps that wait for the same action are passed over, since raising it would complete
  // step i. If no later step differs, Move is used, or Rotate when step i itself waits for Move.
  for (size_t j = i + 1; j < steps.size(); ++j) {
    if (steps[j].WaitingAction != steps[i].WaitingAction) return steps[j].WaitingAction;
  }
  return steps[i].WaitingAction == A::Move ? A::Rotate : A::Move;
}

TEST_F(TutorialSceneTest, EveryStepWaitsForItsOwnActionAndTheLastPassesTheBaseTutorial) {
  // The tutorial waits behind the cutscene.
  Seconds(2.0);
  EXPECT_FALSE(tutorial->IsActive());
  cutscene->OnFirstSkipButtonClicked();
  cutscene->OnSecondSkipButtonClicked();
  // Long enough for the skip's hand-over, a tenth of a second after the click, and for the
  // tutorial's own short delay before its first step.
  Seconds(0.6);
  ASSERT_TRUE(tutorial->IsActive());
  EXPECT_TRUE(GameController::Instance()->IsTutorial);
  // The check returns a list of problems, so an empty one means the authored scene is sound.
  EXPECT_TRUE(TutorialUI::CheckCollectables(tutorial->States(), *tutorial->sceneObject().GetScene()).empty());

  const std::vector<Step>& steps = tutorial->States();
  ASSERT_EQ(steps.size(), 48u);
  std::vector<TutorialStates> finished;
  // A static event with a listener that writes to a local; it is removed right after the loop.
  const auto id = TutorialUI::OnFinishTutorialAction.Listen(this, [&](TutorialStates s) { finished.push_back(s); });
  AnimalController* rabbit = nullptr;
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(engine::NameOf(steps[i].State));
    // The numeric value of a state doubles as its index in the list, which the key list of the
    // localisation test below also relies on.
    EXPECT_EQ(static_cast<size_t>(steps[i].State), i) << "the steps run in their order";
    Seconds(steps[i].DelayBeforeNextLesson + 0.2);
    ASSERT_EQ(tutorial->CurrentStep(), static_cast<int>(i));
    // Another step's action, or a trigger of another step, does nothing.
    const A other = Other(steps, i);
    // OnLessonClick is left out because raising it holds the lesson button and steps frames,
    // rather than just sending an event.
    if (other != A::OnLessonClick) Raise(other, *tutorial);
    EXPECT_EQ(tutorial->CurrentStep(), static_cast<int>(i)) << engine::NameOf(other);
    if (steps[i].WaitingAction == A::Shot) {
      // Kept beyond its step: the rabbit is alive here, and its death is checked after the loop.
      rabbit = steps[i].Shot.Target.Get();
      ASSERT_NE(rabbit, nullptr);
      EXPECT_FALSE(rabbit->IsDead());
    }
    Raise(steps[i].WaitingAction, *tutorial);
    // No frame is stepped after the raise, so the step must move on within the event itself. The
    // last step has no successor; its end is checked below.
    if (i + 1 < steps.size()) ASSERT_EQ(tutorial->CurrentStep(), static_cast<int>(i + 1));
  }
  TutorialUI::OnFinishTutorialAction.Remove(id);
  EXPECT_EQ(finished.size(), steps.size());
  // The shot step killed its rabbit, whatever the arrow did.
  ASSERT_NE(rabbit, nullptr);
  EXPECT_TRUE(rabbit->IsDead());
  EXPECT_TRUE(tutorial->IsFinished());
  EXPECT_TRUE(Record().IsBaseTutorialPassed);
  EXPECT_EQ(Record().CurrentTutorialNumber, 1);
  EXPECT_FALSE(GameController::Instance()->IsTutorial);
  EXPECT_FALSE(tutorial->sceneObject().ActiveInHierarchy());
  // The pick-ups struck off copies: the authored lists are whole.
  for (const Step& s : steps) {
    if (s.WaitingAction == A::Collectable) EXPECT_FALSE(s.Collectables.CollectableItems.empty());
  }
}

// The keys a step looks up are its name's, and each has a text in every
// language; the key list names them in order, four a step.
TEST_F(TutorialSceneTest, EveryTextAStepShowsIsInTheTableInFourLanguages) {
  const auto table = engine::LocalizationTable::Load(FROSTBOUND_DATA_DIR, "Localization");
  ASSERT_TRUE(table.has_value());
  // These two keys belong to no step, so they are listed by hand.
  std::vector<std::string> keys = {"Tutorial_GotIt", "Tutorial_SkipCutscene"};
  for (const Step& s : tutorial->States()) {
    // A key is the prefix, the state's name and a suffix, for example Tutorial_GetAxe_Lesson.
    // Suffixes are added only for the texts the step really shows.
    const std::string name = std::string(TutorialUI::LocalizePrefix) + engine::NameOf(s.State);
    if (s.HasLesson) keys.push_back(name + "_Lesson");
    if (s.ShowType == ShowStateType::InfoPanel) {
      keys.push_back(name + "_InfoHeader");
      keys.push_back(name + "_InfoDesc");
    }
    if (s.ShowType == ShowStateType::Finger) keys.push_back(name + "_TutorialText");
  }
  for (const std::string& key : keys) {
    for (const char* language : {"English", "Russian", "Portuguese", "Turkish"}) {
      const std::string* text = table->Find(key, language);
      // A missing key and an empty text both fail, and the message names the key and the language.
      EXPECT_TRUE(text != nullptr && !text->empty()) << key << " in " << language;
    }
  }
  const auto& ids = EnumNames(TutorialLocalizationIDs{}).Entries();
  // 48 steps at four keys each fill indexes 0 to 191; the remaining 18 entries belong to no step.
  ASSERT_EQ(ids.size(), 210u);
  // The index is 4 * step + kind, with kind 0 the lesson, 1 the info header and 3 the tutorial
  // text. GetAxe is step 6, so its lesson is at 24; the last step, 47, ends at 191.
  EXPECT_EQ(ids[4 * 6 + 0].second, "Tutorial_GetAxe_Lesson");
  EXPECT_EQ(ids[4 * 47 + 3].second, "Tutorial_Info_FinishTutorial_TutorialText");
  EXPECT_EQ(ids[1].second, "Tutorial_Info_GreetingsAndTemperature_Lesson_InfoHeader");
  EXPECT_EQ(ids[205].second, "Tutorial_SkipCutscene");
}

TEST_F(TutorialSceneTest, ATriggerOfAnotherStepStaysAndEnteringThePassedSceneAgainHidesTheTutorial) {
  cutscene->OnFirstSkipButtonClicked();
  cutscene->OnSecondSkipButtonClicked();
  Seconds(0.6);
  ASSERT_TRUE(tutorial->IsActive());
  for (TutorialTrigger* trigger : engine::FindAll<TutorialTrigger>(true)) {
    // No trigger belongs to the first step, so entering one must neither use it up nor move the
    // tutorial on.
    CollisionHandler::Instance()->OnCollisionEnter.Invoke(*trigger->GetComponent<engine::Collider>());
    EXPECT_TRUE(trigger->sceneObject().ActiveSelf()) << trigger->sceneObject().Name();
  }
  EXPECT_EQ(tutorial->CurrentStep(), 0);

  Record().IsBaseTutorialPassed = true;
  world.LoadScene("Tutorial");
  // Looked up afresh, because the fixture's pointers belong to the scene that was just replaced.
  TutorialUI* again = engine::FindFirst<TutorialUI>(true);
  // Hands over directly, without the skip buttons, so the tutorial gets its chance to start and
  // must decline it.
  engine::FindFirst<CutsceneController>(true)->DisableCutscene();
  Seconds(0.3);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->IsActive());
  EXPECT_FALSE(again->sceneObject().ActiveInHierarchy());
  EXPECT_FALSE(GameController::Instance()->IsTutorial);
}

// The lesson card's OK button starts its ready animation (the label bobbing)
// only once the countdown is over, and stops it when the card closes.
TEST_F(TutorialSceneTest, TheLessonButtonBobsOnceItsCountdownIsOver) {
  cutscene->OnFirstSkipButtonClicked();
  cutscene->OnSecondSkipButtonClicked();
  Seconds(0.6);
  LessonWindow* lesson = engine::FindFirst<LessonWindow>(true);
  ASSERT_NE(lesson, nullptr);
  ASSERT_TRUE(lesson->IsOpen());
  engine::Transform* buttonAt = lesson->transform().Find("Panel/OK Button");
  ASSERT_NE(buttonAt, nullptr);
  auto* ready = buttonAt->sceneObject().GetComponent<engine::Animator>();
  ASSERT_NE(ready, nullptr);
  engine::Transform* label = buttonAt->Find("Text");
  ASSERT_NE(label, nullptr);
  const float rest = label->LocalPosition().y;
  // Steps ten frames, so a call also uses up 0.5 s of the countdown. It returns the greatest rise
  // of the label above its rest.
  auto highestLift = [&] {
    float highest = 0.0f;
    for (int i = 0; i < 10; ++i) {
      world.Run().Step(0.05f);
      highest = std::max(highest, label->LocalPosition().y - rest);
    }
    return highest;
  };
  EXPECT_FALSE(ready->Enabled());
  EXPECT_LT(highestLift(), 0.5f);
  Seconds(tutorial->States()[0].Info.HoldingTime);  // the countdown runs out unheld
  // Running out makes the card ready but doesn't close it; that still takes a press.
  EXPECT_TRUE(lesson->IsOpen());
  EXPECT_TRUE(ready->Enabled());
  EXPECT_GT(highestLift(), 5.0f);
  lesson->OnOKPressedDown();
  // With the countdown over, one frame of holding is enough to close the card.
  world.Run().Step(0.05f);
  lesson->OnOKPressedUp();
  EXPECT_FALSE(lesson->IsOpen());
  EXPECT_FALSE(ready->Enabled());
}

// The finger taps (its animator on, the hand dipping once a second) where a
// step points at one spot, rests while it shuttles to show a swipe, and goes
// with its step.
TEST_F(TutorialSceneTest, TheFingerTapsWhereItPointsAndRestsWhileItShuttles) {
  cutscene->OnFirstSkipButtonClicked();
  cutscene->OnSecondSkipButtonClicked();
  Seconds(0.6);
  ASSERT_TRUE(tutorial->IsActive());
  engine::Transform* fingerAt = tutorial->transform().Find("Tutorial Canvas/Finger");
  ASSERT_NE(fingerAt, nullptr);
  engine::SceneObject* finger = &fingerAt->sceneObject();
  auto* tap = finger->GetComponent<engine::Animator>();
  ASSERT_NE(tap, nullptr);
  ASSERT_EQ(finger->transform().ChildCount(), 1);
  engine::Transform& hand = *finger->transform().GetChild(0);
  // Taken before the finger first taps, as the level that dips are measured from.
  const engine::Vec3 rest = hand.LocalPosition();
  // The dip of the hand below its rest over one second, in canvas units.
  auto deepestDip = [&] {
    float deepest = 0.0f;
    // Twenty frames of 0.05 s cover one whole second, a full tap, so the lowest point is met
    // wherever in the tap the sampling begins.
    for (int i = 0; i < 20; ++i) {
      world.Run().Step(0.05f);
      deepest = std::max(deepest, rest.y - hand.LocalPosition().y);
    }
    return deepest;
  };

  Raise(A::OnLessonClick, *tutorial);  // the greeting
  Seconds(tutorial->States()[0].DelayBeforeNextLesson + 0.2);
  ASSERT_EQ(tutorial->CurrentState()->State, TutorialStates::ControlRotation);
  // A moving finger shows a swipe, so its tap animator must be off and the hand level.
  ASSERT_TRUE(tutorial->CurrentState()->Finger.IsFingerMoving);
  EXPECT_TRUE(finger->ActiveInHierarchy());
  EXPECT_FALSE(tap->Enabled());
  EXPECT_LT(deepestDip(), 0.5f);

  Raise(A::Rotate, *tutorial);
  Seconds(tutorial->States()[1].DelayBeforeNextLesson + 0.2);
  const Step* pointing = tutorial->CurrentState();
  ASSERT_EQ(pointing->State, TutorialStates::ControlMovement);
  ASSERT_FALSE(pointing->Finger.IsFingerMoving);
  EXPECT_TRUE(finger->ActiveInHierarchy());
  EXPECT_TRUE(tap->Enabled());
  EXPECT_EQ(tap->CurrentStateName(), "Tap");
  ASSERT_NE(pointing->Touch.TutorialWindowPoint.Get(), nullptr);
  // Compared in world positions, since the finger and the point it marks may have different
  // parents.
  EXPECT_LT(engine::math::Distance(finger->transform().Position(), pointing->Touch.TutorialWindowPoint.Get()->Position()), 1e-3f);
  EXPECT_GT(deepestDip(), 20.0f);

  Raise(A::Move, *tutorial);
  // No frame has passed since the raise: the finger goes when its step completes, not when the
  // next one is presented.
  EXPECT_FALSE(finger->ActiveSelf());
  EXPECT_FALSE(tap->Enabled());
}

// ---------------------------------------------------------------------------
// A small tutorial built in the test scene

class SmallTutorialTest : public TutorialTest {
 protected:
  void SetUp() override {
    world.LoadScene("PlayerTestFlat");
    // Created before a test builds its tutorial, so that the probe is already in the scene when
    // the tutorial starts and informs the components.
    probe = engine::SceneObject::Create("Probe")->AddComponent<Probe>();
  }

  // A tutorial of the given steps (JSON objects of TutorialStateSetting).
  TutorialUI* Build(const std::string& steps, const std::string& extra = "") {
    // `steps` lands inside the array and `extra` after its closing bracket, among the fields, so a
    // non-empty `extra` has to begin with a comma.
    engine::SceneObject* root = world.Build(R"({"name": "Tutorial", "components": [
        {"type": "TutorialUI", "fields": {"_tutorialStates": [)" + steps + "]" + extra + "}}]}");
    return root != nullptr ? root->GetComponent<TutorialUI>() : nullptr;
  }

  Probe* probe = nullptr;
};

TEST_F(SmallTutorialTest, TheComponentsAreReconfiguredAtEachCompletionAndPresentationAndFreedOnceAtTheFinish) {
  TutorialUI* tutorial = Build(R"(
      {"State": "ControlRotation", "WaitingAction": "Rotate", "DelayBeforeNextLesson": 2,
       "Block": {"Movement": true}},
      {"State": "ControlMovement", "WaitingAction": "Move", "Block": {"Rotation": true}},
      {"State": "Info_FinishTutorial", "WaitingAction": "InfoOK"})");
  ASSERT_NE(tutorial, nullptr);
  world.Run().Step(0.05f);
  EXPECT_EQ(probe->starts, 1);
  // The components hear of the start on the first frame, but the game counts as in the tutorial
  // only once the first step is up, by 0.3 s.
  EXPECT_FALSE(GameController::Instance()->IsTutorial);
  Seconds(0.25);
  ASSERT_TRUE(tutorial->IsActive());
  EXPECT_TRUE(GameController::Instance()->IsTutorial);
  EXPECT_EQ(probe->updates, std::vector<TutorialStates>{TutorialStates::ControlRotation});
  EXPECT_TRUE(tutorial->CurrentState()->Block.Movement);

  Raise(A::Rotate, *tutorial);
  // Sent at once at the completion, and again when presented 2.1 s later.
  EXPECT_EQ(probe->updates.back(), TutorialStates::ControlMovement);
  EXPECT_EQ(probe->updates.size(), 2u);
  Seconds(2.0);
  // 2.0 s and 2.2 s lie on either side of the presentation at 2.1 s, which is the finished step's
  // delay of 2 s and a further 0.1 s.
  EXPECT_EQ(probe->updates.size(), 2u);
  Seconds(0.2);
  EXPECT_EQ(probe->updates.size(), 3u);
  EXPECT_TRUE(tutorial->CurrentState()->Block.Rotation);

  Raise(A::Move, *tutorial);
  Seconds(0.2);
  Raise(A::InfoOK, *tutorial);
  EXPECT_TRUE(tutorial->IsFinished());
  EXPECT_EQ(probe->finishes, 1);
  EXPECT_FALSE(GameController::Instance()->IsTutorial);
  EXPECT_TRUE(Record().IsBaseTutorialPassed);
  EXPECT_EQ(Record().CurrentTutorialNumber, 1);
  // The finish runs once: the last action again, or any other, changes nothing.
  Raise(A::InfoOK, *tutorial);
  Raise(A::Move, *tutorial);
  Seconds(0.5);
  EXPECT_EQ(probe->finishes, 1);
  // A second finish would have raised this count to 2.
  EXPECT_EQ(Record().CurrentTutorialNumber, 1);
}

TEST_F(SmallTutorialTest, AStepDoneBeforeItsPresentationIsNeverPresentedAndTheNextIsPresentedOnce) {
  TutorialUI* tutorial = Build(R"(
      {"State": "ControlRotation", "WaitingAction": "Rotate", "DelayBeforeNextLesson": 1},
      {"State": "ControlMovement", "WaitingAction": "Move", "DelayBeforeNextLesson": 1},
      {"State": "Info_GoToCoast", "WaitingAction": "InfoOK"},
      {"State": "Info_FinishTutorial", "WaitingAction": "InfoOK"})");
  ASSERT_NE(tutorial, nullptr);
  Seconds(0.3);
  Raise(A::Rotate, *tutorial);
  Seconds(0.3);
  Raise(A::Move, *tutorial);  // before its own presentation
  // Long enough for both delays. Movement's presentation was due about 1.1 s after the look and
  // must be dropped when the move completes it at 0.3 s.
  Seconds(3.0);
  auto count = [&](TutorialStates s) { return std::count(probe->updates.begin(), probe->updates.end(), s); };
  // Movement: sent once on taking over, never presented. The coast: once
  // on taking over, once presented.
  EXPECT_EQ(count(TutorialStates::ControlMovement), 1);
  EXPECT_EQ(count(TutorialStates::Info_GoToCoast), 2);
  // Two completed steps leave index 2 current; it waits for an OK that isn't given.
  EXPECT_EQ(tutorial->CurrentStep(), 2);
}

TEST_F(SmallTutorialTest, ACollectListIsCopiedPerStepAndAnItemListedTwiceNeedsTwoPickUps) {
  TutorialUI* tutorial = Build(R"(
      {"State": "GetFoodAndDrink", "WaitingAction": "Collectable",
       "Collectables": {"CollectableItems": ["Beans", "Water", "Beans"]}},
      {"State": "Info_FinishTutorial", "WaitingAction": "InfoOK"})");
  ASSERT_NE(tutorial, nullptr);
  Seconds(0.3);
  CollectableResource::OnCollectItem.Invoke(FindItem("Wood"), 1);
  CollectableResource::OnCollectItem.Invoke(FindItem("Beans"), 1);
  CollectableResource::OnCollectItem.Invoke(FindItem("Water"), 1);
  EXPECT_EQ(tutorial->CurrentStep(), 0);
  // The wood isn't on the list and strikes nothing off. Beans and water remove one entry each, so
  // 3 - 2 = 1 remains, the second beans.
  EXPECT_EQ(tutorial->RemainingCollectables().size(), 1u);
  // The pick-ups are struck off a copy, so the authored list keeps its three entries and can serve
  // again.
  EXPECT_EQ(tutorial->States()[0].Collectables.CollectableItems.size(), 3u);
  CollectableResource::OnCollectItem.Invoke(FindItem("Beans"), 1);
  EXPECT_EQ(tutorial->CurrentStep(), 1);
  EXPECT_EQ(tutorial->States()[0].Collectables.CollectableItems.size(), 3u);
}

TEST_F(SmallTutorialTest, TheDataCheckRefusesAListedItemThatCanBePickedUpBeforeItsStep) {
  // Builds a bow whose collider is on or off from the start; the data check takes an enabled
  // collider to mean that it can be picked up.
  auto pickup = [&](const std::string& name, bool enabled) {
    return world.Build(R"({"name": ")" + name + R"(", "components": [
        {"type": "BoxCollider", "id": "c", "enabled": )" + (enabled ? "true" : "false") + R"(},
        {"type": "CollectableResource", "fields": {"CollectableItem": "Bow", "_collider": "c"}}]})");
  };
  engine::SceneObject* early = pickup("Bow On The Path", true);
  ASSERT_NE(early, nullptr);
  TutorialUI* tutorial = Build(R"(
      {"State": "Info_GetBowAndArrows", "WaitingAction": "InfoOK"},
      {"State": "GetBowAndArrows", "WaitingAction": "Collectable",
       "Collectables": {"CollectableItems": ["Bow"]}})");
  ASSERT_NE(tutorial, nullptr);
  const engine::Scene& scene = *tutorial->sceneObject().GetScene();
  std::vector<std::string> problems = TutorialUI::CheckCollectables(tutorial->States(), scene);
  // The bow can be taken during step 0, before the step that collects it. One problem is expected,
  // and it must name the object.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Bow On The Path"), std::string::npos) << problems[0];

  // Off until the step before switches it on: sound.
  engine::Collider* collider = early->GetComponent<engine::Collider>();
  collider->SetEnabled(false);
  // A copy, because the tutorial's own list is reached through a const reference and the next
  // cases change it.
  std::vector<Step> steps = tutorial->States();
  EXPECT_TRUE(TutorialUI::CheckCollectables(steps, scene).empty());
  steps[0].EnabledColliderOnFinish = collider;
  EXPECT_TRUE(TutorialUI::CheckCollectables(steps, scene).empty());
  // Switched on by a step two before: ready one step too early.
  steps.insert(steps.begin(), steps[0]);
  // The inserted copy at the front keeps the collider reference while its twin loses it. The
  // switch-on now happens at step 0 and the collecting at step 2, so the bow is ready throughout
  // step 1.
  steps[1].EnabledColliderOnFinish.Reset();
  EXPECT_EQ(TutorialUI::CheckCollectables(steps, scene).size(), 1u);
}

TEST_F(SmallTutorialTest, LeavingMidTutorialEndsItsSubscriptionsAndTheNextTutorialCountsEachActionOnce) {
  TutorialUI* tutorial = Build(R"(
      {"State": "ControlRotation", "WaitingAction": "Rotate"},
      {"State": "ControlMovement", "WaitingAction": "Move"})");
  ASSERT_NE(tutorial, nullptr);
  Seconds(0.3);
  ASSERT_TRUE(tutorial->IsActive());
  // Taken as a starting point because other components may listen to the sensor too; the destroyed
  // tutorial must account for exactly one listener.
  const int sensorListeners = CollisionHandler::Instance()->OnCollisionEnter.ListenerCount();
  EXPECT_GE(sensorListeners, 1);

  engine::Destroy(&tutorial->sceneObject());
  // The count is read after a further frame, which gives the destruction time to take effect.
  world.Run().Step(0.05f);
  EXPECT_EQ(CollisionHandler::Instance()->OnCollisionEnter.ListenerCount(), sensorListeners - 1);
  // Every source may go on raising: nothing reaches the destroyed tutorial.
  for (A action : {A::Rotate, A::Move, A::OpenInventory, A::CloseInventory, A::StartSleep, A::Aim}) {
    // All six actions are sent through both events, whether or not these are their usual sources.
    MouseLook::OnRotate.Invoke(action);
    RigidbodyFirstPersonController::OnMovement.Invoke(action);
  }
  Tree::OnBreakTree.Invoke();
  CollectableResource::OnCollectItem.Invoke(FindItem("Bow"), 1);

  // Leaving the scene the same way, then a new tutorial in the next one.
  TutorialUI* second = Build(R"(
      {"State": "ControlRotation", "WaitingAction": "Rotate"},
      {"State": "ControlMovement", "WaitingAction": "Rotate"},
      {"State": "Info_FinishTutorial", "WaitingAction": "InfoOK"})");
  ASSERT_NE(second, nullptr);
  Seconds(0.3);
  // Here the tutorial goes with its scene, without an explicit Destroy, while its first step is
  // active.
  world.LoadScene("PlayerTestFlat");
  Seconds(0.2);
  TutorialUI* third = Build(R"(
      {"State": "ControlRotation", "WaitingAction": "Rotate"},
      {"State": "ControlMovement", "WaitingAction": "Rotate"},
      {"State": "Info_FinishTutorial", "WaitingAction": "InfoOK"})");
  ASSERT_NE(third, nullptr);
  Seconds(0.3);
  ASSERT_TRUE(third->IsActive());
  MouseLook::OnRotate.Invoke(A::Rotate);
  // The first two steps both wait for Rotate, so a look counted twice would end at step 2 instead
  // of 1.
  EXPECT_EQ(third->CurrentStep(), 1);
}

TEST_F(SmallTutorialTest, ADisabledTutorialPassesEverythingAndHidesItself) {
  TutorialUI* tutorial = Build(R"({"State": "ControlRotation", "WaitingAction": "Rotate"})",
                               ", \"_isTutorialDisabledForTest\": true");
  ASSERT_NE(tutorial, nullptr);
  Seconds(0.5);
  EXPECT_TRUE(Record().IsBaseTutorialPassed);
  EXPECT_TRUE(Record().IsContextTutorialPassed);
  EXPECT_FALSE(tutorial->sceneObject().ActiveSelf());
  EXPECT_FALSE(tutorial->IsActive());
  // A disabled tutorial hides before it informs the components, so none of them is left restricted
  // and waiting for a finish.
  EXPECT_EQ(probe->starts, 0);
}

}  // namespace
