/*
 * Checks that collected pickups stay gone for their hours, come back at a skip or a load, and keep
 * their state over a save and a restart. The fixture boots a world on a temporary folder and
 * builds a saver whose list holds three pickups; a test sets the clock, collects, saves or loads,
 * and then looks at what is shown. Regrowth at a skip needs SetEvents first, because the saver
 * acts on TimeSystem::OnStartSkipping. Further tests feed the saver records that do not match its
 * list, and the last one compares the lists of the real game scene with the objects in it.
 */
#include "world/persistence/CollectableObjectsSaveSystem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/items/Item.h"
#include "tests/support/GameHours.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "world/breaking/BreakableObject.h"
#include "world/persistence/BreakableObjectsSaveSystem.h"
#include "world/persistence/CollectableResource.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Data = CollectableResource::CollectableObjectData;

// The start-up systems (the clock among them) and a scene object with the
// world's savers and three resources in its collectables list.
class CollectablesTest : public ::testing::Test {
 protected:
  CollectablesTest() : world({folder.Path()}) { Start(); }

  // Runs from the constructor and again after world.Restart(), so that the clock and the saver
  // pointers are taken from the world now running.
  void Start() {
    world.Boot();
    clock = TimeSystem::Instance();
    savers = world.Build(R"({"name": "World Savers", "components": [
        {"type": "BreakableObjectsSaveSystem"},
        {"type": "CollectableObjectsSaveSystem", "fields": {"_collectableObjectsList": ["a", "b", "c"]}},
        {"type": "QuestObjectsSaveSystem"}],
      "children": [
        {"id": "a", "template": "StonePickup", "name": "A"},
        {"id": "b", "template": "BranchPickup", "name": "B", "position": [2, 0, 0]},
        {"id": "c", "template": "BerriesPickup", "name": "C", "position": [4, 0, 0]}]})");
    ASSERT_NE(savers, nullptr);
    saver = savers->GetComponent<CollectableObjectsSaveSystem>();
    // The names follow the order of the ids in _collectableObjectsList, so resources[i] belongs to
    // entry i of a saved list, and the tests rely on that match.
    for (const char* name : {"A", "B", "C"}) {
      resources.push_back(savers->transform().Find(name)->sceneObject().GetComponent<CollectableResource>());
    }
    ASSERT_EQ(saver->Objects().size(), 3u);
  }
  // Hours count from the start of the game, not from the current time: AtHour(57) after AtHour(10)
  // means that 47 hours have passed.
  void AtHour(int hours) { testsupport::SetHoursSinceStart(*clock, hours); }
  // Shown in the world: its visible part and its collider.
  static bool Shown(CollectableResource* r) {
    // The two parts are compared before the answer is given, so a resource that hides its model
    // but keeps its collider, or the reverse, fails here by name whichever answer the test wanted.
    const bool model = r->transform().Find("Model")->sceneObject().ActiveSelf();
    const bool collider = r->GetComponent<engine::Collider>()->Enabled();
    EXPECT_EQ(model, collider) << r->sceneObject().Name();
    return model && !r->IsCollected();
  }
  std::string Key() const { return saver->SaveFilename; }

  // Declared before world, because members are built in order and destroyed in reverse: the world
  // needs the path, and the folder has to outlast it.
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  TimeSystem* clock = nullptr;
  engine::SceneObject* savers = nullptr;
  CollectableObjectsSaveSystem* saver = nullptr;
  std::vector<CollectableResource*> resources;
};

TEST_F(CollectablesTest, ACollectedResourceComesBackAtTheFirstSkipAfterItsHours) {
  saver->SetEvents();
  CollectableResource* stone = resources[0];
  Item* counted = nullptr;
  int count = 0;
  // The listener holds references to locals and the event belongs to the class, so it is removed
  // right after the collect; left in place, it could be called when those locals are gone.
  auto id = CollectableResource::OnCollectItem.Listen(this, [&](Item* item, int n) {
    counted = item;
    count = n;
  });
  AtHour(10);
  stone->OnCollect(stone->Quantity);
  CollectableResource::OnCollectItem.Remove(id);
  ASSERT_NE(counted, nullptr);
  EXPECT_EQ(counted->Name(), "Stone");
  EXPECT_EQ(count, 1);
  EXPECT_EQ(stone->Data().HourOfCollect, 10);
  EXPECT_FALSE(Shown(stone));
  ASSERT_EQ(stone->HoursToRestore(), 48);

  AtHour(57);  // 47 hours on
  TimeSystem::OnStartSkipping.Invoke();
  EXPECT_FALSE(Shown(stone));
  AtHour(60);  // due, but nothing checks while the player walks about
  EXPECT_FALSE(Shown(stone));
  TimeSystem::OnStartSkipping.Invoke();
  EXPECT_TRUE(Shown(stone));
  EXPECT_TRUE(Shown(resources[1]));  // never collected: untouched

  saver->ClearEvents();
  // Taken again at hour 60, the stone would be due at 108. The skip at 200 is well past that, so
  // it stays hidden only because the saver's subscription was cleared.
  stone->OnCollect(1);
  AtHour(200);
  TimeSystem::OnStartSkipping.Invoke();
  EXPECT_FALSE(Shown(stone));  // no longer listening
}

