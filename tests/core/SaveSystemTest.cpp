#include "core/SaveSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

#include "core/TimeSystem.h"
#include "engine/data/DataLibrary.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "player/bonfire/BonfireSaveSystem.h"
#include "player/needs/Need.h"
#include "player/shelter/ShelterSaveSystem.h"
#include "progression/ads/AdsSystem.h"
#include "progression/quests/QuestSystem.h"
#include "progression/tasks/TaskSystem.h"
#include "world/persistence/BreakableObjectsSaveSystem.h"
#include "world/persistence/CollectableObjectsSaveSystem.h"
#include "world/persistence/QuestObjectsSaveSystem.h"
#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "progression/shop/Shop.h"
#include "tests/support/CodeKeeper.h"
#include "tests/support/DataSettings.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ExpectMath.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::LogLevel;

// The game running in its scene, a new game unless a save exists.
class SaveSystemTest : public ::testing::Test {
 protected:
  SaveSystemTest() : world({folder.Path()}) {
    world.Boot();
    world.Run().SetMaxFrameTime(1000.0f);
    world.LoadScene("SCENE_05");
    save = SaveSystem::Instance();
  }
  // Lets more than the coins' pause pass.
  void Later() { world.Run().Step(1.5f); }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  SaveSystem* save = nullptr;
};

TEST_F(SaveSystemTest, CoinAdditionsFollowTheirRules) {
  engine::LogCapture log;
  // The last addition time starts at 0: the first second refuses.
  EXPECT_LT(engine::Time::TimeSinceStart(), 1.0);
  EXPECT_FALSE(save->TryToAddContainerMoney(5));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Слишком частое добавление денег"));
  Later();
  EXPECT_FALSE(save->TryToAddTaskMoney(10001));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Попытка добавить слишком много валюты"));
  EXPECT_FALSE(save->TryToAddTaskMoney(0));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Попытка добавить <= 0 валюты"));
  EXPECT_TRUE(save->TryToAddTaskMoney(100));
  world.Run().Step(0.5f);
  EXPECT_FALSE(save->TryToAddTaskMoney(100));  // 0.5 s after the last addition
  Later();
  EXPECT_TRUE(save->TryToAddContainerMoney(80));
  Later();
  EXPECT_TRUE(save->TryToAddRVMoney(7));
  EXPECT_EQ(save->GetMoney(), 187);

  // Near the ceiling: an addition while at most 1,000,000 passes, then none.
  for (int i = 0; save->GetMoney() < 1000000; ++i) {
    Later();
    ASSERT_TRUE(save->TryToAddRVMoney(std::min(10000, 1000000 - save->GetMoney())));
  }
  Later();
  EXPECT_TRUE(save->TryToAddRVMoney(10000));
  EXPECT_EQ(save->GetMoney(), 1010000);
  Later();
  EXPECT_FALSE(save->TryToAddRVMoney(1));
}

TEST_F(SaveSystemTest, RemovalTakesTasksThenContainersThenVideosAndSaysWhetherItTook) {
  Later();
  save->TryToAddTaskMoney(100);
  Later();
  save->TryToAddContainerMoney(80);
  Later();
  save->TryToAddRVMoney(40);
  EXPECT_FALSE(save->TryToDecreaseMoney(150));  // within a second of the last addition
  Later();
  EXPECT_TRUE(save->TryToDecreaseMoney(150));
  EXPECT_EQ(save->Progress().MoneyFromTasks, 0);
  EXPECT_EQ(save->Progress().MoneyFromContainers, 30);
  EXPECT_EQ(save->Progress().MoneyFromRV, 40);
  // Not enough coins: nothing is taken and the shop hears the refusal.
  save->SetEvents();
  bool taken = true;
  Shop::OnRemoveMoney.Invoke(500, taken);
  EXPECT_FALSE(taken);
  EXPECT_EQ(save->GetMoney(), 70);
  save->ClearEvents();
}

// Reads the location record through a record of its own naming the member
// "Health", so a misnamed member would read as the default.
struct StoredHealth {
  struct Where {
    float Health = -1.0f;
    template <class V>
    static void Fields(V& v) {
      v("Health", &Where::Health);
    }
  };
  Where CurrentPositionOnScene;
  template <class V>
  static void Fields(V& v) {
    v("CurrentPositionOnScene", &StoredHealth::CurrentPositionOnScene);
  }
};

