/*
 * Plays the craft window the way a player does: resources go into the backpack, a tab is opened, a
 * row's craft button is clicked, and the engine is stepped until the time skip ends. Resources are
 * taken and the product given at the end of that skip, so many tests inspect or spoil the state
 * between the click and FinishSkip. Listeners in the fixture collect thoughts and finished crafts,
 * which are compared along with the item counts. Workbench and bonfire are reported through the
 * sensor without moving the player. A structure takes a longer path, where the craft starts once
 * its spot is approved.
 */
#include "inventory/craft/CraftWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameController.h"
#include "core/LocalizationIDs.h"
#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "core/ui/MessagesUI.h"
#include "core/ui/TimeSkipUI.h"
#include "engine/localization/Localization.h"
#include "engine/runtime/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "inventory/craft/Receipt.h"
#include "inventory/craft/ReceiptPanel.h"
#include "inventory/craft/ReceiptResourceItem.h"
#include "inventory/craft/ResourceCountHandler.h"
#include "inventory/craft/Workbench.h"
#include "inventory/items/Food.h"
#include "player/PlayerManager.h"
#include "player/bonfire/Bonfire.h"
#include "player/bonfire/BonfireSaveSystem.h"
#include "player/bonfire/BonfiresManager.h"
#include "player/sensor/CollisionHandler.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestSystem.h"
#include "tests/inventory/InventoryWorld.h"
#include "world/building/BuildingDummy.h"
#include "world/building/BuildingHandler.h"

namespace {

// The check is a non-fatal one because a fatal assertion cannot be used in a function that returns
// a value. On a bad text the test goes on with whatever colour c holds and is marked as failed.
engine::Color Hex(const std::string& text) {
  engine::Color c;
  EXPECT_TRUE(engine::Color::FromHex(text, c)) << text;
  return c;
}

// The game scene's craft window over the player's inventory, emptied for
// each test; the camp's workbench and a bonfire are reached through the
// player's sensor.
class CraftWindowTest : public testsupport::InventoryWorld {
 protected:
  void SetUp() override {
    craft = engine::FindFirst<CraftWindow>(true);
    inv = SceneInventory();
    sensor = CollisionHandler::Instance();
    ASSERT_TRUE(craft && inv && sensor);
    // The loop walks a copy of the item list, since DeleteItem may change the list itself during
    // the walk.
    for (const auto& slot : std::vector(inv->Items())) {
      if (!slot->IsEmpty()) inv->DeleteItem(slot.get(), slot->Quantity());
    }
    world.Run().StepSeconds(1.5, 0.1f);  // thoughts of the first second are dropped
    // Texts that begin with '+' or '-' are treated as item count notices, such as "+3 ...", and
    // left out. Everything else is kept in order, an empty text included, so tests can compare the
    // exact list of thoughts.
    MessagesUI::OnShowText.Listen(this, std::function<void(const std::string&)>([this](const std::string& t) {
                                    const bool count = !t.empty() && (t[0] == '+' || t[0] == '-');
                                    if (!count) thoughts.push_back(t);
                                  }));
    CraftWindow::OnCraftItem.Listen(this, std::function<void(Item*, int)>([this](Item* item, int n) {
                                      crafted.emplace_back(item, n);
                                    }));
  }
  // These events are static and outlive the fixture. Without the removal they would later call
  // lambdas whose captured this is gone. OnSave is included for the tests that subscribe to it
  // themselves.
  void TearDown() override {
    MessagesUI::OnShowText.RemoveAll(this);
    CraftWindow::OnCraftItem.RemoveAll(this);
    SaveSystem::OnSave.RemoveAll(this);
  }

