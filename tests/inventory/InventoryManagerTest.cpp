/*
 * Drives an InventoryManager through its public calls and checks the backpack, hotbar, hands, worn
 * clothes, trash and carried weight afterwards. Backpack slots hold the items; the hotbar, clothes
 * and active slots are mirrors that point at a backpack slot through LinkedSlot, and much of the
 * testing is about keeping the two in step. Tests use the scene's own inventory or a small one
 * from MakeInventory, whose first arguments are the backpack size, hotbar size, capacity and hard
 * cap. A random run looks for lost or doubled units, and the last part covers saving and loading.
 */
#include "inventory/InventoryManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/SaveSystem.h"
#include "core/ui/MessagesUI.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/ItemsList.h"
#include "inventory/containers/ContainerItemsManager.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/items/Cloth.h"
#include "inventory/items/Consumable.h"
#include "inventory/items/Food.h"
#include "inventory/items/StartInventoryItemsSettings.h"
#include "inventory/items/Tool.h"
#include "inventory/items/Weapon.h"
#include "inventory/save/Container.h"
#include "inventory/ui/InventorySliderView.h"
#include "inventory/usage/InventoryTrashHolder.h"
#include "inventory/weight/AdditionalWeightBonus.h"
#include "inventory/weight/WeightHandler.h"
#include "tests/inventory/InventoryWorld.h"

namespace {

using engine::LogLevel;

// Counts the inventory's announcements while it lives.
struct Announcements {
  // Listens with `this` as the key under which the destructor takes the listeners off again. Apart
  // from OnChangeCounters the events are static, so they count whichever inventory raises them,
  // and a listener left behind would write to counters that no longer exist.
  explicit Announcements(InventoryManager& inventory) : inventory_(inventory) {
    InventoryManager::OnChangeWeight.Listen(this, [this](float load) {
      ++weight;
      lastLoad = load;
    });
    inventory.OnChangeCounters.Listen(this, [this](const InventoryManager::SlotList&) { ++counters; });
    InventoryManager::OnGettingTool.Listen(this, [this](Tool::ToolTypes type) {
      ++tools;
      lastTool = type;
    });
    InventoryManager::OnGettingWeapon.Listen(this, [this](Weapon*) { ++weapons; });
    InventoryManager::OnClearActiveSlot.Listen(this, [this] { ++clears; });
    InventoryManager::OnAddToTrash.Listen(this, [this] { ++trash; });
    InventoryManager::OnWearCloth.Listen(this, [this] { ++wears; });
  }
  // The inventory must still be alive here, because OnChangeCounters is reached through it.
  ~Announcements() {
    InventoryManager::OnChangeWeight.RemoveAll(this);
    inventory_.OnChangeCounters.RemoveAll(this);
    InventoryManager::OnGettingTool.RemoveAll(this);
    InventoryManager::OnGettingWeapon.RemoveAll(this);
    InventoryManager::OnClearActiveSlot.RemoveAll(this);
    InventoryManager::OnAddToTrash.RemoveAll(this);
    InventoryManager::OnWearCloth.RemoveAll(this);
  }
  // Zero means that none of the seven counted events was raised since construction.
  int Total() const { return weight + counters + tools + weapons + clears + trash + wears; }

  InventoryManager& inventory_;
  int weight = 0, counters = 0, tools = 0, weapons = 0, clears = 0, trash = 0, wears = 0;
  // Starting values only: lastLoad and lastTool mean something once their counter is above zero.
  float lastLoad = -1.0f;
  Tool::ToolTypes lastTool = Tool::ToolTypes::Torch;
};

// (item, quantity, condition) of one position; the item by name, so that
// contents compare across a relaunch (which loads the items anew).
struct Entry {
  // A null item is stored as "empty", so a cleared slot compares equal to kEmpty.
  Entry(const Item* i, int q, int c) : item(i ? i->DebugName() : "empty"), quantity(q), condition(c) {}
  std::string item;
  int quantity;
  int condition;
  bool operator==(const Entry&) const = default;
};
// Lets gtest print an entry readably when a comparison fails, for example a stack of five as {name
// x5 @100}.
std::ostream& operator<<(std::ostream& out, const Entry& e) {
  return out << "{" << e.item << " x" << e.quantity << " @" << e.condition << "}";
}
// A template because the backpack and the hotbar hold pointers to different slot types; both end
// up as comparable entries.
template <class List>
std::vector<Entry> Contents(const List& slots) {
  std::vector<Entry> out;
  for (const auto& s : slots) out.push_back({s->GetItem(), s->Quantity(), s->Condition()});
  return out;
}
// An empty slot reads as quantity 0 with condition 100, not condition 0.
const Entry kEmpty{nullptr, 0, 100};

class InventoryManagerTest : public testsupport::InventoryWorld {
 protected:
  // Looked up when the fixture is built. The pointers belong to the loaded items, so a test that
  // relaunches the game has to look them up again.
  Item* wood = Find("Wood");
  Item* branch = Find("Branch");
  Item* water = Find("Water");
  Item* axe = Find("Axe");
  Item* pickaxe = Find("Pickaxe");
  Item* torch = Find("Torch");
  Item* knife = Find("Knife");
  Item* hat = Find("Hat1");
  Item* shirt = Find("Shirt1");
  Item* coat = Find("Shirt2");
};

// ---------------------------------------------------------------------------
// Start

TEST_F(InventoryManagerTest, ANewGameBeforeTheTutorialStartsWithTheTutorialPreset) {
  InventoryManager* inv = SceneInventory();
  const StartInventoryItemsSettings* preset = inv->PresetForTutorial();
  ASSERT_NE(preset, nullptr);
  ASSERT_FALSE(SaveSystem::Instance()->Tutorial().IsBaseTutorialPassed);
  for (const Slot& entry : preset->AddedItems) {
    // At least, not exactly: if a preset listed one item twice, say 2 and 3 units, the total of 5
    // would exceed both entries.
    EXPECT_GE(inv->GetItemCount(entry.GetItem()), entry.Quantity()) << entry.GetItem()->DebugName();
  }
  float weight = 0.0f;
  for (const auto& slot : inv->Items()) weight += slot->Weight();
  // The sum is taken from the slots themselves, so the weight handler's figure is checked against
  // what is really carried.
  EXPECT_FLOAT_EQ(inv->Weight()->CurrentWeight(), weight);
  EXPECT_GT(weight, 0.0f);
}

TEST_F(InventoryManagerTest, ANewGameAfterTheTutorialStartsWithTheOtherPresetAndItsHotbar) {
  // Has to be set before the scene is loaded, since the new inventory picks its preset by this
  // flag.
  SaveSystem::Instance()->Tutorial().IsBaseTutorialPassed = true;
  world.Saves().Delete("PlayerLocaltionData");  // no saved game: a new one
  world.LoadScene("SCENE_05");
  world.Run().Step(0.5f);
  world.Run().Step(1.0f / 60.0f);
  InventoryManager* inv = SceneInventory();
  const StartInventoryItemsSettings* preset = inv->PresetSkipTutorial();
  ASSERT_NE(preset, nullptr);
  // With one preset for both cases, the checks below could not tell which of them was used.
  ASSERT_NE(preset, inv->PresetForTutorial());
  // Entry k at position k (one position per unit of a non-stackable entry).
  size_t position = 0;
  for (const Slot& entry : preset->AddedItems) {
    // A stackable entry fills one position whatever its quantity, while a non-stackable entry of
    // quantity 3 fills three. `position` therefore runs ahead of the entry's index.
    const int pieces = entry.GetItem()->IsStackable ? 1 : entry.Quantity();
    for (int p = 0; p < pieces; ++p, ++position) {
      ASSERT_LT(position, inv->Items().size());
      EXPECT_EQ(inv->Items()[position]->GetItem(), entry.GetItem()) << position;
    }
  }
  // The preset's tools start on the hotbar, each a mirror of its own slot,
  // and nothing is in the hands.
  ASSERT_FALSE(preset->HotbarEntries.empty());
  for (size_t n = 0; n < preset->HotbarEntries.size(); ++n) {
    // HotbarEntries holds indexes into AddedItems; its element n says which entry belongs at
    // hotbar position n.
    const Slot& entry = preset->AddedItems[static_cast<size_t>(preset->HotbarEntries[n])];
    const HotbarSlot& shown = *inv->HotbarItems()[n];
    EXPECT_EQ(shown.GetItem(), entry.GetItem()) << n;
    ASSERT_NE(shown.LinkedSlot(), nullptr) << n;
    EXPECT_EQ(shown.LinkedSlot()->GetItem(), entry.GetItem()) << n;
  }
  EXPECT_TRUE(inv->ActiveSlot()->IsEmpty());
}

TEST_F(InventoryManagerTest, TheFullBackpackAndAWornToolAreThought) {
  std::vector<std::string> thoughts;
  // Every text the message canvas shows, but the item pop-ups' counts.
  MessagesUI::OnShowText.Listen(this, std::function<void(const std::string&)>([&](const std::string& t) {
                                  const bool count = !t.empty() && (t[0] == '+' || t[0] == '-');
                                  if (!count) thoughts.push_back(t);
                                }));
  world.Run().StepSeconds(1.0, 0.1f);  // thoughts of the first second are dropped
  InventoryManager* inv = SceneInventory();
  const auto wait = [&] { world.Run().StepSeconds(5.0, 0.1f); };  // the bubble is free again

  // A thousand axes go past the weight limit, and the refusal itself raises the first thought.
  EXPECT_FALSE(inv->HasFreeWeightToAdd(axe, 1000));
  wait();
  // The axe starts at 16 so that a wear of 1 brings it to 15 and raises the "soon break" thought.
  // The following -20 uses up the rest and raises the "break" one.
  inv->Add(axe, 1, 16);
  inv->TakeActiveItem(inv->TryToGetContainableItem(inv->Items(), axe));
  inv->TryToChangeActiveSlotCondition(-1);
  wait();
  inv->TryToChangeActiveSlotCondition(-20);
  wait();
  const std::string axeName = Localize(axe->LocalName);
  // The whole list is compared, so the order counts and an extra thought would fail the test as
  // well.
  EXPECT_EQ(thoughts, (std::vector<std::string>{
                          Localize(LocalizationIDs::Thought_NotEnoughSpaceInInventory),
                          Localize(LocalizationIDs::Thought_Tool) + " " + axeName + " " +
                              Localize(LocalizationIDs::Thought_ToolSoonBreak),
                          Localize(LocalizationIDs::Thought_Tool) + " " + axeName + " " +
                              Localize(LocalizationIDs::Thought_ToolBreak)}));
  // The listener refers to the local `thoughts`, so it must be off before the test returns.
  MessagesUI::OnShowText.RemoveAll(this);
}

TEST_F(InventoryManagerTest, APresetPutsEntryKAtPositionKAndIsCutAtTheBackpack) {
  engine::LogCapture log;
  // Three backpack positions; the check on AddedItems below makes sure that the preset is longer,
  // so that there is something to cut.
  InventoryManager* inv = MakeInventory(3, 3, 40.0f, 50.0f, true,
                                        R"("_presetForTutorial": "StartInventory")");
  const StartInventoryItemsSettings* preset = inv->PresetForTutorial();
  ASSERT_GT(preset->AddedItems.size(), 3u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "it is cut at entry 3"));
  for (int k = 0; k < 3; ++k) {
    const Slot& entry = preset->AddedItems[static_cast<size_t>(k)];
    EXPECT_EQ(inv->Items()[static_cast<size_t>(k)]->GetItem(), entry.GetItem()) << k;
    EXPECT_EQ(inv->Items()[static_cast<size_t>(k)]->Quantity(), entry.Quantity()) << k;
  }
}

