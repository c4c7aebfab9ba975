// The hotbar over the game: its cells drawn from the inventory's entries,
// their taps and the desktop keys.
#include <gtest/gtest.h>

#include <string>

#include "core/SaveSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/items/StartInventoryItemsSettings.h"
#include "inventory/ui/HotbarKeyInput.h"
#include "inventory/ui/InventorySlotView.h"
#include "player/PlayerManager.h"
#include "tests/inventory/InventoryWorld.h"

namespace {

class HotbarTest : public testsupport::InventoryWorld {
 protected:
  void SetUp() override {
    inventory = SceneInventory();
    ASSERT_NE(inventory, nullptr);
    hotbar = inventory->Hotbar();
    ASSERT_NE(hotbar, nullptr);
    ASSERT_EQ(hotbar->Children().size(), inventory->HotbarItems().size());
  }
  engine::SceneObject* Cell(int n) { return hotbar->Children()[static_cast<size_t>(n)].get(); }
  template <class T>
  T* PartOf(int n, const char* part) {
    engine::SceneObject* child = Cell(n)->FindChild(part);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
  }
  void Frames(int n) { world.Run().StepFrames(n, 1.0f / 60.0f); }

  InventoryManager* inventory = nullptr;
  engine::SceneObject* hotbar = nullptr;
};

TEST_F(HotbarTest, TheHotbarIsOverTheGameAndItsCellsShowTheEntries) {
  // Drawn on a canvas of its own, not the inventory window's.
  EXPECT_EQ(hotbar->Parent()->Name(), "Hotbar Panel");
  EXPECT_EQ(hotbar->Parent()->Parent(), PlayerManager::Instance()->UIHolder());
  // The new game before the tutorial: its torch starts on the first entry.
  Item* torch = Find("Torch");
  ASSERT_EQ(inventory->HotbarItems()[0]->GetItem(), torch);
  EXPECT_TRUE(inventory->ActiveSlot()->IsEmpty());
  auto* icon = PartOf<engine::Image>(0, "Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->Enabled());
  EXPECT_EQ(icon->GetSprite(), torch->Icon);
  EXPECT_EQ(PartOf<engine::Text>(0, "Count")->GetText(), "");  // not stackable
  EXPECT_TRUE(PartOf<engine::Image>(0, "Condition")->Enabled());
  EXPECT_FALSE(PartOf<engine::Image>(0, "Chosen")->Enabled());
  EXPECT_EQ(PartOf<engine::Text>(0, "Key")->GetText(), "1");
  EXPECT_EQ(PartOf<engine::Text>(4, "Key")->GetText(), "5");
  // An empty entry shows nothing.
  EXPECT_FALSE(PartOf<engine::Image>(1, "Icon")->Enabled());
  EXPECT_FALSE(PartOf<engine::Image>(1, "Condition")->Enabled());

  // Held, the entry carries the chosen marker.
  inventory->UseHotbarItem(0);
  EXPECT_EQ(inventory->ActiveSlot()->GetItem(), torch);
  EXPECT_TRUE(PartOf<engine::Image>(0, "Chosen")->Enabled());
}

TEST_F(HotbarTest, ATapOnACellAndItsKeyUseTheEntry) {
  Item* axe = Find("Axe");
  inventory->Add(axe, 1, 100);
  Slot* axeSlot = inventory->TryToGetContainableItem(inventory->Items(), axe);
  inventory->HotbarItems()[1]->AddLinkedItem(axe, 1, 100, axeSlot);
  engine::InputInjector in{world.Engine()};
  Frames(2);

  // Each switch waits out the half second the hands take after the last.
  ASSERT_TRUE(in.Tap(*Cell(1)));
  Frames(36);
  EXPECT_EQ(inventory->ActiveSlot()->GetItem(), axe);
  EXPECT_EQ(inventory->CurrentActiveSlotNumber(), 1);

  in.KeyPress(engine::Key::Alpha1);
  Frames(36);
  EXPECT_EQ(inventory->ActiveSlot()->GetItem(), Find("Torch"));
  EXPECT_EQ(inventory->CurrentActiveSlotNumber(), 0);

  // While the game is paused the hotbar is hidden and its keys do nothing.
  inventory->Pause();
  in.KeyPress(engine::Key::Alpha2);
  Frames(3);
  EXPECT_EQ(inventory->CurrentActiveSlotNumber(), 0);
  inventory->Resume();
  in.KeyPress(engine::Key::Alpha2);
  Frames(3);
  EXPECT_EQ(inventory->CurrentActiveSlotNumber(), 1);
}

TEST_F(HotbarTest, TheConditionBarTakesTheColourOfItsBand) {
  const auto* view = inventory->GetComponent<InventorySlotView>();
  ASSERT_NE(view, nullptr);
  Item* axe = Find("Axe");
  struct Case {
    int condition;
    int band;  // 0 good, 1 medium, 2 low, 3 bad
  };
  const engine::Color bands[] = {view->ConditionColor(100), view->ConditionColor(75),
                                 view->ConditionColor(50), view->ConditionColor(25)};
  EXPECT_NE(bands[0], bands[1]);
  EXPECT_NE(bands[1], bands[2]);
  EXPECT_NE(bands[2], bands[3]);
  for (const Case& c : {Case{76, 0}, Case{75, 1}, Case{51, 1}, Case{50, 2}, Case{26, 2},
                        Case{25, 3}, Case{0, 3}}) {
    Slot slot(axe, 1, c.condition);
    view->UpdateSlotView(Cell(2), slot, false, false);
    const auto* bar = PartOf<engine::Image>(2, "Condition");
    EXPECT_EQ(bar->GetColor(), bands[c.band]) << c.condition;
    EXPECT_FLOAT_EQ(bar->FillAmount(), c.condition / 100.0f) << c.condition;
  }
  // A stackable item shows its count and no bar.
  Slot wood(Find("Wood"), 7, 100);
  view->UpdateSlotView(Cell(2), wood, true, false);
  EXPECT_EQ(PartOf<engine::Text>(2, "Count")->GetText(), "7");
  EXPECT_FALSE(PartOf<engine::Image>(2, "Condition")->Enabled());
  EXPECT_TRUE(PartOf<engine::Image>(2, "Highlight")->Enabled());
}

}  // namespace