  // Add returns how many units found room, so a backpack that is too full fails here and not later
  // in a puzzling count. The fatal check leaves Give alone; the test that called it runs on.
  void Give(const std::string& name, int n) { ASSERT_EQ(inv->Add(Find(name), n, 100), n) << name; }
  int Count(const std::string& name) { return inv->GetItemCount(Find(name)); }
  // Hands the bench's trigger straight to the sensor as if the player had stepped in or out, then
  // has the window check its conditions again so that the open rows show the change.
  void AtWorkbench(bool at) {
    Workbench* bench = engine::FindFirst<Workbench>();
    ASSERT_NE(bench, nullptr);
    auto* trigger = bench->GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    if (at) {
      sensor->OnTriggerEnter(*trigger);
    } else {
      sensor->OnTriggerExit(*trigger);
    }
    craft->UpdateConditions();
  }
  // Searches the rows of the open tab. A missing row is recorded as a failure and returned as
  // null, which callers must check before use.
  ReceiptPanel* Row(const std::string& receipt) {
    for (const auto& row : craft->ActivePanels()) {
      if (row && row->GetReceipt()->Name() == receipt) return row.Get();
    }
    ADD_FAILURE() << "no row " << receipt << " on tab " << craft->CurrentCategory();
    return nullptr;
  }
  // Switching the tab replaces the rows, so a row pointer from an earlier tab must not be used
  // after this call.
  ReceiptPanel* Open(ReceiptCategoryFilter tab, const std::string& receipt) {
    craft->CraftCategoryButton(static_cast<int>(tab));
    return Row(receipt);
  }
  // The skip bar's three seconds and a little more; the next thought may show.
  void FinishSkip() { world.Run().StepSeconds(5.0, 0.1f); }
  // Minutes since the start of day 0, so that differences stay right across midnight: day 1 at
  // 02:05 gives (24 + 2) * 60 + 5 = 1565.
  int ClockMinutes() const {
    const TimeSystem* c = TimeSystem::Instance();
    return (c->ActiveDay() * 24 + c->ActiveHour()) * 60 + c->ActiveMinute();
  }
  static std::string Text(LocalizationIDs id) { return Localize(id); }

