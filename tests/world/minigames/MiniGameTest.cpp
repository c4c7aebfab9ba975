/*
 * Checks what the puzzles share, with the cable puzzle standing in for them: who may enter and
 * when, what entering and leaving switch on and off, and which settings are refused at load.
 * Puzzles are built from JSON inside the tests, so each case can set its own conditions. The first
 * two tests enter and leave through the puzzle or its screen, while the last runs the object
 * builder directly, because it needs the errors the builder collects.
 */
#include "world/minigames/MiniGame.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/data/DataLibrary.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/runtime/Engine.h"
#include <nlohmann/json.hpp>
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "world/minigames/ConnectCablesMiniGame.h"
#include "world/minigames/MiniGameUI.h"
#include "tests/world/minigames/MiniGameScene.h"

namespace {

using testsupport::Listener;

class MiniGameTest : public testsupport::MiniGameScene {
 protected:
  // A puzzle needing three batteries between 08:00 and 18:59, or only one of the two.
  ConnectCablesMiniGame* Puzzle(bool items, bool hours) {
    // Both conditions are written out each time; the two flags alone decide which are checked.
    // EndHour names the last hour that still counts, so 18 lets the player in up to 18:59.
    return BuildGame<ConnectCablesMiniGame>(std::string(R"({"name": "Puzzle", "components": [
        {"type": "ConnectCablesMiniGame", "fields": {"_targetCount": 1,
          "_useInventoryCheck": )") + (items ? "true" : "false") + R"(,
          "_itemsToCheck": {"Items": ["Battery"], "Counts": [3]},
          "_useTimeCheck": )" + (hours ? "true" : "false") + R"(,
          "_timeNeed": {"StartHour": 8, "EndHour": 18}}}]})");
  }
};

TEST_F(MiniGameTest, EntryFollowsTheItemsCarriedAndTheHour) {
  struct Case {
    const char* what;
    bool items, hours;
    int batteries, hour, minute;
    bool enters;
  };
  // The hour cases sit a minute either side of the window's edges. The case at 3:00 enters because
  // its puzzle checks items and not the clock.
  const Case cases[] = {
      {"the last minute of the window's last hour", false, true, 0, 18, 59, true},
      {"the hour after the window", false, true, 0, 19, 0, false},
      {"the window's first minute", false, true, 0, 8, 0, true},
      {"the minute before the window", false, true, 0, 7, 59, false},
      {"one battery short", true, false, 2, 12, 0, false},
      {"the batteries carried", true, false, 3, 3, 0, true},
      {"the batteries carried at the wrong hour", true, true, 3, 19, 0, false},
      {"the batteries carried in the window", true, true, 4, 9, 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The inventory outlives a case, so what the last one left is taken out before the new number
    // is put in; otherwise three batteries would still be there when two are wanted.
    inventory->Remove(FindItem("Battery"), Count("Battery"), false);
    if (c.batteries > 0) Carry("Battery", c.batteries);
    SetClock(c.hour, c.minute);
    ConnectCablesMiniGame* puzzle = Puzzle(c.items, c.hours);
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->TryToEnterMiniGame(), c.enters);
    EXPECT_EQ(puzzle->IsPlaying(), c.enters);
    // Entering takes nothing away.
    EXPECT_EQ(Count("Battery"), c.batteries);
    // Runs for the refused cases too, where there is nothing to leave.
    puzzle->TryToExitMiniGame();
    engine::Destroy(&puzzle->sceneObject());
    Frames(1);
  }
}

