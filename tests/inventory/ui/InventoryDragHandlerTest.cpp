// Dragging items in the inventory window with injected touches: when a drag
// begins, where the icon floats, every drop rule, closing the window in the
// middle of a drag, and a long random run after which nothing was lost or
// doubled.
#include "inventory/ui/InventoryDragHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/LocalizationIDs.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "inventory/items/Repair.h"
#include "inventory/ui/ContextMenuView.h"
#include "inventory/ui/InventoryItemContextMenu.h"
#include "inventory/ui/InventorySliderView.h"
#include "inventory/usage/InventoryTrashHolder.h"
#include "inventory/usage/ItemUsageController.h"
#include "player/needs/NeedController.h"
#include "tests/inventory/ui/InventoryPointerTest.h"
#include "player/PlayerManager.h"
#include "progression/ui/PauseUI.h"

namespace {

using testsupport::InventoryPointerTest;

// Plays whole touch gestures against the inventory window and then reads the slots, the widgets
// and the trash to see what each drop did. A test usually calls Reset to empty everything and open
// the window, fills chosen backpack positions with Put, performs a drag and checks the result.
// Units live in backpack slots, while hotbar entries, clothes positions and the hands are mirrors
// that link to such a slot, so many checks ask both where an item is shown and how many units
// exist. The handler's events are collected into counters and lists that the fixture shares with
// its tests.
class InventoryDragHandlerTest : public InventoryPointerTest {
 protected:
  void SetUp() override {
    InventoryPointerTest::SetUp();
    // These events belong to the class and not to one handler, so the listeners are registered
    // under this fixture's address, which is the key TearDown uses to remove them.
    InventoryDragHandler::OnStartDrag.Listen(this, [this] { ++starts; });
    InventoryDragHandler::OnFinishDrag.Listen(this, [this] { ++finishes; });
    InventoryDragHandler::OnRepair.Listen(this, [this](ItemFilterType t) { repairs.push_back(t); });
    InventoryDragHandler::OnDraggingItem.Listen(this, [this](PlayerActionsTypes a) { reports.push_back(a); });
  }
  // The listeners capture this fixture, and the events outlive it. They are removed before the
  // base class tears the window down, so a later drag cannot call into a destroyed fixture.
  void TearDown() override {
    InventoryDragHandler::OnStartDrag.RemoveAll(this);
    InventoryDragHandler::OnFinishDrag.RemoveAll(this);
    InventoryDragHandler::OnRepair.RemoveAll(this);
    InventoryDragHandler::OnDraggingItem.RemoveAll(this);
    InventoryPointerTest::TearDown();
  }

  // Nothing carried, held, worn or on the hotbar; the window open.
  void Reset() {
    // The hands, hotbar and clothes are emptied before the backpack, because they link to backpack
    // slots: in the other order a mirror would for a moment point to a slot that no longer holds
    // its item.
    inventory->ClearHotbarItem(inventory->ActiveSlot());
    for (const auto& entry : inventory->HotbarItems()) entry->Clear();
    for (ClothTypes t : {ClothTypes::Head, ClothTypes::Body, ClothTypes::Legs, ClothTypes::Shoes}) {
      inventory->ClothesAt(t)->Clear();
    }
    EmptyBackpack();
    if (!inventory->IsOpen()) Open();
    // The records are cleared last, so whatever emptying the slots or opening the window reported
    // is not counted in the test that follows.
    thoughts.clear();
    reports.clear();
    repairs.clear();
    starts = finishes = 0;
  }
  // Puts `count` units straight into backpack position `position` (states
  // the ordinary adding never makes, such as two stacks of one item).
  Slot* Put(size_t position, const std::string& name, int count, int condition = 100) {
    // Positions count from 0 here while Cell counts from 1, so what Put(0, ...) places is touched
    // at Cell(1). Writing to the slot directly goes past the manager's own adding, hence the
    // explicit weight update and redraw afterwards.
    Slot* slot = inventory->Items()[position].get();
    slot->AddItem(Find(name), count, condition);
    inventory->UpdateWeight();
    inventory->RefreshInventoryView();
    return slot;
  }
  // The entry counts from 0. The backpack slot serves both as the source of the item and as the
  // slot the entry links to, and the cases below rely on the item also ending up in the hands.
  void OnHotbar(int entry, Slot* backpackSlot) {
    inventory->SetDefiniteHotbarSlot(inventory->HotbarItems()[static_cast<size_t>(entry)].get(), *backpackSlot,
                                     backpackSlot);
    inventory->RefreshInventoryView();
  }
  engine::Vec2 Zone() { return At(kZone); }
  // Widget numbers start at 1, so Hotbar(3) is the widget of HotbarItems()[2].
  std::string Hotbar(int n) { return kHotbar + std::to_string(n); }
  std::string Cell(int n) { return kBackpack + std::to_string(n); }
  // A missing widget gives null, but a widget that is found must have an Icon child with an Image.
  engine::Image* IconOf(const std::string& widget) {
    engine::SceneObject* object = Ui(widget);
    return object != nullptr ? object->FindChild("Icon")->GetComponent<engine::Image>() : nullptr;
  }