  CraftWindow* craft = nullptr;
  InventoryManager* inv = nullptr;
  CollisionHandler* sensor = nullptr;
  std::vector<std::string> thoughts;
  std::vector<std::pair<Item*, int>> crafted;
};

TEST_F(CraftWindowTest, AtTheWorkbenchATorchIsMadeOverTheSkipAndItsResourcesGoOnlyAtTheEnd) {
  // The torch costs 5 branches and 1 wood. One spare of each shows that the exact cost is taken
  // and not the whole stack.
  Give("Branch", 6);
  Give("Wood", 2);
  AtWorkbench(true);
  ReceiptPanel* torch = Open(ReceiptCategoryFilter::Tools, "Torch Receipt");
  ASSERT_NE(torch, nullptr);
  ASSERT_TRUE(torch->ReadyToOpen());
  const int before = ClockMinutes();

  torch->CraftButtonClick();
  EXPECT_TRUE(craft->IsCraftProcessActive());
  EXPECT_EQ(craft->CraftingReceipt(), torch->GetReceipt());
  EXPECT_TRUE(TimeSkipUI::Instance()->IsActiveSkipping());
  world.Run().StepSeconds(1.0, 0.1f);
  EXPECT_EQ(Count("Branch"), 6) << "nothing is taken before the skip ends";
  EXPECT_EQ(Count("Torch"), 0);
  // The row is still stored while its craft runs, so it is the running craft that makes this call
  // refuse.
  EXPECT_FALSE(craft->TryCraftItem()) << "one craft at a time";

  FinishSkip();
  EXPECT_FALSE(craft->IsCraftProcessActive());
  EXPECT_EQ(craft->CraftingReceipt(), nullptr);
  EXPECT_EQ(Count("Branch"), 1);
  EXPECT_EQ(Count("Wood"), 1);
  ASSERT_EQ(Count("Torch"), 1);
  EXPECT_EQ(inv->TryToGetContainableItem(inv->Items(), Find("Torch"))->Condition(), 100);
  EXPECT_EQ(crafted, (std::vector<std::pair<Item*, int>>{{Find("Torch"), 1}}));
  // At least, not exactly: FinishSkip steps past the end of the skip, and the clock may move on in
  // that time.
  EXPECT_GE(ClockMinutes() - before, torch->GetReceipt()->CraftMinutes);
  // The streamed part is evaluated when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(thoughts.empty()) << thoughts.front();
}

TEST_F(CraftWindowTest, AReceiptOfSeveralUnitsAddsThemAllAtFullCondition) {
  Give("Wood", 1);
  // The row is opened before the bonfire is reported, so a row already on show has to take up the
  // news for the craft below to start.
  ReceiptPanel* water = Open(ReceiptCategoryFilter::Food, "Water4 Receipt");
  ASSERT_NE(water, nullptr);
  sensor->OnReviveBonfire.Invoke();  // the sensor's news of a burning fire near
  EXPECT_EQ(water->NameText()->GetText(), Localize(Find("Water")->LocalName) + " x4");
  water->CraftButtonClick();
  FinishSkip();
  EXPECT_EQ(Count("Wood"), 0);
  EXPECT_EQ(Count("Water"), 4);
  // One craft is announced once with its unit count, not four times with one unit.
  EXPECT_EQ(crafted, (std::vector<std::pair<Item*, int>>{{Find("Water"), 4}}));
}

// Losing focus or the pause cancels the craft: nothing taken or given, while
// the clock still skips.
TEST_F(CraftWindowTest, LosingFocusOrThePauseDuringTheSkipCancelsTheCraft) {
  // The flag of OnGameMinimized makes no difference to the craft: false cancels it here, true does
  // in the building test. Resuming right after the pause lets the clock go on, yet the craft must
  // not come back with it.
  const std::vector<std::pair<std::string, std::function<void()>>> cancels = {
      {"minimised", [] { GameController::OnGameMinimized.Invoke(false); }},
      {"paused", [] { GameController::Pause(); GameController::Resume(); }},
  };
  AtWorkbench(true);
  for (const auto& [name, cancel] : cancels) {
    Give("Branch", 5);
    Give("Wood", 1);
    ReceiptPanel* torch = Open(ReceiptCategoryFilter::Tools, "Torch Receipt");
    ASSERT_NE(torch, nullptr);
    const int before = ClockMinutes();
    torch->CraftButtonClick();
    ASSERT_TRUE(craft->IsCraftProcessActive()) << name;
    world.Run().StepSeconds(0.5, 0.1f);
    cancel();
    // The cancel takes effect within the call, before any further step.
    EXPECT_FALSE(craft->IsCraftProcessActive()) << name;
    FinishSkip();
    EXPECT_EQ(Count("Branch"), 5) << name;
    EXPECT_EQ(Count("Wood"), 1) << name;
    EXPECT_EQ(Count("Torch"), 0) << name;
    EXPECT_GE(ClockMinutes() - before, torch->GetReceipt()->CraftMinutes) << name << ": the skip ran on";
    // Nothing was used up, so the resources are cleared by hand. Otherwise the next round would
    // start with 5 + 5 branches and its counts would be wrong.
    inv->Remove(Find("Branch"), 5, false);
    inv->Remove(Find("Wood"), 1, false);
  }
  EXPECT_TRUE(crafted.empty());
}

// Resources that leave the backpack during the skip: the end's check finds
// them missing, takes nothing of the others and gives nothing.
TEST_F(CraftWindowTest, ResourcesGoneDuringTheSkipTakeNothingGiveNothingAndAreThought) {
  Give("Branch", 5);
  Give("Wood", 1);
  AtWorkbench(true);
  ReceiptPanel* torch = Open(ReceiptCategoryFilter::Tools, "Torch Receipt");
  ASSERT_NE(torch, nullptr);
  torch->CraftButtonClick();
  ASSERT_TRUE(craft->IsCraftProcessActive());
  // Leaves 3 of the 5 branches needed, while the wood alone would still suffice. The wood staying
  // at 1 shows that the whole cost is checked before any of it is taken.
  inv->Remove(Find("Branch"), 2, false);
  FinishSkip();
  EXPECT_EQ(Count("Branch"), 3);
  EXPECT_EQ(Count("Wood"), 1);
  EXPECT_EQ(Count("Torch"), 0);
  EXPECT_TRUE(crafted.empty());
  EXPECT_EQ(thoughts, std::vector<std::string>{Text(LocalizationIDs::Thought_NotEnoughResourcesToCraft)});
  EXPECT_FALSE(craft->IsCraftProcessActive());
}

// The product needs its place: with every position filled and no resource
// stack emptied by the craft, nothing starts; a craft that empties a stack
// frees the position it needs.
TEST_F(CraftWindowTest, AProductWithoutRoomInTheBackpackIsNotCrafted) {
  AtWorkbench(true);
  Give("Branch", 6);
  Give("Wood", 2);
  // The branches and the wood take one position each, and a hat fills each of the others.
  const int free = inv->BackpackSize() - 2;
  Give("Hat1", free);
  ReceiptPanel* torch = Open(ReceiptCategoryFilter::Tools, "Torch Receipt");
  ASSERT_NE(torch, nullptr);
  // Taking the cost would leave 6 - 5 = 1 branch and 2 - 1 = 1 wood. Both stacks remain, so no
  // position comes free for the torch.
  EXPECT_FALSE(inv->FitsAfterTaking({{Find("Branch"), 5}, {Find("Wood"), 1}}, Find("Torch"), 1));
  torch->CraftButtonClick();
  EXPECT_FALSE(craft->IsCraftProcessActive());
  EXPECT_EQ(Count("Branch"), 6);
  EXPECT_EQ(thoughts, std::vector<std::string>{Text(LocalizationIDs::Thought_NotEnoughSpaceInInventory)});

  // With a single wood left the cost brings that stack to 0, and the torch can take its position.
  // The same row is clicked again, so the refusal must not have left anything blocked.
  inv->Remove(Find("Wood"), 1, false);  // the craft now empties the wood's position
  EXPECT_TRUE(inv->FitsAfterTaking({{Find("Branch"), 5}, {Find("Wood"), 1}}, Find("Torch"), 1));
  torch->CraftButtonClick();
  ASSERT_TRUE(craft->IsCraftProcessActive());
  FinishSkip();
  EXPECT_EQ(Count("Torch"), 1);
  EXPECT_EQ(Count("Wood"), 0);
}

// Each case has its resources complete and lacks one condition. The click must first be refused
// with the matching thought, then succeed once the condition is provided.
TEST_F(CraftWindowTest, TheWorkbenchBonfireAndKnifeAreNeededAndEachMissingOneIsThought) {
  struct Case {
    const char* name;
    ReceiptCategoryFilter tab;
    const char* receipt;
    std::vector<std::pair<const char*, int>> resources;
    LocalizationIDs thought;
    std::function<void()> provide;
  };
  const std::vector<Case> cases = {
      {"workbench", ReceiptCategoryFilter::Tools, "Torch Receipt", {{"Branch", 5}, {"Wood", 1}},
       LocalizationIDs::Thought_NeedWorkbenchToCraftItem, [&] { AtWorkbench(true); }},
      {"bonfire", ReceiptCategoryFilter::Food, "Meat Receipt", {{"RawMeat", 1}},
       LocalizationIDs::Thought_NeedBonfireToCraftItem, [&] { sensor->OnReviveBonfire.Invoke(); }},
      {"knife", ReceiptCategoryFilter::Cloth, "Hat1 Receipt", {{"Skin", 2}},
       LocalizationIDs::Thought_NeedKnifeToCraftItem, [&] { Give("Knife", 1); }},
  };
  for (const Case& c : cases) {
    // The bench is withheld in its own case and granted in the others, so that its absence cannot
    // cause their refusal.
    AtWorkbench(c.thought != LocalizationIDs::Thought_NeedWorkbenchToCraftItem);
    for (const auto& [item, n] : c.resources) Give(item, n);
    ReceiptPanel* row = Open(c.tab, c.receipt);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->ReadyToOpen()) << c.name;
    EXPECT_FALSE(row->InstrumentsReady()) << c.name;
    // Thoughts from earlier rounds are dropped so that the comparison below sees those of this
    // click alone.
    thoughts.clear();
    row->CraftButtonClick();
    EXPECT_FALSE(craft->IsCraftProcessActive()) << c.name;
    EXPECT_EQ(thoughts, std::vector<std::string>{Text(c.thought)}) << c.name;
    world.Run().StepSeconds(5.0, 0.1f);  // the bubble is free again

    c.provide();
    // Knife and bonfire arrive without the refresh that AtWorkbench does, so the rows are updated
    // here before their readiness is read.
    craft->UpdateReceipts();
    EXPECT_TRUE(row->ReadyToOpen()) << c.name;
    row->CraftButtonClick();
    EXPECT_TRUE(craft->IsCraftProcessActive()) << c.name;
    FinishSkip();
    ASSERT_EQ(crafted.size(), 1u) << c.name;
    // Emptied so that the size check of the next round counts one craft again.
    crafted.clear();
    // Takes the fire away, so that the next case does not start with a bonfire still near.
    sensor->OnLosingBonfire.Invoke();
  }
  // The craft wore the knife by the receipt's loss.
  const Slot* knife = inv->TryToGetContainableItem(inv->Items(), Find("Knife"));
  ASSERT_NE(knife, nullptr);
  // The knife was given at condition 100. The loss is read from the receipt itself, so the test
  // holds when that value is tuned.
  EXPECT_EQ(knife->Condition(), 100 - engine::DataLibrary::Current().FindAsset<Receipt>("Hat1 Receipt")->KnifeConditionLoss);
}

