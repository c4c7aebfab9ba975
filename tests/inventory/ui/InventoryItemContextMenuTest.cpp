// Taps on the inventory window's cells with injected touches: a double tap
// uses the item, a single tap opens its context menu (a quest note its note
// view), the menu's buttons, and the quantity slider they may ask.
#include "inventory/ui/InventoryItemContextMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/items/Food.h"
#include "inventory/items/QuestItem.h"
#include "inventory/ui/ContextMenuView.h"
#include "inventory/ui/InventoryFilter.h"
#include "inventory/ui/InventoryNoteView.h"
#include "inventory/ui/InventorySliderView.h"
#include "inventory/usage/InventoryTrashHolder.h"
#include "player/needs/NeedController.h"
#include "tests/inventory/ui/InventoryPointerTest.h"

namespace {

// Drives the inventory window with injected touches and checks how the context menu, the note view
// and the quantity slider answer. The fixture finds the menu and the slider in the scene and
// gathers the reports of two static events in one list, so their order can be checked as well as
// their number. Tests fill the backpack, open the window and tap cells looked up by item name. The
// waits between touches matter, because a tap is taken as a single one only after a delay.
constexpr const char* kNote = "Inventory Window/Note";
constexpr const char* kMenu = "Inventory Window/Context Menu/Menu Panel";
constexpr const char* kSlider = "Inventory Window/Quantity Slider/Slider Panel";

class InventoryItemContextMenuTest : public testsupport::InventoryPointerTest {
 protected:
  // The base goes first: it finds the inventory and its view and lets a second pass, so these
  // listeners hear nothing from that time.
  void SetUp() override {
    InventoryPointerTest::SetUp();
    menu = UiPart<ContextMenuView>("Inventory Window/Context Menu");
    slider = UiPart<InventorySliderView>("Inventory Window/Quantity Slider");
    ASSERT_TRUE(menu && slider);
    // Both events are static and outlive the fixture. `this` is the key under which TearDown takes
    // the listeners off again, and one shared vector keeps the order across the two events.
    ContextMenuView::OnShowContext.Listen(this, [this](PlayerActionsTypes a) { reports.push_back(a); });
    ContextMenuView::OnUseContext.Listen(this, [this](PlayerActionsTypes a) { reports.push_back(a); });
  }
  // The listeners capture the fixture, so they must be gone before it is destroyed.
  void TearDown() override {
    ContextMenuView::OnShowContext.RemoveAll(this);
    ContextMenuView::OnUseContext.RemoveAll(this);
    InventoryPointerTest::TearDown();
  }
  // The taps go straight to the injector, 0.1 s apart, which is inside the time the menu waits for
  // a second tap. The 0.4 s afterwards is longer than a single tap needs to open the menu, so a
  // menu opened by mistake would be seen.
  void DoubleTap(const std::string& path) {
    ASSERT_TRUE(in.Tap(*Ui(path)));
    Wait(0.1);
    ASSERT_TRUE(in.Tap(*Ui(path)));
    Wait(0.4);
  }
  std::string Shown(const std::string& path) { return UiPart<engine::Text>(path)->GetText(); }
  // Counts the parents too: a part of a hidden panel is not active even if its own switch is on.
  bool Active(const std::string& path) { return Ui(path)->ActiveInHierarchy(); }

