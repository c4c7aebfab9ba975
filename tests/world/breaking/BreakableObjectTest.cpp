/*
 * Checks how breakable objects lose health, break, load from saved records and come back, then how
 * drop tables and tool rules are read from BreakableObjectSettings. The object tests send hits or
 * records into a bare StaticTree in a booted game and read back its record, its health and its ray
 * collider. Restoring compares the hour of the break with the current clock, so the tests that
 * expect it move the clock before they load a record or call CheckToRestore. The settings tests
 * fill instances by hand, but look their items up in the booted game's data.
 */
#include "world/breaking/BreakableObject.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "inventory/items/Item.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "world/breaking/BreakableObjectSettings.h"
#include "world/breaking/StaticTree.h"

namespace {

using Data = BreakableObject::BreakableObjectData;

// A breakable with only the common behaviour, on the game's pine settings
// (health 10, back after 48 game hours), in a booted game whose clock stands
// at its start.
class BreakableObjectTest : public ::testing::Test {
 protected:
  // Boot has to run before the clock is fetched and before Build places an object in the world.
  BreakableObjectTest() : world({folder.Path()}) {
    world.Boot();
    clock = TimeSystem::Instance();
    tree = Build();
  }
  // Undoes the SetEvents done in Build. The body of a destructor runs before the members go, so
  // the world and its objects still exist here.
  ~BreakableObjectTest() override {
    for (BreakableObject* b : built) b->ClearEvents();
  }

  StaticTree* Build() {
    // The tree finds its ray collider through the id "ray", so the two components have to stay in
    // step.
    engine::SceneObject* o = world.Build(R"({"name": "Stump", "layer": 9, "components": [
        {"type": "BoxCollider", "id": "ray", "fields": {"size": [1, 2, 1]}},
        {"type": "StaticTree", "fields": {"_setting": "Pine Settings", "_raycastCollider": "ray"}}]})");
    auto* b = o->GetComponent<StaticTree>();
    b->SetEvents();
    built.push_back(b);
    return b;
  }
  // The clock `hours` game hours after the start of the game.
  void At(int hours) {
    // The time is given in minutes counted from hour 0 of the clock, while GetHoursSinceStart
    // counts from StartHour; hence the sum and the factor 60. With a start hour of 8, At(7) would
    // set 900 minutes. The ASSERT below ends only this helper when it fails, not the calling test.
    clock->SetTimeData(TimeData{static_cast<float>((clock->StartHour() + hours) * 60)});
    ASSERT_EQ(clock->GetHoursSinceStart(), hours);
  }
  // Doubles as input for loading and as the expected record after a break, so its maximum of 10
  // has to match the pine settings.
  static Data Broken(int hour) {
    Data d;
    d.CurrentHealth = 0.0f;
    d.MaxHealth = 10.0f;
    d.HourOfDestroy = hour;
    d.IsBroken = true;
    return d;
  }

  // Members are built in the order of declaration and world takes folder.Path(), so folder has to
  // stay above it. It is also destroyed after the world that uses it.
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  TimeSystem* clock = nullptr;
  StaticTree* tree = nullptr;
  std::vector<BreakableObject*> built;
};

TEST_F(BreakableObjectTest, HitsWearTheHealthDownAndTheLastOneBreaksItAtItsHour) {
  EXPECT_TRUE(tree->IsAlive());
  EXPECT_EQ(tree->Data(), Data(10.0f, 10.0f));
  At(7);
  // 10 - 4 leaves 6, and the next hit of exactly 6 reaches zero, which already counts as broken.
  tree->GetHit(engine::Vec3(1.0f, 1.0f, 0.0f), 4.0f);
  EXPECT_FLOAT_EQ(tree->Data().CurrentHealth, 6.0f);
  EXPECT_TRUE(tree->IsAlive());
  EXPECT_EQ(tree->LastForcePos(), engine::Vec3(1.0f, 1.0f, 0.0f));
  tree->GetHit(engine::Vec3(0.0f), 6.0f);
  EXPECT_FALSE(tree->IsAlive());
  EXPECT_EQ(tree->Data(), Broken(7));
  EXPECT_FALSE(tree->RaycastCollider()->Enabled());

  // A broken object takes no more hits, nor a second break.
  At(9);
  // The clock now reads 9 and the hit comes from a new point, so a second break would show as hour
  // 9 in the record or as a changed LastForcePos.
  tree->GetHit(engine::Vec3(5.0f), 100.0f);
  EXPECT_EQ(tree->Data(), Broken(7));
  EXPECT_EQ(tree->LastForcePos(), engine::Vec3(0.0f));
}

