// Taps on the inventory window's cells: an item is used at once, a quest note
// opens the note view.
#include "inventory/ui/InventoryItemContextMenu.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/items/QuestItem.h"
#include "inventory/ui/InventoryFilter.h"
#include "inventory/ui/InventoryNoteView.h"
#include "player/needs/NeedController.h"
#include "tests/inventory/ui/InventoryWindowTest.h"

namespace {

constexpr const char* kNote = "Inventory Window/Note";

class InventoryItemContextMenuTest : public testsupport::InventoryWindowTest {
 protected:
  // The backpack widget that shows `name` now.
  engine::SceneObject* CellOf(const std::string& name) {
    Slot* slot = SlotOf(name);
    const auto& shown = inventory->ViewedItems();
    for (size_t k = 0; k < shown.size(); ++k) {
      if (shown[k].get() == slot) {
        return Ui("Inventory Window/Window/Backpack Panel/Backpack/Backpack Slot " + std::to_string(k + 1));
      }
    }
    ADD_FAILURE() << name << " is not shown";
    return nullptr;
  }
  void Tap(engine::SceneObject* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(in.Tap(*widget));
    Wait(0.1);
  }
  Need* Hunger() {
    for (NeedController* c : engine::FindAll<NeedController>()) {
      if (c->GetNeed()->Type() == NeedType::Hunger) return c->GetNeed();
    }
    return nullptr;
  }

  engine::InputInjector in{world.Engine()};
};

TEST_F(InventoryItemContextMenuTest, ATapUsesTheItemUnderTheFinger) {
  inventory->Add(Find("Bread"), 2, 100);
  inventory->Add(Find("Shirt1"), 1, 100);
  Open();
  Need* hunger = Hunger();
  ASSERT_NE(hunger, nullptr);
  hunger->Set(0.5f);
  const int bread = inventory->GetItemCount(Find("Bread"));
  Tap(CellOf("Bread"));
  EXPECT_EQ(inventory->GetItemCount(Find("Bread")), bread - 1);
  EXPECT_NEAR(hunger->CurrentValue(), 0.5f + 0.25f, 0.01f);

  Tap(CellOf("Shirt1"));
  EXPECT_EQ(inventory->ClothesAt(ClothTypes::Body)->GetItem(), Find("Shirt1"));

  // The worn shirt's position and the empty trash are tapped without harm.
  Tap(Ui("Inventory Window/Window/Character Panel/Body/Body Slot 1"));
  Tap(Ui("Inventory Window/Window/Character Panel/Trash/Trash Slot 1"));
  EXPECT_EQ(inventory->ClothesAt(ClothTypes::Body)->GetItem(), Find("Shirt1"));
}

TEST_F(InventoryItemContextMenuTest, ATappedQuestNoteOpensTheNoteViewUntilItIsClosed) {
  auto* note = UiPart<InventoryNoteView>(kNote);
  auto* background = UiPart<engine::Image>(std::string(kNote) + "/Note Background");
  engine::SceneObject* window = Ui(std::string(kNote) + "/Note Window");
  ASSERT_TRUE(note && background && window);
  auto* paper = Find<QuestItem>("FathersNote");
  if (SlotOf("FathersNote") == nullptr) inventory->Add(paper, 1, 100);
  Open();
  inventory->GetComponent<InventoryFilter>()->FilterButtonClick(static_cast<int>(FilterButtonType::Notes));
  Wait(0.1);
  Tap(CellOf("FathersNote"));
  EXPECT_TRUE(note->IsOpen());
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

  Tap(Ui(std::string(kNote) + "/Note Window/Close"));
  EXPECT_FALSE(note->IsOpen());
  EXPECT_FALSE(window->ActiveSelf());
  Wait(0.3);
  EXPECT_FALSE(background->Enabled());
}

}  // namespace
