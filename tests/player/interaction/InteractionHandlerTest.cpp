/*
 * Puts a target in front of the player, gives the look a moment to find it, then releases the
 * interaction button and checks the target, the inventory, the caption and the thoughts shown. A
 * release is a static event carrying a kind, so a test can send the kind on the button or force
 * another. Small subclasses of the game's containers, fires, puzzles and switches record the calls
 * they get and answer as scripted. Waits between steps matter: the look, the swings, the captions
 * and the thought bubble all take time to settle.
 */
#include "player/interaction/InteractionHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/ui/InventoryView.h"
#include "player/bonfire/Bonfire.h"
#include "player/elevator/Pressable.h"
#include "player/interaction/InteractiveDoor.h"
#include "player/interaction/NoteWindow.h"
#include "player/needs/EnergyController.h"
#include "player/vision/Outline.h"
#include "world/building/BuildableObject.h"
#include "world/minigames/MiniGame.h"
#include "world/minigames/SafeMiniGame.h"
#include "tests/player/LookTestScene.h"

namespace {

using engine::Vec3;
using testsupport::Listener;
using Kind = InteractionTypes;

// Records calls in place of opening a real container. closedWith starts at -1 so that a close with
// no slots, which gives 0, can be told from no close at all.
struct RecordingContainer : ItemsContainer {
  void OpenContainer() override { ++opened; }
  void CloseContainer(const std::vector<std::shared_ptr<Slot>>& slots) override {
    closedWith = static_cast<int>(slots.size());
  }
  int opened = 0;
  int closedWith = -1;
};

// Accepts fuel until full is set. Refused offers are recorded too, so a test can tell that the
// handler asked and was turned down.
struct ScriptedBonfire : Bonfire {
  bool TryAddHealth(BonfireFuelTypes type) override {
    offers.push_back(type);
    return !full;
  }
  bool full = false;
  std::vector<BonfireFuelTypes> offers;
};

// Refuses every entry and counts the attempts. The code set in the constructor names the thought
// the handler is expected to show after a refusal.
struct RefusingPuzzle : MiniGame {
  RefusingPuzzle() { ThoughtNotReady_Code = "Thought_MiniGame_Cabels_NotReady"; }
  bool TryToEnterMiniGame() override {
    ++tries;
    return false;
  }
  int tries = 0;
};

// A safe whose lock answers with lets, so one test can go through a refused and an accepted entry.
struct LockedSafe : SafeMiniGame {
  LockedSafe() { ThoughtNotReady_Code = "Thought_MiniGame_Lockpicking_NotReady"; }
  bool TryToEnterMiniGame() override {
    ++tries;
    return lets;
  }
  int tries = 0;
  bool lets = false;
};

// Wants one kind of item at a time; a null wanted means that nothing more is needed.
struct WoodSite : BuildableObject {
  Item* GetCurrentRequiredItem() override { return wanted; }
  // Stores one entry for each item and not for each call, so the size of received is the number
  // handed in.
  void AddItem(Item* item, int count) override { received.insert(received.end(), count, item); }
  Item* wanted = nullptr;
  std::vector<Item*> received;
};

struct CountingSwitch : Pressable {
  void Press() override { ++presses; }
  int presses = 0;
};

class InteractionHandlerTest : public testsupport::LookTestScene {
 protected:
  // A box on `layer` two metres ahead, at eye height, faced by the player.
  engine::SceneObject* Faced(const std::string& name, int layer, const std::string& components = "") {
    // The extra components are pasted straight after the Outline, so the string has to bring its
    // own leading comma.
    engine::SceneObject* o = world.Build(R"({"name": ")" + name + R"(", "layer": )" + std::to_string(layer) +
                                         R"(, "position": [0, 1.4, 2], "components": [
        {"type": "BoxCollider", "fields": {"size": [0.8, 0.8, 0.2]}}, {"type": "Outline"})" + components + "]}");
    FaceFrom(Vec3(0.0f, kBodyHeight, 0.0f), Vec3(0.0f, 1.4f, 2.0f));
    // Long enough for the look to settle on the box. A component added after this call has not
    // been seen yet, which is why several tests wait again before reading the caption.
    Seconds(0.3f);
    return o;
  }
  void LookAway() {
    // Aims high and far, over the top of a box placed by Faced.
    FaceFrom(Vec3(0.0f, kBodyHeight, 0.0f), Vec3(0.0f, 4.0f, 10.0f));
    Seconds(0.3f);
  }
  // The kind need not be the one on the button, which lets tests send a release that no longer
  // fits what is faced.
  void Release(Kind kind) { InteractionView::OnInteractionButtonReleased.Invoke(kind); }
  // Releases the button with the kind it shows.
  void ReleaseShown() { Release(view->CurrentInteractionType()); }
  std::string Caption() const { return view->Caption(); }
  static std::string CaptionOf(LocalizationIDs key) { return Localize(key); }
  // Reads the hit flag on the hands' animator, so it turns false again once the swing is over.
  bool Swinging() const { return hands->HandsAnimator()->GetBool(PlayerHandsView::HitState); }
  InventoryView& InventoryWindow() const { return *hub->GetInventoryView(); }
  // Sets the energy so that a sleep to full takes `minutes` game minutes.
  void TiredFor(int minutes) {
    // Needs an energy controller in the scene. A failed assertion leaves only this helper, not the
    // test that called it.
    EnergyController* energy = engine::FindFirst<EnergyController>(true);
    ASSERT_NE(energy, nullptr);
    Need* need = energy->GetNeed();
    float low = need->MinValue();
    float high = need->MaxValue();
    // Halves the range 60 times, which brings low and high together as closely as a float allows.
    // This relies on the recovery time falling as energy rises: a time above minutes means mid is
    // too low, so low moves up, and otherwise high comes down.
    for (int i = 0; i < 60; ++i) {
      const float mid = 0.5f * (low + high);
      need->Set(mid);
      (energy->TimeToRecovery() > minutes ? low : high) = mid;
    }
    // high is the end that always met the limit, so it is the lowest energy found that needs no
    // more than minutes. The last mid tried may lie on either side of it.
    need->Set(high);
    ASSERT_EQ(energy->TimeToRecovery(), minutes);
  }

  // Layer numbers written into the boxes. The look chooses the kind of interaction by them, so
  // they must agree with the layers the game uses.
  static constexpr int kInteractable = 11;
  static constexpr int kNote = 16;
  static constexpr int kShelter = 17;
  static constexpr int kBonfire = 18;
  static constexpr int kWorkbench = 19;
  static constexpr int kMiniGame = 20;
  static constexpr int kPress = 21;
};

