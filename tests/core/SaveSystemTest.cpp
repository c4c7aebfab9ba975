#include "core/SaveSystem.h"

#include <gtest/gtest.h>

#include "core/SaveableBehaviour.h"
#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "progression/shop/Shop.h"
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

TEST_F(SaveSystemTest, SaveBeforeTheSceneLoadedWritesNothing) {
  engine::LogCapture log;
  SaveSystem::ClearInstances();  // as a scene change does
  world.Saves().Delete("PlayerLocaltionData");
  save->Save(false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be saved"));
  EXPECT_FALSE(world.Saves().Exists("PlayerLocaltionData"));
}

// A world object that keeps a record of its own, as the safe keeps its code.
struct CodeKeeper : SaveableBehaviour {
  struct Data {
    int Code = 0;
    template <class V>
    static void Fields(V& v) {
      v("Code", &Data::Code);
    }
  };
  int code = 0;
  void Load() override {
    engine::SaveStore& store = engine::Storage::Current().Saves();
    if (store.Exists(SaveName)) {
      code = store.Load<Data>(SaveName).Code;
    } else {
      code = 1234;  // a fresh record
      store.Save(SaveName, Data{code});
    }
    Initialize();
  }
};

TEST_F(SaveSystemTest, ANewGameStartsWorldObjectsFromFreshRecords) {
  world.Saves().Save("SafeCode", CodeKeeper::Data{9999});  // the last game's safe
  world.Saves().Delete("PlayerLocaltionData");
  engine::SceneObject* safe = engine::SceneObject::Create("Safe");
  auto* keeper = safe->AddComponent<CodeKeeper>();
  keeper->SaveName = "SafeCode";
  save->OnLoadScene(nullptr, TimeSystem::Instance());
  EXPECT_EQ(keeper->code, 1234);
  EXPECT_EQ(world.Saves().Load<CodeKeeper::Data>("SafeCode").Code, 1234);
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

}  // namespace