// The hat also needs a knife, which is missing too. With both lacking, the resources are the first
// thing thought.
TEST_F(CraftWindowTest, MissingResourcesAreThoughtFirst) {
  AtWorkbench(true);
  ReceiptPanel* hat = Open(ReceiptCategoryFilter::Cloth, "Hat1 Receipt");
  ASSERT_NE(hat, nullptr);
  hat->CraftButtonClick();
  ASSERT_FALSE(thoughts.empty());
  EXPECT_EQ(thoughts.front(), Text(LocalizationIDs::Thought_NotEnoughResourcesToCraft));
}

// Feathers are not in the tally; the row counts them by the item, so their
// receipts can be made.
TEST_F(CraftWindowTest, FeathersAreNotTalliedYetTheirReceiptsCountAndCraftThem) {
  Give("Feather", 2);
  Give("Branch", 2);
  Give("Stone", 1);
  Give("Knife", 1);
  // An empty optional means that the tally does not follow the item at all, which is different
  // from a count of 0. A caller has to fall back on the inventory's own count.
  EXPECT_EQ(inv->ResourceCounter()->CountFor(*Find("Feather")), std::nullopt);
  ReceiptPanel* arrows = Open(ReceiptCategoryFilter::Weapons, "Arrow Receipt");
  ASSERT_NE(arrows, nullptr);
  std::vector<std::string> counters;
  for (const auto& counter : arrows->ResourceItems()) {
    counters.push_back(counter->ResourceItem()->Name() + " " + std::to_string(counter->CurrentCount()) + "/" +
                       std::to_string(counter->TotalCount()));
  }
  // The order matters as well: the counters follow the order in which the row lists its resources.
  EXPECT_EQ(counters, (std::vector<std::string>{"Branch 2/2", "Feather 2/2", "Stone 1/1"}));
  ASSERT_TRUE(arrows->ReadyToOpen());
  arrows->CraftButtonClick();
  FinishSkip();
  EXPECT_EQ(Count("Arrow"), 5);
  EXPECT_EQ(Count("Feather"), 0);
}

