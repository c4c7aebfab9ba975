// The backpack's filter tabs: which items each shows, how the window lays the
// shown ones out, the tabs' labels and colours and the click pace.
#include "inventory/ui/InventoryFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/LocalizationIDs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/inventory/ui/InventoryWindowTest.h"

namespace {

// Checks the filter at three levels: the rule that matches tabs to categories, the list of slots
// it hands to the window, and the tabs and icons the player sees. The list view reuses the
// backpack's own slots and closes the gaps between them, so a shown position and a backpack
// position can differ. Tests switch tabs through Click, which waits out the click pace, and call
// the filter directly where the pace itself is tested.
class InventoryFilterTest : public testsupport::InventoryWindowTest {
 protected:
  void SetUp() override {
    InventoryWindowTest::SetUp();
    filter = inventory->GetComponent<InventoryFilter>();
    ASSERT_NE(filter, nullptr);
  }
  // Tabs count from 0 like the filter types, while the widgets are numbered from 1.
  engine::Image* Tab(int k) {
    return UiPart<engine::Image>("Inventory Window/Window/Backpack Panel/Filters/Tab " + std::to_string(k + 1));
  }
  engine::SceneObject* Cell(int k) {
    return Ui("Inventory Window/Window/Backpack Panel/Backpack/Backpack Slot " + std::to_string(k + 1));
  }
  // The icons the first `n` backpack widgets show (null where empty).
  std::vector<const engine::Sprite*> Icons(int n) {
    std::vector<const engine::Sprite*> out;
    for (int k = 0; k < n; ++k) {
      auto* icon = Cell(k)->FindChild("Icon")->GetComponent<engine::Image>();
      // The enabled state decides, not the sprite: an image that is switched off counts as empty
      // whatever sprite it still holds.
      out.push_back(icon->Enabled() ? icon->GetSprite().get() : nullptr);
    }
    return out;
  }
  void Click(int tab) {
    filter->FilterButtonClick(tab);
    // Longer than the pause the filter demands between clicks, so the next click is accepted.
    Wait(0.25);
  }