// ---------------------------------------------------------------------------
// Adding

TEST_F(InventoryManagerTest, AStackableItemJoinsItsFirstStackEvenAfterAnEarlierGap) {
  InventoryManager* inv = MakeInventory(4, 3);
  inv->Add(axe, 1, 100);
  inv->Add(wood, 3, 100);
  ASSERT_TRUE(inv->Remove(axe, 1, false));  // leaves a gap at 0
  EXPECT_EQ(inv->Add(wood, 2, 100), 2);
  // The 2 new units join the 3 at position 1 and make 5, instead of opening a second stack in the
  // free position 0.
  EXPECT_EQ(Contents(inv->Items()), (std::vector<Entry>{kEmpty, {wood, 5, 100}, kEmpty, kEmpty}));
  EXPECT_EQ(inv->GetItemCount(wood), 5);
}

TEST_F(InventoryManagerTest, ANonStackableItemTakesOnePositionPerUnit) {
  InventoryManager* inv = MakeInventory(4, 3);
  // A quantity of 3 becomes three slots of quantity 1, each starting at the given condition of 80.
  EXPECT_EQ(inv->Add(knife, 3, 80), 3);
  EXPECT_EQ(Contents(inv->Items()),
            (std::vector<Entry>{{knife, 1, 80}, {knife, 1, 80}, {knife, 1, 80}, kEmpty}));
  // Units keep their own condition.
  inv->Items()[1]->ChangeCondition(-30);
  EXPECT_EQ(inv->Items()[0]->Condition(), 80);
}

TEST_F(InventoryManagerTest, AddReportsHowManyUnitsItStored) {
  InventoryManager* inv = MakeInventory(3, 3);
  inv->Add(wood, 1, 100);
  engine::LogCapture log;
  // Wood holds one of the three positions, so 2 of the 5 axes fit. The other 3 are neither stored
  // nor weighed.
  EXPECT_EQ(inv->Add(axe, 5, 100), 2);  // two positions were free
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No free backpack position"));
  EXPECT_EQ(inv->GetItemCount(axe), 2);
  EXPECT_FLOAT_EQ(inv->Weight()->CurrentWeight(), wood->Weight + 2 * axe->Weight);
}

TEST_F(InventoryManagerTest, WhenNothingCanBeStoredNothingIsAnnouncedOrChanged) {
  InventoryManager* inv = MakeInventory(2, 3);
  // Two axes fill both positions. Water can stack, but there is no stack of it to join, so it is
  // refused like the knife.
  inv->Add(axe, 2, 100);
  const std::vector<Entry> before = Contents(inv->Items());
  const float weight = inv->Weight()->CurrentWeight();
  // Built after the setup, so that the setup's own announcements are not counted.
  Announcements seen(*inv);
  EXPECT_EQ(inv->Add(knife, 1, 100), 0);
  EXPECT_EQ(inv->Add(water, 4, 100), 0);
  EXPECT_EQ(seen.Total(), 0);
  EXPECT_EQ(Contents(inv->Items()), before);
  EXPECT_FLOAT_EQ(inv->Weight()->CurrentWeight(), weight);
}

TEST_F(InventoryManagerTest, AddAnnouncesTheLoadAndTheBackpack) {
  InventoryManager* inv = MakeInventory(4, 3, 10.0f, 12.0f);
  Announcements seen(*inv);
  inv->Add(wood, 4, 100);
  EXPECT_GE(seen.weight, 1);
  // The event carries the load as a fraction of the capacity of 10, not of the hard cap of 12.
  // Four units of 1 kg give 0.4.
  EXPECT_FLOAT_EQ(seen.lastLoad, 4 * wood->Weight / 10.0f);
  // The load may be announced more than once for one Add, the backpack exactly once.
  EXPECT_EQ(seen.counters, 1);
}

TEST_F(InventoryManagerTest, TwoDefinitionsWithEqualFieldsAreDifferentItems) {
  InventoryManager* inv = MakeInventory(4, 3);
  // Items are told apart by address: these two get the same values below and still must not share
  // a stack.
  Consumable a, b;
  for (Consumable* c : {&a, &b}) {
    c->IsStackable = true;
    c->Weight = 1.0f;
    c->Icon = std::make_shared<engine::Sprite>();
  }
  inv->Add(&a, 2, 100);
  inv->Add(&b, 3, 100);
  EXPECT_EQ(inv->Items()[0]->GetItem(), &a);
  EXPECT_EQ(inv->Items()[1]->GetItem(), &b);
  EXPECT_EQ(inv->GetItemCount(&a), 2);
  EXPECT_EQ(inv->GetItemCount(&b), 3);
}

TEST_F(InventoryManagerTest, CountsOfZeroOrLessAreRefusedAndChangeNothing) {
  InventoryManager* inv = MakeInventory(4, 3);
  inv->Add(wood, 3, 100);
  inv->Add(axe, 1, 100);
  const std::vector<Entry> before = Contents(inv->Items());
  Announcements seen(*inv);
  for (int count : {0, -2}) {
    engine::LogCapture log;
    EXPECT_EQ(inv->Add(wood, count, 100), 0);
    EXPECT_FALSE(inv->Remove(wood, count, true));
    inv->DeleteItem(inv->Items()[0].get(), count);
    inv->DeleteToTrash(inv->Items()[1].get(), count, false);
    EXPECT_FALSE(inv->HasFreeWeightToAdd(wood, count));
    EXPECT_FALSE(inv->AddItemToTrashHolder(wood, count, 100));
    // One error from each of the six calls above. The log is captured anew for 0 and for -2, so
    // the number does not add up over the loop.
    EXPECT_EQ(log.Count(LogLevel::Error, "must be positive"), 6) << count;
  }
  EXPECT_EQ(Contents(inv->Items()), before);
  EXPECT_EQ(seen.Total(), 0);
}

// The largest scale `widget` reaches in the next half second of short frames,
// and its scale at the end.
std::pair<float, float> PopOf(testsupport::GameWorld& world, const engine::Transform& widget) {
  float largest = widget.LocalScale().x;
  // 30 frames of 1/60 s make up the half second. The frames have to be short, as a long one could
  // step over the peak of the pop.
  for (int frame = 0; frame < 30; ++frame) {
    world.Run().Step(1.0f / 60.0f);
    largest = std::max(largest, widget.LocalScale().x);
  }
  return {largest, widget.LocalScale().x};
}

TEST_F(InventoryManagerTest, WithTheWindowOpenTheReceivingSlotPops) {
  InventoryManager* inv = MakeInventory(3, 3);
  inv->Add(axe, 1, 100);
  inv->OnOpenInventory();
  world.Run().Step(1.0f / 60.0f);
  // The inventory object's first child holds the backpack widgets, one child per position; the
  // second child holds those of the hotbar.
  engine::SceneObject* backpack = inv->sceneObject().Children().front().get();
  const engine::Transform& first = backpack->Children()[0]->transform();
  const engine::Transform& second = backpack->Children()[1]->transform();
  // The axe keeps position 0, so the wood lands at position 1 and the second widget alone may
  // grow.
  inv->Add(wood, 2, 100);
  const auto [largest, end] = PopOf(world, second);
  // A pop peaks at about 1.1 times the normal size. The peak is sampled once per frame, hence the
  // tolerance, while the end must be back at 1.
  EXPECT_NEAR(largest, 1.1f, 0.01f);
  EXPECT_FLOAT_EQ(end, 1.0f);
  EXPECT_FLOAT_EQ(first.LocalScale().x, 1.0f);

  // Closed, nothing pops.
  inv->OnCloseInventory();
  inv->Add(wood, 2, 100);
  EXPECT_FLOAT_EQ(PopOf(world, second).first, 1.0f);
}

// ---------------------------------------------------------------------------
// The weight limit

TEST_F(InventoryManagerTest, TheHardCapDecidesWhetherAnItemFits) {
  // Capacity 10 kg, hard cap 12 kg; wood weighs 1 kg a unit.
  ASSERT_FLOAT_EQ(wood->Weight, 1.0f);
  struct Case {
    int carried, more;
    bool fits;
  };
  // The cap itself is still allowed: 12 of 12 kg fits and 13 does not. Passing the capacity is no
  // obstacle, since 10 + 2 goes over 10 and is accepted.
  for (const Case& c : {Case{0, 12, true}, Case{0, 13, false}, Case{11, 1, true},  // load 1.1 still takes
                        Case{12, 1, false}, Case{10, 2, true}}) {
    InventoryManager* inv = MakeInventory(4, 3, 10.0f, 12.0f);
    // Add refuses a count of 0 and logs an error, so the cases that start empty skip it.
    if (c.carried > 0) inv->Add(wood, c.carried, 100);
    EXPECT_EQ(inv->HasFreeWeightToAdd(wood, c.more), c.fits) << c.carried << " + " << c.more;
  }
}