TEST_F(CraftWindowTest, TryCraftItemWithoutAStoredRowRefusesAndInitTwiceSubscribesOnce) {
  EXPECT_FALSE(craft->TryCraftItem());
  // The window of the scene has already subscribed, so these counts are the baseline. If Init
  // added its listeners anew, two more calls would raise them and a single click would be handled
  // several times.
  const int info = ReceiptPanel::OnInfoClicked.ListenerCount();
  const int need = ReceiptPanel::OnNeedInfoClicked.ListenerCount();
  const int revive = sensor->OnReviveBonfire.ListenerCount();
  craft->Init(inv);
  craft->Init(inv);
  EXPECT_EQ(ReceiptPanel::OnInfoClicked.ListenerCount(), info);
  EXPECT_EQ(ReceiptPanel::OnNeedInfoClicked.ListenerCount(), need);
  EXPECT_EQ(sensor->OnReviveBonfire.ListenerCount(), revive);
  // Init also puts the window back on the build tab.
  EXPECT_EQ(craft->CurrentCategory(), static_cast<int>(ReceiptCategoryFilter::Build));
  // A row that went with its tab is no longer there to craft.
  Give("Branch", 5);
  Give("Wood", 1);
  AtWorkbench(true);
  // The stored row belongs to the tools tab. After the switch and one step it is gone, and the
  // refusal shows that the window notices this, although resources and workbench are in place.
  craft->SetCraftedReceipt(Open(ReceiptCategoryFilter::Tools, "Torch Receipt"));
  craft->CraftCategoryButton(static_cast<int>(ReceiptCategoryFilter::Food));
  world.Run().Step(0.02f);
  EXPECT_FALSE(craft->TryCraftItem());
}