TEST_F(MiniGameTest, EnteringAndLeavingHappenOnceEachWhateverTheCalls) {
  int started = 0, finished = 0;
  Listener<> onStart{MiniGame::OnStartMiniGame, [&] { ++started; }};
  Listener<> onFinish{MiniGame::OnFinishMiniGame, [&] { ++finished; }};
  // This puzzle has the full set of things that entry changes: a close-up camera, a collider for
  // interaction and a screen to open.
  auto* puzzle = BuildGame<ConnectCablesMiniGame>(R"({"name": "Puzzle", "layer": 20, "components": [
      {"type": "BoxCollider", "id": "collider", "fields": {"size": [1, 1, 1]}},
      {"type": "ConnectCablesMiniGame", "fields": {"_camera": "closeUp", "_interactionCollider": "collider",
        "_uiPrefab": "CablesScreen", "_targetCount": 3}}],
    "children": [{"name": "Close-up", "position": [0, 0, 1], "components": [
      {"type": "Camera", "id": "closeUp", "fields": {"depth": 5}}]}]})");
  ASSERT_NE(puzzle, nullptr);
  engine::Camera* camera = puzzle->PuzzleCamera();
  auto* collider = puzzle->sceneObject().GetComponent<engine::Collider>();
  EXPECT_FALSE(camera->Enabled()) << "the close-up camera waits for the puzzle";

  ASSERT_TRUE(puzzle->TryToEnterMiniGame());
  // The refused entry must leave no trace: the start event and the pause are still counted once
  // below.
  EXPECT_FALSE(puzzle->TryToEnterMiniGame()) << "a second entry while playing";
  EXPECT_EQ(started, 1);
  EXPECT_EQ(probe->pauses, 1);
  EXPECT_TRUE(camera->Enabled());
  // The collider is off during play and comes back on leaving, so the puzzle can be reached again.
  EXPECT_FALSE(collider->Enabled());
  ASSERT_NE(puzzle->Screen(), nullptr);
  auto* screen = puzzle->Screen()->GetComponent<MiniGameUI>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->Owner(), puzzle);

  // The screen's way out leaves it unsolved: it can be entered again.
  screen->Close();
  // Close has already left the puzzle, so this second exit must change nothing: one finish event
  // and one resume remain.
  puzzle->TryToExitMiniGame();
  // A frame passes before the closed screen is searched for by name.
  Frames(1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(probe->resumes, 1) << "a second exit resumes nothing";
  EXPECT_FALSE(puzzle->IsPlaying());
  EXPECT_EQ(puzzle->Screen(), nullptr);
  EXPECT_EQ(engine::Engine::Current().FindObject("Cables Screen"), nullptr);
  EXPECT_FALSE(camera->Enabled());
  EXPECT_TRUE(collider->Enabled());
  // A true return alone could hide a silent entry, so the start event is counted again, now 2.
  EXPECT_TRUE(puzzle->TryToEnterMiniGame());
  EXPECT_EQ(started, 2);
  puzzle->TryToExitMiniGame();
}

TEST_F(MiniGameTest, AnHourWindowAcrossMidnightOrUnpairedItemsAreRefusedAtLoad) {
  struct Case {
    const char* fields;
    const char* error;  // the field named, or null when it loads
  };
  // From 22 to 4 would cross midnight and is refused, while the same hours turned round load. An
  // end of 24 is refused although it comes after the start. Two items with a single count leave
  // the second without a number.
  const Case cases[] = {
      {R"("_useTimeCheck": true, "_timeNeed": {"StartHour": 22, "EndHour": 4})", "_timeNeed"},
      {R"("_useTimeCheck": true, "_timeNeed": {"StartHour": 4, "EndHour": 22})", nullptr},
      {R"("_useTimeCheck": true, "_timeNeed": {"StartHour": 6, "EndHour": 24})", "_timeNeed"},
      {R"("_useInventoryCheck": true, "_itemsToCheck": {"Items": ["Battery", "Knife"], "Counts": [3]})",
       "_itemsToCheck"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    const nlohmann::json entry = nlohmann::json::parse(std::string(R"({"name": "Puzzle", "components": [
        {"type": "ConnectCablesMiniGame", "fields": {)") + c.fields + "}}]}");
    // The builder is used directly, so that a failed load can be read from Failed and Errors.
    engine::ObjectBuilder builder(engine::DataLibrary::Current(), "test.json");
    builder.Add(entry, nullptr);
    builder.Run();
    EXPECT_EQ(builder.Failed(), c.error != nullptr);
    // The list is checked first because front() on an empty vector is undefined.
    if (c.error != nullptr && !builder.Errors().empty()) {
      EXPECT_NE(builder.Errors().front().find(c.error), std::string::npos) << builder.Errors().front();
    }
    // Clears what this case built before the next builder runs.
    builder.DestroyAll();
  }
}

}  // namespace
