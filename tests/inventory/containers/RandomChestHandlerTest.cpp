// The daily chest: moved and refilled at each new day, never to the same
// spot or preset twice running, closed before a redraw, kept in its record
// with what was taken and the conditions left.
#include "inventory/containers/RandomChestHandler.h"

#include <gtest/gtest.h>

#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "engine/scene/Transform.h"
#include "inventory/ItemsList.h"
#include "tests/inventory/containers/ContainerWorld.h"
#include "player/PlayerManager.h"
#include "player/health/Health.h"
#include "player/health/HealthController.h"

namespace {

using testsupport::Cell;
using testsupport::CellsOf;

// Each test works on the scene's own handler and chest, held as raw pointers, so whatever rebuilds
// the scene must look both up again.
class RandomChestHandlerTest : public testsupport::ContainerWorld {
 protected:
  // The base set-up runs first because the lookup searches the scene. A fatal failure here keeps
  // the test body from running, so tests use both pointers unchecked.
  void SetUp() override {
    ContainerWorld::SetUp();
    handler = engine::FindFirst<RandomChestHandler>(true);
    ASSERT_NE(handler, nullptr);
    chest = handler->Chest();
    ASSERT_NE(chest, nullptr);
  }
  // The chest's redraw: down, refilled, up again.
  void RedrawAndWait() {
    // Redraw picks the new spot and preset at once, while the chest's movement takes time.
    // Position and content are therefore compared after the wait.
    handler->Redraw();
    Wait(2.2);
  }
  engine::Vec3 Spot(int index) { return handler->SpawnPoint(index)->Position(); }
  // Restarts the world over the records already written, so a test can see what was really stored.
  // The old pointers belong to the scene before the restart and are replaced at the end.
  void Relaunch() {
    world.Restart();
    StartScene();
    Bind();
    Wait(1.5);
    handler = engine::FindFirst<RandomChestHandler>(true);
    chest = handler->Chest();
  }