// A bonfire: placement starts at the craft button, the craft runs when the
// spot is confirmed, and at the end the structure stands before the save.
TEST_F(CraftWindowTest, ABonfireIsPlacedAfterTheSkipAndTheGameSavedAfterIt) {
  PlayerManager* hub = PlayerManager::Instance();
  BuildingHandler* building = hub->GetBuildingHandler();
  ASSERT_NE(building, nullptr);
  Give("Wood", 3);
  Give("Branch", 2);
  Give("Stone", 3);
  ReceiptPanel* bonfire = Open(ReceiptCategoryFilter::Build, "Bonfire Receipt");
  ASSERT_NE(bonfire, nullptr);
  EXPECT_FALSE(bonfire->InstrumentsPanel()->ActiveSelf()) << "it needs no instrument";
  std::vector<bool> placingAtSave;
  // Each save notes whether placement was still going on. The expected list {false} therefore
  // proves two things: there was exactly one save, and it came after placement had ended.
  SaveSystem::OnSave.Listen(this, [&] { placingAtSave.push_back(building->IsBuildingModeActive()); });

  bonfire->CraftButtonClick();
  EXPECT_TRUE(building->IsBuildingModeActive());
  EXPECT_EQ(building->CurrentBuildingType(), BuildingTypes::Bonfire);
  EXPECT_FALSE(craft->IsCraftProcessActive()) << "not before the spot is confirmed";
  ASSERT_NE(building->CurrentDummy(), nullptr);
  // Read before the approval, because the preview may no longer exist once the structure is built.
  const engine::Vec3 spot = building->CurrentDummy()->transform().Position();
  // Approval is what starts the craft of a structure. The resources are still untouched after it,
  // as with any other craft before its skip ends.
  ASSERT_TRUE(hub->OnApproveBuilding());
  EXPECT_TRUE(craft->IsCraftProcessActive());
  EXPECT_EQ(Count("Wood"), 3);
  FinishSkip();
  EXPECT_EQ(Count("Wood"), 0);
  EXPECT_EQ(Count("Stone"), 0);
  EXPECT_EQ(Count("BonfireItem"), 0) << "a structure is not carried";
  EXPECT_FALSE(building->IsBuildingModeActive());
  EXPECT_EQ(crafted, (std::vector<std::pair<Item*, int>>{{Find("BonfireItem"), 1}}));
  EXPECT_EQ(placingAtSave, std::vector<bool>{false});
  // It stands, burning, where its preview stood, and is in the scene's records.
  engine::SceneObject* built = building->LastBuilt();
  ASSERT_NE(built, nullptr);
  Bonfire* fire = built->GetComponent<Bonfire>();
  ASSERT_NE(fire, nullptr);
  EXPECT_TRUE(fire->IsAlive());
  EXPECT_NEAR(glm::distance(fire->transform().Position(), spot), 0.0f, 1e-4f);
  const BonfireSaveSystem* records = BonfireSaveSystem::Instance();
  ASSERT_NE(records, nullptr);
  // Exactly one entry, and the same object as the one built, so the fire is neither missing from
  // the records nor entered twice.
  ASSERT_EQ(records->Manager()->Bonfires().size(), 1u);
  EXPECT_EQ(records->Manager()->Bonfires()[0].Get(), fire);
}

// Both spoilers act after the approval, when the craft is already running. The placement must end
// all the same, with nothing built, taken or saved.
TEST_F(CraftWindowTest, ABuildingWhoseResourcesWentOrWhoseCraftWasCancelledIsNotBuilt) {
  PlayerManager* hub = PlayerManager::Instance();
  BuildingHandler* building = hub->GetBuildingHandler();
  int saves = 0;
  SaveSystem::OnSave.Listen(this, [&] { ++saves; });
  const std::vector<std::pair<std::string, std::function<void()>>> spoilers = {
      {"resources gone", [&] { inv->Remove(Find("Stone"), 1, false); }},
      {"minimised", [] { GameController::OnGameMinimized.Invoke(true); }},
  };
  for (const auto& [name, spoil] : spoilers) {
    Give("Wood", 3);
    Give("Branch", 2);
    Give("Stone", 3);
    ReceiptPanel* bonfire = Open(ReceiptCategoryFilter::Build, "Bonfire Receipt");
    ASSERT_NE(bonfire, nullptr);
    bonfire->CraftButtonClick();
    ASSERT_TRUE(hub->OnApproveBuilding()) << name;
    spoil();
    FinishSkip();
    EXPECT_FALSE(building->IsBuildingModeActive()) << name;
    EXPECT_EQ(Count("Wood"), 3) << name;
    EXPECT_TRUE(crafted.empty()) << name;
    // Clears whatever is left by its actual count, since the rounds differ: the first ends with 2
    // stones, the second with 3. The guard skips items that are already gone.
    for (const char* item : {"Wood", "Branch", "Stone"}) {
      if (Count(item) > 0) inv->Remove(Find(item), Count(item), false);
    }
  }
  EXPECT_EQ(saves, 0);
}