TEST_F(InteractionHandlerTest, ReleasingOnNothingSwingsAndOnAHitChops) {
  Take("Axe");
  Release(Kind::Empty);
  EXPECT_TRUE(Swinging());
  // One second outlasts a swing, so the next check starts from hands at rest.
  Seconds(1.0f);
  EXPECT_FALSE(Swinging());
  Release(Kind::Hit);  // not swinging by themselves: one swing
  EXPECT_TRUE(Swinging());
  Seconds(1.0f);
  // Take, Mine and Shop do nothing.
  for (Kind kind : {Kind::Take, Kind::Mine, Kind::Shop}) {
    Release(kind);
    EXPECT_FALSE(Swinging());
  }
}

TEST_F(InteractionHandlerTest, OpeningAContainerShowsItBesideTheInventory) {
  engine::SceneObject* box = Faced("Crate", kInteractable);
  auto* crate = box->AddComponent<RecordingContainer>();
  // The container was added after the look had settled, so it needs another moment to be
  // recognised.
  Seconds(0.2f);
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Open));
  EXPECT_TRUE(box->GetComponent<Outline>()->IsEnabled());
  int announced = 0;
  Listener<> onOpen{InteractionHandler::OnOpenContainer, [&] { ++announced; }};
  ReleaseShown();
  EXPECT_EQ(crate->opened, 1);
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(InventoryWindow().IsOpen());
  EXPECT_EQ(interaction->LastContainer(), crate);
  // Once the container is open the button no longer offers anything.
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Empty));
  interaction->CloseLastContainer(inventory->Items());
  // The slots passed in must reach the same container that was opened last.
  EXPECT_EQ(crate->closedWith, static_cast<int>(inventory->Items().size()));
  hub->TryCloseInventory();
}

