/*
 * Sets up a construction site from JSON and checks how handed-in items, saved counts and the
 * player's distance drive its parts, its blocking cage and its panel. The counts per requirement
 * are the state behind it: AddItem and Load change them, and the parts shown, the height of the
 * cage and the panel rows follow from them. Load has to come before Save, which writes nothing
 * until then. Tests that use several sites destroy one and run a frame before placing the next,
 * since the sites share one save name.
 */
#include "world/building/BuildableObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/DataLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/items/Item.h"
#include "tests/player/PlayerTestScene.h"
#include "world/building/BuildableView.h"
#include "world/building/BuildingData.h"

namespace {

// A construction site 6 m ahead of the player of the flat test ground: wood
// x 3 and branches x 2, four parts shown as it grows, a cage that sinks 2 m,
// a panel of two rows.
class BuildableObjectTest : public testsupport::PlayerTestScene {
 protected:
  // Shared by the sites placed here, so a site built later finds the record of the one before it.
  static constexpr const char* kSaveName = "Site_Test";

  // The requirements are pasted in as raw JSON, which lets a test pass "[]" for a site that asks
  // for nothing. The panel has exactly two rows, so the list should not be longer than that.
  BuildableObject* Place(const std::string& requirements = R"([{"Item": "Wood", "Count": 3}, {"Item": "Branch", "Count": 2}])") {
    engine::SceneObject* o = world.Build(R"({"name": "Site", "position": [0, 0, 6], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [6, 3, 6]}},
        {"type": "BuildableObject", "fields": {"SaveName": ")" + std::string(kSaveName) + R"(",
          "_requiriments": )" + requirements + R"(,
          "_openedObjects": ["p0", "p1", "p2", "p3"], "_view": "view", "_blockingCage": "cage",
          "_blockingCageStartPoint": "start", "_blockingCageFinishPoint": "finish"}}],
      "children": [
        {"id": "p0", "name": "Part 0", "active": false}, {"id": "p1", "name": "Part 1", "active": false},
        {"id": "p2", "name": "Part 2", "active": false}, {"id": "p3", "name": "Part 3", "active": false},
        {"id": "cage", "name": "Cage"},
        {"id": "start", "name": "Cage Start", "position": [0, 0, 0]},
        {"id": "finish", "name": "Cage Finish", "position": [0, -2, 0]},
        {"name": "Panel Holder", "ui": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Canvas"}, {"type": "BuildableView", "id": "view", "fields": {
           "_view": "panel", "_panels": ["row0", "row1"], "_itemIcons": ["icon0", "icon1"],
           "_doneIcons": ["done0", "done1"], "_itemCounters": ["count0", "count1"]}}],
         "children": [{"id": "panel", "name": "Panel", "active": false, "ui": {"sizeDelta": [260, 160]}, "children": [
           {"id": "row0", "name": "Row 0", "ui": {"sizeDelta": [240, 70]}, "components": [
             {"type": "Image", "id": "icon0"}, {"type": "Text", "id": "count0"}],
            "children": [{"name": "Done", "ui": {}, "components": [{"type": "Image", "id": "done0", "enabled": false}]}]},
           {"id": "row1", "name": "Row 1", "ui": {"sizeDelta": [240, 70]}, "components": [
             {"type": "Image", "id": "icon1"}, {"type": "Text", "id": "count1"}],
            "children": [{"name": "Done", "ui": {}, "components": [{"type": "Image", "id": "done1", "enabled": false}]}]}]}]}]})");
    // Returns null when the site could not be built, so a test can stop with a clear failure.
    return o != nullptr ? o->GetComponent<BuildableObject>() : nullptr;
  }
  static Item* Find(const char* name) { return engine::DataLibrary::Current().FindAsset<Item>(name); }
  // The path starts below the site and uses slashes, as in "Panel Holder/Panel/Row 0".
  static engine::SceneObject* Child(BuildableObject* site, const std::string& path) {
    return site->sceneObject().FindChild(path);
  }
  static std::vector<bool> Parts(BuildableObject* site) {
    std::vector<bool> out;
    for (int i = 0; i < 4; ++i) out.push_back(Child(site, "Part " + std::to_string(i))->ActiveSelf());
    return out;
  }
  static float CageY(BuildableObject* site) { return Child(site, "Cage")->transform().LocalPosition().y; }
  static BuildableView* View(BuildableObject* site) {
    return Child(site, "Panel Holder")->GetComponent<BuildableView>();
  }
  static std::string Counter(BuildableObject* site, int row) {
    return View(site)->Counters()[static_cast<size_t>(row)]->GetText();
  }
  engine::SaveStore& Store() { return world.Saves(); }
};

