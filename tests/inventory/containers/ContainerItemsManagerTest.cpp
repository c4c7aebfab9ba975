// An open container beside the inventory: items moved both ways within the
// weights, take-all, coins credited, the quantity slider, the panel.
#include "inventory/containers/ContainerItemsManager.h"

#include <gtest/gtest.h>

#include "core/SaveSystem.h"
#include "engine/core/Log.h"
#include "inventory/ui/ContainerItemsView.h"
#include "inventory/ui/ContextMenuView.h"
#include "inventory/ui/InventoryDragHandler.h"
#include "inventory/ui/InventorySliderView.h"
#include "tests/inventory/containers/ContainerWorld.h"

namespace {

using testsupport::Cell;
using testsupport::CellsOf;

// Contents after a move are read from the inventory's container cells while the panel is open, and
// from the box's own slots only after closing, since closing is what writes them back.
class ContainerItemsManagerTest : public testsupport::ContainerWorld {
 protected:
  // The balance is kept by the SaveSystem, not as a backpack item, so the tests compare it with a
  // reading taken before the move instead of a fixed sum.
  int Coins() { return SaveSystem::Instance()->GetMoney(); }
  InventorySliderView* Slider() { return inventory->View()->sceneObject().GetComponentInChildren<InventorySliderView>(true); }
};

TEST_F(ContainerItemsManagerTest, OpeningShowsTheContainersCellsAndClosingWritesThemBack) {
  ItemsContainer* box = Box("Cabin Box");
  OpenContainer(box);
  EXPECT_TRUE(inventory->View()->IsOpen());
  EXPECT_TRUE(inventory->IsWorkWithContainer());
  ContainerItemsView* panel = bridge->View();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->sceneObject().ActiveInHierarchy());
  EXPECT_TRUE(panel->IsTakeAllShown());
  EXPECT_FALSE(inventory->Craft()->sceneObject().ActiveSelf());  // the panel in its place
  // CellsOf skips empty slots, so the free cells the panel adds do not disturb this comparison.
  EXPECT_EQ(CellsOf(inventory->ContainerItems()), CellsOf(box->ContainerSlots()));
  // A box shows free cells to drop into; its weight bar shows it.
  EXPECT_EQ(inventory->ShownContainerCells(), 15);
  EXPECT_EQ(panel->ContainerWeightView()->Handler(), box->Weight());

  inventory->Add(Find("Wood"), 2, 100);
  // ReplaceSlot takes its direction from the slot it is given: a backpack slot goes into the open
  // container, a container cell comes out of it.
  inventory->ReplaceSlot(SlotOf("Wood"));
  EXPECT_EQ(Count("Wood"), 0);
  CloseInventory();
  EXPECT_FALSE(bridge->IsContainerOpen());
  // Order is part of the comparison: the wood comes after the cells the box already had. Its 2 kg
  // on top of the 2.1 kg held before make the 4.1 kg below.
  EXPECT_EQ(CellsOf(box->ContainerSlots()),
            (std::vector<Cell>{{"Bread", 2, 100}, {"CannedFish", 2, 100}, {"Hat2", 1, 70},
                               {"ClothRepairKit", 1, 100}, {"Money", 25, 100}, {"Wood", 2, 100}}));
  EXPECT_NEAR(box->CurrentWeight(), 4.1f, 1e-4f);
}

TEST_F(ContainerItemsManagerTest, ABoxTakesItemsUpToItsFiveKilogramsAndTheChestTakesNone) {
  ItemsContainer* box = Box("Cabin Box");  // 2.1 kg
  inventory->Add(Find("Stone"), 3, 100);   // 3.6 kg
  inventory->Add(Find("Wood"), 2, 100);    // 2 kg
  OpenContainer(box);
  // 2.1 + 3.6 = 5.7 kg is over the limit of 5, and the stack is refused whole: no stone goes in,
  // although two would fit (4.5 kg).
  inventory->ReplaceSlot(SlotOf("Stone"));
  EXPECT_EQ(Count("Stone"), 3);
  EXPECT_EQ(Shown(LocalizationIDs::Thought_NotEnoughSpaceInContainer), 1);
  inventory->ReplaceSlot(SlotOf("Wood"));
  EXPECT_EQ(Count("Wood"), 0);
  EXPECT_NEAR(box->CurrentWeight(), 4.1f, 1e-4f);
  // A stack joins the box's stack of the same item.
  const int bread = Count("Bread");
  inventory->Add(Find("Bread"), 1, 100);
  // The backpack's whole bread stack lands on the two loaves in the box. With one loaf at the
  // start, that would be 2 + 1 + 1 = 4.
  inventory->ReplaceSlot(SlotOf("Bread"));
  EXPECT_EQ(CellWith("Bread")->Quantity(), 2 + bread + 1);
  CloseInventory();
  Wait(5.0);  // the thought before has gone

  ItemsContainer* chest = MakeContainer(ContainerType::Random, {Slot(Find("Wood"), 3, 100)});
  inventory->Add(Find("Branch"), 1, 100);
  OpenContainer(chest);
  // Here the container's type refuses the branch, not its weight, so the thought shown differs
  // from the one for a full box.
  inventory->ReplaceSlot(SlotOf("Branch"));
  EXPECT_EQ(Count("Branch"), 1);
  EXPECT_EQ(Shown(LocalizationIDs::Thought_CantPlaceInShopContainer), 1);
  CloseInventory();
  EXPECT_EQ(CellsOf(chest->ContainerSlots()), (std::vector<Cell>{{"Wood", 3, 100}}));
}