  InventoryFilter* filter = nullptr;
};

TEST_F(InventoryFilterTest, EachTabShowsItsCategories) {
  using C = ItemFilterType;
  using T = FilterButtonType;
  // Every tab is tried against all 12 categories, so the lists below also state what a tab must
  // hide. Quest items and money appear under All alone, and notes are the one category All leaves
  // out.
  const C all[] = {C::Instrument, C::Weapon, C::Ammunition, C::Food, C::Aid, C::Cloth, C::Repair,
                   C::ClothesMaterials, C::QuestItems, C::Other, C::Money, C::Note};
  const std::vector<std::pair<T, std::vector<C>>> tabs = {
      {T::All, {C::Instrument, C::Weapon, C::Ammunition, C::Food, C::Aid, C::Cloth, C::Repair,
                C::ClothesMaterials, C::QuestItems, C::Other, C::Money}},
      {T::Tools, {C::Instrument, C::Weapon, C::Ammunition}},
      {T::Food, {C::Food, C::Aid}},
      {T::Clothes, {C::Cloth, C::Repair, C::ClothesMaterials}},
      {T::Other, {C::Other}},
      {T::Notes, {C::Note}}};
  for (const auto& [tab, shown] : tabs) {
    for (C category : all) {
      const bool expected = std::find(shown.begin(), shown.end(), category) != shown.end();
      EXPECT_EQ(InventoryFilter::Shows(tab, category), expected)
          << engine::NameOf(tab) << " " << engine::NameOf(category);
    }
  }
}

TEST_F(InventoryFilterTest, TheShownItemsFillTheGridFromItsFirstCellAndAreTheBackpacksOwn) {
  EmptyBackpack();
  Item* wood = Find("Wood");
  Item* axe = Find("Axe");
  Item* bow = Find("Bow");
  inventory->Add(wood, 3, 100);
  inventory->Add(axe, 1, 100);
  inventory->Add(bow, 1, 100);
  // A gap before the bow: [wood, axe, empty, bow].
  std::swap(const_cast<InventoryManager::SlotList&>(inventory->Items())[2],
            const_cast<InventoryManager::SlotList&>(inventory->Items())[3]);
  ASSERT_TRUE(inventory->Items()[2]->IsEmpty());

  // Position k is backpack slot k itself where it is shown.
  const auto view = filter->GetFilteredItems(inventory->Items());
  // The list keeps the backpack's full length: positions after the shown items are filled with
  // empty slots.
  ASSERT_EQ(view.size(), inventory->Items().size());
  EXPECT_EQ(view[0].get(), inventory->Items()[0].get());
  EXPECT_TRUE(view[2]->IsEmpty());
  // The third position is a filler and not the backpack's own empty slot, which is why the two
  // addresses differ.
  EXPECT_NE(view[2].get(), inventory->Items()[2].get());
  Open();
  Click(static_cast<int>(FilterButtonType::Tools));
  EXPECT_EQ(filter->CurrentFilter(), FilterButtonType::Tools);
  const auto& shown = inventory->ViewedItems();
  EXPECT_EQ(shown[0].get(), inventory->Items()[1].get());  // the axe's own slot
  // The bow sits at backpack index 3 but is shown at 1, directly after the axe, since the hidden
  // wood and the gap take no cell.
  EXPECT_EQ(shown[1].get(), inventory->Items()[3].get());  // the bow's
  EXPECT_TRUE(shown[2]->IsEmpty());
  EXPECT_EQ(Icons(3), (std::vector<const engine::Sprite*>{axe->Icon.get(), bow->Icon.get(), nullptr}));

  Click(static_cast<int>(FilterButtonType::All));
  EXPECT_EQ(Icons(3),
            (std::vector<const engine::Sprite*>{wood->Icon.get(), axe->Icon.get(), bow->Icon.get()}));
  // The note shows under its own tab only.
  inventory->Add(Find("FathersNote"), 1, 100);
  // With the three items in the first cells, the fourth would show the note if All included it.
  EXPECT_EQ(Icons(4).back(), nullptr);
  Click(static_cast<int>(FilterButtonType::Notes));
  EXPECT_EQ(Icons(1).front(), Find("FathersNote")->Icon.get());
}

TEST_F(InventoryFilterTest, TabsAreLabelledColouredAndTakeClicksAtAPace) {
  const LocalizationIDs labels[] = {LocalizationIDs::Inventory_FilterAll,
                                    LocalizationIDs::Inventory_FilterWeaponsTools,
                                    LocalizationIDs::Inventory_FilterFood,
                                    LocalizationIDs::Inventory_FilterClothesRepair,
                                    LocalizationIDs::Inventory_FilterOther,
                                    LocalizationIDs::Inventory_FilterNotes};
  for (int k = 0; k < InventoryFilter::TabCount; ++k) {
    auto* label = Tab(k)->sceneObject().FindChild("Label")->GetComponent<engine::Text>();
    EXPECT_EQ(label->GetText(), Localize(labels[k])) << k;
    // Equality alone would also pass if the text were missing on both sides.
    EXPECT_FALSE(label->GetText().empty()) << k;
  }
  // The first tab is the chosen one at the start. Its colour and a neighbour's are read here as
  // references, so no colour values are fixed in the test.
  const engine::Color chosen = Tab(0)->GetColor();
  const engine::Color normal = Tab(1)->GetColor();
  EXPECT_NE(chosen, normal);

  int changes = 0;
  filter->OnFilterChange.Listen(this, [&] { ++changes; });
  Click(2);
  EXPECT_EQ(Tab(2)->GetColor(), chosen);
  EXPECT_EQ(Tab(0)->GetColor(), normal);
  // Accepted at once, because Click(2) has already waited. It is the second change, and the
  // ignored click on 4 must leave the count at 2.
  filter->FilterButtonClick(3);
  Wait(0.1);
  filter->FilterButtonClick(4);  // 0.1 s after the accepted one: ignored
  EXPECT_EQ(filter->CurrentFilter(), FilterButtonType::Clothes);
  EXPECT_EQ(changes, 2);
  filter->FilterButtonClick(17);  // no such tab
  EXPECT_EQ(changes, 2);
  // The listener refers to a local counter, so it is removed before the function ends.
  filter->OnFilterChange.RemoveAll(this);
}

}  // namespace