TEST_F(InventoryManagerTest, PuttingBackWhatWasTakenAlwaysFits) {
  // Branches weigh 0.3 kg: ten of them do not sum to exactly 3 kg in floats.
  InventoryManager* inv = MakeInventory(4, 3, 3.0f, 3.0f);
  // The tenth branch brings the load right to the cap of 3 kg, where a strict comparison could
  // refuse it over a rounding error. The eleventh would make 3.3 kg and must be refused.
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(inv->HasFreeWeightToAdd(branch, 1)) << i;
    inv->Add(branch, 1, 100);
  }
  EXPECT_FALSE(inv->HasFreeWeightToAdd(branch, 1));
  ASSERT_TRUE(inv->Remove(branch, 4, false));
  // Asking for the same four again must succeed, whatever rounding the subtraction left in the
  // weight.
  EXPECT_TRUE(inv->HasFreeWeightToAdd(branch, 4));
}

// ---------------------------------------------------------------------------
// Removing and deleting

TEST_F(InventoryManagerTest, RemoveUsesOnlyTheFirstSlotHoldingTheItem) {
  // Two stacks of one stackable item come back from a save as they were.
  InventoryManager* inv = SceneInventory();
  // Add would join the units into one stack, so two stacks can only be set up through a save. The
  // record's three lists run in parallel: index i in each describes the same slot.
  Container record;
  const int id = ItemsList::Instance()->GetItemID(wood);
  record._itemsIds = {id, id};
  record._itemsCounts = {2, 5};
  record._itemsConditions = {100, 100};
  world.Saves().Save("InventorySlots", record);
  inv->LoadInventoryData();
  ASSERT_EQ(inv->GetItemCount(wood), 7);

  engine::LogCapture log;
  // There are 7 units in all, but the first stack has 2, so a request for 3 is refused and nothing
  // is taken.
  EXPECT_FALSE(inv->Remove(wood, 3, true));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Попытка удалить из инвентаря объект в количестве, которого там нет"));
  EXPECT_EQ(inv->GetItemCount(wood), 7);
  EXPECT_FALSE(inv->Remove(axe, 1, true));  // not there at all
  // This takes exactly the first stack; the second one with 5 units stays.
  EXPECT_TRUE(inv->Remove(wood, 2, true));
  EXPECT_EQ(inv->GetItemCount(wood), 5);
}

TEST_F(InventoryManagerTest, NonStackableUnitsAreRemovedFromAsManySlotsAsNeeded) {
  InventoryManager* inv = MakeInventory(5, 3);
  inv->Add(axe, 1, 90);
  inv->Add(wood, 2, 100);
  inv->Add(axe, 2, 40);  // one slot per unit: positions 2 and 3
  inv->TakeActiveItem(inv->Items()[2].get());
  ASSERT_EQ(inv->GetItemCount(axe), 3);
  const float before = inv->Weight()->CurrentWeight();
  Announcements seen(*inv);

  engine::LogCapture log;
  // For a non-stackable item the units are counted over all its slots, and there are 3 against the
  // 4 asked for.
  EXPECT_FALSE(inv->Remove(axe, 4, false));  // all or nothing
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Попытка удалить из инвентаря объект в количестве, которого там нет"));
  EXPECT_EQ(inv->GetItemCount(axe), 3);
  EXPECT_EQ(seen.Total(), 0);

  // The first two in backpack order: the axe at 90 and the held one at 40.
  EXPECT_TRUE(inv->Remove(axe, 2, false));
  EXPECT_EQ(inv->GetItemCount(axe), 1);
  EXPECT_EQ(inv->GetItemCount(wood), 2);
  EXPECT_FLOAT_EQ(inv->Weight()->CurrentWeight(), before - 2 * axe->Weight);
  // The emptied positions 0 and 2 are left open by this Remove, so the remaining axe is still
  // found at position 3 and in the same slot object.
  Slot* left = inv->TryToGetContainableItem(inv->Items(), axe);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->Condition(), 40);
  EXPECT_EQ(left, inv->Items()[3].get());
  // The held axe's slot emptied: the hands and its hotbar entry let go.
  EXPECT_TRUE(inv->ActiveSlot()->IsEmpty());
  EXPECT_FALSE(inv->CheckHotbarContainsItem(axe));
  // Two slots were emptied, but just one of them was in the hands.
  EXPECT_EQ(seen.clears, 1);
}

TEST_F(InventoryManagerTest, DeletingThroughAMirrorDeletesFromTheBackpackAndClosesTheGap) {
  InventoryManager* inv = MakeInventory(4, 3);
  inv->Add(wood, 2, 100);
  inv->Add(axe, 1, 100);
  inv->Add(water, 1, 100);
  // The addresses are kept to show that closing a gap moves the slot objects themselves, not their
  // contents. Links from mirrors depend on this.
  const Slot* woodSlot = inv->Items()[0].get();
  const Slot* waterSlot = inv->Items()[2].get();
  inv->TakeActiveItem(inv->Items()[1].get());
  ASSERT_EQ(inv->HotbarItems()[0]->GetItem(), axe);

  Announcements seen(*inv);
  // Hotbar entry 0 mirrors the axe at backpack position 1. Deleting through it has to empty that
  // backpack slot, not merely the entry, and the water then moves up from position 2 to 1.
  inv->DeleteItem(inv->HotbarItems()[0].get(), 1);
  EXPECT_EQ(Contents(inv->Items()), (std::vector<Entry>{{wood, 2, 100}, {water, 1, 100}, kEmpty, kEmpty}));
  EXPECT_EQ(inv->Items()[0].get(), woodSlot);
  EXPECT_EQ(inv->Items()[1].get(), waterSlot);
  EXPECT_TRUE(inv->HotbarItems()[0]->IsEmpty());
  EXPECT_TRUE(inv->ActiveSlot()->IsEmpty());
  EXPECT_EQ(seen.clears, 1);
  EXPECT_FLOAT_EQ(inv->Weight()->CurrentWeight(), 2 * wood->Weight + water->Weight);
}

TEST_F(InventoryManagerTest, PartOfAStackIsDeletedInPlace) {
  InventoryManager* inv = MakeInventory(3, 3);
  inv->Add(wood, 5, 100);
  // 5 - 2 leaves 3. The later request for 9 is cut to those 3, whereas Remove would refuse it.
  inv->DeleteItem(inv->Items()[0].get(), 2);
  EXPECT_EQ(inv->GetItemCount(wood), 3);
  inv->DeleteItem(inv->Items()[0].get(), 9);  // more than there: the stack goes
  EXPECT_EQ(inv->GetItemCount(wood), 0);
  EXPECT_FLOAT_EQ(inv->Weight()->CurrentWeight(), 0.0f);
}

TEST_F(InventoryManagerTest, AnItemWithoutAnIconCanStillBeDeleted) {
  InventoryManager* inv = MakeInventory(3, 3);
  Consumable plain;
  plain.IsStackable = true;
  plain.Weight = 0.5f;
  // Adding and deleting must work for an item that has neither an icon nor a place in the
  // catalogue.
  inv->Add(&plain, 4, 100);
  inv->DeleteItem(inv->Items()[0].get(), 4);
  EXPECT_EQ(inv->GetItemCount(&plain), 0);
  EXPECT_FLOAT_EQ(inv->Weight()->CurrentWeight(), 0.0f);
}

TEST_F(InventoryManagerTest, RemovingTheHeldItemsSlotLetsGoOfTheHands) {
  InventoryManager* inv = MakeInventory(4, 3);
  inv->Add(torch, 1, 100);
  inv->TakeActiveItem(inv->Items()[0].get());
  ASSERT_EQ(inv->ActiveSlot()->GetItem(), torch);
  Announcements seen(*inv);
  // Remove works on the backpack and not through the hands, so the active slot, its number, its
  // widget and the hotbar entry all have to be released from there.
  ASSERT_TRUE(inv->Remove(torch, 1, false));
  EXPECT_TRUE(inv->ActiveSlot()->IsEmpty());
  EXPECT_EQ(inv->CurrentActiveSlotNumber(), -1);
  EXPECT_EQ(inv->ActiveSlotWidget(), nullptr);
  EXPECT_TRUE(inv->HotbarItems()[0]->IsEmpty());
  EXPECT_EQ(seen.clears, 1);
  // No ghost tool: wearing it now does nothing.
  EXPECT_FALSE(inv->TryToChangeActiveSlotCondition(-50));
}

// ---------------------------------------------------------------------------
// Merging and gap closing

TEST_F(InventoryManagerTest, GapsCloseWithoutLosingOrDoublingSlots) {
  InventoryManager* inv = MakeInventory(3, 3);
  inv->Add(axe, 1, 100);
  inv->Add(wood, 1, 100);
  inv->Add(pickaxe, 1, 100);
  // Slot addresses, so the checks below can tell a moved slot from a copied one.
  const Slot* a = inv->Items()[0].get();
  const Slot* b = inv->Items()[2].get();
  const Slot* middle = inv->Items()[1].get();
  ASSERT_TRUE(inv->Remove(wood, 1, false));  // [axe, empty, pickaxe]
  inv->CheckEmptySlots();
  EXPECT_EQ(inv->Items()[0].get(), a);
  EXPECT_EQ(inv->Items()[1].get(), b);
  // The emptied slot object goes to the end instead of being dropped, so the backpack keeps its
  // three positions.
  EXPECT_EQ(inv->Items()[2].get(), middle);
  EXPECT_TRUE(inv->Items()[2]->IsEmpty());

  // A full backpack keeps its last item.
  inv->Add(torch, 1, 100);
  // There is no gap to close now, so the pass must leave the torch in the last position alone.
  inv->CheckEmptySlots();
  EXPECT_EQ(Contents(inv->Items()),
            (std::vector<Entry>{{axe, 1, 100}, {pickaxe, 1, 100}, {torch, 1, 100}}));
}

TEST_F(InventoryManagerTest, StacksOfOneItemMergeIntoTheFirst) {
  InventoryManager* inv = SceneInventory();
  Container record;
  const int w = ItemsList::Instance()->GetItemID(wood);
  const int a = ItemsList::Instance()->GetItemID(axe);
  // Wood sits at positions 2 and 5 with axes around it, so the merge has to look past other items
  // to find the second stack.
  record._itemsIds = {a, a, w, a, a, w};
  record._itemsCounts = {1, 1, 2, 1, 1, 5};
  record._itemsConditions = {100, 90, 100, 80, 70, 100};
  world.Saves().Save("InventorySlots", record);
  inv->LoadInventoryData();
  ASSERT_EQ(inv->Items()[2]->Quantity(), 2);
  ASSERT_EQ(inv->Items()[5]->Quantity(), 5);
  engine::LogCapture log;
  inv->CheckStackableSlots();
  // 2 + 5 = 7 in the first stack. The later slot is emptied but keeps its position.
  EXPECT_EQ(inv->Items()[2]->Quantity(), 7);
  EXPECT_TRUE(inv->Items()[5]->IsEmpty());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Find stackable slots #2 and 5"));
  EXPECT_EQ(inv->GetItemCount(axe), 4);  // non-stackables stay apart
}