TEST_F(SaveSystemTest, SaveWritesEveryRecordAndContinuingRestoresThem) {
  int saves = 0;
  auto id = SaveSystem::OnSave.Listen(this, [&] { ++saves; });
  PlayerManager* player = PlayerManager::Instance();
  ASSERT_NE(player, nullptr);
  player->transform().SetPosition(engine::Vec3(4, 1, -2));
  player->Health()->LoadHealth(0.75f);
  world.Run().Step(30.0f);  // half an hour of game time
  ASSERT_TRUE(save->TryToAddContainerMoney(25));
  save->Save(false);
  EXPECT_EQ(saves, 1);
  SaveSystem::OnSave.Remove(id);
  for (const char* key : {"PlayerLocaltionData", "PlayerProgressData", "TutorialData", "Time"}) {
    EXPECT_TRUE(world.Saves().Exists(key)) << key;
  }
  EXPECT_FLOAT_EQ(world.Saves().Load<StoredHealth>("PlayerLocaltionData").CurrentPositionOnScene.Health,
                  0.75f);
  const int minutes = TimeSystem::Instance()->GetMinutesSinceDayStart();

  world.Restart();
  world.Boot();
  world.LoadScene("SCENE_05");
  EXPECT_EQ(TimeSystem::Instance()->GetMinutesSinceDayStart(), minutes);
  player = PlayerManager::Instance();
  testsupport::ExpectVecNear(player->transform().Position(), engine::Vec3(4, 1, -2));
  EXPECT_FLOAT_EQ(player->Health()->CurrentValue(), 0.75f);
  EXPECT_EQ(SaveSystem::Instance()->Location().CurrentScene, "SCENE_05");
  EXPECT_EQ(SaveSystem::Instance()->GetMoney(), 25);
}

// What the world's savers were asked, in order, and what had already been
// written or restored at the first of them.
std::vector<std::string> g_calls;

template <class Base>
struct Recording : Base {
  std::string label;
  std::function<void(const char*)> atFirst;
  void Save() override { Record("save"); }
  void Load() override { Record("load"); }
  void Record(const char* what) {
    if (g_calls.empty() && atFirst) atFirst(what);
    g_calls.push_back(label + " " + what);
  }
};

// The self-saving objects' saver also answers a new game's fresh load.
struct RecordingQuestObjects : Recording<QuestObjectsSaveSystem> {
  void LoadFresh() override { Record("fresh load"); }
};