  RandomChestHandler* handler = nullptr;
  ItemsContainer* chest = nullptr;
};

TEST_F(RandomChestHandlerTest, ANewDayOnTheClockMovesAndRefillsTheChest) {
  // Without a record it stands empty where it was placed.
  EXPECT_FALSE(world.Saves().Exists(RandomChestHandler::RandomChestFilename));
  EXPECT_FALSE(chest->IsFilled());
  EXPECT_LT(engine::math::Distance(chest->transform().Position(), Spot(0)), 1e-3f);

  // Skipped past midnight. The player is kept alive through the long skip (a death would open
  // the game-over window, which stops the clock).
  PlayerManager::Instance()->Health()->Health()->Pause();
  // 17 * 60 is 1020 minutes, or 17 hours, which passes midnight from any start at 07:00 or later.
  ASSERT_TRUE(TimeSystem::Instance()->SkipTime(17 * 60));
  // The first wait lets the skip reach the new day. The second, after the day is checked, leaves
  // time for the redraw it sets off.
  Wait(4.0);
  EXPECT_EQ(TimeSystem::Instance()->ActiveDay(), 1);
  Wait(2.0);
  const RandomChestHandler::RandomChestData& data = handler->ChestData();
  // With no record both numbers start at 0, and a draw avoids the current number, so 0 is ruled
  // out for the spot and the preset alike.
  EXPECT_NE(data.CurrentPositionNumber, 0);
  EXPECT_NE(data.CurrentPresetNumber, 0);
  EXPECT_LT(engine::math::Distance(chest->transform().Position(), Spot(data.CurrentPositionNumber)), 1e-3f);
  EXPECT_FALSE(chest->ContainerSlots().empty());
  // Its record holds what it holds now.
  const auto saved = world.Saves().Load<RandomChestHandler::RandomChestData>(RandomChestHandler::RandomChestFilename,
                                                                              {});
  EXPECT_EQ(saved.CurrentPositionNumber, data.CurrentPositionNumber);
  // The record keeps plain container data. CreateSlots turns it back into slots so that both sides
  // can be compared as cells.
  EXPECT_EQ(CellsOf(handler->CreateSlots(saved.Container)), CellsOf(chest->ContainerSlots()));
}

TEST_F(RandomChestHandlerTest, TwoDaysRunningNeverShareASpotOrAPreset) {
  int spot = handler->ChestData().CurrentPositionNumber;
  int preset = handler->ChestData().CurrentPresetNumber;
  // Each draw is compared with the one just before it, so a number may return after a day's gap.
  // Eight rounds make it unlikely that a handler without the rule passes by luck.
  for (int day = 0; day < 8; ++day) {
    RedrawAndWait();
    EXPECT_NE(handler->ChestData().CurrentPositionNumber, spot) << day;
    EXPECT_NE(handler->ChestData().CurrentPresetNumber, preset) << day;
    spot = handler->ChestData().CurrentPositionNumber;
    preset = handler->ChestData().CurrentPresetNumber;
    // Risen where it was drawn, not sunk twice.
    EXPECT_LT(engine::math::Distance(chest->transform().Position(), Spot(spot)), 1e-3f) << day;
  }
}

TEST_F(RandomChestHandlerTest, NewDaysDuringARedrawMakeOneRedraw) {
  RedrawAndWait();
  const int spot = handler->ChestData().CurrentPositionNumber;
  handler->Redraw();
  // The drawn number can be read straight after the call, before the chest has moved. It is the
  // value that the later calls must leave alone.
  const int drawn = handler->ChestData().CurrentPositionNumber;
  ASSERT_NE(drawn, spot);
  Wait(0.3);
  // At 0.3 seconds the first redraw is still running, so neither a direct call nor a new day may
  // draw again. A second draw would change the number, as a spot never follows itself.
  handler->Redraw();
  handler->OnNewDay(5);
  EXPECT_EQ(handler->ChestData().CurrentPositionNumber, drawn);
  Wait(2.2);
  EXPECT_LT(engine::math::Distance(chest->transform().Position(), Spot(drawn)), 1e-3f);
}

TEST_F(RandomChestHandlerTest, TakenItemsStayTakenAndConditionsAreKeptAcrossAReload) {
  RandomChestHandler::RandomChestData data;
  // Both numbers differ from the default 0, so a handler that ignored the record would be noticed.
  // The Axe at condition 40 likewise shows that the content comes from the record and not from a
  // fresh preset.
  data.CurrentPositionNumber = 2;
  data.CurrentPresetNumber = 1;
  data.Container = Container::FromSlots(std::vector<std::shared_ptr<Slot>>{
      std::make_shared<Slot>(Find("Axe"), 1, 40), std::make_shared<Slot>(Find("Wood"), 3, 100)});
  // The record has to be written before the relaunch, because the handler reads it while the scene
  // starts.
  world.Saves().Save(RandomChestHandler::RandomChestFilename, data);
  Relaunch();
  EXPECT_EQ(CellsOf(chest->ContainerSlots()), (std::vector<Cell>{{"Axe", 1, 40}, {"Wood", 3, 100}}));
  EXPECT_LT(engine::math::Distance(chest->transform().Position(), Spot(2)), 1e-3f);

  const int wood = Count("Wood");
  OpenContainer(chest);
  // The whole stack of 3 moves with one call, hence wood + 3 below. The earlier count is kept in
  // case the backpack already holds some.
  inventory->ReplaceSlot(CellWith("Wood"));
  CloseInventory();  // closing saves it
  EXPECT_EQ(Count("Wood"), wood + 3);
  Relaunch();
  EXPECT_EQ(CellsOf(chest->ContainerSlots()), (std::vector<Cell>{{"Axe", 1, 40}}));
  EXPECT_EQ(handler->ChestData().CurrentPresetNumber, 1);
}

TEST_F(RandomChestHandlerTest, TheGamesSaveKeepsWhatAnOpenChestHoldsNow) {
  RedrawAndWait();
  OpenContainer(chest);
  // The name is copied before the slot is moved, since the slot may hold something else
  // afterwards. It serves the failure message.
  Slot* first = inventory->ContainerItems()[0].get();
  const std::string taken = first->GetItem()->Name();
  const int before = static_cast<int>(chest->ContainerSlots().size());
  inventory->ReplaceSlot(first);
  // The chest is still open here, so the record has to follow the open container's present cells
  // and cannot wait for closing. One cell was moved, which leaves before - 1.
  ASSERT_TRUE(SaveSystem::Instance()->Save(false));
  const auto saved = world.Saves().Load<RandomChestHandler::RandomChestData>(RandomChestHandler::RandomChestFilename,
                                                                              {});
  EXPECT_EQ(static_cast<int>(CellsOf(handler->CreateSlots(saved.Container)).size()), before - 1) << taken;
}

TEST_F(RandomChestHandlerTest, ARedrawClosesTheOpenChestFirst) {
  RedrawAndWait();
  const std::vector<Cell> before = CellsOf(chest->ContainerSlots());
  const size_t carried = CellsOf(inventory->Items()).size();
  OpenContainer(chest);
  handler->Redraw();
  // No time is stepped between the redraw and these checks: the window must be closed by the time
  // Redraw returns.
  EXPECT_FALSE(bridge->IsContainerOpen());
  EXPECT_FALSE(inventory->View()->IsOpen());
  EXPECT_EQ(CellsOf(inventory->Items()).size(), carried);  // nothing taken on the way
  Wait(2.2);
  // The preset never repeats, so the cells differ as long as the presets themselves do.
  EXPECT_NE(CellsOf(chest->ContainerSlots()), before);
}

TEST_F(RandomChestHandlerTest, WithASingleSpotAndPresetTheyAreKept) {
  // With one spot and one preset the rule against repeats cannot be met, so the draw has to settle
  // for number 0 again and still refill the chest.
  engine::SceneObject* root = world.Build(R"({"name": "Lone Chest", "components": [
    {"type": "RandomChestHandler", "fields": {"_randomContainerObject": "lone", "_spawnPoints": ["spot"],
                                              "_containersPresets": ["Daily Chest Hunter"]}}],
    "children": [{"id": "spot", "name": "Spot", "position": [3, 0, 40]},
                 {"id": "lone", "name": "Chest", "components": [
                   {"type": "ItemsContainer", "fields": {"_type": "Random", "_containerName": "Lone"}}]}]})");
  ASSERT_NE(root, nullptr);
  // The handler is taken from the new root because the scene already has another one, which a
  // scene-wide search could return.
  auto* lone = root->GetComponent<RandomChestHandler>();
  lone->Redraw();
  Wait(2.2);
  EXPECT_EQ(lone->ChestData().CurrentPositionNumber, 0);
  EXPECT_EQ(lone->ChestData().CurrentPresetNumber, 0);
  EXPECT_EQ(CellsOf(lone->Chest()->ContainerSlots()),
            (std::vector<Cell>{{"Arrow", 10, 100}, {"Bullet", 5, 100}, {"WeaponRepairKit", 1, 100}}));
  EXPECT_LT(engine::math::Distance(lone->Chest()->transform().Position(), engine::Vec3(3, 0, 40)), 1e-3f);
}

}  // namespace