TEST_F(InventoryManagerTest, MergingAwayTheHeldStackLetsGoOfTheHands) {
  // A save with two stacks of one item; the second is held.
  InventoryManager* inv = SceneInventory();
  const int w = ItemsList::Instance()->GetItemID(water);
  Container backpack;
  backpack._itemsIds = {w, ItemsList::Instance()->GetItemID(axe), w};
  backpack._itemsCounts = {2, 1, 3};
  backpack._itemsConditions = {100, 100, 90};
  Container hotbar;
  // Quantity 3 and condition 90 match the second water stack, so this entry is linked to backpack
  // position 2 and not to position 0.
  hotbar._itemsIds = {w};
  hotbar._itemsCounts = {3};
  hotbar._itemsConditions = {90};
  world.Saves().Save("InventorySlots", backpack);
  world.Saves().Save("HotbarSlots", hotbar);
  // Loads with nothing in the hands, so it is the TakeActiveItem below that puts the stack there.
  world.Saves().Save("ActiveSlotNumber", -1);
  inv->LoadInventoryData();
  inv->TakeActiveItem(inv->HotbarItems()[0].get());  // the stack itself, in the hands
  ASSERT_EQ(inv->ActiveSlot()->LinkedSlot(), inv->Items()[2].get());

  Announcements seen(*inv);
  // The 3 held units join the 2 at position 0, which empties the held slot at position 2. The
  // hands do not follow the units to the first stack: they are let go.
  inv->CheckStackableSlots();
  EXPECT_EQ(inv->Items()[0]->Quantity(), 5);
  EXPECT_TRUE(inv->ActiveSlot()->IsEmpty());
  EXPECT_EQ(inv->CurrentActiveSlotNumber(), -1);
  EXPECT_TRUE(inv->HotbarItems()[0]->IsEmpty());
  EXPECT_EQ(seen.clears, 1);
}

// ---------------------------------------------------------------------------
// Trash

TEST_F(InventoryManagerTest, ThrowingAwayMovesUnitsToTheTrashHolder) {
  InventoryManager* inv = MakeInventory(4, 3);
  auto* trash = inv->GetComponent<InventoryTrashHolder>();
  inv->Add(wood, 6, 100);
  Announcements seen(*inv);
  // 3 units and then 2 join the same trash stack, and both calls raise OnAddToTrash. With false as
  // the last argument the units go at once, without asking for a quantity.
  inv->DeleteToTrash(inv->Items()[0].get(), 3, false);
  inv->DeleteToTrash(inv->Items()[0].get(), 2, false);
  EXPECT_EQ(inv->GetItemCount(wood), 1);
  ASSERT_EQ(trash->TrashItems().size(), 1u);  // one pending stack
  EXPECT_EQ(trash->TrashItems()[0]->Quantity(), 5);
  EXPECT_EQ(seen.trash, 2);
  // Never more than is there.
  inv->DeleteToTrash(inv->Items()[0].get(), 10, false);
  EXPECT_EQ(trash->TrashItems()[0]->Quantity(), 6);
  EXPECT_EQ(inv->GetItemCount(wood), 0);
}

TEST_F(InventoryManagerTest, SeveralUnitsWaitForTheQuantitySlider) {
  InventoryManager* inv = MakeInventory(4, 3);
  auto* trash = inv->GetComponent<InventoryTrashHolder>();
  auto* slider = inv->GetComponent<InventorySliderView>();
  inv->Add(wood, 6, 100);
  Slot* stack = inv->Items()[0].get();

  // With true as the last argument and more than one unit, the call only opens the slider. The
  // units move when the slider raises OnConfirm.
  inv->DeleteToTrash(stack, 4, true);
  EXPECT_TRUE(slider->IsOpen());
  EXPECT_EQ(slider->CurrentSlot(), stack);
  EXPECT_EQ(inv->GetItemCount(wood), 6);  // nothing yet
  // Cancelling has to drop the confirm listener too, or the OnConfirm below would still throw 4
  // units away.
  slider->OnCancel.Invoke();
  slider->OnConfirm.Invoke(stack, 4);  // no longer subscribed
  EXPECT_EQ(inv->GetItemCount(wood), 6);

  inv->DeleteToTrash(stack, 4, true);
  // OnConfirm carries the slot and the amount chosen on the slider, which may differ from the
  // amount first asked for.
  slider->OnConfirm.Invoke(stack, 4);
  EXPECT_EQ(inv->GetItemCount(wood), 2);
  EXPECT_EQ(trash->TrashItems()[0]->Quantity(), 4);
  slider->OnConfirm.Invoke(stack, 1);  // answered once only
  EXPECT_EQ(inv->GetItemCount(wood), 2);

  // One unit needs no slider.
  inv->DeleteToTrash(stack, 1, true);
  EXPECT_EQ(inv->GetItemCount(wood), 1);
}

TEST_F(InventoryManagerTest, OnlyOneDropWaitsForTheSliderAtATime) {
  InventoryManager* inv = MakeInventory(4, 3);
  auto* trash = inv->GetComponent<InventoryTrashHolder>();
  auto* slider = inv->GetComponent<InventorySliderView>();
  inv->Add(wood, 9, 100);
  Slot* stack = inv->Items()[0].get();

  inv->DeleteToTrash(stack, 4, true);
  engine::LogCapture log;
  inv->DeleteToTrash(stack, 4, true);  // asked again while the slider waits
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "already waits for the quantity slider"));
  // Had the second request subscribed as well, this one answer would be carried out twice. 9 - 3 =
  // 6 shows that it counted once, with the 3 chosen on the slider and not the 4 asked for.
  slider->OnConfirm.Invoke(stack, 3);
  EXPECT_EQ(inv->GetItemCount(wood), 6);
  ASSERT_EQ(trash->TrashItems().size(), 1u);
  EXPECT_EQ(trash->TrashItems()[0]->Quantity(), 3);

  // Once answered, the next drop may ask.
  inv->DeleteToTrash(stack, 2, true);
  slider->OnConfirm.Invoke(stack, 2);
  EXPECT_EQ(inv->GetItemCount(wood), 4);
}