TEST_F(SaveSystemTest, SavingAndLoadingGoThroughTheRecordsInTheirOrder) {
  // The scene's own world savers make way for recording ones.
  for (const char* holder : {"World Savers", "Bonfire Records", "Shelter Records"}) {
    world.Engine().DestroyImmediate(world.Engine().FindObject(holder));
  }
  for (const char* system : {"Quest System", "Task System"}) {
    world.Engine().DestroyImmediate(world.Engine().FindObject(system));
  }
  QuestSystem::ClearInstance();
  TaskSystem::ClearInstance();
  engine::SceneObject* savers = engine::SceneObject::Create("Savers");
  const auto add = [&]<class T>(T*, const char* label) {
    auto* saver = savers->AddComponent<Recording<T>>();
    saver->label = label;
    return saver;
  };
  // Added out of order on purpose: the order is the save system's own.
  auto* quests = add(static_cast<QuestSystem*>(nullptr), "quests");
  auto* saveable = savers->AddComponent<RecordingQuestObjects>();
  saveable->label = "saveable";
  auto* bonfires = add(static_cast<BonfireSaveSystem*>(nullptr), "bonfires");
  auto* breakables = add(static_cast<BreakableObjectsSaveSystem*>(nullptr), "breakables");
  auto* collectables = add(static_cast<CollectableObjectsSaveSystem*>(nullptr), "collectables");
  auto* shelters = add(static_cast<ShelterSaveSystem*>(nullptr), "shelters");
  auto* tasks = add(static_cast<TaskSystem*>(nullptr), "tasks");
  ASSERT_EQ(BonfireSaveSystem::Instance(), bonfires);
  ASSERT_EQ(QuestSystem::Instance(), quests);
  (void)saveable, (void)breakables, (void)collectables, (void)shelters, (void)tasks;
  InventoryManager* inventory = engine::FindFirst<InventoryManager>();
  Need* hunger = engine::DataLibrary::Current().FindAsset<Need>("Hunger");
  Item* wood = engine::DataLibrary::Current().FindAsset<Item>("Wood");
  ASSERT_TRUE(inventory && hunger && wood);
  save->OnLoadScene(inventory, TimeSystem::Instance());  // the savers take part from now on
  PlayerManager* player = PlayerManager::Instance();

  // Saving: the inventory, the clock and the needs before every world
  // saver, the player's own records after them.
  for (const char* key : {"InventorySlots", "Time", "Need_Hunger", "PlayerLocaltionData"}) {
    world.Saves().Delete(key);
  }
  std::vector<bool> written;
  bonfires->atFirst = [&](const char*) {
    for (const char* key : {"InventorySlots", "Time", "Need_Hunger", "PlayerLocaltionData"}) {
      written.push_back(world.Saves().Exists(key));
    }
  };
  g_calls.clear();
  player->transform().SetPosition(engine::Vec3(3, 1, 3));
  inventory->Add(wood, 3, 100);
  const int woodSaved = inventory->GetItemCount(wood);
  hunger->Set(0.4f);
  const int minuteSaved = TimeSystem::Instance()->GetMinutesSinceDayStart();
  save->Save(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"bonfires save", "shelters save", "breakables save",
                                               "collectables save", "saveable save", "tasks save",
                                               "quests save"}));
  EXPECT_EQ(written, (std::vector<bool>{true, true, true, false}));
  EXPECT_TRUE(world.Saves().Exists("PlayerLocaltionData"));

  // Loading: the clock, the player's place, the inventory and the needs
  // are back before the first world saver loads.
  world.Run().Step(90.0f);  // game time passes
  player->transform().SetPosition(engine::Vec3(-5, 1, -5));
  inventory->Add(wood, 4, 100);
  hunger->Set(0.9f);
  bool restoredFirst = false;
  bonfires->atFirst = [&](const char*) {
    restoredFirst = TimeSystem::Instance()->GetMinutesSinceDayStart() == minuteSaved &&
                    inventory->GetItemCount(wood) == woodSaved &&
                    hunger->CurrentValue() == 0.4f &&
                    player->transform().Position().x == 3.0f;
  };
  g_calls.clear();
  save->OnLoadScene(inventory, TimeSystem::Instance());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"bonfires load", "shelters load", "breakables load",
                                               "collectables load", "saveable load", "tasks load",
                                               "quests load"}));
  EXPECT_TRUE(restoredFirst);

  // A new game: the world savers write their fresh records, the scene's
  // saveable objects start from theirs, tasks and quests save then load.
  world.Saves().Delete("PlayerLocaltionData");
  hunger->Set(0.2f);
  bonfires->atFirst = [&](const char*) { restoredFirst = hunger->CurrentValue() == hunger->BaseValue(); };
  g_calls.clear();
  save->OnLoadScene(inventory, TimeSystem::Instance());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"bonfires save", "shelters save", "breakables save",
                                               "collectables save", "saveable fresh load", "tasks save",
                                               "tasks load", "quests save", "quests load"}));
  EXPECT_TRUE(restoredFirst);  // the needs were refilled first
}