TEST_F(BreakableObjectTest, ALoadedRecordIsKeptOnlyWhenBroken) {
  // Damaged but standing: whole again.
  Data damaged(3.0f, 10.0f);
  tree->InitializeData(damaged);
  EXPECT_EQ(tree->Data(), Data(10.0f, 10.0f));
  EXPECT_FLOAT_EQ(tree->GetHealth().CurrentValue(), 10.0f);
  EXPECT_TRUE(tree->IsAlive());

  // Marked broken with health left: not a broken record either.
  Data odd = Broken(0);
  odd.CurrentHealth = 2.0f;
  tree->InitializeData(odd);
  EXPECT_EQ(tree->Data(), Data(10.0f, 10.0f));
  EXPECT_TRUE(tree->IsAlive());
}

TEST_F(BreakableObjectTest, ABrokenRecordComesBackOnceItsRestoreHoursHavePassed) {
  // The boundary is inclusive: broken at 10 with 48 restore hours, hour 57 is one short and hour
  // 58 is enough.
  struct Case {
    int brokeAt, now;
    bool restored;
  } cases[] = {{10, 10, false}, {10, 57, false}, {10, 58, true}, {10, 200, true}, {0, 48, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("broken at " + std::to_string(c.brokeAt) + ", loaded at " + std::to_string(c.now));
    StaticTree* t = Build();
    // The clock is set before the record is loaded because InitializeData itself decides whether
    // the restore hours have passed; CheckToRestore is not called here.
    At(c.now);
    t->InitializeData(Broken(c.brokeAt));
    EXPECT_EQ(t->IsAlive(), c.restored);
    EXPECT_EQ(t->RaycastCollider()->Enabled(), c.restored);
    if (c.restored) {
      EXPECT_FALSE(t->Data().IsBroken);
      EXPECT_FLOAT_EQ(t->Data().CurrentHealth, 10.0f);
      EXPECT_FLOAT_EQ(t->GetHealth().RelativeHealth(), 1.0f);
    } else {
      // Loaded broken: no health, and hits do nothing.
      EXPECT_EQ(t->Data(), Broken(c.brokeAt));
      EXPECT_FLOAT_EQ(t->GetHealth().CurrentValue(), 0.0f);
      t->GetHit(engine::Vec3(0.0f), 5.0f);
      EXPECT_EQ(t->Data(), Broken(c.brokeAt));
    }
  }
}

TEST_F(BreakableObjectTest, TheRestoreCheckWorksOnTheLiveRecordAndLeavesStandingObjectsAlone) {
  At(3);
  tree->GetHit(engine::Vec3(0.0f), 4.0f);
  tree->CheckToRestore();  // not broken: nothing
  EXPECT_FLOAT_EQ(tree->Data().CurrentHealth, 6.0f);

  // Breaks at hour 3, so 3 + 48 = 51 is the first hour that restores; at 50 the check must leave
  // the object broken.
  tree->GetHit(engine::Vec3(0.0f), std::numeric_limits<float>::infinity());
  At(50);
  tree->CheckToRestore();
  EXPECT_FALSE(tree->IsAlive());
  At(51);
  tree->CheckToRestore();
  EXPECT_TRUE(tree->IsAlive());
  EXPECT_TRUE(tree->RaycastCollider()->Enabled());
  // It breaks again like a fresh one.
  tree->GetHit(engine::Vec3(0.0f), 10.0f);
  EXPECT_EQ(tree->Data(), Broken(51));
}

TEST_F(BreakableObjectTest, ARestoredRecordWithADamagedMaximumTakesTheSettingsHealth) {
  Data bad = Broken(0);
  // With the maximum at zero, restoring from the record alone would bring back an object without
  // health. The 100 hours passed make sure the restore path is taken.
  bad.MaxHealth = 0.0f;
  At(100);
  tree->InitializeData(bad);
  EXPECT_TRUE(tree->IsAlive());
  EXPECT_FLOAT_EQ(tree->Data().MaxHealth, 10.0f);
  EXPECT_FLOAT_EQ(tree->Data().CurrentHealth, 10.0f);
}

TEST_F(BreakableObjectTest, TheRecordKeepsEveryFieldThroughTheSaveStore) {
  const Data saved = Broken(1234);
  ASSERT_TRUE(world.Saves().Save("TestBreakable", saved));
  EXPECT_EQ(world.Saves().Load<Data>("TestBreakable"), saved);
}

// ---------------------------------------------------------------------------
// Settings

Item* FindItem(const std::string& name) { return engine::DataLibrary::Current().FindAsset<Item>(name); }

TEST_F(BreakableObjectTest, TheDropRollTakesTheFirstEntryWhoseRunningSumReachesTheDraw) {
  BreakableObjectSettings s;
  s.GivenItems = {FindItem("Wood"), FindItem("Branch")};
  // The running sums are 0.5 and 0.8. A draw of 0.5 still takes entry 0, 0.50001 moves on to entry
  // 1, and a draw above 0.8 gives -1, so about a fifth of the draws drop nothing.
  s.GivenChances = {0.5f, 0.3f};
  struct Case {
    float r;
    int index;
  } cases[] = {{0.0f, 0}, {0.5f, 0}, {0.50001f, 1}, {0.8f, 1}, {0.9f, -1}, {1.0f, -1}};
  for (const Case& c : cases) EXPECT_EQ(s.RollDrop(c.r), c.index) << c.r;
  EXPECT_EQ(s.DropItem(1), FindItem("Branch"));
  EXPECT_EQ(s.DropItem(2), nullptr);
  EXPECT_EQ(s.DropItem(-1), nullptr);
}

TEST_F(BreakableObjectTest, AnUnevenDropTableDropsWhatItCanPairAndSaysSo) {
  BreakableObjectSettings s;
  s.GivenItems = {FindItem("Wood"), nullptr, FindItem("Stone")};
  s.GivenChances = {0.2f, 0.2f};
  // The capture has to exist before OnLoad, which is where the table's errors are logged.
  engine::LogCapture log;
  s.OnLoad();
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "3 items and 2 chances"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "drop entry 1 names no item"), 1);
  EXPECT_EQ(s.DropCount(), 2);
  // Two pairs remain, with running sums 0.2 and 0.4. A draw of 0.3 lands on entry 1, which keeps
  // its share of the chance although it has no item.
  EXPECT_EQ(s.RollDrop(0.3f), 1);
  EXPECT_EQ(s.DropItem(1), nullptr);  // drawn, but nothing drops
  EXPECT_EQ(s.RollDrop(0.5f), -1);    // the unpaired third item is never drawn

  BreakableObjectSettings empty;
  EXPECT_EQ(empty.RollDrop(0.0f), -1);
}

TEST_F(BreakableObjectTest, TheRightToolIsTheCategoryTheItemOrAnythingWhenNotChecked) {
  Item* axe = FindItem("Axe");
  Item* pickaxe = FindItem("Pickaxe");
  Item* knife = FindItem("Knife");
  BreakableObjectSettings s;
  s.TargetIntrument = axe;
  EXPECT_TRUE(s.IsTargetTool(axe));
  EXPECT_FALSE(s.IsTargetTool(pickaxe));
  EXPECT_FALSE(s.IsTargetTool(nullptr));
  s.TargetCategory = ItemFilterType::Weapon;
  // The knife is not the target item and passes on its category alone; the pickaxe matches
  // neither.
  EXPECT_TRUE(s.IsTargetTool(knife));
  EXPECT_FALSE(s.IsTargetTool(pickaxe));
  // With the check off even no tool at all is accepted, where the same null was refused above.
  s.NeedToCheckInstrument = false;
  EXPECT_TRUE(s.IsTargetTool(pickaxe));
  EXPECT_TRUE(s.IsTargetTool(nullptr));
}

}  // namespace