TEST_F(InventoryManagerTest, WithoutATrashHolderNothingLeavesTheBackpack) {
  InventoryManager* inv = MakeInventory(4, 3, 40.0f, 50.0f, /*withTrash=*/false);
  inv->Add(wood, 3, 100);
  engine::LogCapture log;
  // The units have nowhere to go, so the drop is refused before the slot is touched and all 3
  // stay.
  inv->DeleteToTrash(inv->Items()[0].get(), 2, false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Не получается добавить предмет в мусорку"));
  EXPECT_EQ(inv->GetItemCount(wood), 3);
}

// ---------------------------------------------------------------------------
// Hotbar and held item

TEST_F(InventoryManagerTest, TakingABackpackToolPutsItOnTheHotbarAndInTheHands) {
  InventoryManager* inv = MakeInventory(4, 3);
  inv->Add(wood, 2, 100);
  inv->Add(axe, 1, 64);
  Slot* axeSlot = inv->Items()[1].get();
  Announcements seen(*inv);
  // Given a backpack slot, TakeActiveItem picks the first free hotbar entry, links it to that slot
  // and then links the active slot to it as well. Both mirrors point at the backpack slot, not at
  // each other.
  inv->TakeActiveItem(axeSlot);
  EXPECT_EQ(Contents(inv->HotbarItems()), (std::vector<Entry>{{axe, 1, 64}, kEmpty, kEmpty}));
  EXPECT_EQ(inv->HotbarItems()[0]->LinkedSlot(), axeSlot);
  EXPECT_EQ(inv->ActiveSlot()->GetItem(), axe);
  EXPECT_EQ(inv->ActiveSlot()->LinkedSlot(), axeSlot);
  // This number is the hotbar index, 0, and not the backpack position, which is 1.
  EXPECT_EQ(inv->CurrentActiveSlotNumber(), 0);
  EXPECT_NE(inv->ActiveSlotWidget(), nullptr);
  EXPECT_EQ(seen.tools, 1);
  EXPECT_EQ(seen.lastTool, Tool::ToolTypes::Axe);
  // Taking it again changes nothing.
  inv->TakeActiveItem(inv->ActiveSlot());
  EXPECT_EQ(seen.tools, 1);

  inv->Add(knife, 1, 100);
  inv->TakeActiveItem(inv->Items()[2].get());
  // The knife is a weapon, so it raises OnGettingWeapon where the axe raised OnGettingTool.
  EXPECT_EQ(seen.weapons, 1);
  EXPECT_EQ(inv->CurrentActiveSlotNumber(), 1);
}

TEST_F(InventoryManagerTest, WithAFullHotbarANewToolOverwritesTheFirstEntry) {
  // Two hotbar entries for three tools. The third finds none free, and the search for a free entry
  // falls back to 0 when all are filled, so the torch replaces the axe there.
  InventoryManager* inv = MakeInventory(5, 2);
  inv->Add(axe, 1, 100);
  inv->Add(pickaxe, 1, 100);
  inv->Add(torch, 1, 100);
  inv->TakeActiveItem(inv->Items()[0].get());
  inv->TakeActiveItem(inv->Items()[1].get());
  inv->TakeActiveItem(inv->Items()[2].get());
  EXPECT_EQ(inv->HotbarItems()[0]->GetItem(), torch);
  EXPECT_EQ(inv->HotbarItems()[1]->GetItem(), pickaxe);
  EXPECT_EQ(inv->CurrentActiveSlotNumber(), 0);
  EXPECT_EQ(inv->GetItemCount(axe), 1);  // still carried
}

TEST_F(InventoryManagerTest, EachOfTwoAxesMatchesItsOwnEntry) {
  InventoryManager* inv = MakeInventory(4, 3);
  // Both slots hold the same item; the conditions 90 and 40 show which of them a mirror is linked
  // to.
  inv->Add(axe, 1, 90);
  inv->Add(axe, 1, 40);
  inv->TakeActiveItem(inv->Items()[0].get());
  inv->TakeActiveItem(inv->Items()[1].get());
  ASSERT_EQ(Contents(inv->HotbarItems()), (std::vector<Entry>{{axe, 1, 90}, {axe, 1, 40}, kEmpty}));
  // The axe at position 0 already has hotbar entry 0, so that entry is taken up again and no third
  // one is made.
  inv->TakeActiveItem(inv->Items()[0].get());
  EXPECT_EQ(inv->CurrentActiveSlotNumber(), 0);
  EXPECT_EQ(inv->ActiveSlot()->Condition(), 90);
  inv->UseHotbarItem(1);
  EXPECT_EQ(inv->CurrentActiveSlotNumber(), 1);
  EXPECT_EQ(inv->ActiveSlot()->Condition(), 40);
}

TEST_F(InventoryManagerTest, LettingGoClearsTheEntryOfTheHeldItemNotALookalike) {
  InventoryManager* inv = MakeInventory(4, 3);
  // The two are equal in item, quantity and condition, so LinkedSlot alone can tell their hotbar
  // entries apart.
  inv->Add(axe, 2, 100);  // two equal axes
  inv->TakeActiveItem(inv->Items()[0].get());
  inv->TakeActiveItem(inv->Items()[1].get());
  ASSERT_EQ(inv->HotbarItems()[1]->LinkedSlot(), inv->Items()[1].get());
  ASSERT_EQ(inv->CurrentActiveSlotNumber(), 1);
  Announcements seen(*inv);
  // The entry to clear has to be found by its linked slot. A search by item would stop at entry 0,
  // which belongs to the other axe.
  inv->ClearHotbarItem(inv->ActiveSlot());
  EXPECT_EQ(inv->HotbarItems()[0]->GetItem(), axe);
  EXPECT_TRUE(inv->HotbarItems()[1]->IsEmpty());
  EXPECT_TRUE(inv->ActiveSlot()->IsEmpty());
  EXPECT_EQ(inv->CurrentActiveSlotNumber(), -1);
  EXPECT_EQ(seen.clears, 1);

  // Another item than the held one lets go of nothing.
  inv->TakeActiveItem(inv->Items()[0].get());
  // A free-standing slot that is in none of the inventory's lists and holds something other than
  // the held axe.
  Slot other(pickaxe, 1, 100);
  inv->ClearHotbarItem(&other);
  EXPECT_EQ(inv->ActiveSlot()->GetItem(), axe);
}

TEST_F(InventoryManagerTest, ClearingALookalikesEntryKeepsTheHeldItem) {
  InventoryManager* inv = MakeInventory(4, 3);
  inv->Add(axe, 2, 100);  // two equal axes on two entries, the second held
  inv->TakeActiveItem(inv->Items()[0].get());
  inv->TakeActiveItem(inv->Items()[1].get());
  ASSERT_EQ(inv->CurrentActiveSlotNumber(), 1);
  Announcements seen(*inv);

  // Tries both ways to name the axe that is not held: by its hotbar entry and by its backpack
  // slot. The casts bring the two slot types to one pointer type for the list.
  for (const Slot* lookalike : {static_cast<const Slot*>(inv->HotbarItems()[0].get()),
                                static_cast<const Slot*>(inv->Items()[0].get())}) {
    inv->ClearHotbarItem(lookalike);
    EXPECT_EQ(inv->ActiveSlot()->LinkedSlot(), inv->Items()[1].get());
    EXPECT_EQ(inv->CurrentActiveSlotNumber(), 1);
    // For an item that is not in the hands the call does nothing at all: even the entry it was
    // called with keeps its axe.
    EXPECT_EQ(inv->HotbarItems()[0]->GetItem(), axe);
  }
  EXPECT_EQ(seen.clears, 0);

  // The held axe's own backpack slot lets go.
  inv->ClearHotbarItem(inv->Items()[1].get());
  EXPECT_TRUE(inv->ActiveSlot()->IsEmpty());
  EXPECT_TRUE(inv->HotbarItems()[1]->IsEmpty());
  EXPECT_EQ(inv->HotbarItems()[0]->GetItem(), axe);
  EXPECT_EQ(seen.clears, 1);
}

TEST_F(InventoryManagerTest, DeletingOneOfTwoEqualAxesKeepsTheOthersEntry) {
  InventoryManager* inv = MakeInventory(4, 3);
  inv->Add(axe, 2, 100);
  inv->TakeActiveItem(inv->Items()[0].get());
  inv->TakeActiveItem(inv->Items()[1].get());
  // Position 1 is the held axe. Position 0 lies before the gap and does not move, so entry 0 keeps
  // both its item and its link.
  inv->DeleteItem(inv->Items()[1].get(), 1);
  EXPECT_EQ(inv->HotbarItems()[0]->GetItem(), axe);
  EXPECT_EQ(inv->HotbarItems()[0]->LinkedSlot(), inv->Items()[0].get());
  EXPECT_TRUE(inv->HotbarItems()[1]->IsEmpty());
  EXPECT_TRUE(inv->ActiveSlot()->IsEmpty());
}

TEST_F(InventoryManagerTest, AHotbarEntryWhoseSlotWasUsedUpIsEmptyAfterTheRefresh) {
  InventoryManager* inv = MakeInventory(4, 3);
  inv->Add(water, 3, 100);
  // Links the first free entry to the water's slot without going through the hands.
  inv->SetDefiniteHotbarSlot(inv->GetFreeSlotInHotbar(), *inv->Items()[0], inv->Items()[0].get());
  ASSERT_EQ(inv->HotbarItems()[0]->Quantity(), 3);
  EXPECT_TRUE(inv->ActiveSlot()->IsEmpty());  // food is not taken into the hands
  inv->Remove(water, 1, false);
  EXPECT_EQ(inv->HotbarItems()[0]->Quantity(), 2);  // kept in step
  // The backpack slot drops from 2 to 0. The entry has to be cleared with it, or it would go on
  // mirroring an empty slot.
  inv->Remove(water, 2, false);
  EXPECT_TRUE(inv->HotbarItems()[0]->IsEmpty());
  EXPECT_TRUE(inv->CheckHotbarContainsItem(water) == false);
}

TEST_F(InventoryManagerTest, HotbarButtonsOutsideTheHotbarOrOnEmptyEntriesDoNothing) {
  InventoryManager* inv = MakeInventory(4, 3);
  inv->Add(axe, 1, 100);
  inv->TakeActiveItem(inv->Items()[0].get());
  engine::LogCapture log;
  // Three entries have the indexes 0 to 2, so 3 is the first one past the end.
  for (int n : {-1, 3, 99}) inv->UseHotbarItem(n);
  EXPECT_EQ(log.Count(LogLevel::Warning, "There is no hotbar slot"), 3);
  inv->UseHotbarItem(1);
  // The message counts from 1, so index 1 is reported as slot 2.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Хотбар слот 2 пуст"));
  // None of the four calls changed what is held: the axe is still on entry 0.
  EXPECT_EQ(inv->CurrentActiveSlotNumber(), 0);
}

TEST_F(InventoryManagerTest, AUsedHotbarEntryPops) {
  InventoryManager* inv = MakeInventory(3, 3);
  inv->Add(axe, 1, 100);
  inv->TakeActiveItem(inv->Items()[0].get());
  engine::SceneObject* hotbar = inv->sceneObject().Children()[1].get();
  world.Run().Step(1.0f / 60.0f);
  // The axe is already in the hands, so the pop comes from the use itself and not from a change of
  // the held item.
  inv->UseHotbarItem(0);
  EXPECT_NEAR(PopOf(world, hotbar->Children()[0]->transform()).first, 1.1f, 0.01f);
  EXPECT_FLOAT_EQ(hotbar->Children()[1]->transform().LocalScale().x, 1.0f);
}

TEST_F(InventoryManagerTest, FreeHotbarEntriesAreFoundFromTheFirst) {
  InventoryManager* inv = MakeInventory(4, 2);
  // An empty hotbar gives 0 and so does a full one, so the number alone does not tell a caller
  // that the entry is free.
  EXPECT_EQ(inv->GetFreeHotbarSlotNumber(), 0);
  inv->Add(axe, 1, 100);
  inv->TakeActiveItem(inv->Items()[0].get());
  EXPECT_EQ(inv->GetFreeHotbarSlotNumber(), 1);
  EXPECT_EQ(inv->GetFreeSlotInHotbar(), inv->HotbarItems()[1].get());
  inv->Add(pickaxe, 1, 100);
  inv->TakeActiveItem(inv->Items()[1].get());
  EXPECT_EQ(inv->GetFreeHotbarSlotNumber(), 0);  // all filled
  EXPECT_TRUE(inv->CheckHotbarContainsItem(axe));
  EXPECT_FALSE(inv->CheckHotbarContainsItem(torch));
}

// ---------------------------------------------------------------------------
// Wear

TEST_F(InventoryManagerTest, AHeldToolWearsDownAndBreaks) {
  struct Case {
    int condition, change;
    bool breaks;
    // Read only for the cases that do not break, since a broken tool leaves no slot to look at.
    int after;
  };
  // Plain wear, a loss greater than what is left (1 - 5 breaks the tool instead of going below 0)
  // and a gain that stops at 100 (95 + 20).
  for (const Case& c : {Case{16, -1, false, 15}, Case{1, -5, true, 0}, Case{50, -10, false, 40},
                        Case{95, 20, false, 100}}) {
    InventoryManager* inv = MakeInventory(4, 3);
    inv->Add(axe, 1, c.condition);
    inv->TakeActiveItem(inv->Items()[0].get());
    Announcements seen(*inv);
    // The return value says whether the tool broke, not whether its condition changed.
    EXPECT_EQ(inv->TryToChangeActiveSlotCondition(c.change), c.breaks) << c.condition;
    if (c.breaks) {
      EXPECT_EQ(inv->GetItemCount(axe), 0);
      EXPECT_FALSE(inv->CheckHotbarContainsItem(axe));
      EXPECT_TRUE(inv->ActiveSlot()->IsEmpty());
      EXPECT_EQ(inv->CurrentActiveSlotNumber(), -1);
      EXPECT_EQ(seen.clears, 1);
    } else {
      EXPECT_EQ(inv->Items()[0]->Condition(), c.after);
      // The wear is applied through the active slot but has to show in the backpack slot and the
      // hotbar mirror alike.
      EXPECT_EQ(inv->ActiveSlot()->Condition(), c.after);
      EXPECT_EQ(inv->HotbarItems()[0]->Condition(), c.after);
    }
  }
}

TEST_F(InventoryManagerTest, NothingHeldMeansNothingWears) {
  InventoryManager* inv = MakeInventory(4, 3);
  // The axe is carried but never taken into the hands, so the wear must not reach it.
  inv->Add(axe, 1, 50);
  EXPECT_FALSE(inv->TryToChangeActiveSlotCondition(-10));
  EXPECT_EQ(inv->Items()[0]->Condition(), 50);
}

TEST_F(InventoryManagerTest, CraftingWearsTheFirstKnife) {
  InventoryManager* inv = MakeInventory(4, 3);
  inv->Add(wood, 2, 100);
  inv->DecreaseKnifeConditionOnCraft(10);  // no knife: nothing
  EXPECT_EQ(inv->GetItemCount(wood), 2);
  // Added one by one to get two conditions: 30 at position 1 and 90 at position 2, behind the
  // wood.
  inv->Add(knife, 1, 30);
  inv->Add(knife, 1, 90);
  inv->DecreaseKnifeConditionOnCraft(10);
  EXPECT_EQ(inv->Items()[1]->Condition(), 20);
  EXPECT_EQ(inv->Items()[2]->Condition(), 90);
  // The first knife is at 30 - 10 = 20, so a loss of 25 uses it up. Its slot is removed and the
  // gap closes, which brings the knife at 90 to position 1. The missing 5 are not taken from the
  // second knife.
  inv->DecreaseKnifeConditionOnCraft(25);  // breaks the first knife
  EXPECT_EQ(inv->GetItemCount(knife), 1);
  EXPECT_EQ(inv->Items()[1]->Condition(), 90);
}

TEST_F(InventoryManagerTest, WearingASecondBodyClothReplacesTheFirst) {
  InventoryManager* inv = MakeInventory(4, 3);
  // The shirt and the coat are both body clothes and compete for one place; the hat goes on the
  // head and must not be affected.
  inv->Add(shirt, 1, 80);
  inv->Add(coat, 1, 60);
  inv->Add(hat, 1, 100);
  Announcements seen(*inv);
  inv->WearClothItem(inv->Items()[0].get());
  inv->WearClothItem(inv->Items()[2].get());
  inv->WearClothItem(inv->Items()[1].get());
  ClothSlot* body = inv->ClothesAt(ClothTypes::Body);
  EXPECT_EQ(body->GetItem(), coat);
  EXPECT_EQ(body->LinkedSlot(), inv->Items()[1].get());
  EXPECT_EQ(inv->ClothesAt(ClothTypes::Head)->GetItem(), hat);
  // Wearing links a clothes slot to a backpack slot and moves nothing, so the replaced shirt is
  // still carried.
  EXPECT_EQ(inv->GetItemCount(shirt), 1);
  EXPECT_EQ(inv->GetItemCount(coat), 1);
  // Replacing a worn cloth is announced like putting on the first one, which makes three for three
  // calls.
  EXPECT_EQ(seen.wears, 3);

  // Wear lands on the backpack slot.
  body->ChangeCondition(-20);
  EXPECT_EQ(inv->Items()[1]->Condition(), 40);

  // Deleting the worn coat takes it off.
  inv->DeleteItem(inv->Items()[1].get(), 1);
  EXPECT_TRUE(inv->ClothesAt(ClothTypes::Body)->IsEmpty());
  EXPECT_EQ(inv->ClothesAt(ClothTypes::Head)->GetItem(), hat);
}

// ---------------------------------------------------------------------------
// No operation loses or duplicates an item

// Every unit the inventory was given is in the backpack, the trash holder or
// one of `containers` (an open one as the inventory holds its cells), no slot
// object is held twice, every mirror shows a backpack slot, and each weight
// is that of what its collection holds.
void ExpectSound(InventoryManager& inv, const std::vector<Item*>& items,
                 const std::vector<engine::Ref<ItemsContainer>>& containers,
                 const std::map<const Item*, int>& given, const std::map<const Item*, int>& taken,
                 int step) {
  auto* trash = inv.GetComponent<InventoryTrashHolder>();
  const ContainerItemsManager* bridge = inv.ContainerBridge();
  // While a container is open its current cells are read through the inventory, so the loop below
  // has to know which container that is.
  const ItemsContainer* open = bridge->IsContainerOpen() ? bridge->CurrentContainer() : nullptr;
  std::map<const Item*, int> stored;
  for (const engine::Ref<ItemsContainer>& ref : containers) {
    const ItemsContainer* c = ref.Get();
    if (c == nullptr || !c->IsAlive()) continue;  // an emptied bag, gone
    float weight = 0.0f;
    // Feeds two sums at once: the units per item over all containers, and the weight of the
    // container being visited.
    auto count = [&](const Slot& s) {
      if (s.IsEmpty()) return;
      stored[s.GetItem()] += s.Quantity();
      weight += s.Weight();
    };
    if (c == open) {
      for (const auto& s : inv.GetContainerSlots()) count(*s);
    } else {
      for (const auto& s : c->ContainerSlots()) count(*s);
    }
    // A failed ASSERT returns from this function only. The caller has to ask HasFatalFailure if it
    // wants to stop.
    ASSERT_NEAR(c->CurrentWeight(), weight, 1e-3f) << c->Name() << " at step " << step;
  }
  for (Item* item : items) {
    int thrown = 0;
    for (const auto& s : trash->TrashItems()) thrown += s->GetItem() == item ? s->Quantity() : 0;
    // `given` counts the units put in and `taken` those that left for good. Units in the trash or
    // in a container are still owed, so they are added on the other side of the comparison.
    const int expected = (given.contains(item) ? given.at(item) : 0) -
                         (taken.contains(item) ? taken.at(item) : 0);
    const int kept = stored.contains(item) ? stored.at(item) : 0;
    ASSERT_EQ(inv.GetItemCount(item) + thrown + kept, expected) << item->DebugName() << " at step " << step;
  }
  std::set<const Slot*> seen;
  float weight = 0.0f;
  for (const auto& s : inv.Items()) {
    // insert reports false for a pointer that is already in the set, which would mean one slot
    // object at two positions.
    ASSERT_TRUE(seen.insert(s.get()).second) << "a slot held twice at step " << step;
    // Item and quantity go together: an empty slot has 0 units and a filled one at least 1.
    ASSERT_TRUE(s->IsEmpty() ? s->Quantity() == 0 : s->Quantity() > 0) << "step " << step;
    ASSERT_TRUE(s->IsEmpty() || s->GetItem()->IsStackable || s->Quantity() == 1) << "step " << step;
    weight += s->Weight();
  }
  // An empty mirror is fine. A filled one must link to a slot collected in `seen` above and show
  // the same item. The lookup comes before the link is followed, so a pointer to a slot that is
  // gone is never read through.
  auto mirrorsBackpack = [&](const Slot& mirror) {
    return mirror.IsEmpty() ||
           (seen.contains(mirror.LinkedSlot()) && mirror.LinkedSlot()->GetItem() == mirror.GetItem());
  };
  for (const auto& entry : inv.HotbarItems()) ASSERT_TRUE(mirrorsBackpack(*entry)) << "step " << step;
  for (ClothTypes t : {ClothTypes::Head, ClothTypes::Body, ClothTypes::Legs, ClothTypes::Shoes}) {
    ASSERT_TRUE(mirrorsBackpack(*inv.ClothesAt(t))) << "step " << step;
  }
  ASSERT_TRUE(mirrorsBackpack(*inv.ActiveSlot())) << "step " << step;
  // The tolerance leaves room for float rounding that gathers over hundreds of additions and
  // subtractions.
  ASSERT_NEAR(inv.Weight()->CurrentWeight(), weight, 1e-3f) << "step " << step;
}

TEST_F(InventoryManagerTest, RandomOperationsNeitherLoseNorDuplicateItems) {
  const std::vector<Item*> items = {wood, branch, water, axe, pickaxe, torch, knife, hat, shirt, coat};
  // Fixed seeds make a failure repeatable: the same seed gives the same operations, and the step
  // number in the message says where it broke.
  for (uint64_t seed : {1u, 2u, 3u}) {
    InventoryManager* inv = MakeInventory(8, 3, 40.0f, 60.0f);
    ContainerItemsManager* bridge = inv->ContainerBridge();
    auto* slider = inv->GetComponent<InventorySliderView>();
    // A box (up to 5 kg) and a bag (only what it was filled with), both
    // with more cells than the four the inventory shows.
    std::vector<engine::Ref<ItemsContainer>> containers;
    for (const auto& [type, name] : {std::pair{"Predefined", "Test Crate"}, std::pair{"Trash", "Test Sack"}}) {
      engine::SceneObject* object = world.Build(R"({"name": ")" + std::string(name) +
                                                R"(", "components": [{"type": "ItemsContainer", "fields":
                                                {"_type": ")" + type + R"(", "_containerName": ")" + name + R"("}}]})");
      auto* c = object->GetComponent<ItemsContainer>();
      c->CreateContainer({Slot(knife, 3, 70), Slot(branch, 2, 100), Slot(hat, 1, 40)});
      containers.emplace_back(c);
    }
    std::map<const Item*, int> given, taken;
    // Two containers with 3 knives, 2 branches and 1 hat each are part of the books from the
    // start.
    given[knife] = 6;
    given[branch] = 4;
    given[hat] = 2;
    engine::Random random(seed);
    // Many of the random operations are refused and would log a message, over 400 steps per seed.
    // Logging goes back on after the loop, so nothing between may leave the test early.
    engine::Log::SetEnabled(false);
    for (int step = 0; step < 400; ++step) {
      Item* item = items[random.Below(static_cast<uint32_t>(items.size()))];
      const auto& backpack = inv->Items();
      Slot* slot = backpack[random.Below(static_cast<uint32_t>(backpack.size()))].get();
      Slot* entry = inv->HotbarItems()[random.Below(3)].get();
      const auto& cells = inv->ContainerItems();
      Slot* cell = cells[random.Below(static_cast<uint32_t>(cells.size()))].get();
      // The upper end is exclusive: 1 to 3 units.
      const int count = random.Range(1, 4);
      const uint32_t op = random.Below(16);
      switch (op) {
        case 0:
        case 1:
          // Books what Add says it stored, which is less than `count` when the backpack is full.
          given[item] += inv->Add(item, count, random.Range(1, 101));
          break;
        case 2:
          // Remove is all or nothing, so true means that exactly `count` units are gone.
          if (inv->Remove(item, count, true)) taken[item] += count;
          break;
        case 3: {
          Slot* target = random.Below(2) ? slot : entry;
          // The item is read first, as the slot may be empty after the deletion. The loss is
          // measured and not assumed, because a slot with fewer units than `count` gives up just
          // what it has.
          if (const Item* gone = target->GetItem()) {
            const int before = inv->GetItemCount(gone);
            inv->DeleteItem(target, count);
            taken[gone] += before - inv->GetItemCount(gone);
          }
          break;
        }
        case 4:
          // Nothing is booked as taken: the units are now in the trash holder, where ExpectSound
          // counts them.
          inv->DeleteToTrash(slot, count, false);
          break;
        case 5:
          inv->TakeActiveItem(random.Below(2) ? slot : entry);
          break;
        case 6:
          if (!slot->IsEmpty() && slot->GetItem()->ItemType == ItemFilterType::Cloth) {
            inv->WearClothItem(slot);
          }
          break;
        case 7: {
          // Read before the call, since a tool that breaks leaves the active slot empty.
          const Item* held = inv->ActiveSlot()->GetItem();
          if (inv->TryToChangeActiveSlotCondition(-random.Range(1, 60))) ++taken[held];  // broke
          break;
        }
        case 8:
          inv->CheckStackableSlots();
          inv->CheckEmptySlots();
          inv->RefreshInventoryView();
          break;
        case 9:
          // A save followed at once by a load must bring back the same units, so the books stay as
          // they are.
          inv->SaveInventoryData();
          inv->LoadInventoryData();
          break;
        case 10: {
          ItemsContainer* c = containers[random.Below(2)].Get();
          // A container may have disappeared once it was emptied, so the reference is checked
          // first. Another one is opened only when none is open.
          if (c != nullptr && c->IsAlive() && !bridge->IsContainerOpen()) bridge->SetContainer(c);
          break;
        }
        case 11:
          bridge->OnCloseInventory();
          break;
        case 12:  // the menu's Move, either way
          inv->ReplaceSlot(random.Below(2) ? slot : cell);
          break;
        case 13:  // a cell dropped on the backpack; the slider answers
          // The call may finish at once or leave the slider waiting, and an answer is given only
          // in the second case. About one answer in three is a cancel; the others set an amount
          // from 1 to 3.
          if (inv->TryToAddFromContainer(cell) && slider->IsOpen()) {
            if (random.Below(3) == 0) {
              slider->CancelButtonClick();
            } else {
              slider->SetValue(random.Range(1, 4));
              slider->ConfirmButtonClick();
            }
          }
          break;
        case 14:
          inv->TakeAllFromContainer();
          break;
        case 15:
          // AddToContainer stores the units but does not take them out of the backpack, so the
          // caller deletes them there. Without the deletion the stack would exist twice. It is a
          // move, so nothing is booked as taken.
          if (!slot->IsEmpty() && inv->HaveFreeSpaceInContainer(*slot) && inv->CheckContainerIsPlaceable() &&
              inv->AddToContainer(*slot)) {
            inv->DeleteItem(slot, slot->Quantity());
          }
          break;
      }
      ExpectSound(*inv, items, containers, given, taken, step);
      // Stops at the first broken step, where the fault arose, instead of reporting the same
      // damage hundreds of times.
      if (HasFatalFailure()) break;
    }
    bridge->OnCloseInventory();
    // Closing may hand the cells back to the container, so the books are checked once more with
    // nothing open. Step -1 marks this check in a message.
    ExpectSound(*inv, items, containers, given, taken, -1);
    engine::Log::SetEnabled(true);
    for (const auto& c : containers) {
      // The containers belong to this seed; the next one builds its own two and starts its books
      // anew.
      if (c.Get() != nullptr) engine::Destroy(&c->sceneObject());
    }
    world.Run().Step(1.0f / 60.0f);
  }
}