TEST_F(ContainerItemsManagerTest, TakingOutStopsAtTheCarriedWeightsCap) {
  ItemsContainer* box = Box("Cabin Box");
  CarryAbout(49.7f);  // the cap is 50 kg
  const float carried = inventory->Weight()->CurrentWeight();
  // Two loaves weigh 0.6 kg, so the carried weight must lie above 49.4 kg for the stack to be
  // refused; the upper bound of 49.9 kg keeps the backpack from being at its cap already.
  ASSERT_GT(carried + 0.6f, 50.0f);
  ASSERT_LE(carried + 0.1f, 50.0f);
  const int bread = Count("Bread");
  OpenContainer(box);
  inventory->ReplaceSlot(CellWith("Bread"));  // 0.6 kg
  EXPECT_EQ(Count("Bread"), bread);
  EXPECT_EQ(CellWith("Bread")->Quantity(), 2);
  EXPECT_EQ(Shown(LocalizationIDs::Thought_NotEnoughSpaceInInventory), 1);
  EXPECT_NEAR(box->CurrentWeight(), 2.1f, 1e-4f);
}

TEST_F(ContainerItemsManagerTest, TakeAllTakesWhatFitsAndCreditsAllTheCoinsOnce) {
  ItemsContainer* box = MakeContainer(ContainerType::Predefined,
                                      {Slot(Find("Money"), 30, 100), Slot(Find("Wood"), 5, 100),
                                       Slot(Find("Money"), 10, 100), Slot(Find("Stone"), 3, 100)});
  // 44.5 kg and five wood at 1 kg each make 49.5 kg; the stones' 3.6 kg would bring it to 53.1 kg,
  // over the cap of 50.
  CarryAbout(44.5f);  // room for the wood, not for the stone after it
  const int wood = Count("Wood");
  const int coins = Coins();
  std::vector<int> credits;
  // Each credit is kept separately, so one event of 30 + 10 = 40 can be told from two events with
  // the same sum. The listener holds a reference to this local vector and must be removed before
  // the test returns.
  InventoryManager::OnGettingMoney.Listen(this, [&](int n) { credits.push_back(n); });
  OpenContainer(box);
  bridge->View()->TakeAllClick();
  InventoryManager::OnGettingMoney.RemoveAll(this);
  EXPECT_EQ(credits, std::vector<int>{40});
  EXPECT_EQ(Coins(), coins + 40);
  EXPECT_EQ(Count("Wood"), wood + 5);
  EXPECT_EQ(CellsOf(inventory->ContainerItems()), (std::vector<Cell>{{"Stone", 3, 100}}));
  EXPECT_EQ(Count("Money"), 0);  // coins never enter the backpack
  EXPECT_NEAR(box->CurrentWeight(), 3.6f, 1e-4f);
}

TEST_F(ContainerItemsManagerTest, CoinsTheBalanceRefusesStayInTheirCell) {
  ItemsContainer* box = MakeContainer(ContainerType::Predefined, {Slot(Find("Money"), 7, 100), Slot(Find("Money"), 5, 100)});
  OpenContainer(box);
  const int coins = Coins();
  Slot* first = inventory->ContainerItems()[0].get();
  Slot* second = inventory->ContainerItems()[1].get();
  // The two calls pass different events, as the context menu and the drag handler do, so the
  // refusal of the second cannot depend on the event used.
  EXPECT_TRUE(inventory->TakeMoneyFromContainerCell(*first, ContextMenuView::OnGettingMoney));
  EXPECT_TRUE(first->IsEmpty());
  // The balance takes no second sum within a second: the coins stay.
  EXPECT_FALSE(inventory->TakeMoneyFromContainerCell(*second, InventoryDragHandler::OnGettingMoney));
  EXPECT_EQ(second->Quantity(), 5);
  EXPECT_EQ(Coins(), coins + 7);
  // Just over the second the balance needs; the same cell is then accepted and the total gain is 7
  // + 5 = 12.
  Wait(1.1);
  EXPECT_TRUE(inventory->TakeMoneyFromContainerCell(*second, InventoryDragHandler::OnGettingMoney));
  EXPECT_EQ(Coins(), coins + 12);
}