TEST_F(SaveSystemTest, SaveBeforeTheSceneLoadedWritesNothing) {
  engine::LogCapture log;
  SaveSystem::ClearInstances();  // as a scene change does
  world.Saves().Delete("PlayerLocaltionData");
  save->Save(false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be saved"));
  EXPECT_FALSE(world.Saves().Exists("PlayerLocaltionData"));
}

using testsupport::CodeKeeper;

TEST_F(SaveSystemTest, ANewGameStartsWorldObjectsFromFreshRecords) {
  // The last game's safe, and resources it had picked up.
  world.Saves().Save("SafeCode", CodeKeeper::Data{9999});
  CollectableObjectsSaveSystem::CollectableObjectsSaveClass picked;
  picked.List.assign(3, CollectableResource::CollectableObjectData{0, true});
  world.Saves().Save("SCENE_05CollectableObjectsData", picked);
  world.Saves().Delete("PlayerLocaltionData");
  engine::SceneObject* safe = engine::SceneObject::Create("Safe");
  auto* keeper = safe->AddComponent<CodeKeeper>();
  keeper->SaveName = "SafeCode";
  auto* savers = engine::FindFirst<QuestObjectsSaveSystem>();
  ASSERT_NE(savers, nullptr);
  savers->SaveableList().emplace_back(keeper);
  save->OnLoadScene(nullptr, TimeSystem::Instance());
  EXPECT_EQ(keeper->code, 1234);
  EXPECT_EQ(world.Saves().Load<CodeKeeper::Data>("SafeCode").Code, 1234);
  const auto written = world.Saves().Load<CollectableObjectsSaveSystem::CollectableObjectsSaveClass>(
      "SCENE_05CollectableObjectsData");
  ASSERT_FALSE(written.List.empty());
  for (const auto& entry : written.List) EXPECT_FALSE(entry.IsCollected);
}

TEST_F(SaveSystemTest, ClearSaveKeepsVideoCoinsAndStoresTheClearedBalance) {
  Later();
  save->TryToAddRVMoney(50);
  Later();
  save->TryToAddTaskMoney(20);
  save->Save(false);
  save->ClearSave();
  EXPECT_FALSE(world.Saves().Exists("PlayerLocaltionData"));
  EXPECT_TRUE(world.Saves().Exists("Time"));  // other records stay on disk
  const auto stored = world.Saves().Load<SaveSystem::PlayerProgressData>("PlayerProgressData");
  EXPECT_EQ(stored.MoneyFromRV, 50);
  EXPECT_EQ(stored.MoneyFromTasks, 0);
  EXPECT_EQ(TimeSystem::Instance()->ActiveHour(), 8);  // the clock starts afresh
}

TEST_F(SaveSystemTest, ASaveNamingAnUnknownSceneIsNotContinued) {
  engine::LogCapture log;
  SaveSystem::PlayerLocationData bad;
  bad.CurrentScene = "../../etc";
  world.Saves().Save("PlayerLocaltionData", bad);
  SaveSystem::TransitionData = {"Before", "Unchanged"};
  save->ReadyToLoadGame();
  EXPECT_EQ(SaveSystem::TransitionData.To, "Unchanged");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not a scene of the game"));

  save->TryToLoadScene();  // reloads the current scene with a fresh clock
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Не найдено сцены для загрузки, перезагружаем текущую"));
  world.Run().Step(0.1f);
  EXPECT_EQ(engine::SceneLoader::Current().ActiveSceneName(), "SCENE_05");
}

TEST_F(SaveSystemTest, AGameSavedInAPassedTutorialSceneContinuesInTheGameScene) {
  struct Case {
    const char* saved;
    bool tutorialPassed;
    const char* continued;
  };
  for (const Case& c : {Case{"Tutorial", true, "SCENE_05"}, Case{"Tutorial", false, "Tutorial"},
                        Case{"SCENE_05", true, "SCENE_05"}}) {
    SCOPED_TRACE(std::string(c.saved) + (c.tutorialPassed ? ", tutorial passed" : ", in the tutorial"));
    SaveSystem::PlayerLocationData location;
    location.CurrentScene = c.saved;
    world.Saves().Save("PlayerLocaltionData", location);
    SaveSystem::TutorialData tutorial;
    tutorial.IsBaseTutorialPassed = c.tutorialPassed;
    world.Saves().Save("TutorialData", tutorial);
    save->ReadyToLoadGame();  // the main menu's Continue
    EXPECT_EQ(SaveSystem::TransitionData.To, c.continued);
    save->TryToLoadScene();  // the game-over window's load of the last save
    world.Run().Step(0.1f);
    EXPECT_EQ(engine::SceneLoader::Current().ActiveSceneName(), c.continued);
    world.LoadScene("SCENE_05");
    save = SaveSystem::Instance();
  }
}

TEST_F(SaveSystemTest, ContinuingElsewhereLeavesThePlayerWhereTheSceneSaysButLoadsTheRest) {
  SaveSystem::PlayerLocationData other;
  other.CurrentScene = "Boot";  // saved in another scene
  other.CurrentPositionOnScene.Position = engine::Vec3(50, 0, 50);
  other.CurrentPositionOnScene.Health = 0.1f;
  world.Saves().Save("PlayerLocaltionData", other);
  world.Saves().Save("Time", TimeData{1440 + 600});
  world.LoadScene("SCENE_05");
  PlayerManager* player = PlayerManager::Instance();
  testsupport::ExpectVecNear(player->transform().Position(), engine::Vec3(0, 0.9f, 0));
  EXPECT_FLOAT_EQ(player->Health()->CurrentValue(), player->Health()->MaxValue());  // not the saved 0.1
  EXPECT_EQ(TimeSystem::Instance()->ActiveDay(), 1);
  EXPECT_EQ(TimeSystem::Instance()->ActiveHour(), 10);
}

// What the saves hand the store while it lives, told by the store's
// observer: the records written to temporary files and the commits of the
// journal.
struct SaveSteps {
  explicit SaveSteps(engine::SaveStore& watched) : store(watched) {
    store.SetObserver([this](engine::AtomicFile::Stage stage, const std::filesystem::path& target) {
      std::lock_guard lock(mutex);
      if (stage == engine::AtomicFile::Stage::JournalCommitted) ++commits;
      if (stage == engine::AtomicFile::Stage::TempWritten) written.insert(target.filename().string());
    });
  }
  ~SaveSteps() { store.SetObserver({}); }

  engine::SaveStore& store;
  std::mutex mutex;
  int commits = 0;
  std::set<std::string> written;
};

// The advertising record is kept across scenes but saved with the game: one
// commit holds it with the game's records. When the save fails, it is still
// written on its own, as before.
TEST_F(SaveSystemTest, AFullSaveCommitsTheAdsRecordWithTheGameInOneStep) {
  world.Run().Step(0.5f);  // the game has started: every saver is subscribed
  AdsSystem* ads = AdsSystem::Instance();
  ASSERT_NE(ads, nullptr);
  ads->Data().AdsDisabledMinutesLeft = 7;  // changed, not yet written
  SaveSteps steps(world.Saves());
  EXPECT_TRUE(save->Save(false));
  world.Saves().WaitForFlushes();
  {
    std::lock_guard lock(steps.mutex);
    EXPECT_EQ(steps.commits, 1);
    for (const char* key : {"AdsSettings", "PlayerLocaltionData", "TutorialData", "Time"}) {
      EXPECT_TRUE(steps.written.contains(key)) << key;
    }
    steps.commits = 0;
    steps.written.clear();
  }
  EXPECT_EQ(world.Saves().Load<AdsSystem::AdsData>("AdsSettings").AdsDisabledMinutesLeft, 7);

  // A record name taken by a folder fails the game's save: the ads record
  // then goes alone.
  ads->Data().AdsDisabledMinutesLeft = 9;
  world.Saves().Delete("TutorialData");
  std::filesystem::create_directory(world.Saves().PathOf("TutorialData"));
  engine::LogCapture log;
  EXPECT_FALSE(save->Save(false));
  world.Saves().WaitForFlushes();
  {
    std::lock_guard lock(steps.mutex);
    EXPECT_EQ(steps.commits, 1);
    EXPECT_EQ(steps.written, std::set<std::string>{"AdsSettings"});
  }
  EXPECT_EQ(world.Saves().Load<AdsSystem::AdsData>("AdsSettings").AdsDisabledMinutesLeft, 9);
}

// A new game writes its world records as one save: one commit, the last game's self-saving
// records removed on disk before it, and no location record, so that a start after a crash
// at any moment takes the new-game path again and finds either the last game's world or the
// whole new one, never a mix; once the first frame is over the new records are on disk.
TEST_F(SaveSystemTest, ANewGameCommitsItsWorldRecordsAsOneSaveWithoutTheLocationRecord) {
  world.Saves().Save("SafeCode", CodeKeeper::Data{9999});  // the last game's safe
  world.Saves().Delete("PlayerLocaltionData");
  engine::SceneObject* safe = engine::SceneObject::Create("Safe");
  auto* keeper = safe->AddComponent<CodeKeeper>();
  keeper->SaveName = "SafeCode";
  engine::FindFirst<QuestObjectsSaveSystem>()->SaveableList().emplace_back(keeper);
  world.Saves().WaitForFlushes();

  std::vector<engine::AtomicFile::Stage> stages;
  std::set<std::string> written;
  world.Saves().SetObserver([&](engine::AtomicFile::Stage stage, const std::filesystem::path& target) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    stages.push_back(stage);
    if (stage == engine::AtomicFile::Stage::TempWritten) written.insert(target.filename().string());
  });
  save->OnLoadScene(engine::FindFirst<InventoryManager>(), TimeSystem::Instance());
  world.Saves().WaitForFlushes();
  world.Saves().SetObserver({});

  using Stage = engine::AtomicFile::Stage;
  EXPECT_EQ(std::count(stages.begin(), stages.end(), Stage::JournalCommitted), 1);
  const auto removals = std::find(stages.begin(), stages.end(), Stage::RemovalsFlushed);
  EXPECT_LT(removals, std::find(stages.begin(), stages.end(), Stage::JournalCommitted));
  // (The records the scene's first load wrote the same are left as they are.)
  EXPECT_TRUE(written.contains("SafeCode"));
  EXPECT_FALSE(written.contains("PlayerLocaltionData"));
  EXPECT_FALSE(world.Saves().InBatch());

  // What the next start finds, as a store of its own reads the folder.
  engine::SaveStoreOptions options;
  options.folder = world.Saves().Folder();
  options.password = testsupport::GameSavePassword();
  engine::SaveStore next(options);
  EXPECT_FALSE(next.Exists("PlayerLocaltionData"));
  EXPECT_EQ(next.Load<CodeKeeper::Data>("SafeCode").Code, CodeKeeper::kFreshCode);
  for (const char* key : {"SCENE_05BreakableObjectsData", "SCENE_05CollectableObjectsData",
                          "TaskSystem", "QuestSystemPlayerData"}) {
    EXPECT_TRUE(next.Exists(key)) << key;
  }
}

}  // namespace