// ---------------------------------------------------------------------------
// Saving and loading

class InventorySaveTest : public InventoryManagerTest {
 protected:
  // Saves the game, restarts it and lets the saved game load.
  void SaveAndRelaunch() {
    // The order matters: the game is saved before the restart, and the items are looked up last,
    // because the relaunched game loads them anew.
    SaveSystem::Instance()->Save(false);
    world.Restart();
    StartScene();
    RefreshItems();
  }
  // Covers the items that the tests use after a relaunch. `branch`, `torch` and `coat` are not
  // looked up again, so a test that needs them after SaveAndRelaunch has to add them here.
  void RefreshItems() {
    wood = Find("Wood");
    water = Find("Water");
    axe = Find("Axe");
    pickaxe = Find("Pickaxe");
    knife = Find("Knife");
    hat = Find("Hat1");
    shirt = Find("Shirt1");
  }
  // Replaces the scene inventory's content by loading `record` as the
  // backpack with nothing else.
  void LoadBackpack(const Container& record) {
    // LoadInventoryData also reads the hotbar, the clothes and the held number. They are
    // overwritten with empty records and -1, or whatever was saved there before would come back
    // along with `record`.
    world.Saves().Save("InventorySlots", record);
    for (const char* key : {"HotbarSlots", "ClothesHeadSlots", "ClothesBodySlots",
                            "ClothesLegsSlots", "ClothesFeetSlots"}) {
      world.Saves().Save(key, Container{});
    }
    world.Saves().Save("ActiveSlotNumber", -1);
    SceneInventory()->LoadInventoryData();
  }
  int Id(Item* item) { return ItemsList::Instance()->GetItemID(item); }
};