TEST_F(InteractionHandlerTest, ASafeBringsUpItsLockOnlyWithExactlyThreePasswordNotes) {
  engine::SceneObject* box = Faced("Safe", kInteractable);
  auto* contents = box->AddComponent<RecordingContainer>();
  auto* safe = box->AddComponent<LockedSafe>();
  Seconds(0.2f);
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Open));
  Item* note = FindItem("PasswordNote");
  // The counts below are meant as totals, so the inventory must hold no such note to begin with.
  ASSERT_EQ(Count("PasswordNote"), 0);
  const auto refusals = [&] { return Shown(LocalizationIDs::Thought_MiniGame_Lockpicking_NotReady); };
  // Two of the code's notes: the safe's own refusal; its lock is not tried.
  inventory->Add(note, 2, 100);
  // Open is sent directly here, so each count of notes is tried whatever the button shows at that
  // moment.
  Release(Kind::Open);
  EXPECT_EQ(refusals(), 1);
  EXPECT_EQ(safe->tries, 0);
  // Four: nothing at all.
  inventory->Add(note, 2, 100);
  Release(Kind::Open);
  // With four notes not even the refusal is shown: the count stays at 1.
  EXPECT_EQ(refusals(), 1);
  EXPECT_EQ(safe->tries, 0);
  // Three: the lock is entered; a refused entry answers with the refusal,
  // an accepted one with nothing. The safe is never opened as a plain
  // container.
  inventory->Remove(note, 1, false);
  // Without this pause the old bubble could still be up and the second refusal could not be told
  // from the first.
  Seconds(6.0f);  // the first thought has gone
  Release(Kind::Open);
  EXPECT_EQ(safe->tries, 1);
  EXPECT_EQ(refusals(), 2);
  safe->lets = true;
  Release(Kind::Open);
  // An accepted entry raises tries but not the refusals, which stay at 2.
  EXPECT_EQ(safe->tries, 2);
  EXPECT_EQ(refusals(), 2);
  EXPECT_EQ(contents->opened, 0);
}

TEST_F(InteractionHandlerTest, ADoorOpensOnceAndItsOpenColliderComesAfterItsTime) {
  // The root holds the animator and the door, the Leaf child on the interactable layer is what the
  // look hits, and Stop carries the collider that appears after _openTime.
  engine::SceneObject* door = world.Build(R"({"name": "Door", "position": [0, 0, 2], "components": [
      {"type": "Animator", "id": "swing", "fields": {"controller": "Swing Door"}},
      {"type": "InteractiveDoor", "fields": {"_openAnimator": "swing", "_enableColliderOnOpen": "stop",
                                             "_openTime": 1.2}}],
    "children": [
      {"name": "Leaf", "layer": 11, "position": [0, 1.4, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [1, 2, 0.1]}}]},
      {"name": "Stop", "position": [2, 1, 0], "components": [
        {"type": "BoxCollider", "id": "stop", "fields": {"size": [0.2, 2, 0.2]}}]}]})");
  auto* opener = door->GetComponent<InteractiveDoor>();
  auto* animator = door->GetComponent<engine::Animator>();
  auto* stop = door->transform().Find("Stop")->sceneObject().GetComponent<engine::Collider>();
  // Both start disabled: the animator so that the door stands still, the collider so that it
  // blocks nothing while the door is shut.
  EXPECT_FALSE(animator->Enabled());
  EXPECT_FALSE(stop->Enabled());
  FaceFrom(Vec3(0.0f, kBodyHeight, 0.0f), Vec3(0.0f, 1.4f, 2.0f));
  Seconds(0.3f);
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Open));
  ReleaseShown();
  EXPECT_TRUE(opener->IsOpen());
  EXPECT_TRUE(animator->Enabled());
  EXPECT_EQ(animator->CurrentStateName(), "Opening");
  Seconds(1.0f);
  // 1.0 s after the release, short of the door's 1.2 s; the next wait brings it to 1.3 s.
  EXPECT_FALSE(stop->Enabled());
  Seconds(0.3f);
  EXPECT_TRUE(stop->Enabled());
  EXPECT_EQ(animator->CurrentStateName(), "Open");
  // Once only: a second release changes nothing.
  stop->SetEnabled(false);
  // The collider was switched off by hand as a marker. A second opening would switch it on after
  // 1.2 s, and the wait of 1.5 s covers that.
  Release(Kind::Open);
  Seconds(1.5f);
  EXPECT_FALSE(stop->Enabled());
}