TEST_F(CraftWindowTest, TheInfoPanelsShowOneAtATimeWithTheirTexts) {
  Give("RawMeat", 1);
  ReceiptPanel* meat = Open(ReceiptCategoryFilter::Food, "Meat Receipt");
  ASSERT_NE(meat, nullptr);
  engine::SceneObject* panel = craft->InfoPanel();
  ASSERT_NE(panel, nullptr);
  // Looks up a child by its path under the panel. The result is used unchecked, so the path must
  // exist and carry a Text.
  const auto text = [&](const char* path) {
    return panel->transform().Find(path)->sceneObject().GetComponent<engine::Text>()->GetText();
  };
  meat->OnInfoCraftButtonClick();
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(text("Header"), Localize(Find("Meat")->LocalName));
  EXPECT_EQ(text("Description"), Text(LocalizationIDs::Receipt_Meat_Desc));
  const auto* food = Find<Food>("Meat");
  // The asset holds fractions and the panel shows whole percent: 0.25 becomes "25%". The cast cuts
  // off decimals instead of rounding, so the expected text is built the same way.
  EXPECT_EQ(text("Food/Hunger"), std::to_string(static_cast<int>(food->Hunger * 100.0f)) + "%");
  EXPECT_EQ(text("Food/Thirst"), std::to_string(static_cast<int>(food->Thirst * 100.0f)) + "%");
  meat->OnReceiptNeedInfoClick("Bonfire");  // ignored while the first shows
  EXPECT_EQ(text("Header"), Localize(Find("Meat")->LocalName));
  // Long enough for the panel to hide by itself. The request that was ignored above is then
  // accepted.
  world.Run().StepSeconds(2.7, 0.1f);
  EXPECT_FALSE(panel->ActiveSelf());

  meat->OnReceiptNeedInfoClick("Bonfire");
  EXPECT_TRUE(panel->ActiveSelf());
  const engine::Localization& table = engine::Localization::Shared();
  // The header and description keys are formed around the name passed in, here "Bonfire".
  EXPECT_EQ(text("Header"), table.Get("Receipt_Need_Bonfire_Header"));
  EXPECT_NE(text("Header"), "Receipt_Need_Bonfire_Header") << "the key is in the table";
  EXPECT_EQ(text("Description"), table.Get("Receipt_Need_Bonfire_Desc"));
  // The food block was filled for the meat and must be hidden again for a panel that describes no
  // food.
  EXPECT_FALSE(panel->transform().Find("Food")->sceneObject().ActiveSelf());
}