TEST_F(InventorySaveTest, AReloadRestoresTheSameInventory) {
  InventoryManager* inv = SceneInventory();
  LoadBackpack(Container{});  // an empty start
  // Positions follow the order of adding: wood 0, axe 1, knife 2, pickaxe 3, shirt 4, water 5. The
  // indexes below rely on it.
  inv->Add(wood, 5, 100);
  inv->Add(axe, 1, 70);
  inv->Add(knife, 1, 55);
  inv->Add(pickaxe, 1, 30);
  inv->Add(shirt, 1, 40);
  inv->Add(water, 2, 100);
  inv->TakeActiveItem(inv->Items()[1].get());  // axe on entry 0
  inv->TakeActiveItem(inv->Items()[3].get());  // pickaxe on entry 1
  inv->TakeActiveItem(inv->Items()[2].get());  // knife on entry 2, held
  inv->HotbarItems()[1]->Clear();              // a gap before the held entry
  inv->WearClothItem(inv->Items()[4].get());
  ASSERT_EQ(inv->CurrentActiveSlotNumber(), 2);
  const std::vector<Entry> backpack = Contents(inv->Items());
  const float weight = inv->Weight()->CurrentWeight();

  SaveAndRelaunch();
  inv = SceneInventory();
  EXPECT_EQ(Contents(inv->Items()), backpack);
  EXPECT_FLOAT_EQ(inv->Weight()->CurrentWeight(), weight);
  // The hotbar comes back packed, each entry linked to its backpack slot.
  EXPECT_EQ(Contents(inv->HotbarItems()),
            (std::vector<Entry>{{axe, 1, 70}, {knife, 1, 55}, kEmpty, kEmpty, kEmpty}));
  EXPECT_EQ(inv->HotbarItems()[0]->LinkedSlot(), inv->Items()[1].get());
  EXPECT_EQ(inv->HotbarItems()[1]->LinkedSlot(), inv->Items()[2].get());
  // The same entry is held.
  EXPECT_EQ(inv->ActiveSlot()->GetItem(), knife);
  EXPECT_EQ(inv->ActiveSlot()->LinkedSlot(), inv->Items()[2].get());
  // The knife was held on entry 2, but the cleared entry 1 is not restored and the knife moves up.
  // The saved number has to follow the packing, or it would point at an empty entry.
  EXPECT_EQ(inv->CurrentActiveSlotNumber(), 1);
  // The worn shirt is linked to its backpack slot again.
  EXPECT_EQ(inv->ClothesAt(ClothTypes::Body)->GetItem(), shirt);
  EXPECT_EQ(inv->ClothesAt(ClothTypes::Body)->LinkedSlot(), inv->Items()[4].get());
  EXPECT_TRUE(inv->ClothesAt(ClothTypes::Head)->IsEmpty());
}

TEST_F(InventorySaveTest, TheBackpackComesBackPackedWithOneUnitPerNonStackableSlot) {
  InventoryManager* inv = SceneInventory();
  Container record;
  record._itemsIds = {Id(wood), Id(knife)};
  record._itemsCounts = {5, 2};  // two knives in one entry, as an older save may hold
  record._itemsConditions = {100, 60};
  LoadBackpack(record);
  EXPECT_EQ(Contents(inv->Items()).front(), (Entry{wood, 5, 100}));
  EXPECT_EQ(Contents(inv->Items())[1], (Entry{knife, 1, 60}));
  // The entry of 2 knives is split into two slots of one unit, and both take over its condition of
  // 60.
  EXPECT_EQ(Contents(inv->Items())[2], (Entry{knife, 1, 60}));
  EXPECT_TRUE(inv->Items()[3]->IsEmpty());
  EXPECT_FLOAT_EQ(inv->Weight()->CurrentWeight(), 5 * wood->Weight + 2 * knife->Weight);
}

TEST_F(InventorySaveTest, NothingHeldIsSavedAsMinusOneAndNothingIsTakenBack) {
  InventoryManager* inv = SceneInventory();
  LoadBackpack(Container{});
  inv->Add(axe, 1, 100);
  inv->TakeActiveItem(inv->Items()[0].get());
  inv->ClearHotbarItem(inv->ActiveSlot());
  inv->SaveInventoryData();
  // A missing key would give the default 0, so -1 proves that the value was written.
  EXPECT_EQ(world.Saves().Load<int>("ActiveSlotNumber", 0), -1);
  inv->LoadInventoryData();
  EXPECT_TRUE(inv->ActiveSlot()->IsEmpty());
  EXPECT_EQ(inv->CurrentActiveSlotNumber(), -1);
}

