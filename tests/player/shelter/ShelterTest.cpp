/*
 * Places shelters in a test scene and checks their wear, their collapse, and how they are written
 * to and read from the save store. Game time is not run: the tests raise the hour and sleep events
 * by hand, so the expected condition is plain arithmetic on the wear settings. What the manager
 * holds in memory is compared with the count in the store, which shows whether a change was
 * written at once or only by an explicit save. A frame has to pass after each placing or
 * destroying before the results are read.
 */
#include "player/shelter/Shelter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NumberedRecords.h"
#include "core/TimeSystem.h"
#include "core/sleep/SleepHandler.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Storage.h"
#include "player/shelter/ShelterManager.h"
#include "player/shelter/ShelterSaveSystem.h"
#include "player/shelter/ShelterSettings.h"
#include "player/shelter/ShelterView.h"
#include "tests/player/PlayerTestScene.h"
#include "world/building/BuildingDummy.h"
#include "world/building/BuildingHandler.h"

namespace {

using engine::Vec3;

// Shelters from the game's template on the flat test ground, with the
// scene's shelter records and the game's wear ("Shelter Settings").
class ShelterTest : public testsupport::PlayerTestScene {
 protected:
  // The base scene must be up first, because the records are built into its world. A failed ASSERT
  // here makes the test body be skipped, so the tests can use both pointers unchecked.
  void SetUp() override {
    PlayerTestScene::SetUp();
    records = world.Build(R"({"name": "Shelter Records", "components": [
        {"type": "ShelterSaveSystem", "fields": {"_shelterTemplate": "Shelter",
          "_newGameShelters": [{"Position": [5, 0, 5], "Rotation": [0, 90, 0]}]}}]})")
                  ->GetComponent<ShelterSaveSystem>();
    ASSERT_EQ(ShelterSaveSystem::Instance(), records);
    settings = engine::DataLibrary::Current().FindAsset<ShelterSettings>("Shelter Settings");
    ASSERT_NE(settings, nullptr);
    // The collapse test divides by this loss, so zero has to stop the fixture here.
    ASSERT_GT(settings->ConditionLossOnTime, 0);
  }
  // The instance is static and would otherwise still be set when the next test builds its own
  // records.
  void TearDown() override { ShelterSaveSystem::ClearInstance(); }

  // A shelter put down at `at`, turned by `yaw`, its inner part by `innerYaw`.
  Shelter* Place(const Vec3& at, float yaw = 0.0f, float innerYaw = 0.0f) {
    engine::SceneObject* shelter =
        engine::Instantiate(*engine::DataLibrary::Current().FindTemplate("Shelter"), nullptr);
    // The pose is complete before the frame below runs, so whatever the shelter does in its first
    // frame already sees the final position and both turns.
    shelter->transform().SetPosition(at);
    shelter->transform().SetEulerAngles(Vec3(0.0f, yaw, 0.0f));
    shelter->transform().GetChild(0)->SetLocalEulerAngles(Vec3(0.0f, innerYaw, 0.0f));
    Frames(1);
    return shelter->GetComponent<Shelter>();
  }
  // Raises the hour event without moving the clock. The hour passed starts at 0 on every call and
  // wraps after 23, so only the number of events matters to these tests.
  static void Hours(int n) {
    for (int i = 0; i < n; ++i) TimeSystem::NewHour.Invoke(i % 24);
  }
  engine::SaveStore& Store() { return engine::Storage::Current().Saves(); }
  std::string Prefix() const { return records->Manager()->SavePrefix(); }
  // The count lies under the bare prefix, with the records under keys derived from it. The default
  // of -1 tells "never written" from a stored 0.
  int StoredCount() { return Store().Load<int>(Prefix(), -1); }

  ShelterSaveSystem* records = nullptr;
  const ShelterSettings* settings = nullptr;
};

TEST(ShelterViewTest, TheModelFollowsTheConditionFromIntactToMostWorn) {
  // Percent against model, for four models. The values agree with (1 - condition) * 4 rounded down
  // and held at 3: 0.26 gives 2.96 and so model 2, 0.25 gives exactly 3, and -0.02 gives 4.08,
  // held at 3.
  const std::pair<int, int> cases[] = {{100, 0}, {75, 1}, {50, 2}, {26, 2}, {25, 3}, {1, 3}, {-2, 3}};
  for (const auto& [condition, model] : cases) {
    EXPECT_EQ(ShelterView::ModelIndex(static_cast<float>(condition) / 100.0f, 4), model) << condition;
  }
}