TEST_F(BuildableObjectTest, EachItemHandedInShowsMoreOfTheSiteAndMovesTheCageUntilItIsFinished) {
  BuildableObject* site = Place();
  ASSERT_NE(site, nullptr);
  site->Load();
  Item* wood = Find("Wood");
  Item* branch = Find("Branch");
  // 3 wood and 2 branches; this total of 5 is what the shares below are measured against.
  EXPECT_EQ(site->TotalRequiredCount(), 5);
  EXPECT_EQ(Parts(site), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(site->GetCurrentRequiredItem(), wood);
  EXPECT_EQ(Counter(site, 0), "0/3");
  EXPECT_EQ(Counter(site, 1), "0/2");

  site->AddItem(wood, 1);
  site->AddItem(branch, 1);  // an open requirement later in the list counts too
  // f = 0.4: 4 x 0.4 = 1.6 exceeds 0 and 1, not 2.
  EXPECT_EQ(Parts(site), (std::vector<bool>{true, true, false, false}));
  // The cage moves in a straight line from start to finish with the share handed in: 2 of 5 is
  // 0.4, and 0.4 x -2 m is -0.8.
  EXPECT_NEAR(CageY(site), -0.8f, 1e-5f);
  site->AddItem(Find("Stone"), 1);  // asked for by nothing
  EXPECT_EQ(site->CurrentRequiredCount(), 2);
  // Two wood are still open, so of the five offered only two are counted and the total becomes 4
  // of 5.
  site->AddItem(wood, 5);  // never beyond its requirement
  EXPECT_EQ(site->CurrentCounts(), (std::vector<int>{3, 1}));
  EXPECT_EQ(site->GetCurrentRequiredItem(), branch);
  // A completed row shows an empty counter instead of "3/3".
  EXPECT_EQ(Counter(site, 0), "");

  site->AddItem(branch, 1);
  EXPECT_TRUE(site->IsFinished());
  EXPECT_EQ(site->GetCurrentRequiredItem(), nullptr);
  // With the share at 1, the value 4 exceeds the last index 3 as well, so the fourth part appears
  // only at the very end.
  EXPECT_EQ(Parts(site), (std::vector<bool>{true, true, true, true}));
  EXPECT_FALSE(Child(site, "Cage")->ActiveSelf());
  EXPECT_TRUE(View(site)->IsFinished());
  site->AddItem(wood, 1);  // a finished site takes nothing more
  EXPECT_EQ(site->CurrentRequiredCount(), 5);
}

TEST_F(BuildableObjectTest, ItsRecordKeepsTheHandInAcrossASaveAndAFirstLoadWritesZeros) {
  BuildableObject* site = Place();
  ASSERT_FALSE(Store().Exists(kSaveName));
  site->Save();  // before loading nothing is written
  EXPECT_FALSE(Store().Exists(kSaveName));
  site->Load();
  ASSERT_TRUE(Store().Exists(kSaveName));
  // Loading without a record creates one with a zero for each requirement.
  EXPECT_EQ(Store().Load<BuildingData>(kSaveName).CurrentCounts, (std::vector<int>{0, 0}));
  site->AddItem(Find("Wood"), 2);
  site->Save();
  // The old site goes first and a frame lets the destruction happen, so that the new one can only
  // know the counts from the record.
  engine::Destroy(&site->sceneObject());
  Frames(1);

  BuildableObject* again = Place();
  again->Load();
  EXPECT_EQ(again->CurrentCounts(), (std::vector<int>{2, 0}));
  EXPECT_EQ(Parts(again), (std::vector<bool>{true, true, false, false}));  // 4 x 2/5
  EXPECT_EQ(Counter(again, 0), "2/3");
}

TEST_F(BuildableObjectTest, ALoadedRecordIsFittedToTheRequirements) {
  // A record need not match the requirements, for example after the list was changed. Missing
  // counts become 0, surplus ones are dropped, and the rest is held between 0 and what is
  // required: {9, 4} becomes {3, 2}, which completes the site.
  struct Case {
    const char* what;
    std::vector<int> saved;
    std::vector<int> loaded;
    bool finished;
  };
  const Case cases[] = {
      {"too short", {2}, {2, 0}, false},
      {"too long", {1, 1, 7}, {1, 1}, false},
      {"above the requirements", {9, 4}, {3, 2}, true},
      {"negative", {-4, 1}, {0, 1}, false},
      {"empty", {}, {0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The record has to be in the store before Load runs, and it replaces the one left by the
    // previous case.
    Store().Save(kSaveName, BuildingData{c.saved});
    BuildableObject* site = Place();
    site->Load();
    EXPECT_EQ(site->CurrentCounts(), c.loaded);
    EXPECT_EQ(site->IsFinished(), c.finished);
    EXPECT_LE(site->CurrentRequiredCount(), site->TotalRequiredCount());
    engine::Destroy(&site->sceneObject());
    Frames(1);
  }
}

TEST_F(BuildableObjectTest, ASiteLoadedCompleteOrAskingForNothingIsFinishedAtOnce) {
  Store().Save(kSaveName, BuildingData{{3, 2}});
  BuildableObject* done = Place();
  done->Load();
  EXPECT_TRUE(done->IsFinished());
  EXPECT_FALSE(Child(done, "Cage")->ActiveSelf());
  EXPECT_EQ(Parts(done), (std::vector<bool>{true, true, true, true}));
  EXPECT_FALSE(View(done)->Panel()->ActiveSelf());
  // Show is called directly, because a finished site has to refuse it even when asked.
  View(done)->Show();
  EXPECT_FALSE(View(done)->IsShowed()) << "a finished site's panel never shows";
  engine::Destroy(&done->sceneObject());
  Frames(1);

  // Without this the next site would load the finished record {3, 2} and the test would not show
  // what happens on a first load.
  Store().Delete(kSaveName);
  BuildableObject* nothing = Place("[]");
  nothing->Load();
  EXPECT_TRUE(nothing->IsFinished());
  EXPECT_EQ(nothing->GetCurrentRequiredItem(), nullptr);
  EXPECT_FALSE(Child(nothing, "Cage")->ActiveSelf());
  EXPECT_EQ(Parts(nothing), (std::vector<bool>{true, true, true, true}));
  // With nothing required the total is 0 and no share can be divided out. The site counts as
  // complete instead, so the cage stands at its finish point although it is switched off.
  EXPECT_NEAR(CageY(nothing), -2.0f, 1e-5f);
}

TEST_F(BuildableObjectTest, ThePanelMarksTheRowAskedForNext) {
  BuildableObject* site = Place();
  site->Load();
  BuildableView* view = View(site);
  EXPECT_EQ(view->HighlightedRow(), 0) << "with nothing complete, the first row";
  // The highlighted row is told apart by size alone: it has scale 1 and the other has RowScale.
  const auto scale = [&](int row) {
    return Child(site, "Panel Holder/Panel/Row " + std::to_string(row))->transform().LocalScale().x;
  };
  EXPECT_FLOAT_EQ(scale(0), 1.0f);
  EXPECT_FLOAT_EQ(scale(1), BuildableView::RowScale);
  // Completing the wood moves the highlight to the next open requirement, and the finished row
  // gets its done icon.
  site->AddItem(Find("Wood"), 3);
  EXPECT_EQ(view->HighlightedRow(), 1);
  EXPECT_FLOAT_EQ(scale(0), BuildableView::RowScale);
  EXPECT_FLOAT_EQ(scale(1), 1.0f);
  EXPECT_TRUE(Child(site, "Panel Holder/Panel/Row 0/Done")->GetComponent<engine::Image>()->Enabled());
  EXPECT_FALSE(Child(site, "Panel Holder/Panel/Row 1/Done")->GetComponent<engine::Image>()->Enabled());
  EXPECT_EQ(Child(site, "Panel Holder/Panel/Row 0")->GetComponent<engine::Image>()->GetSprite(), Find("Wood")->Icon);
}

TEST_F(BuildableObjectTest, ThePanelShowsWhileThePlayerIsNearAndGoesOnceFinished) {
  BuildableObject* site = Place();
  site->Load();
  BuildableView* view = View(site);
  // 26 m from the site, well outside its trigger. The box is 6 m deep around z = 6, so it reaches
  // from z = 3 to 9, and the later place at z = 5 is inside.
  PlaceAt(engine::Vec3(0.0f, 0.9f, -20.0f));
  Frames(10);
  EXPECT_FALSE(view->IsShowed());
  PlaceAt(engine::Vec3(0.0f, 0.9f, 5.0f));
  Frames(30);
  EXPECT_TRUE(view->IsShowed());
  EXPECT_TRUE(view->Panel()->ActiveSelf());
  // The 30 frames give the panel time to grow to full size; a shorter wait could catch it still
  // growing.
  EXPECT_NEAR(view->Panel()->transform().LocalScale().x, 1.0f, 1e-4f);
  PlaceAt(engine::Vec3(0.0f, 0.9f, -20.0f));
  Frames(30);
  EXPECT_FALSE(view->IsShowed());
  EXPECT_FALSE(view->Panel()->ActiveSelf());

  PlaceAt(engine::Vec3(0.0f, 0.9f, 5.0f));
  Frames(30);
  // The player stays inside the trigger from here on, so the panel can only go because the site is
  // finished.
  site->AddItem(Find("Wood"), 3);
  site->AddItem(Find("Branch"), 2);
  EXPECT_TRUE(view->Panel()->ActiveSelf());
  // Runs 0.1 s past the delay. The margin covers the cast, which cuts off a part of a frame.
  Frames(static_cast<int>((BuildableView::FinishDelay + 0.1f) / kFrame));
  EXPECT_FALSE(view->Panel()->ActiveSelf()) << "a second after the last item";
}

}  // namespace