TEST_F(InventorySaveTest, AnEmptyClothesPositionIsARecordOfEmptyLists) {
  InventoryManager* inv = SceneInventory();
  LoadBackpack(Container{});
  inv->SaveInventoryData();
  for (const char* key : {"ClothesHeadSlots", "ClothesBodySlots", "ClothesLegsSlots", "ClothesFeetSlots"}) {
    ASSERT_TRUE(world.Saves().Exists(key)) << key;
    // The default has one value in each list, so a record that could not be read would not pass
    // for an empty one.
    const Container record = world.Saves().Load<Container>(key, Container{{1}, {1}, {1}});
    EXPECT_TRUE(record.IDs().empty() && record.Counts().empty() && record.Conditions().empty()) << key;
  }
}

TEST_F(InventorySaveTest, AnOverflowingSaveIsDroppedAsABagOrKeptAndWrittenBack) {
  Container record;
  // Gives each axe its index as condition, modulo 100, so that the checks can tell which axes
  // stayed and which fell out.
  auto axes = [&](int n) {
    record = Container{};
    for (int i = 0; i < n; ++i) {
      record._itemsIds.push_back(Id(axe));
      record._itemsCounts.push_back(1);
      record._itemsConditions.push_back(i % 100);
    }
  };
  // The player's inventory drops what does not fit before him as a bag.
  InventoryManager* inv = SceneInventory();
  const int size = inv->BackpackSize();
  axes(size + 3);
  engine::LogCapture log;
  LoadBackpack(record);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "more entries than its"));
  EXPECT_EQ(inv->GetItemCount(axe), size);
  EXPECT_TRUE(inv->Overflow().empty());
  ItemsContainer* bag = inv->GetComponent<InventoryTrashHolder>()->FreshBag();
  ASSERT_NE(bag, nullptr);
  std::vector<int> conditions;
  for (const auto& cell : bag->ContainerSlots()) conditions.push_back(cell->Condition());
  // The first `size` axes keep their positions and the last three go into the bag in their saved
  // order.
  EXPECT_EQ(conditions, (std::vector<int>{size % 100, (size + 1) % 100, (size + 2) % 100}));
  inv->SaveInventoryData();
  // The dropped axes now belong to the bag. Saving them with the backpack as well would double
  // them on the next load.
  EXPECT_EQ(world.Saves().Load<Container>("InventorySlots", Container{}).IDs().size(), static_cast<size_t>(size));

  // Without a bag's template the overflow is kept and written back.
  InventoryManager* plain = MakeInventory(2, 1, 40.0f, 60.0f, /*withTrash=*/false);
  axes(5);
  world.Saves().Save("InventorySlots", record);
  plain->LoadInventoryData();
  // Five axes against two positions leave three over. The save writes 2 + 3 = 5 entries, and the
  // last one still has condition 4, so the order is kept too.
  EXPECT_EQ(plain->Overflow().size(), 3u);
  plain->SaveInventoryData();
  const Container written = world.Saves().Load<Container>("InventorySlots", Container{});
  EXPECT_EQ(written.IDs().size(), 5u);
  EXPECT_EQ(written.Conditions().back(), 4);
}

TEST_F(InventorySaveTest, ASavedHeldNumberOutsideTheHotbarIsIgnored) {
  InventoryManager* inv = SceneInventory();
  Container record;
  record._itemsIds = {Id(axe)};
  record._itemsCounts = {1};
  record._itemsConditions = {100};
  world.Saves().Save("InventorySlots", record);
  // The same record serves as the hotbar, so its one entry links to backpack position 0.
  world.Saves().Save("HotbarSlots", record);
  world.Saves().Save("ActiveSlotNumber", 42);
  engine::LogCapture log;
  inv->LoadInventoryData();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "is outside the hotbar"));
  EXPECT_TRUE(inv->ActiveSlot()->IsEmpty());
  // A held number that is out of range costs just the item in the hands; the hotbar is loaded and
  // linked all the same.
  EXPECT_EQ(inv->HotbarItems()[0]->LinkedSlot(), inv->Items()[0].get());
}

TEST_F(InventorySaveTest, AReloadedSaveReplacesTheWholeInventory) {
  InventoryManager* inv = SceneInventory();
  inv->Add(wood, 3, 100);
  Container record;
  record._itemsIds = {Id(water)};
  record._itemsCounts = {2};
  record._itemsConditions = {100};
  LoadBackpack(record);
  // Loading replaces the content and does not add to it: the wood added before is gone, and so is
  // its weight.
  EXPECT_EQ(inv->GetItemCount(wood), 0);
  EXPECT_EQ(inv->GetItemCount(water), 2);
  EXPECT_FLOAT_EQ(inv->Weight()->CurrentWeight(), 2 * water->Weight);
}

TEST_F(InventorySaveTest, ALoadKeepsTheWeightHandlerWithItsBonuses) {
  InventoryManager* inv = SceneInventory();
  WeightHandler* handler = inv->Weight();
  const float nominal = handler->MaxWeight();
  handler->ChangeWeightBonus(5.0f);                          // a need effect
  AdditionalWeightBonus::OnAddAdditionalWeight.Invoke(8.0f);  // the rewarded bonus
  Container record;
  record._itemsIds = {Id(wood)};
  record._itemsCounts = {4};
  record._itemsConditions = {100};
  LoadBackpack(record);

  // The handler object itself survives the load, so pointers to it such as `handler` stay valid.
  EXPECT_EQ(inv->Weight(), handler);
  // Both bonuses count on top of the nominal limit, 5 + 8 = 13 kg, and the load resets neither.
  EXPECT_FLOAT_EQ(handler->MaxWeight(), nominal + 13.0f);
  EXPECT_FLOAT_EQ(handler->CurrentWeight(), 4 * wood->Weight);
  // Reverting both leaves the nominal limit, not less.
  handler->ChangeWeightBonus(-5.0f);
  AdditionalWeightBonus::OnRemoveAdditionalWeight.Invoke();
  EXPECT_FLOAT_EQ(handler->MaxWeight(), nominal);
}

TEST_F(InventorySaveTest, OnlyAToolOrAWeaponComesBackIntoTheHands) {
  InventoryManager* inv = SceneInventory();
  Item* arrow = Find("Arrow");
  struct Case {
    Item* item;
    int count;
    bool held;
  };
  // Water and arrows may sit on the hotbar, but a load does not put them into the hands. The axe
  // is a tool and the knife a weapon, so these two are held again.
  for (const Case& c : {Case{water, 2, false}, Case{arrow, 5, false}, Case{axe, 1, true},
                        Case{knife, 1, true}}) {
    Container record;
    record._itemsIds = {Id(c.item)};
    record._itemsCounts = {c.count};
    record._itemsConditions = {100};
    world.Saves().Save("InventorySlots", record);
    world.Saves().Save("HotbarSlots", record);
    world.Saves().Delete("ActiveSlotNumber");  // reads as 0: the first entry
    inv->LoadInventoryData();
    ASSERT_EQ(inv->HotbarItems()[0]->GetItem(), c.item) << c.item->DebugName();
    EXPECT_EQ(inv->ActiveSlot()->GetItem(), c.held ? c.item : nullptr) << c.item->DebugName();
  }
}

TEST_F(InventorySaveTest, ALoadThatEmptiesTheHandsLetsGo) {
  InventoryManager* inv = SceneInventory();
  LoadBackpack(Container{});
  inv->Add(axe, 1, 100);
  inv->TakeActiveItem(inv->Items()[0].get());
  Announcements seen(*inv);
  LoadBackpack(Container{});
  EXPECT_TRUE(inv->ActiveSlot()->IsEmpty());
  // The held axe is gone with the load, which is announced once, as if it had been let go by hand.
  EXPECT_EQ(seen.clears, 1);
  LoadBackpack(Container{});  // nothing was held: nothing to let go of
  EXPECT_EQ(seen.clears, 1);
}

TEST_F(InventorySaveTest, WithoutACatalogueNothingIsSavedOrLoaded) {
  InventoryManager* inv = SceneInventory();
  LoadBackpack(Container{});
  inv->Add(axe, 1, 80);
  inv->SaveInventoryData();
  const Container good = world.Saves().Load<Container>("InventorySlots", Container{});
  // The good record holds the axe alone. The wood added below tells it apart from anything a later
  // save might write.
  ASSERT_EQ(good.IDs(), std::vector<int32_t>{Id(axe)});

  ItemsList::ClearInstance();  // as in a scene that has none
  inv->Add(wood, 3, 100);
  engine::LogCapture log;
  // The ids in a record come from the catalogue, so without one the save is refused and the
  // previous record stays as it was.
  inv->SaveInventoryData();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no item catalogue"));
  EXPECT_EQ(world.Saves().Load<Container>("InventorySlots", Container{}).IDs(), good.IDs());
  inv->LoadInventoryData();
  // One error from the save and one from the load.
  EXPECT_EQ(log.Count(LogLevel::Error, "no item catalogue"), 2);
  EXPECT_EQ(inv->GetItemCount(wood), 3);  // the inventory is left as it was
  EXPECT_EQ(inv->GetItemCount(axe), 1);
}

TEST_F(InventorySaveTest, TwoEqualAxesOnTheHotbarComeBackOnTheirOwnSlots) {
  InventoryManager* inv = SceneInventory();
  LoadBackpack(Container{});
  inv->Add(axe, 2, 100);
  inv->TakeActiveItem(inv->Items()[0].get());
  inv->TakeActiveItem(inv->Items()[1].get());
  inv->SaveInventoryData();
  // Both axes have the same id, count and condition in the record, so a plain search from the
  // start would link both hotbar entries to position 0. A backpack slot that is already linked has
  // to be passed over for the second entry.
  inv->LoadInventoryData();
  EXPECT_EQ(inv->HotbarItems()[0]->LinkedSlot(), inv->Items()[0].get());
  EXPECT_EQ(inv->HotbarItems()[1]->LinkedSlot(), inv->Items()[1].get());
  EXPECT_EQ(inv->CurrentActiveSlotNumber(), 1);
  // The hands have to follow entry 1 to the second axe, and not to the equal one at position 0.
  EXPECT_EQ(inv->ActiveSlot()->LinkedSlot(), inv->Items()[1].get());
}

}  // namespace