TEST_F(CollectablesTest, SavedStatesComeBackInListOrderAndRegrowFromTheirOwnHours) {
  AtHour(10);
  resources[1]->OnCollect(2);
  saver->Save();
  EXPECT_EQ(Key(), "BootCollectableObjectsData");
  // Reading the record directly, not through the saver, tests what Save wrote apart from what Load
  // makes of it: one entry per listed object, untouched ones included.
  const auto stored = world.Saves().Load<CollectableObjectsSaveSystem::CollectableObjectsSaveClass>(Key());
  ASSERT_EQ(stored.List.size(), 3u);
  EXPECT_FALSE(stored.List[0].IsCollected);
  EXPECT_TRUE(stored.List[1].IsCollected);
  EXPECT_EQ(stored.List[1].HourOfCollect, 10);

  // A restart 20 hours on: still gone. Then, without any save in between, a
  // second resource is taken after the load; each comes back by its own
  // live record at the first skip after its hours.
  world.Restart();
  // Start only appends, so without this resources[0] would still be a pointer from before the
  // restart.
  resources.clear();
  Start();
  AtHour(30);
  saver->Load();
  EXPECT_TRUE(Shown(resources[0]));
  EXPECT_FALSE(Shown(resources[1]));
  EXPECT_TRUE(Shown(resources[2]));
  // C is taken at hour 30. At 58 B has had 48 hours since hour 10 but C only 28; at 78 C has had
  // its 48 too.
  resources[2]->OnCollect(3);
  saver->SetEvents();
  AtHour(58);
  TimeSystem::OnStartSkipping.Invoke();
  EXPECT_TRUE(Shown(resources[1]));
  EXPECT_FALSE(Shown(resources[2]));
  AtHour(78);
  TimeSystem::OnStartSkipping.Invoke();
  EXPECT_TRUE(Shown(resources[2]));
  saver->ClearEvents();

  // A load after the hours brings it back at once.
  resources[0]->OnCollect(1);
  // The record on disk now says hour 78, and the clock moves to 126, exactly 48 hours later. The
  // second collect sets the live hour to 126, by which no time has passed, so a stone shown after
  // the load proves that the saved hour was used.
  saver->Save();
  AtHour(78 + 48);
  resources[0]->OnLoadRestored();
  resources[0]->OnCollect(1);  // taken again in the meantime...
  saver->Load();               // ...the saved state rules
  EXPECT_TRUE(Shown(resources[0]));
}

TEST_F(CollectablesTest, WithoutARecordEveryResourceStaysAsItIsAndStillRegrows) {
  ASSERT_FALSE(world.Saves().Exists(Key()));
  saver->Load();
  for (CollectableResource* r : resources) EXPECT_TRUE(Shown(r));
  saver->SetEvents();
  // From hour 5 to 53 is exactly 48 hours, so the wait counts as over when it is reached, not only
  // when it is exceeded.
  AtHour(5);
  resources[0]->OnCollect(1);
  AtHour(53);
  TimeSystem::OnStartSkipping.Invoke();
  EXPECT_TRUE(Shown(resources[0]));
  // OnStartSkipping is shared by the whole class, so a test that calls SetEvents also ends the
  // listening before its world goes away.
  saver->ClearEvents();
}