TEST_F(ShelterTest, AShelterWearsByTheHourFasterAsleepAndCollapsesIntoItsWreck) {
  Shelter* shelter = Place(Vec3(0.0f, 0.0f, 8.0f));
  ShelterView* view = shelter->View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(shelter->Data().Condition, ShelterData::MaxCondition);
  EXPECT_EQ(shelter->Condition(), 1.0f);
  const int awake = settings->ConditionLossOnTime;
  // The sleep loss comes on top of the hourly one and does not replace it.
  const int asleep = awake + settings->ConditionLossOnSleep;
  Hours(2);
  EXPECT_EQ(shelter->Data().Condition, 100 - 2 * awake);
  SleepHandler::OnSleep.Invoke(true);
  Hours(1);
  EXPECT_EQ(shelter->Data().Condition, 100 - 2 * awake - asleep);
  // Sleep has to end before the countdown below, which reckons with the waking loss alone.
  SleepHandler::OnSleep.Invoke(false);
  EXPECT_EQ(view->ActiveModel(), ShelterView::ModelIndex(shelter->Condition(), 4));

  engine::LogCapture log;
  const int left = shelter->Data().Condition;
  // The most hours that leave at least 1. With a loss of 2 and 90 left, 89 / 2 gives 44 hours and
  // leaves 2; the next hour reaches 0, which already counts as collapsed.
  const int hoursToLast = (left - 1) / awake;  // still standing after these
  Hours(hoursToLast);
  EXPECT_TRUE(shelter->sceneObject().ActiveSelf());
  EXPECT_GT(shelter->Data().Condition, 0);
  EXPECT_EQ(view->ActiveModel(), 3);
  Hours(1);
  EXPECT_LE(shelter->Data().Condition, 0);
  EXPECT_FALSE(shelter->sceneObject().ActiveSelf());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Уничтожаем укрытие"));
  engine::SceneObject* wreck = world.Engine().FindObject("Wreck");
  ASSERT_NE(wreck, nullptr) << "the wreck stays in the world";
  // Active in the hierarchy although the shelter is now inactive, so the wreck cannot still hang
  // under it.
  EXPECT_TRUE(wreck->ActiveInHierarchy());
  EXPECT_EQ(records->Manager()->Shelters().size(), 0u);
  EXPECT_EQ(StoredCount(), 0) << "the collapse is written at once";
}

TEST_F(ShelterTest, APlacedShelterIsRecordedAtOnceAndComesBackAsSaved) {
  Place(Vec3(-3.0f, 0.0f, 8.0f), 90.0f, 30.0f);
  EXPECT_EQ(StoredCount(), 1) << "a shelter left before the next save is not lost";
  Place(Vec3(3.0f, 0.0f, 8.0f));
  Hours(5);
  EXPECT_EQ(StoredCount(), 2);
  records->Save();
  // With the objects gone, the shelters found after Load can only have been made from the store.
  for (Shelter* s : engine::FindAll<Shelter>()) engine::Destroy(&s->sceneObject());
  Frames(1);

  records->Clear();
  records->Load();
  Frames(1);
  const auto& loaded = records->Manager()->Shelters();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_NEAR(loaded[0]->transform().Position().x, -3.0f, 1e-4f);
  EXPECT_NEAR(loaded[0]->transform().EulerAngles().y, 90.0f, 1e-3f);
  // The inner part's turn is its own saved value, apart from the 90 degrees of the whole shelter.
  EXPECT_NEAR(loaded[0]->transform().GetChild(0)->LocalEulerAngles().y, 30.0f, 1e-3f);
  EXPECT_EQ(loaded[1]->Data().Condition, 100 - 5 * settings->ConditionLossOnTime);
  EXPECT_EQ(loaded[1]->View()->ActiveModel(), ShelterView::ModelIndex(loaded[1]->Condition(), 4));
  Hours(1);
  EXPECT_EQ(loaded[1]->Data().Condition, 100 - 6 * settings->ConditionLossOnTime) << "it wears on";

  // Damaged records: a condition beyond full, a missing index, a count too big.
  ShelterData over;
  over.Position = Vec3(1.0f, 0.0f, 1.0f);
  over.Condition = 250;
  Store().Save(numbered_records::KeyOf(Prefix(), 0), over);
  Store().Delete(numbered_records::KeyOf(Prefix(), 1));
  // The count promises four records but only index 0 exists. Load must skip 1 to 3, cut the 250
  // down to full, and write the true count back.
  Store().Save(Prefix(), 4);
  for (Shelter* s : engine::FindAll<Shelter>()) engine::Destroy(&s->sceneObject());
  Frames(1);
  records->Load();
  ASSERT_EQ(records->Manager()->Shelters().size(), 1u);
  EXPECT_EQ(records->Manager()->Shelters()[0]->Data().Condition, ShelterData::MaxCondition);
  EXPECT_EQ(StoredCount(), 1);
}

// A crafted shelter is put down by the building placement where its preview
// stood, and is recorded at once.
TEST_F(ShelterTest, ABuiltShelterStandsBeforeThePlayerAndIsRecorded) {
  PlaceAt(Vec3(0.0f, 0.9f, 4.0f));
  BuildingHandler* building = hub->GetBuildingHandler();
  ASSERT_NE(building, nullptr);
  building->EnableBuildingMode(BuildingTypes::Shelter);
  ASSERT_NE(building->CurrentDummy(), nullptr);
  // Copied before OnBuild, which ends the building mode the preview belongs to.
  const Vec3 spot = building->CurrentDummy()->transform().Position();
  building->OnBuild();
  EXPECT_FALSE(building->IsBuildingModeActive());
  Frames(1);
  ASSERT_NE(building->LastBuilt(), nullptr);
  const Shelter* built = building->LastBuilt()->GetComponent<Shelter>();
  ASSERT_NE(built, nullptr);
  EXPECT_NEAR(glm::distance(built->transform().Position(), spot), 0.0f, 1e-4f);
  ASSERT_EQ(records->Manager()->Shelters().size(), 1u);
  // The same object, not merely one at the same place: the record must refer to the shelter that
  // was built.
  EXPECT_EQ(records->Manager()->Shelters()[0].Get(), built);
  EXPECT_EQ(StoredCount(), 1);
}

// The expected position and turn are those of the single `_newGameShelters` entry in SetUp.
TEST_F(ShelterTest, ANewGamePutsTheScenesShelterDown) {
  records->PlaceNewGameShelters();
  Frames(1);
  ASSERT_EQ(records->Manager()->Shelters().size(), 1u);
  const Shelter* camp = records->Manager()->Shelters()[0].Get();
  EXPECT_NEAR(camp->transform().Position().x, 5.0f, 1e-4f);
  EXPECT_NEAR(camp->transform().EulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(StoredCount(), 1);
}

}  // namespace
