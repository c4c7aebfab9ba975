// The resources lying in the forest, through the executable's loop in
// process on the project's data: a new game picks up two of them by looking
// at them (the input script places the player before each) and is saved as
// it ends; continued within their restore hours they stay gone, also while
// the player walks on past the hours, until the next time skip (a sleep in
// the camp's shelter) brings them back; a reload after the hours brings them
// back as the game loads.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "core/TimeSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/SaveStore.h"
#include "player/needs/Need.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"
#include "world/persistence/CollectableResource.h"

namespace {

using app::GameApp;
using app::GameState;

// Before the branches at (-11.35, -0.53, 23.34) and then the firewood at
// (11.83, 0.35, -11.26), 1.7 m south of each, looking down at it.
constexpr const char* kGather =
    "{\"t\": 0.5, \"type\": \"place\", \"position\": [-11.35, 0.3, 21.64], \"yaw\": 0, \"pitch\": 40}\n"
    "{\"t\": 4, \"type\": \"place\", \"position\": [11.83, 1.4, -12.96], \"yaw\": 0, \"pitch\": 45}\n"
    "{\"t\": 7.5, \"type\": \"place\", \"position\": [11.83, 1.4, -14.5], \"yaw\": 180, \"pitch\": 0}\n";
// Before the camp's shelter, facing its bed, the action button offers the
// sleep; then the dialog's Sleep button.
constexpr const char* kToBed =
    "{\"t\": 33.5, \"type\": \"place\", \"position\": [-7.4, 0.9, -4], \"yaw\": 270, \"pitch\": 45}\n"
    "{\"t\": 33.8, \"type\": \"key_down\", \"key\": \"E\"}\n"
    "{\"t\": 33.9, \"type\": \"key_up\", \"key\": \"E\"}\n"
    "{\"t\": 34.5, \"type\": \"tap\", \"widget\": \"UI/Sleep UI/Panel/Sleep Button\"}\n";

constexpr const char* kGathered[] = {"Forest Pickups/Branches 16", "Forest Pickups/Firewood 06"};
constexpr int kRestoreHours = 48;

int CountOf(const GameState& state, const std::string& item) {
  int n = 0;
  for (const app::SlotReading& slot : state.inventory) n += slot.item == item ? slot.count : 0;
  return n;
}

struct Output {
  std::ostringstream out;
  std::ostringstream err;
};

class GameAppCollectablesScenarioTest : public testing::Test {
 protected:
  app::Options Options(const std::filesystem::path& save, const std::string& script) const {
    app::Options o = testsupport::HeadlessGame(save, 3, 1.0 / 30.0);
    o.internetProbe = testsupport::kUnansweredProbeUrl;
    o.saveOnExit = true;
    if (!script.empty()) {
      const std::filesystem::path file = folder.Path() / ("script-" + std::to_string(++scripts_) + ".jsonl");
      std::ofstream(file, std::ios::binary) << script;
      o.script = file;
    }
    return o;
  }

  // The saved game's records, read and written as the game does.
  engine::SaveStore Store(const std::filesystem::path& save) const {
    engine::SaveStoreOptions options;
    options.folder = save;
    options.password = testsupport::GameSavePassword();
    return engine::SaveStore(options);
  }
  // The saved clock set to `hours` game hours (and `minutes`) after the start.
  void SetSavedHours(const std::filesystem::path& save, int hours, int minutes = 0) const {
    engine::SaveStore store = Store(save);
    const int start = 8;  // the new game's start hour
    ASSERT_TRUE(store.Save("Time", TimeData{static_cast<float>((start + hours) * 60 + minutes)}));
  }

  static bool Gone(engine::Engine& engine, const char* path) {
    engine::SceneObject* object = engine.FindObject(path);
    EXPECT_NE(object, nullptr) << path;
    auto* resource = object != nullptr ? object->GetComponent<CollectableResource>() : nullptr;
    if (resource == nullptr) return false;
    const bool hidden = !object->transform().Find("Model")->sceneObject().ActiveSelf();
    EXPECT_EQ(hidden, resource->IsCollected()) << path;
    return resource->IsCollected();
  }
  static nlohmann::json Collectables(const std::filesystem::path& stateFile) {
    return nlohmann::json::parse(std::ifstream(stateFile))["world"]["collectables"];
  }