TEST_F(InteractionHandlerTest, OpeningWithNothingFacedWarnsAndClearsTheButton) {
  LookAway();
  // Set by hand, as the look has no target that would offer it.
  interaction->SetInteractionType(Kind::Open);
  // Has to exist before the release, or the warning would go unrecorded.
  engine::LogCapture log;
  Release(Kind::Open);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Current container is null!"));
  EXPECT_EQ(interaction->CurrentInteractionType(), Kind::Empty);
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Empty));
}

TEST_F(InteractionHandlerTest, FuelGoesOnWoodFirstAndAFullFireTakesNone) {
  inventory->Add(FindItem("Wood"), 2, 100);
  inventory->Add(FindItem("Branch"), 3, 100);
  engine::SceneObject* fire = Faced("Fire", kBonfire);
  auto* bonfire = fire->AddComponent<ScriptedBonfire>();
  // The caption was settled inside Faced, before the component was added, so the layer and the
  // fuel carried are enough for it.
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_BonfireFuel));
  int fed = 0;
  Listener<> onFuel{InteractionHandler::OnAddFuel, [&] { ++fed; }};
  ReleaseShown();
  EXPECT_EQ(bonfire->offers, (std::vector<BonfireFuelTypes>{BonfireFuelTypes::Wood}));
  // One release burns one item: wood goes from 2 to 1 while the branches stay at 3.
  EXPECT_EQ(Count("Wood"), 1);
  EXPECT_EQ(Count("Branch"), 3);
  EXPECT_EQ(fed, 1);
  bonfire->full = true;
  Seconds(4.0f);  // the bubble is free for the next thought
  Release(Kind::BonfireFuel);
  // The fire is asked first and the item is taken only if it accepts, so a refusal costs nothing.
  EXPECT_EQ(Count("Wood"), 1);
  EXPECT_EQ(Shown(LocalizationIDs::Thought_FullBonfire), 1);
  // Without wood the branches burn; they are not announced.
  bonfire->full = false;
  inventory->Remove(FindItem("Wood"), 1, false);
  Release(Kind::BonfireFuel);
  EXPECT_EQ(bonfire->offers.back(), BonfireFuelTypes::Branch);
  EXPECT_EQ(Count("Branch"), 2);
  // OnAddFuel was raised for the wood alone, so the count stays at 1.
  EXPECT_EQ(fed, 1);
}

TEST_F(InteractionHandlerTest, AFireWithoutItsComponentIsReported) {
  inventory->Add(FindItem("Wood"), 1, 100);
  Faced("Fire Pit", kBonfire);
  engine::LogCapture log;
  Release(Kind::BonfireFuel);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Bonfire doesn't contain Bonfire component"));
  // With no fire to take it, the wood must not be used up.
  EXPECT_EQ(Count("Wood"), 1);
}

TEST_F(InteractionHandlerTest, WithoutFuelTheFireSaysSoOnceUntilFuelIsSeenAgain) {
  Faced("Fire", kBonfire)->AddComponent<ScriptedBonfire>();
  Seconds(4.0f);
  // The fire is looked at for the whole four seconds, yet the thought comes once.
  EXPECT_EQ(Shown(LocalizationIDs::Thought_DontHaveFuel), 1);
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Empty));
  LookAway();
  Faced("Fire Two", kBonfire);
  Seconds(4.0f);
  // Turning to another fire does not reset the reminder; only seeing one with fuel in hand does.
  EXPECT_EQ(Shown(LocalizationIDs::Thought_DontHaveFuel), 1);
  // Fuel seen in between: the next fire without fuel is told again.
  inventory->Add(FindItem("Branch"), 1, 100);
  Seconds(0.3f);
  // A single branch is enough for the fuel caption, and this look is what arms the reminder again.
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_BonfireFuel));
  inventory->Remove(FindItem("Branch"), 1, false);
  Seconds(0.3f);
  EXPECT_EQ(Shown(LocalizationIDs::Thought_DontHaveFuel), 2);
}