TEST_F(ContainerItemsManagerTest, TheSliderTakesPartOfAStackWithItsCondition) {
  // A stackable item taken joins the backpack's stack of it, whose condition
  // stays; so that the part taken makes a stack of its own, whatever the
  // start inventory gave, the backpack carries no arrows.
  if (const int carried = Count("Arrow")) inventory->Remove(Find("Arrow"), carried, false);
  ASSERT_EQ(Count("Arrow"), 0);
  ItemsContainer* box = MakeContainer(ContainerType::Predefined, {Slot(Find("Arrow"), 8, 60)});
  OpenContainer(box);
  InventorySliderView* slider = Slider();
  ASSERT_NE(slider, nullptr);
  Slot* cell = CellWith("Arrow");
  // For a stack this only opens the slider and returns true; the arrows move when it is confirmed,
  // in the amount set by then.
  ASSERT_TRUE(inventory->TryToAddFromContainer(cell));
  ASSERT_TRUE(slider->IsOpen());
  EXPECT_EQ(slider->Operation(), GroupOperationTypes::Move);
  EXPECT_EQ(slider->Value(), 8);  // it starts at the whole stack
  slider->SetValue(3);
  slider->ConfirmButtonClick();
  ASSERT_NE(SlotOf("Arrow"), nullptr);
  EXPECT_EQ(Count("Arrow"), 3);
  // The condition of 60 goes along with the three arrows taken, and the 8 - 3 = 5 left behind keep
  // it too.
  EXPECT_EQ(SlotOf("Arrow")->Condition(), 60);
  EXPECT_EQ(CellsOf(inventory->ContainerItems()), (std::vector<Cell>{{"Arrow", 5, 60}}));
  EXPECT_NEAR(box->CurrentWeight(), 5 * Find("Arrow")->Weight, 1e-4f);

  // Cancelled, nothing moves; refused by the cap, nothing moves either.
  ASSERT_TRUE(inventory->TryToAddFromContainer(cell));
  slider->CancelButtonClick();
  EXPECT_EQ(cell->Quantity(), 5);
  // Leaves about 0.01 kg below the cap, too little for the arrows. Only stones and feathers are
  // added, and true from the next call still means just that the slider opened.
  CarryAbout(49.99f);
  const int before = Count("Arrow");
  ASSERT_TRUE(inventory->TryToAddFromContainer(cell));
  slider->ConfirmButtonClick();
  EXPECT_EQ(cell->Quantity(), 5);
  EXPECT_EQ(Count("Arrow"), before);
}

TEST_F(ContainerItemsManagerTest, CellsBeyondThePanelsWidgetsAreKept) {
  // Knives do not stack, so this single slot of 45 becomes 45 cells, five more than the panel has
  // widgets for.
  ItemsContainer* bag = MakeContainer(ContainerType::Trash, {Slot(Find("Knife"), 45, 100)});
  const int knives = Count("Knife");
  OpenContainer(bag);
  EXPECT_EQ(inventory->ShownContainerCells(), 40);
  EXPECT_EQ(inventory->HiddenContainerItems().size(), 5u);
  EXPECT_EQ(inventory->GetContainerSlots().size(), 45u);
  // One knife is taken from a shown cell; closing must write back the hidden cells as well, so 45
  // - 1 = 44 slots remain. Saving the shown ones alone would lose knives.
  inventory->ReplaceSlot(inventory->ContainerItems()[0].get());
  CloseInventory();
  EXPECT_EQ(bag->ContainerSlots().size(), 44u);
  EXPECT_EQ(Count("Knife"), knives + 1);
}

TEST_F(ContainerItemsManagerTest, TheGridIsSizedByTheCellsShown) {
  ContainerItemsView* panel = bridge->View();
  ASSERT_NE(panel, nullptr);
  struct Case {
    int slots;
    engine::Vec2 size;
  };
  // 15 and 16 lie on either side of a step: one more cell shrinks the size from 135 by 135 to 110
  // by 100.
  for (const Case& c : {Case{15, {135, 135}}, Case{16, {110, 100}}, Case{24, {106, 106}}, Case{28, {94, 94}},
                        Case{40, {82, 82}}}) {
    // A new capture for each count, so that a warning found below belongs to this call.
    engine::LogCapture log;
    panel->UpdateGridSize(c.slots);
    EXPECT_EQ(panel->CellSize(), c.size) << c.slots;
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "больше 40")) << c.slots;
    EXPECT_LE(panel->GridScale(), 1.0f);
  }
  engine::LogCapture log;
  // The first count past 40 still gets a cell size, the smallest one here, along with the warning.
  panel->UpdateGridSize(41);
  EXPECT_EQ(panel->CellSize(), engine::Vec2(75, 75));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Не рассчитано, что в ящике будет больше 40 вещей"));
}

}  // namespace