  ContextMenuView* menu = nullptr;
  InventorySliderView* slider = nullptr;
  std::vector<PlayerActionsTypes> reports;
};

TEST_F(InventoryItemContextMenuTest, ADoubleTapUsesTheItemAndOpensNoMenu) {
  EmptyBackpack();
  inventory->Add(Find("Bread"), 2, 100);
  inventory->Add(Find("Shirt1"), 1, 100);
  Open();
  Need* hunger = Hunger();
  ASSERT_NE(hunger, nullptr);
  // A known start, so that the gain can be compared with the bread's own Hunger value.
  hunger->Set(0.5f);
  DoubleTap(CellOf("Bread"));
  // The two taps together use one unit, 2 - 1 = 1. If each tap were a use, none would be left.
  EXPECT_EQ(inventory->GetItemCount(Find("Bread")), 1);
  EXPECT_NEAR(hunger->CurrentValue(), 0.5f + Find<Food>("Bread")->Hunger, 0.01f);
  EXPECT_FALSE(menu->IsOpen());

  DoubleTap(CellOf("Shirt1"));
  EXPECT_EQ(inventory->ClothesAt(ClothTypes::Body)->GetItem(), Find("Shirt1"));
  EXPECT_FALSE(menu->IsOpen());
  // Neither event fired, so a double tap goes past the menu's reports altogether.
  EXPECT_TRUE(reports.empty());
}

TEST_F(InventoryItemContextMenuTest, ATapOpensTheMenuWhoseUseButtonUsesTheItem) {
  EmptyBackpack();
  inventory->Add(Find("Bread"), 2, 100);
  Open();
  Hunger()->Set(0.5f);
  Tap(CellOf("Bread"));
  // With the 0.05 s inside Tap this is about 0.15 s after the touch; the next wait brings it to
  // about 0.35 s, when the menu must be there.
  Wait(0.1);
  EXPECT_FALSE(menu->IsOpen());  // it waits for a second tap
  Wait(0.2);
  ASSERT_TRUE(menu->IsOpen());
  const auto* bread = Find<Food>("Bread");
  EXPECT_EQ(Shown(std::string(kMenu) + "/Name"), Localize(bread->LocalName));
  EXPECT_EQ(Shown(std::string(kMenu) + "/Description"), Localize(bread->LocalDesc));
  // The share is shown as a whole percentage, cut and not rounded: 0.256 would read 25%.
  EXPECT_EQ(Shown(std::string(kMenu) + "/Food Info/Hunger"), std::to_string(static_cast<int>(bread->Hunger * 100.0f)) + "%");
  EXPECT_EQ(Shown(std::string(kMenu) + "/Use/Label"), Localize(LocalizationIDs::Inventory_Use));
  EXPECT_TRUE(Active(std::string(kMenu) + "/Use"));
  EXPECT_TRUE(Active(std::string(kMenu) + "/Trash"));
  EXPECT_FALSE(Active(std::string(kMenu) + "/Move"));  // no container is open
  EXPECT_NEAR(UiPart<engine::Image>("Inventory Window/Context Menu/Menu Background")->GetColor().a,
              ContextMenuView::BackgroundAlpha, 1e-4f);

  Tap(std::string(kMenu) + "/Use");
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_FALSE(Active(kMenu));
  EXPECT_EQ(inventory->GetItemCount(bread), 1);
  // The first report comes from the menu opening, the second from its Use button.
  EXPECT_EQ(reports, (std::vector<PlayerActionsTypes>{PlayerActionsTypes::CallContext,
                                                      PlayerActionsTypes::ApplyContext}));

  // Wood has no Use and no food line.
  inventory->Add(Find("Wood"), 3, 100);
  // The window is still open, so the cell is looked up only after the wood has been added.
  Tap(CellOf("Wood"));
  Wait(0.3);
  ASSERT_TRUE(menu->IsOpen());
  EXPECT_FALSE(Active(std::string(kMenu) + "/Use"));
  EXPECT_FALSE(Active(std::string(kMenu) + "/Food Info"));
  Tap(std::string(kMenu) + "/Close");
  EXPECT_FALSE(menu->IsOpen());
}

TEST_F(InventoryItemContextMenuTest, ALongPressOpensNothingAndOfTwoSlotsTheSecondGetsTheMenu) {
  EmptyBackpack();
  inventory->Add(Find("Wood"), 3, 100);
  inventory->Add(Find("Stone"), 2, 100);
  Open();
  // Held 0.7 s (past a drag's hold, but moved nowhere).
  const engine::Vec2 wood = At(CellOf("Wood"));
  Press(wood);
  Wait(0.7);
  Release(wood);
  // Long enough for a delayed menu to appear, so the check does not pass merely by being early.
  Wait(0.4);
  EXPECT_FALSE(menu->IsOpen());

  // The second tap follows within the double tap's time but on another cell, so the two are not
  // joined into a use, and only the later cell gets its menu.
  Tap(CellOf("Wood"));
  Tap(CellOf("Stone"));
  Wait(0.3);
  ASSERT_TRUE(menu->IsOpen());
  EXPECT_EQ(menu->CurrentSlot(), SlotOf("Stone"));
}

TEST_F(InventoryItemContextMenuTest, TrashThrowsOneUnitAtOnceAndAsksTheSliderForAStack) {
  EmptyBackpack();
  inventory->Add(Find("Shirt1"), 1, 100);
  inventory->Add(Find("Wood"), 7, 100);
  Open();
  Tap(CellOf("Shirt1"));
  Wait(0.3);
  // With a single unit there is no quantity to ask for, so it goes without the slider.
  Tap(std::string(kMenu) + "/Trash");
  EXPECT_EQ(inventory->GetItemCount(Find("Shirt1")), 0);
  // Thrown items are kept by the trash holder, where Trashed adds up their units.
  EXPECT_EQ(Trashed(Find("Shirt1")), 1);
  EXPECT_FALSE(menu->IsOpen());

  Tap(CellOf("Wood"));
  Wait(0.3);
  Tap(std::string(kMenu) + "/Trash");
  Wait(0.2);  // the panel has grown
  ASSERT_TRUE(slider->IsOpen());
  EXPECT_FALSE(menu->IsOpen());
  // The choice runs from 1 to the stack's size, here 7, and starts at the lowest.
  EXPECT_EQ(slider->Value(), 1);
  EXPECT_EQ(Shown(std::string(kSlider) + "/Max"), "7");
  EXPECT_EQ(Shown(std::string(kSlider) + "/Value"), "1");
  EXPECT_EQ(Shown(std::string(kSlider) + "/Description"),
            Localize(LocalizationIDs::Inventory_HowMany) + " " + Localize(Find("Wood")->LocalName) + " " +
                Localize(LocalizationIDs::Inventory_HowManyDelete));
  // Opening it again while it asks changes nothing.
  slider->ShowPanel(SlotOf("Wood"), GroupOperationTypes::Move);
  // The second call asked for Move; the running question keeps its Delete.
  EXPECT_EQ(slider->Operation(), GroupOperationTypes::Delete);
  Tap(std::string(kSlider) + "/Cancel");
  EXPECT_FALSE(slider->IsOpen());
  EXPECT_EQ(inventory->GetItemCount(Find("Wood")), 7);

  // The slider moved by the finger: a tap on its middle picks the middle count.
  Tap(CellOf("Wood"));
  Wait(0.3);
  Tap(std::string(kMenu) + "/Trash");
  ASSERT_TRUE(slider->IsOpen());
  Wait(0.2);
  Tap(std::string(kSlider) + "/Slider");
  // The middle of 1 to 7 is 1 + (7 - 1) / 2 = 4.
  EXPECT_EQ(slider->Value(), 4);
  EXPECT_EQ(Shown(std::string(kSlider) + "/Value"), "4");
  Tap(std::string(kSlider) + "/Confirm");
  EXPECT_EQ(inventory->GetItemCount(Find("Wood")), 3);
  // Exactly the 4 confirmed units: the cancelled question before added nothing to the trash.
  EXPECT_EQ(Trashed(Find("Wood")), 4);
}

TEST_F(InventoryItemContextMenuTest, ATappedQuestNoteOpensTheNoteViewUntilItIsClosed) {
  auto* note = UiPart<InventoryNoteView>(kNote);
  auto* background = UiPart<engine::Image>(std::string(kNote) + "/Note Background");
  engine::SceneObject* window = Ui(std::string(kNote) + "/Note Window");
  ASSERT_TRUE(note && background && window);
  auto* paper = Find<QuestItem>("FathersNote");
  // The scene's inventory may hold the note already. A second one would break the count of 1
  // checked below.
  if (SlotOf("FathersNote") == nullptr) inventory->Add(paper, 1, 100);
  Open();
  // A cell's number is its place among the shown items, so the filter is set before the cell is
  // looked up.
  inventory->GetComponent<InventoryFilter>()->FilterButtonClick(static_cast<int>(FilterButtonType::Notes));
  Wait(0.1);
  Tap(CellOf("FathersNote"));
  Wait(0.3);
  EXPECT_TRUE(note->IsOpen());
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_TRUE(window->ActiveSelf());
  EXPECT_TRUE(background->Enabled());
  EXPECT_NEAR(background->GetColor().a, InventoryNoteView::BackgroundAlpha, 1e-4f);
  const engine::Localization& texts = engine::Localization::Shared();
  EXPECT_EQ(UiPart<engine::Text>(std::string(kNote) + "/Note Window/Header")->GetText(),
            texts.Get(paper->LocalHeaderCode));
  EXPECT_EQ(UiPart<engine::Text>(std::string(kNote) + "/Note Window/Text")->GetText(),
            texts.Get(paper->LocalDescCode));
  EXPECT_EQ(UiPart<engine::Image>(std::string(kNote) + "/Note Window/Picture")->GetSprite(), paper->ItemIcon);
  EXPECT_EQ(UiPart<engine::Text>(std::string(kNote) + "/Note Window/Close/Label")->GetText(),
            Localize(LocalizationIDs::Sleep_CancelSleep));
  EXPECT_EQ(inventory->GetItemCount(paper), 1);  // read, not used up

  Tap(std::string(kNote) + "/Note Window/Close");
  EXPECT_FALSE(note->IsOpen());
  EXPECT_FALSE(window->ActiveSelf());
  // The note's window is gone right after the tap; its background is given this time before it
  // must be off.
  Wait(0.3);
  EXPECT_FALSE(background->Enabled());
}

TEST_F(InventoryItemContextMenuTest, TheTutorialBlocksTapsUntilItEnds) {
  EmptyBackpack();
  inventory->Add(Find("Wood"), 3, 100);
  Open();
  auto* taps = inventory->GetComponent<InventoryItemContextMenu>();
  // The component's tutorial handlers are called directly, without running a tutorial.
  taps->OnStartTutorial();
  Tap(CellOf("Wood"));
  Wait(0.3);
  EXPECT_FALSE(menu->IsOpen());
  taps->OnFinishTutorial();
  // The same tap now opens the menu, which shows that only the block held it back before.
  Tap(CellOf("Wood"));
  Wait(0.3);
  EXPECT_TRUE(menu->IsOpen());
}

}  // namespace