TEST_F(CollectablesTest, RecordsThatDoNotFitTheSceneLoadWhatTheyCan) {
  // Collected at hour 0 and loaded at hour 1, so the wait is not over: an entry that is applied
  // hides its pickup, and one that is skipped leaves it shown.
  constexpr const char* kGone = R"({"HourOfCollect":0,"IsCollected":true})";
  // Each text in errors has to occur in an error message; an empty errors means that the load may
  // log no error at all.
  struct Case {
    const char* what;
    std::string json;
    std::vector<bool> shown;  // A, B, C afterwards
    std::vector<std::string> errors;
  };
  // A std::string, since two string literals cannot be joined with +.
  const std::string gone = kGone;
  // A bad entry costs only itself: in [null, gone, 7] entry 1 still hides B, while the 7 is
  // reported by its place and also counted among the null ones. The hour -5 is reported, yet A
  // still loads as collected.
  const Case cases[] = {
      {"longer than the list",
       R"({"CollectableObjectsDataList":[)" + gone + "," + gone + "," + gone + "," + gone + "]}",
       {false, false, false},
       {"holds 4 entries for the 3 objects of the scene list: the last 1 are skipped"}},
      {"shorter than the list", R"({"CollectableObjectsDataList":[)" + gone + "]}", {false, true, true}, {}},
      {"null and foreign entries",
       R"({"CollectableObjectsDataList":[null,)" + gone + R"(,7]})",
       {true, false, true},
       {"holds null entries (0, 2)", "CollectableObjectsDataList[2]"}},
      {"a null list", R"({"CollectableObjectsDataList":null})", {true, true, true},
       {"holds no list of CollectableObjectsDataList"}},
      {"a null record", "null", {true, true, true}, {"it is null"}},
      {"an hour out of range", R"({"CollectableObjectsDataList":[{"HourOfCollect":-5,"IsCollected":true}]})",
       {false, true, true}, {"HourOfCollect"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts every pickup back to an uncollected record, since a short or null list leaves objects
    // untouched and the hidden ones of the previous case would show through.
    for (CollectableResource* r : resources) r->InitializeData(Data{});
    ASSERT_TRUE(world.Saves().SaveJson(Key(), c.json));
    AtHour(1);
    // One capture per case, so that errors of an earlier case do not spoil the count of zero
    // below.
    LogCapture log;
    saver->Load();
    for (size_t i = 0; i < resources.size(); ++i) EXPECT_EQ(Shown(resources[i]), c.shown[i]) << i;
    for (const std::string& e : c.errors) EXPECT_TRUE(log.Contains(LogLevel::Error, e)) << e;
    if (c.errors.empty()) {
      EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
  }

  // A list element that names no object (its object was removed): the entry
  // is skipped, the others still find their objects, and a save keeps the
  // places of the entries after it.
  world.Engine().DestroyImmediate(&resources[1]->sceneObject());
  // resources[1] points to a destroyed object from here on, so only A and C may be looked at.
  ASSERT_TRUE(world.Saves().SaveJson(Key(), R"({"CollectableObjectsDataList":[)" + gone + "," + gone +
                                                "," + gone + "]}"));
  LogCapture log;
  saver->Load();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the scene list names no object at 1"));
  EXPECT_FALSE(Shown(resources[0]));
  EXPECT_FALSE(Shown(resources[2]));
  saver->Save();
  const auto stored = world.Saves().Load<CollectableObjectsSaveSystem::CollectableObjectsSaveClass>(Key());
  ASSERT_EQ(stored.List.size(), 3u);
  // The removed object's place is held by an uncollected entry. Were it left out, C's entry would
  // move to index 1 and no longer match its object at the next load.
  EXPECT_FALSE(stored.List[1].IsCollected);
  EXPECT_TRUE(stored.List[2].IsCollected);
}

TEST_F(CollectablesTest, AResourceLeftOutOfTheListIsReported) {
  engine::SceneObject* stray = world.Build(R"({"template": "WoodPickup", "name": "Stray Log"})");
  ASSERT_NE(stray, nullptr);
  // Starts after the stray is built, so the one error counted comes from the load or the save.
  LogCapture log;
  saver->Load();
  saver->Save();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'Stray Log'"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);  // once
}

// Every object of a family in the game scene is in its saver's list, once.
template <class Saver, class Object>
void ExpectListedOnce(Saver* saver, size_t atLeast) {
  ASSERT_NE(saver, nullptr);
  // insert().second is false for an object already in the set, which catches a double entry by
  // name. As the set holds each object once, its size can be compared with the number of objects
  // found in the scene.
  std::set<const Object*> listed;
  for (const auto& ref : saver->Objects()) {
    ASSERT_NE(ref.Get(), nullptr);
    EXPECT_TRUE(listed.insert(ref.Get()).second) << ref->sceneObject().Name() << " is listed twice";
  }
  EXPECT_EQ(listed.size(), engine::FindAll<Object>(true).size());
  // Without a lower bound, an empty list in a scene without such objects would pass as 0 == 0.
  EXPECT_GE(listed.size(), atLeast);
}

TEST(WorldSaversSceneTest, TheGameSceneListsEveryObjectOnceAndLoadsWithoutErrors) {
  testsupport::TempFolder folder;
  testsupport::GameWorld world({folder.Path()});
  world.Boot();
  // Starts after the boot and before the scene, so it counts the errors of the scene's load and
  // not those of the start-up.
  LogCapture log;
  world.LoadScene("SCENE_05");
  ExpectListedOnce<CollectableObjectsSaveSystem, CollectableResource>(
      engine::FindFirst<CollectableObjectsSaveSystem>(), 20);
  ExpectListedOnce<BreakableObjectsSaveSystem, BreakableObject>(engine::FindFirst<BreakableObjectsSaveSystem>(),
                                                                600);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