// The backpack holds what both the bow and the knife need, so any refusal comes from the quest and
// not from missing resources.
TEST_F(CraftWindowTest, AQuestLockShowsTheFirstTabAndLetsOnlyItsItemBeCrafted) {
  Give("Stone", 2);
  Give("Branch", 4);
  Give("Iron", 1);
  Give("Skin", 1);
  Give("Knife", 1);
  AtWorkbench(true);
  // The quest lives on the test's stack and is handed out by address. It is completed further down
  // while it still exists, which also lifts the lock.
  Quest quest;
  quest.IsCraftExcactItem = true;
  quest.ItemToCraft = Find("Knife");
  QuestSystem::OnNewQuest.Invoke(&quest);
  // Asks for another tab on purpose: under the lock the window stays on tab 0, where the rows
  // below are looked up.
  craft->CraftCategoryButton(static_cast<int>(ReceiptCategoryFilter::Tools));
  EXPECT_EQ(craft->CurrentCategory(), 0);
  EXPECT_TRUE(engine::Engine::Current().FindObject("UI/Inventory Window/Window/Craft/Finger")->ActiveSelf());
  ReceiptPanel* bow = Row("Bow Receipt");
  ASSERT_NE(bow, nullptr);
  EXPECT_TRUE(bow->ResourcesReady());
  EXPECT_FALSE(bow->ReadyToOpen());
  bow->CraftButtonClick();
  EXPECT_EQ(thoughts, std::vector<std::string>{Text(LocalizationIDs::Thought_NeedToCraftQuestItem)});
  EXPECT_TRUE(Row("Knife Receipt")->ReadyToOpen());

  QuestSystem::OnCompleteQuest.Invoke(&quest);
  EXPECT_FALSE(craft->QuestBlocked());
  // Rows are looked up again after completion, without a tab change, so the open tab itself must
  // have been refreshed.
  EXPECT_TRUE(Row("Bow Receipt")->ReadyToOpen());
}

// The rows' texts and colours: names with their unit counts, the craft time,
// the counters, the instrument markers and the craft button.
TEST_F(CraftWindowTest, ARowShowsItsCountersMarkersTimeAndReadiness) {
  // Hours and minutes are padded to two digits: 125 minutes are 2 hours and 5 minutes, so "02:05".
  for (const auto& [minutes, text] : std::vector<std::pair<int, std::string>>{
           {0, "00:00"}, {30, "00:30"}, {90, "01:30"}, {125, "02:05"}}) {
    EXPECT_EQ(ReceiptPanel::CraftTimeText(minutes), text);
  }
  Give("Branch", 3);
  Give("Wood", 1);
  ReceiptPanel* torch = Open(ReceiptCategoryFilter::Tools, "Torch Receipt");
  ASSERT_NE(torch, nullptr);
  EXPECT_EQ(torch->NameText()->GetText(), Localize(Find("Torch")->LocalName));
  EXPECT_EQ(torch->TimeText()->GetText(), "00:30");
  // The index follows the receipt's order of resources, for the torch 0 is the branches and 1 the
  // wood.
  const auto counter = [&](size_t i) {
    return torch->ResourceItems()[i]->sceneObject().transform().Find("Count")->sceneObject().GetComponent<engine::Text>();
  };
  const engine::Color red = Hex("#F07A6A");
  const engine::Color green = Hex("#8FD98F");
  // Three of five branches is short, so red. One of one wood is enough, so the comparison behind
  // the colour must accept equal numbers.
  EXPECT_EQ(counter(0)->GetText(), "3/5");
  EXPECT_EQ(counter(0)->GetColor(), red);
  EXPECT_EQ(counter(1)->GetText(), "1/1");
  EXPECT_EQ(counter(1)->GetColor(), green) << "exactly enough";
  EXPECT_EQ(torch->CraftButtonImage()->GetColor(), Hex("#E0604F"));
  engine::SceneObject* markers = torch->InstrumentsPanel();
  EXPECT_TRUE(markers->ActiveSelf());
  // The panel shows markers for the instruments the receipt asks for. The torch needs the
  // workbench alone, so knife and bonfire stay hidden.
  EXPECT_FALSE(markers->transform().Find("Knife")->sceneObject().ActiveSelf());
  EXPECT_FALSE(markers->transform().Find("Bonfire")->sceneObject().ActiveSelf());
  engine::SceneObject* bench = &markers->transform().Find("Workbench")->sceneObject();
  EXPECT_TRUE(bench->ActiveSelf());
  EXPECT_EQ(bench->GetComponent<engine::Image>()->GetColor(), Hex("#E0604F"));

  // Brings the branches to 3 + 2 = 5, and the bench is now near. The row and marker pointers from
  // above are used again, so the row has to update in place.
  Give("Branch", 2);
  AtWorkbench(true);
  EXPECT_EQ(counter(0)->GetText(), "5/5");
  EXPECT_EQ(counter(0)->GetColor(), green);
  EXPECT_EQ(bench->GetComponent<engine::Image>()->GetColor(), Hex("#6FCF73"));
  EXPECT_EQ(torch->CraftButtonImage()->GetColor(), Hex("#6FCF73"));
}

}  // namespace