TEST_F(InteractionHandlerTest, SleepNeedsMoreThanAQuarterHourOfIt) {
  ASSERT_NE(world.Build(R"({"template": "Needs"})"), nullptr);  // the energy need
  Faced("Bed", kShelter, R"(, {"type": "Shelter"})");
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Sleep));
  std::vector<PlayerActionsTypes> slept;
  Listener<PlayerActionsTypes> onSleep{InteractionHandler::OnEnterSleep,
                                       [&](PlayerActionsTypes a) { slept.push_back(a); }};
  // The limit itself is refused: with a quarter hour as the minimum, 15 minutes are too few and 16
  // are enough.
  TiredFor(InteractionHandler::MinimumSleepTime);
  Release(Kind::Sleep);
  EXPECT_TRUE(slept.empty());
  EXPECT_EQ(Shown(LocalizationIDs::Thought_DontWantToSleep), 1);
  TiredFor(InteractionHandler::MinimumSleepTime + 1);
  Release(Kind::Sleep);
  // Announced exactly once, with nothing left over from the refused attempt.
  EXPECT_EQ(slept, (std::vector<PlayerActionsTypes>{PlayerActionsTypes::EnterSleepMode}));
}

TEST_F(InteractionHandlerTest, AWorkbenchOpensTheCraftWindowAtItsFirstTab) {
  Faced("Bench", kWorkbench, R"(, {"type": "Workbench"})");
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Workbench));
  CraftWindow* craft = engine::FindFirst<CraftWindow>(true);
  ASSERT_NE(craft, nullptr);
  // Moves off the first tab beforehand, so that finding the workbench's category afterwards shows
  // that the handler selected it.
  craft->CraftCategoryButton(3);
  ReleaseShown();
  EXPECT_TRUE(InventoryWindow().IsOpen());
  EXPECT_EQ(craft->CurrentCategory(), InteractionHandler::WorkbenchCategory);
  hub->TryCloseInventory();
}

TEST_F(InteractionHandlerTest, ANoteOpensTheNoteWindowUntilOK) {
  // The two kinds of note differ only in the Feedback part of the window, which is shown for a
  // developers' note.
  for (const bool developers : {false, true}) {
    SCOPED_TRACE(developers);
    engine::SceneObject* note = Faced(developers ? "Developers Note" : "Note", kNote,
          std::string(R"(, {"type": "Note", "fields": {"_data": {"IsDevelopersNote": )") +
              (developers ? "true" : "false") + "}}}");
    EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Note));
    ReleaseShown();
    NoteWindow* window = engine::FindFirst<NoteWindow>(true);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    EXPECT_TRUE(window->Panel()->ActiveSelf());
    // Looks up a text by its path below the window, so renaming these objects in the data breaks
    // the test.
    const auto text = [&](const char* path) {
      return window->transform().Find(path)->sceneObject().GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(text("Panel/Header"), Localize(LocalizationIDs::Note_Header));
    EXPECT_EQ(text("Panel/Description"), Localize(LocalizationIDs::Note_Description));
    EXPECT_EQ(text("Panel/OK/Text"), Localize(LocalizationIDs::Note_GotIt));
    EXPECT_EQ(window->transform().Find("Panel/Feedback")->sceneObject().ActiveSelf(), developers);
    EXPECT_FALSE(vision->IsActive());  // the window pauses the game
    window->OnOKButtonClicked();
    EXPECT_FALSE(window->Panel()->ActiveSelf());
    EXPECT_TRUE(vision->IsActive());
    // Looking away takes the note's caption off the button.
    LookAway();
    EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Empty));
    // Both passes place their box at the same spot, so the old one has to go before the next is
    // built.
    engine::Destroy(note);
  }
}