  testsupport::TempFolder folder;
  mutable int scripts_ = 0;
};

TEST_F(GameAppCollectablesScenarioTest, GatheredResourcesStayGoneAcrossARestartAndGrowBackAfterTheirHours) {
  const std::filesystem::path save = folder.Path() / "save";
  int total = 0;
  {
    app::Options o = Options(save, kGather);
    o.newGame = true;
    o.stateOut = folder.Path() / "gathered.json";
    Output io;
    GameApp game(o, io.out, io.err);
    ASSERT_TRUE(game.Start()) << io.err.str();
    // The new game's start content is in after 0.2 s; the first place comes at 0.5 s.
    while (game.GameSceneFrames() < 12) ASSERT_TRUE(game.Step()) << io.err.str();
    const GameState start = app::CaptureState();
    ASSERT_TRUE(start.collectables);
    EXPECT_EQ(start.collectables->collected, 0);
    while (game.Step()) {
    }
    for (const char* path : kGathered) EXPECT_TRUE(Gone(game.Engine(), path)) << path;
    game.Finish();
    ASSERT_EQ(game.ExitCode(), 0) << io.err.str();
    const GameState end = game.FinalState();
    EXPECT_EQ(CountOf(end, "Branch"), CountOf(start, "Branch") + 2);
    EXPECT_EQ(CountOf(end, "Wood"), CountOf(start, "Wood") + 1);
    ASSERT_TRUE(end.collectables);
    total = end.collectables->available + end.collectables->collected;
    EXPECT_EQ(end.collectables->collected, 2);
  }
  EXPECT_EQ(Collectables(folder.Path() / "gathered.json")["collected"], 2);
  EXPECT_GE(total, 28);
  const std::filesystem::path reload = folder.Path() / "reload";
  std::filesystem::copy(save, reload);

  // Continued 47.5 hours on, tired: still gone; half an hour of play later
  // they are due, but nothing brings them back while the player walks
  // about, until the next time skip: he sleeps in the camp's shelter, and as
  // the skip starts they are back in the forest.
  SetSavedHours(save, kRestoreHours - 1, 30);
  {
    engine::SaveStore store = Store(save);
    NeedData energy = store.Load<NeedData>("Need_Energy");
    ASSERT_TRUE(std::isfinite(energy.MaxValue));
    energy.CurrentValue = 0.4f * energy.MaxValue;
    ASSERT_TRUE(store.Save("Need_Energy", energy));
  }
  {
    app::Options o = Options(save, kToBed);
    o.dt = 0.1;
    o.frames = 380;  // 38 s: half an hour and more of play, into the bed, the first second of the skip
    o.stateOut = folder.Path() / "slept.json";
    Output io;
    GameApp game(o, io.out, io.err);
    ASSERT_TRUE(game.Start()) << io.err.str();
    while (game.GameSceneFrames() == 0) ASSERT_TRUE(game.Step()) << io.err.str();
    for (const char* path : kGathered) EXPECT_TRUE(Gone(game.Engine(), path)) << path;
    while (game.GameSceneFrames() < 330) ASSERT_TRUE(game.Step()) << io.err.str();
    EXPECT_GE(TimeSystem::Instance()->GetHoursSinceStart(), kRestoreHours);
    EXPECT_FALSE(TimeSystem::Instance()->IsSkipMode());
    for (const char* path : kGathered) EXPECT_TRUE(Gone(game.Engine(), path)) << path;
    bool skipped = false;
    while (game.Step()) skipped = skipped || TimeSystem::Instance()->IsSkipMode();
    EXPECT_TRUE(skipped) << io.out.str();
    for (const char* path : kGathered) EXPECT_FALSE(Gone(game.Engine(), path)) << path;
    game.Finish();
    ASSERT_EQ(game.ExitCode(), 0) << io.err.str();
  }
  EXPECT_EQ(Collectables(folder.Path() / "slept.json")["collected"], 0);
  EXPECT_EQ(Collectables(folder.Path() / "slept.json")["available"], total);

  // The other way back: the first save continued 48 hours after the pick-up
  // has them back as the game loads.
  SetSavedHours(reload, kRestoreHours);
  {
    app::Options o = Options(reload, "");
    o.frames = 3;
    Output io;
    GameApp game(o, io.out, io.err);
    ASSERT_TRUE(game.Start()) << io.err.str();
    while (game.Step()) {
    }
    for (const char* path : kGathered) EXPECT_FALSE(Gone(game.Engine(), path)) << path;
    game.Finish();
    ASSERT_EQ(game.ExitCode(), 0) << io.err.str();
  }
}

}  // namespace