  int starts = 0;
  int finishes = 0;
  // Kept as lists and not as flags, so comparing with a one-element vector proves both the value
  // and that it was reported exactly once.
  std::vector<ItemFilterType> repairs;
  std::vector<PlayerActionsTypes> reports;
};

// Follows one drag from press to release. The item stays in its slot throughout and only the
// drawing changes, which is why letting go over the same slot needs nothing put back.
TEST_F(InventoryDragHandlerTest, AHeldPressLiftsTheIconAboveTheFingerAndTheSlotLooksEmpty) {
  Reset();
  Slot* axe = Put(0, "Axe", 1);
  const engine::Vec2 from = At(Cell(1));
  Press(from);
  // The two waits bracket the hold time: after 0.05 s there must be no drag yet, after 0.05 + 0.15
  // = 0.2 s there must be one. The other tests use the same 0.2 s to lift an item.
  Wait(0.05);
  EXPECT_FALSE(drag->IsDraggingActive());  // the hold has not passed yet
  Wait(0.15);
  ASSERT_TRUE(drag->IsDraggingActive());
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(axe->GetItem(), Find("Axe"));  // the item waits in its slot...
  EXPECT_FALSE(IconOf(Cell(1))->Enabled());  // ...drawn empty
  engine::SceneObject* dragged = drag->DraggedWidget();
  ASSERT_TRUE(dragged != nullptr && dragged->ActiveInHierarchy());
  EXPECT_EQ(dragged->FindChild("Icon")->GetComponent<engine::Image>()->GetSprite(), Find("Axe")->Icon);

  // The icon follows the finger, 11 % of the screen height above it.
  const engine::Vec2 to{from.x + 300.0f, from.y - 120.0f};
  Move(to);
  engine::Vec2 centre;
  // The centre is filled in by the call, so a failure has to stop the test before the coordinates
  // are compared.
  ASSERT_TRUE(engine::InputInjector::CenterOf(*dragged, centre));
  EXPECT_NEAR(centre.x, to.x, 1.0f);
  // Screen y grows upwards, so "above the finger" is an addition. On a screen 1000 pixels high the
  // icon's centre lies 110 pixels over the touch, with one pixel allowed for rounding.
  EXPECT_NEAR(centre.y, to.y + 0.11f * static_cast<float>(engine::Screen::Height()), 1.0f);

  Release(from);  // back over its own slot
  EXPECT_FALSE(drag->IsDraggingActive());
  EXPECT_EQ(finishes, 1);
  // The dragged widget is hidden rather than destroyed when the drag ends, so the pointer taken
  // during the drag can still be asked here.
  EXPECT_FALSE(dragged->ActiveInHierarchy());
  EXPECT_TRUE(IconOf(Cell(1))->Enabled());
  EXPECT_EQ(inventory->GetItemCount(Find("Axe")), 1);
}

// Each case is a press that must leave the drag idle and raise no start event. The loop puts five
// wood in the first cell and passes that cell's centre, which the cases about other contents or
// positions ignore.
TEST_F(InventoryDragHandlerTest, PressesThatBeginNoDrag) {
  struct Case {
    const char* name;
    std::function<void(engine::Vec2)> press;
  };
  const std::vector<Case> cases = {
      // Let go before the hold check: the drag must not begin with no finger
      // down, or the icon would stick to nothing.
      {"a quick tap", [&](engine::Vec2 at) { Press(at); Release(at); Wait(0.2); }},
      {"moved 100 pixels within the hold",
       [&](engine::Vec2 at) {
         // The finger moves before any time passes, so the 0.2 s wait that would otherwise lift
         // the wood runs with the touch already 100 pixels away.
         Press(at);
         Move({at.x + 100.0f, at.y});
         Wait(0.2);
       }},
      {"on a quest note", [&](engine::Vec2) {
         // The loop has already put wood in this position, so it has to be emptied before the note
         // can take its place.
         EmptyBackpack();
         Put(0, "FathersNote", 1);
         Press(At(Cell(1)));
         Wait(0.2);
       }},
      {"on an empty position", [&](engine::Vec2) { Press(At(Cell(5))); Wait(0.2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Put(0, "Wood", 5);
    c.press(At(Cell(1)));
    EXPECT_FALSE(drag->IsDraggingActive());
    EXPECT_EQ(starts, 0);
    // Three of the cases leave the finger down. Lifting it here lets the next case start with a
    // fresh press.
    in.TouchUp(0);
    Wait(0.4);  // a menu a tap may have opened is closed again
    if (auto* menu = UiPart<ContextMenuView>("Inventory Window/Context Menu")) menu->HidePanel();
  }
}

// A table of drop rules: act prepares the slots and drags, check reads the outcome after the loop
// has let the window settle. The checks look slots up when they run, so they see the state after
// the drop and not the one when the table was built.
TEST_F(InventoryDragHandlerTest, EachDropRule) {
  Item* axe = Find("Axe");
  Item* wood = Find("Wood");
  Item* shirt = Find("Shirt1");
  const auto held = [&] { return inventory->ActiveSlot()->GetItem(); };
  // Counts from 0, unlike the widget names: a drop on Hotbar(3) is checked with entry(2).
  const auto entry = [&](int n) { return inventory->HotbarItems()[static_cast<size_t>(n)].get(); };
  // Thoughts are recorded as displayed text, so the id is localized before it is looked up among
  // them.
  const auto thought = [&](LocalizationIDs id) {
    return std::find(thoughts.begin(), thoughts.end(), Localize(id)) != thoughts.end();
  };
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"the same stackable item joins the target and the gap closes",
       [&] {
         // The drag goes from the second position to the first: 5 + 3 gives one stack of 8, and
         // the emptied position shows that no second stack is left behind.
         Put(0, "Wood", 5);
         Put(1, "Wood", 3);
         DragTo(Cell(2), Cell(1));
       },
       [&] {
         EXPECT_EQ(inventory->Items()[0]->Quantity(), 8);
         EXPECT_TRUE(inventory->Items()[1]->IsEmpty());
       }},
      {"a different item is not swapped",
       [&] {
         // The wood is dropped on the axe, and both must keep their positions and the wood its
         // full count.
         Put(0, "Axe", 1);
         Put(1, "Wood", 5);
         DragTo(Cell(2), Cell(1));
       },
       [&] {
         EXPECT_EQ(inventory->Items()[0]->GetItem(), axe);
         EXPECT_EQ(inventory->Items()[1]->GetItem(), wood);
         EXPECT_EQ(inventory->Items()[1]->Quantity(), 5);
       }},
      {"a tool on a hotbar entry is placed there and held",
       [&] {
         Put(0, "Axe", 1);
         DragTo(Cell(1), Hotbar(3));
       },
       [&] {
         EXPECT_EQ(entry(2)->GetItem(), axe);
         // The link shows that the entry mirrors the backpack slot: the axe was not moved out of
         // the backpack by the drop.
         EXPECT_EQ(entry(2)->LinkedSlot(), inventory->Items()[0].get());
         EXPECT_EQ(held(), axe);
       }},
      {"a tool already on the hotbar is refused",
       [&] {
         // The axe already sits on the first entry, so dragging it from the backpack to the second
         // must not create a second mirror of the same slot.
         OnHotbar(0, Put(0, "Axe", 1));
         DragTo(Cell(1), Hotbar(2));
       },
       [&] {
         EXPECT_TRUE(entry(1)->IsEmpty());
         EXPECT_TRUE(thought(LocalizationIDs::Thought_AlreadyInHotbar));
       }},
      {"what cannot go on the hotbar is refused",
       [&] {
         Put(0, "Wood", 5);
         DragTo(Cell(1), Hotbar(2));
       },
       [&] {
         EXPECT_TRUE(entry(1)->IsEmpty());
         EXPECT_TRUE(thought(LocalizationIDs::Thought_CantPlaceItInHorbar));
       }},
      {"a held hotbar entry dragged into empty space leaves the hotbar and the hands",
       [&] {
         OnHotbar(0, Put(0, "Axe", 1));
         // Confirms the starting point, since empty hands at the end would prove nothing if the
         // axe had not been held. A failed ASSERT leaves just this lambda, and the loop still goes
         // on to the check.
         ASSERT_EQ(held(), axe);
         DragTo(Hotbar(1), Nowhere());
       },
       [&] {
         EXPECT_TRUE(entry(0)->IsEmpty());
         EXPECT_EQ(held(), nullptr);
         // Leaving the hotbar removes the mirror alone, so the backpack still has its one axe.
         EXPECT_EQ(inventory->GetItemCount(axe), 1);
       }},
      {"a hotbar entry let go over itself stays",
       [&] {
         OnHotbar(0, Put(0, "Axe", 1));
         DragTo(Hotbar(1), Hotbar(1));
       },
       [&] {
         EXPECT_EQ(entry(0)->GetItem(), axe);
         EXPECT_EQ(held(), axe);
       }},
      {"a hotbar entry moves to another entry and stays in the hands",
       [&] {
         OnHotbar(0, Put(0, "Axe", 1));
         DragTo(Hotbar(1), Hotbar(4));
       },
       [&] {
         EXPECT_TRUE(entry(0)->IsEmpty());
         EXPECT_EQ(entry(3)->GetItem(), axe);
         // The entry moved but its link did not: it still refers to the first backpack slot. The
         // active number counts from 0, so Hotbar(4) is reported as 3.
         EXPECT_EQ(entry(3)->LinkedSlot(), inventory->Items()[0].get());
         EXPECT_EQ(held(), axe);
         EXPECT_EQ(inventory->CurrentActiveSlotNumber(), 3);
       }},
      {"a held hotbar entry on the trash lets go of the hands and keeps the item",
       [&] {
         // What is dragged here is the mirror and not the backpack slot, so the trash must receive
         // no unit although the drop lands on it.
         OnHotbar(0, Put(0, "Axe", 1));
         DragTo(Hotbar(1), kTrash);
       },
       [&] {
         EXPECT_TRUE(entry(0)->IsEmpty());
         EXPECT_EQ(held(), nullptr);
         EXPECT_EQ(inventory->GetItemCount(axe), 1);
         EXPECT_EQ(Trashed(Find("Axe")), 0);
       }},
      {"one unit on the trash is thrown away at once",
       [&] {
         Put(0, "Shirt1", 1);
         DragTo(Cell(1), kTrash);
       },
       [&] {
         EXPECT_EQ(inventory->GetItemCount(shirt), 0);
         EXPECT_EQ(Trashed(Find("Shirt1")), 1);
       }},
      {"a stack on the trash waits for the slider, which starts at one",
       [&] {
         // With more than one unit the drop just opens the question, and all 7 stay in the
         // backpack until it is confirmed. Confirming 3 leaves 7 - 3 = 4 and puts 3 in the trash.
         Put(0, "Wood", 7);
         DragTo(Cell(1), kTrash);
       },
       [&] {
         auto* slider = UiPart<InventorySliderView>("Inventory Window/Quantity Slider");
         // The steps below set a value and press a button on the slider, which makes sense only if
         // it is open.
         ASSERT_TRUE(slider->IsOpen());
         EXPECT_EQ(slider->Operation(), GroupOperationTypes::Delete);
         EXPECT_EQ(slider->Value(), 1);
         EXPECT_EQ(inventory->GetItemCount(wood), 7);
         slider->SetValue(3);
         Wait(0.2);  // the panel has grown
         Tap("Inventory Window/Quantity Slider/Slider Panel/Confirm");
         EXPECT_EQ(inventory->GetItemCount(wood), 4);
         EXPECT_EQ(Trashed(Find("Wood")), 3);
       }},
      {"a garment on its clothes position is worn",
       [&] {
         Put(0, "Shirt1", 1);
         DragTo(Cell(1), Clothes("Body"));
       },
       [&] {
         EXPECT_EQ(inventory->ClothesAt(ClothTypes::Body)->GetItem(), shirt);
         // Clothes positions are mirrors like hotbar entries: the shirt stays in its backpack slot
         // and the body position links to it.
         EXPECT_EQ(inventory->ClothesAt(ClothTypes::Body)->LinkedSlot(), inventory->Items()[0].get());
       }},
      {"a garment on another position is not worn",
       [&] {
         Put(0, "Shirt1", 1);
         DragTo(Cell(1), Clothes("Head"));
       },
       [&] {
         EXPECT_TRUE(inventory->ClothesAt(ClothTypes::Head)->IsEmpty());
         // The body is checked as well, because a shirt dropped on the head must not find its way
         // to the right position by itself.
         EXPECT_TRUE(inventory->ClothesAt(ClothTypes::Body)->IsEmpty());
       }},
      {"a worn garment dragged into the backpack is taken off",
       [&] {
         // The drag starts from the clothes position. Dropping it on a backpack cell clears the
         // mirror, and the count of 1 shows that no second shirt was added there.
         inventory->WearClothItem(Put(0, "Shirt1", 1));
         DragTo(Clothes("Body"), Cell(3));
       },
       [&] {
         EXPECT_TRUE(inventory->ClothesAt(ClothTypes::Body)->IsEmpty());
         EXPECT_EQ(inventory->GetItemCount(shirt), 1);
       }},
      {"a kit repairs a damaged item of its category",
       [&] {
         Put(0, "Axe", 1, 50);
         Put(1, "ToolRepairKit", 1);
         DragTo(Cell(2), Cell(1));
       },
       [&] {
         // The amounts are read from the kit's own data, so the expected values follow when those
         // are tuned: the axe gains RepairSize and the kit loses LossPerUse.
         const auto* kit = Find<Repair>("ToolRepairKit");
         EXPECT_EQ(inventory->Items()[0]->Condition(), 50 + kit->RepairSize);
         EXPECT_EQ(inventory->Items()[1]->Condition(), 100 - kit->LossPerUse);
         EXPECT_EQ(repairs, std::vector<ItemFilterType>{ItemFilterType::Instrument});
       }},
      {"a kit worn out by the repair is gone",
       [&] {
         Put(0, "Axe", 1, 50);
         // A condition of 10 is little enough for a single repair to use the kit up, so the unit
         // has to disappear instead of staying with nothing left.
         Put(1, "ToolRepairKit", 1, 10);
         DragTo(Cell(2), Cell(1));
       },
       [&] {
         EXPECT_GT(inventory->Items()[0]->Condition(), 50);
         EXPECT_EQ(inventory->GetItemCount(Find("ToolRepairKit")), 0);
       }},
      {"of a stack of worn-out kits only one unit is used up",
       [&] {
         Put(0, "Axe", 1, 50);
         // Both units share one slot and one condition. Using up the first takes the count from 2
         // to 1, and the unit that remains starts at 100 instead of inheriting the spent value.
         Put(1, "ToolRepairKit", 2, 10);
         DragTo(Cell(2), Cell(1));
       },
       [&] {
         EXPECT_EQ(inventory->GetItemCount(Find("ToolRepairKit")), 1);
         const Slot* left = inventory->TryToGetContainableItem(inventory->Items(), Find("ToolRepairKit"));
         ASSERT_NE(left, nullptr);
         EXPECT_EQ(left->Condition(), 100);
       }},
      {"a kit on an item in full condition returns",
       [&] {
         Put(0, "Axe", 1);
         Put(1, "ToolRepairKit", 1);
         DragTo(Cell(2), Cell(1));
       },
       [&] {
         // The kit was dropped on an axe at 100, so there is nothing to repair: the kit must pay
         // no wear and no repair may be reported.
         EXPECT_EQ(inventory->Items()[1]->Condition(), 100);
         EXPECT_TRUE(repairs.empty());
       }},
      {"food on the character is eaten",
       [&] {
         Put(0, "Bread", 2);
         Hunger()->Set(0.5f);
         DragTo(Cell(1), Zone());
       },
       [&] {
         EXPECT_EQ(inventory->GetItemCount(Find("Bread")), 1);
         // The need must have risen by more than 0.05 from the 0.5 set before the drag. Asking for
         // a gain and not an exact level keeps the check independent of the bread's precise value.
         EXPECT_GT(Hunger()->CurrentValue(), 0.55f);
         EXPECT_EQ(reports, std::vector<PlayerActionsTypes>{PlayerActionsTypes::PlacingFoodToCharZone});
       }},
      {"a garment on the character is worn",
       [&] {
         Put(0, "Shirt1", 1);
         DragTo(Cell(1), Zone());
       },
       [&] {
         EXPECT_EQ(inventory->ClothesAt(ClothTypes::Body)->GetItem(), shirt);
         // The shirt ends up where a drop on the body position would put it. What sets this route
         // apart is the report.
         EXPECT_EQ(reports, std::vector<PlayerActionsTypes>{PlayerActionsTypes::PlacingClothToCharZone});
       }},
      {"a tool on the character goes on the first free entry and into the hands",
       [&] {
         Put(0, "Axe", 1);
         DragTo(Cell(1), Zone());
       },
       [&] {
         // Reset has emptied the hotbar, so the first free entry is number 0.
         EXPECT_EQ(entry(0)->GetItem(), axe);
         EXPECT_EQ(held(), axe);
         EXPECT_EQ(reports, std::vector<PlayerActionsTypes>{PlayerActionsTypes::PlacingAxeToCharZone});
       }},
      {"a weapon already on the hotbar, dropped on the character, is taken and reported",
       [&] {
         Slot* bow = Put(0, "Bow", 1);
         // Linked directly instead of through OnHotbar, which would also put the bow in the hands
         // and hide whether the drop did so.
         entry(2)->AddLinkedItem(bow->GetItem(), 1, 100, bow);  // on the hotbar, not held
         inventory->RefreshInventoryView();
         DragTo(Cell(1), Zone());
       },
       [&] {
         EXPECT_EQ(entry(2)->GetItem(), Find("Bow"));
         EXPECT_EQ(held(), Find("Bow"));
         EXPECT_EQ(reports, std::vector<PlayerActionsTypes>{PlayerActionsTypes::PlacingBowToCharZone});
       }},
      {"raw meat on the character is refused with a thought",
       [&] {
         Put(0, "RawMeat", 2);
         DragTo(Cell(1), Zone());
       },
       [&] {
         EXPECT_EQ(inventory->GetItemCount(Find("RawMeat")), 2);
         EXPECT_TRUE(thought(LocalizationIDs::Thought_CantEatRawMeat));
       }},
      {"ammunition on the character stays",
       [&] {
         Put(0, "Arrow", 4);
         DragTo(Cell(1), Zone());
       },
       [&] {
         EXPECT_EQ(inventory->GetItemCount(Find("Arrow")), 4);
         EXPECT_TRUE(reports.empty());
       }},
  };
  // Each case starts from an emptied inventory with cleared records, so cases can be added or
  // reordered without affecting each other.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    c.act();
    Wait(0.3);
    EXPECT_FALSE(drag->IsDraggingActive());
    // Holds for refused drops too, and also while the count slider is waiting: once the finger is
    // up, the moving slot may keep no copy of the item.
    EXPECT_TRUE(drag->MovingSlot().IsEmpty());
    c.check();
    Wait(5.0);  // the thought bubble is free again
  }
}

// Covers three interruptions: the application paused during a drag, the window closed during a
// drag, and the window closed while the slider waits. In each, all 7 wood must stay in the
// backpack.
TEST_F(InventoryDragHandlerTest, MinimisingOrClosingDuringADragOrAPendingCountPutsTheItemBack) {
  Reset();
  Put(0, "Wood", 7);
  const auto startDrag = [&] {
    Press(At(Cell(1)));
    Wait(0.2);
    // The finger is parked over the trash, so an interruption wrongly handled as a drop would show
    // up as thrown-away wood.
    Move(At(kTrash));
    ASSERT_TRUE(drag->IsDraggingActive());
  };
  const auto expectBack = [&] {
    EXPECT_FALSE(drag->IsDraggingActive());
    EXPECT_FALSE(drag->DraggedWidget()->ActiveInHierarchy());
    // The release comes after the drag was cancelled, and it must not finish that drag as a drop
    // on the trash.
    Release(At(kTrash));  // the finger lifts later, over the trash
    EXPECT_EQ(inventory->GetItemCount(Find("Wood")), 7);
    EXPECT_EQ(Trashed(Find("Wood")), 0);
  };
  startDrag();
  world.Engine().SendApplicationPause(true);
  Wait(0.1);
  expectBack();
  EXPECT_TRUE(IconOf(Cell(1))->Enabled());  // drawn in its slot again
  world.Engine().SendApplicationPause(false);
  // Minimising opened the pause window (which closed the inventory); the player continues and
  // opens the inventory again.
  PauseUI* pause = PlayerManager::Instance()->PauseUI();
  ASSERT_TRUE(pause != nullptr && pause->IsActive());
  pause->ContinueButtonClick();
  // The second interruption needs an open window, so it is reopened here if continuing the game
  // did not do so.
  if (!inventory->IsOpen()) Open();
  Wait(0.3);

  startDrag();
  view->CloseInventoryButtonPressed();
  Wait(0.1);
  EXPECT_FALSE(inventory->IsOpen());
  expectBack();

  // The count asked for a stack on the trash is cancelled by the close.
  Reset();
  Put(0, "Wood", 7);
  DragTo(Cell(1), kTrash);
  auto* slider = UiPart<InventorySliderView>("Inventory Window/Quantity Slider");
  ASSERT_TRUE(slider->IsOpen());
  view->CloseInventoryButtonPressed();
  // The wait gives the slider's panel time to close before it is asked.
  Wait(0.3);
  EXPECT_FALSE(slider->IsOpen());
  EXPECT_EQ(inventory->GetItemCount(Find("Wood")), 7);
  // A late confirmation finds no subscriber: nothing is thrown away.
  slider->OnConfirm.Invoke(inventory->Items()[0].get(), 7);
  EXPECT_EQ(inventory->GetItemCount(Find("Wood")), 7);
  EXPECT_EQ(Trashed(Find("Wood")), 0);
}

// The lesson names the axe, so the wood must not lift at all and the axe must survive a drop on
// the trash. After the lesson ends the same press on the wood starts a drag again.
TEST_F(InventoryDragHandlerTest, DuringTheTutorialOnlyItsItemIsDraggedAndNothingIsThrownAway) {
  Reset();
  Put(0, "Axe", 1);
  Put(1, "Wood", 5);
  TutorialUI::TutorialStateSetting setting;
  setting.Inventory.TutorialItemToInteract = Find("Axe");
  // The tutorial restricts every part of the window; taps are blocked too.
  auto* taps = inventory->GetComponent<InventoryItemContextMenu>();
  taps->OnStartTutorial();
  drag->OnStartTutorial();
  drag->OnUpdateTutorialState(setting);
  Press(At(Cell(2)));
  Wait(0.2);
  EXPECT_FALSE(drag->IsDraggingActive());  // the wood is not the lesson's item
  Release(At(Cell(2)));
  Wait(0.4);
  DragTo(Cell(1), kTrash);
  Wait(0.2);
  EXPECT_EQ(inventory->GetItemCount(Find("Axe")), 1);
  EXPECT_EQ(Trashed(Find("Axe")), 0);
  drag->OnFinishTutorial();
  taps->OnFinishTutorial();
  Press(At(Cell(2)));
  Wait(0.2);
  EXPECT_TRUE(drag->IsDraggingActive());
  // Ends the drag that was just begun over its own cell, so the test does not finish with an item
  // lifted.
  Release(At(Cell(2)));
}

TEST_F(InventoryDragHandlerTest, TheReleaseThatEndsADragIsNoTap) {
  Reset();
  Put(0, "Axe", 1);
  auto* menu = UiPart<ContextMenuView>("Inventory Window/Context Menu");
  ASSERT_NE(menu, nullptr);
  // Press and release fall on the same widget, which is also what a tap looks like. Both halves of
  // the test wait 0.4 s, and the second shows that this is long enough for the menu to open, so
  // the first cannot pass merely by looking too early.
  DragTo(Cell(1), Cell(1));
  Wait(0.4);
  EXPECT_FALSE(menu->IsOpen());
  Tap(Cell(1));  // a tap of its own opens it
  Wait(0.4);
  EXPECT_TRUE(menu->IsOpen());
}

// Every slot the backpack owns, and the units of each item over the backpack
// and the trash: mirrors only ever show a backpack slot.
void ExpectNothingLostOrDoubled(InventoryManager& inv, const std::map<const Item*, int>& expected,
                                const std::map<const Item*, int>& trashed, int step) {
  std::set<const Slot*> backpack;
  std::map<const Item*, int> counted;
  for (const auto& s : inv.Items()) {
    // The set serves twice: a failed insertion reveals a slot that occurs at two positions, and
    // afterwards it tells which addresses are backpack slots.
    ASSERT_TRUE(backpack.insert(s.get()).second) << "a slot held twice at step " << step;
    if (!s->IsEmpty()) counted[s->GetItem()] += s->Quantity();
  }
  for (const auto& [item, n] : expected) {
    const auto t = trashed.find(item);
    // Units still carried plus units gone must equal the starting number, such as 6 wood carried
    // and 3 trashed for 9. An item with no units left in the backpack counts as 0.
    ASSERT_EQ(counted[item] + (t == trashed.end() ? 0 : t->second), n) << item->Name() << " at step " << step;
  }
  auto mirrors = [&](const Slot& m) {
    // Membership is tested before the link is followed, so a mirror that points to a slot no
    // longer in the backpack fails the check without that pointer being dereferenced.
    return m.IsEmpty() || (backpack.contains(m.LinkedSlot()) && m.LinkedSlot()->GetItem() == m.GetItem());
  };
  for (const auto& e : inv.HotbarItems()) ASSERT_TRUE(mirrors(*e)) << "hotbar at step " << step;
  for (ClothTypes t : {ClothTypes::Head, ClothTypes::Body, ClothTypes::Legs, ClothTypes::Shoes}) {
    ASSERT_TRUE(mirrors(*inv.ClothesAt(t))) << "clothes at step " << step;
  }
  ASSERT_TRUE(mirrors(*inv.ActiveSlot())) << "hands at step " << step;
}

// Performs 120 random steps and checks the balance after each one, so a failure names the step
// that caused it and not just the final state.
TEST_F(InventoryDragHandlerTest, RandomDragsDropsSplitsAndMenuActionsNeitherLoseNorDoubleItems) {
  const std::vector<std::string> names = {"Wood", "Stone", "Axe", "Pickaxe", "Shirt1", "Hat1", "Bread"};
  // Parallel to the names: entry i is how many units of item i are added, such as 9 wood and 3
  // bread.
  const std::vector<int> counts = {9, 5, 1, 1, 1, 1, 3};
  engine::Log::SetEnabled(false);
  Reset();
  std::map<const Item*, int> expected;
  for (size_t i = 0; i < names.size(); ++i) {
    expected[Find(names[i])] = counts[i];
    inventory->Add(Find(names[i]), counts[i], 100);
  }
  Hunger()->Set(0.1f);
  // Eaten bread leaves the backpack without reaching the trash, so it has to be counted separately
  // for the balance to come out.
  int eaten = 0;
  ItemUsageController::OnConsumeFood.Listen(this, [&] { ++eaten; });
  ItemUsageController::OnConsumeDrink.Listen(this, [&] { ++eaten; });
  auto* slider = UiPart<InventorySliderView>("Inventory Window/Quantity Slider");
  auto* menu = UiPart<ContextMenuView>("Inventory Window/Context Menu");

  // Places a finger can go: backpack cells, hotbar entries, clothes, the
  // trash, the character, empty window.
  std::vector<std::function<engine::Vec2()>> places;
  // Functions are stored instead of points, so each position is worked out when the touch is made.
  // There are 8 + 5 + 4 + 3 = 20 places.
  for (int n = 1; n <= 8; ++n) places.push_back([this, n] { return At(Cell(n)); });
  for (int n = 1; n <= 5; ++n) places.push_back([this, n] { return At(Hotbar(n)); });
  for (const char* c : {"Head", "Body", "Legs", "Feet"}) places.push_back([this, c] { return At(Clothes(c)); });
  places.push_back([this] { return At(kTrash); });
  places.push_back([this] { return Zone(); });
  places.push_back([this] { return Nowhere(); });

  // The fixed seed makes every run choose the same steps, so a failure can be repeated.
  engine::Random random(7);
  for (int step = 0; step < 120; ++step) {
    const engine::Vec2 from = places[random.Below(static_cast<uint32_t>(places.size()))]();
    const engine::Vec2 to = places[random.Below(static_cast<uint32_t>(places.size()))]();
    // Three of the six values lead to a drag, so about half the steps are drags.
    switch (random.Below(6)) {
      case 0:
      case 1:
      case 2:  // a drag (which may not begin: an empty place, a note)
        Press(from);
        Wait(0.2);
        Move(to);
        Release(to);
        break;
      case 3:  // a tap, or a double tap
        in.Tap(from);
        Wait(random.Below(2) ? 0.1 : 0.4);
        if (random.Below(2)) in.Tap(from);
        Wait(0.4);
        break;
      case 4:  // a button of the menu
        if (menu->IsOpen()) {
          const char* buttons[] = {"Use", "Trash", "Close"};
          engine::SceneObject* b = Ui(std::string("Inventory Window/Context Menu/Menu Panel/") +
                                      buttons[random.Below(3)]);
          if (b != nullptr && b->ActiveInHierarchy()) in.Tap(*b);
          Wait(0.1);
        }
        break;
      case 5:  // the slider, when it asks
        if (slider->IsOpen()) {
          slider->SetValue(random.Range(slider->MinValue(), slider->MaxValue() + 1));
          // Nonzero in two of three draws, so confirming is twice as likely as cancelling.
          Tap(std::string("Inventory Window/Quantity Slider/Slider Panel/") +
              (random.Below(3) ? "Confirm" : "Cancel"));
        }
        break;
    }
    Wait(0.05);
    ASSERT_FALSE(drag->IsDraggingActive()) << "step " << step;
    // Built anew at each step, because the trash contents and the eaten count are both running
    // totals; adding them to an older tally would count units twice.
    std::map<const Item*, int> trashed;
    for (const auto& s : inventory->GetComponent<InventoryTrashHolder>()->TrashItems()) {
      trashed[s->GetItem()] += s->Quantity();
    }
    trashed[Find("Bread")] += eaten;
    ExpectNothingLostOrDoubled(*inventory, expected, trashed, step);
    // A failed ASSERT inside the helper returns from the helper alone. Leaving the loop here stops
    // the run while still reaching the clean-up below.
    if (HasFatalFailure()) break;
  }
  // The listeners refer to the local counter, so they must be gone before this function returns.
  ItemUsageController::OnConsumeFood.RemoveAll(this);
  ItemUsageController::OnConsumeDrink.RemoveAll(this);
  engine::Log::SetEnabled(true);
}

}  // namespace
