/*
 * Builds a small item catalogue that passes CheckItemsCatalogue, then breaks one thing at a time
 * and looks for the matching message. SoundData owns the items and the preset, while its data
 * member only points at them, so a change to an item is seen by the next check. Every problem
 * returned must also have been logged as a warning.
 */
#include "inventory/items/ItemsCatalogueCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "inventory/items/Consumable.h"
#include "inventory/items/QuestItem.h"
#include "inventory/items/StartInventoryItemsSettings.h"
#include "inventory/items/Tool.h"

namespace {

using engine::LogLevel;

// A sound set of items: a stackable resource and a tool, both listed.
struct SoundData {
  // The pointers stored in data refer to this object's own members. A copied SoundData would still
  // point into the original, so the tests build it in place and pass it by reference.
  SoundData() {
    wood.IsStackable = true;
    wood.Icon = std::make_shared<engine::Sprite>();
    wood.LocalName = LocalizationIDs::Item_Wood_Name;
    axe.HasCondition = true;
    axe.Icon = std::make_shared<engine::Sprite>();
    axe.LocalName = LocalizationIDs::Item_Axe_Name;
    // One axe takes one position and the stack of five wood another, which exactly fills the
    // backpack size of 2 set below.
    preset.AddedItems = {Slot(&axe, 1, 100), Slot(&wood, 5, 100)};
    for (QuestItem* note : {&noteA, &noteB}) {
      note->Icon = std::make_shared<engine::Sprite>();
      note->ItemIcon = std::make_shared<engine::Sprite>();
      note->LocalName = LocalizationIDs::Note_Header;
    }
    // Both notes carry the same LocalName, so only these header codes keep them from being
    // reported as sharing a name key.
    noteA.LocalHeaderCode = "QuestItem_A_Header";
    noteB.LocalHeaderCode = "QuestItem_B_Header";
    data.catalogue = {&wood, &axe, &noteA, &noteB};
    // The same four items as the catalogue; a case that alters only the catalogue makes the two
    // lists disagree.
    data.items = {&wood, &axe, &noteA, &noteB};
    data.presets = {&preset};
    data.backpackSize = 2;
  }
  bool Finds(const std::string& part) {
    // Has to exist before the check runs, or the warnings counted below would be missed.
    engine::LogCapture log;
    const std::vector<std::string> problems = CheckItemsCatalogue(data);
    bool found = false;
    for (const std::string& p : problems) found = found || p.find(part) != std::string::npos;
    EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<int>(problems.size()));
    return found;
  }
  Consumable wood;
  Tool axe;
  QuestItem noteA, noteB;  // two notes of one generic name
  StartInventoryItemsSettings preset;
  ItemsCatalogueData data;
};

TEST(ItemsCatalogueCheck, SoundDataHasNoProblems) {
  SoundData d;
  EXPECT_TRUE(CheckItemsCatalogue(d.data).empty());
}

TEST(ItemsCatalogueCheck, EachFaultIsReported) {
  // The fault labels a failure, spoil makes the one change, and expected is a piece of the
  // message, not the whole of it.
  struct Case {
    const char* fault;
    std::function<void(SoundData&)> spoil;
    const char* expected;
  };
  // For example, pop_back drops noteB from the catalogue while items still holds it. In the preset
  // cases, a third entry gives 1 + 1 + 1 = 3 positions, and an axe count of 2 gives 2 + 1 = 3,
  // both over the 2 available.
  const Case cases[] = {
      {"listed twice", [](SoundData& d) { d.data.catalogue.push_back(&d.axe); }, "listed twice"},
      {"empty entry", [](SoundData& d) { d.data.catalogue.push_back(nullptr); }, "is empty"},
      {"not listed", [](SoundData& d) { d.data.catalogue.pop_back(); }, "not in the item catalogue"},
      {"same name key", [](SoundData& d) { d.axe.LocalName = d.wood.LocalName; },
       "share the name key"},
      {"two notes with one header",
       [](SoundData& d) { d.noteA.LocalHeaderCode = d.noteB.LocalHeaderCode; },
       "share the name key"},
      {"stackable with condition", [](SoundData& d) { d.wood.HasCondition = true; },
       "stackable and has a condition"},
      {"no icon", [](SoundData& d) { d.axe.Icon.reset(); }, "has no icon"},
      {"note without picture", [](SoundData& d) { d.noteB.ItemIcon.reset(); }, "has no picture"},
      {"preset too long", [](SoundData& d) { d.preset.AddedItems.emplace_back(&d.axe, 1, 100); },
       "needs 3 positions; the backpack has 2"},
      // Two axes in one entry take two positions.
      {"non-stackable units", [](SoundData& d) { d.preset.AddedItems[0] = Slot(&d.axe, 2, 100); },
       "needs 3 positions"},
      {"zero count", [](SoundData& d) { d.preset.AddedItems[1] = Slot(&d.wood, 0, 100); },
       "has the count 0"},
      {"no item", [](SoundData& d) { d.preset.AddedItems[1] = Slot(); }, "holds no item"},
      // Authored numbers out of what the game can hold.
      {"negative weight", [](SoundData& d) { d.wood.Weight = -0.5f; }, "weighs -0.5"},
      {"absurd weight", [](SoundData& d) { d.axe.Weight = 1e9f; }, "a weight lies within 0 to"},
      {"absurd count", [](SoundData& d) { d.preset.AddedItems[1] = Slot(&d.wood, 2000000000, 100); },
       "has the count 2000000000, more than"},
  };
  for (const Case& c : cases) {
    // Fresh data for each case, so one fault cannot supply the message another is waiting for.
    SoundData d;
    c.spoil(d);
    EXPECT_TRUE(d.Finds(c.expected)) << c.fault;
  }
}

}  // namespace