TEST_F(InteractionHandlerTest, APuzzleRefusesWithItsThoughtAndASiteTakesOneItemATime) {
  engine::SceneObject* panel = Faced("Cables", kMiniGame);
  auto* puzzle = panel->AddComponent<RefusingPuzzle>();
  Seconds(0.3f);
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_MiniGame));
  ReleaseShown();
  EXPECT_EQ(puzzle->tries, 1);
  EXPECT_EQ(Shown(LocalizationIDs::Thought_MiniGame_Cabels_NotReady), 1);
  LookAway();
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Empty));
  // Clears the spot for the building site, which stands on the same layer and in the same place.
  engine::Destroy(panel);

  auto* site = Faced("Site", kMiniGame)->AddComponent<WoodSite>();
  site->wanted = FindItem("Wood");
  // Gives the look time to find the new component and lets the puzzle's thought leave the bubble.
  Seconds(4.0f);
  Release(Kind::MiniGame);
  // Without the wanted item the site gets nothing and the player is told why.
  EXPECT_TRUE(site->received.empty());
  EXPECT_EQ(Shown(LocalizationIDs::Thought_DontHaveResourceToBuild), 1);
  inventory->Add(FindItem("Wood"), 2, 100);
  Release(Kind::MiniGame);
  EXPECT_EQ(site->received, std::vector<Item*>{FindItem("Wood")});
  // One of the two pieces is handed in by each release, however many are carried.
  EXPECT_EQ(Count("Wood"), 1);
  site->wanted = nullptr;  // all handed in
  Release(Kind::MiniGame);
  // One piece of wood is still carried, but a site that wants nothing must not take it.
  EXPECT_EQ(site->received.size(), 1u);
}

TEST_F(InteractionHandlerTest, PressingPressesTheFacedSwitch) {
  auto* lever = Faced("Lever", kPress)->AddComponent<CountingSwitch>();
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Press));
  ReleaseShown();
  EXPECT_EQ(lever->presses, 1);
  LookAway();
  // The kind alone presses nothing: the switch must be faced at the moment of the release, so the
  // lever used before stays at 1.
  Release(Kind::Press);
  EXPECT_EQ(lever->presses, 1);
}

TEST_F(InteractionHandlerTest, ABuildingIsConfirmedOnlyAMomentAfterItsCaptionShows) {
  hub->OnStartBuilding(BuildingTypes::Bonfire);
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Build));
  // Too early: the release at 0.2 s is ignored, while the one at 0.4 s counts. The delay therefore
  // lies between the two, and keeps the tap that started building from confirming it as well.
  Seconds(0.2f);
  Release(Kind::Build);
  EXPECT_FALSE(vision->IsVisionEnabled(VisionTypes::Breakable));  // still building
  Seconds(0.2f);
  Release(Kind::Build);  // approved; without a craft it does not build
  // Breakable vision is off while a building is being placed, so its return shows that the mode
  // has ended.
  EXPECT_TRUE(vision->IsVisionEnabled(VisionTypes::Breakable));
  // Opening the inventory drops the building caption.
  interaction->SetInteractionType(Kind::Build);
  hub->TryOpenInventory();
  EXPECT_EQ(interaction->CurrentInteractionType(), Kind::Empty);
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Empty));
  hub->TryCloseInventory();
}

TEST_F(InteractionHandlerTest, DuringTheTutorialOnlyTheAllowedKindActs) {
  Take("Axe");
  TutorialUI::TutorialStateSetting state;
  // The one kind let through while the tutorial runs.
  state.InteractionType = Kind::Hit;
  interaction->OnStartTutorial();
  interaction->OnUpdateTutorialState(state);
  // Outside the tutorial this release swings, as the last step of this test shows.
  Release(Kind::Empty);
  EXPECT_FALSE(Swinging());
  Release(Kind::Hit);
  EXPECT_TRUE(Swinging());
  Seconds(1.0f);
  interaction->OnFinishTutorial();
  Release(Kind::Empty);
  EXPECT_TRUE(Swinging());
}

TEST_F(InteractionHandlerTest, KindsTheLookKeepsSettingExpireHalfASecondAfterTheLastSet) {
  LookAway();
  interaction->SetInteractionType(Kind::Open);
  // 0.4 s is inside the half second; the next 0.2 s brings it to 0.6 s and past it.
  Seconds(0.4f);
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Open));
  Seconds(0.2f);
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Empty));
  // Refreshed every 0.2 s it stays.
  for (int i = 0; i < 8; ++i) {
    // Eight rounds make 1.6 s, more than three times the expiry, so the caption can only last if
    // each set starts the half second anew.
    interaction->SetInteractionType(Kind::Workbench);
    Seconds(0.2f);
    EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Workbench));
  }
  // A hit stays until the look lets its target go.
  interaction->SetInteractionType(Kind::Hit);
  // Twice the expiry without a refresh, and the hit caption is still there.
  Seconds(1.0f);
  EXPECT_EQ(Caption(), CaptionOf(LocalizationIDs::Interaction_Hit));
}

}  // namespace
