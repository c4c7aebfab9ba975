/*
 * Drives the battery panel, and in one test the cable box, through direct calls, the pointer and
 * the digit keys, and checks when a placing counts, when the puzzle ends and what it reports. The
 * fixture enters the panel before each test, so the cable test has to leave it first. A drop is
 * judged after a delay, so the tests let simulated time pass between letting a battery go and
 * reading the count. Completion is heard through listeners on the static events, which collect the
 * reports in vectors.
 */
#include "world/minigames/BatteryMiniGame.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Key.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "world/minigames/Battery.h"
#include "world/minigames/ConnectCablesMiniGame.h"
#include "world/minigames/ConnectCablesMiniGameUI.h"
#include "tests/world/minigames/MiniGameScene.h"

namespace {

using testsupport::Listener;

class BatteryMiniGameTest : public testsupport::MiniGameScene {
 protected:
  void SetUp() override {
    MiniGameScene::SetUp();
    Carry("Battery", 3);
    panel = Place<BatteryMiniGame>("BatteryPanel");
    // A fatal failure in SetUp makes googletest skip the test body, so the tests use `panel`
    // without checking it again.
    ASSERT_NE(panel, nullptr);
    Frames(1);
    ASSERT_TRUE(panel->TryToEnterMiniGame());
    Seconds(0.4f);
  }
  // The batteries as they stood in the tray (a placed one moves under its slot).
  Battery* Cell(int i) {
    // Looked up once and kept, because the path "Tray/Cell n" no longer leads to a battery that
    // hangs under its slot. The first call for a battery must therefore come before it is placed;
    // DropOn sees to that by asking before the drop. Indices start at 0 and names at 1, so Cell(0)
    // is "Tray/Cell 1".
    if (cells[i] == nullptr) {
      cells[i] = Child(*panel, ("Tray/Cell " + std::to_string(i + 1)).c_str())->sceneObject().GetComponent<Battery>();
    }
    return cells[i];
  }
  // A world position, as DragTo is given; SlotAt(1) is where "Slot 2" stands.
  engine::Vec3 SlotAt(int i) const { return Child(*panel, ("Slot " + std::to_string(i + 1)).c_str())->Position(); }
  // Takes battery `i` up and lets it go at `where`.
  void DropOn(int i, const engine::Vec3& where) {
    // Press, drag and drop run in one go with no frame between them. The outcome comes later, so
    // callers wait before they check it.
    panel->OnBatteryPressed(*Cell(i));
    panel->DragTo(where);
    panel->Drop();
  }

  BatteryMiniGame* panel = nullptr;
  Battery* cells[3] = {nullptr, nullptr, nullptr};
  std::vector<QuestActionTypes> reports;
  // Declared after `reports`: members are destroyed in reverse order, so the listener goes before
  // the vector its callback writes to.
  Listener<QuestActionTypes> onComplete{BatteryMiniGame::OnCompleteMiniGame,
                                        [this](QuestActionTypes t) { reports.push_back(t); }};
};

TEST_F(BatteryMiniGameTest, ABatteryOnAnotherSlotGoesBackAndTheLightWaitsForTheLastPlacing) {
  // Taken before the first drop and in the tray's own space, so that the way back can be measured
  // against it.
  const engine::Vec3 home = Cell(0)->transform().LocalPosition();
  // Battery 1 on slot 2: a real slot, but not its own, so the count must stay at 3.
  DropOn(0, SlotAt(1));
  Seconds(0.4f);
  EXPECT_NEAR(engine::math::Distance(Cell(0)->transform().LocalPosition(), home), 0.0f, 1e-3f) << "back in the tray";
  EXPECT_TRUE(Cell(0)->IsDraggable());
  EXPECT_EQ(panel->TargetCount(), 3);

  DropOn(0, SlotAt(0) + engine::Vec3{0.03f, 0.0f, 0.0f});  // close enough
  DropOn(1, SlotAt(1));
  Seconds(0.4f);
  // Both placings have counted by now, which takes the count from 3 to 1.
  EXPECT_EQ(panel->TargetCount(), 1);
  DropOn(2, SlotAt(2));
  // The last placing is looked at twice: 0.2 s after the drop it is still uncounted, and another
  // 0.2 s brings it to 0.4 s, past the 0.3 s delay.
  Seconds(0.2f);
  EXPECT_EQ(panel->TargetCount(), 1) << "counted 0.3 s after the drop";
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(panel->IsPlaying());
  Seconds(0.2f);
  EXPECT_EQ(panel->TargetCount(), 0);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], QuestActionTypes::InsertItems);
  EXPECT_FALSE(panel->IsPlaying());
  EXPECT_TRUE(Child(*panel, "Bulb On")->sceneObject().ActiveSelf());
  EXPECT_FALSE(Child(*panel, "Bulb Off")->sceneObject().ActiveSelf());
  EXPECT_EQ(Cell(2)->transform().Parent(), Child(*panel, "Slot 3"));
  // A solved panel refuses a new entry, unlike one left unsolved.
  EXPECT_FALSE(panel->TryToEnterMiniGame());
  EXPECT_EQ(Count("Battery"), 3) << "the puzzle takes none";
}

TEST_F(BatteryMiniGameTest, ASecondBatteryPressedWhileOneIsCarriedStaysPlaceable) {
  panel->OnBatteryPressed(*Cell(0));
  panel->OnBatteryPressed(*Cell(1));
  // The second press is ignored: battery 0 stays the one carried, and battery 1 must not be marked
  // as taken by it.
  EXPECT_EQ(panel->DraggedNumber(), 0);
  EXPECT_TRUE(Cell(1)->IsDraggable());
  // Let go without a drag, battery 0 reaches no slot. The count of 2 at the end therefore comes
  // from battery 1 alone.
  panel->Drop();
  Seconds(0.4f);
  DropOn(1, SlotAt(1));
  Seconds(0.4f);
  EXPECT_EQ(panel->TargetCount(), 2);
}

TEST_F(BatteryMiniGameTest, ThePointerCarriesABatteryFromTheTrayIntoItsSlot) {
  const engine::Camera* camera = panel->PuzzleCamera();
  ASSERT_NE(camera, nullptr);
  // The pointer works in screen coordinates, so both ends of the drag are projected through the
  // puzzle's own camera.
  const auto onScreen = [camera](const engine::Vec3& world) {
    const engine::Vec3 p = camera->WorldToScreenPoint(world);
    return engine::Vec2(p.x, p.y);
  };
  const engine::Vec2 from = onScreen(Cell(1)->transform().Position());
  const engine::Vec2 to = onScreen(SlotAt(1));
  // The pointer rests on the battery for a frame before the button goes down, so that the press
  // finds it there.
  in.MouseMove(from);
  Frames(1);
  in.MouseDown();
  Frames(1);
  EXPECT_EQ(panel->DraggedNumber(), 1);
  // Ten equal steps with a frame after each, so the battery can follow; step 5 puts the pointer
  // halfway to the slot.
  for (int step = 1; step <= 10; ++step) {
    in.MouseMove(from + (to - from) * (static_cast<float>(step) / 10.0f));
    Frames(1);
  }
  EXPECT_LT(engine::math::Distance(Cell(1)->transform().Position(), SlotAt(1)), 0.02f) << "carried along";
  in.MouseUp();
  Frames(1);
  Seconds(0.4f);
  EXPECT_EQ(panel->TargetCount(), 2);
  EXPECT_EQ(Cell(1)->transform().Parent(), Child(*panel, "Slot 2"));
  panel->TryToExitMiniGame();
}

TEST_F(BatteryMiniGameTest, DigitKeysTakeABatteryAndDropItOnASlot) {
  // A digit has two meanings: with nothing carried it takes that battery (3 takes index 2), and
  // with one carried it names the slot to drop it on.
  in.KeyPress(engine::Key::Alpha3);
  Frames(2);
  EXPECT_EQ(panel->DraggedNumber(), 2);
  in.KeyPress(engine::Key::Alpha1);  // the red slot: not its own
  Frames(2);
  Seconds(0.4f);
  EXPECT_EQ(panel->TargetCount(), 3);
  // The same key twice: the first press takes battery 3, the second drops it on slot 3, and the
  // count goes from 3 to 2.
  in.KeyPress(engine::Key::Alpha3);
  Frames(2);
  in.KeyPress(engine::Key::Alpha3);
  Frames(2);
  Seconds(0.4f);
  EXPECT_EQ(panel->TargetCount(), 2);
  // Escape leaves it unsolved; it can be entered again.
  in.KeyPress(engine::Key::Escape);
  Frames(2);
  EXPECT_FALSE(panel->IsPlaying());
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(panel->TryToEnterMiniGame());
  panel->TryToExitMiniGame();
}

TEST_F(BatteryMiniGameTest, OnlySolvedCablesReportTheirConnection) {
  std::vector<QuestActionTypes> cables;
  Listener<QuestActionTypes> onCables{ConnectCablesMiniGame::OnCompleteMiniGame,
                                      [&](QuestActionTypes t) { cables.push_back(t); }};
  // SetUp entered the panel; it is left here before the box is entered.
  panel->TryToExitMiniGame();
  auto* box = Place<ConnectCablesMiniGame>("CablesBox");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->TryToEnterMiniGame());
  Frames(1);
  auto* screen = box->Screen()->GetComponent<ConnectCablesMiniGameUI>();
  ASSERT_NE(screen, nullptr);
  screen->PressCable(0);
  screen->PressSocket(0);
  // One right connection of three. Leaving now must neither report nor put the sparks out.
  EXPECT_EQ(box->TargetCount(), 2);
  box->TryToExitMiniGame();
  EXPECT_TRUE(cables.empty()) << "left unsolved";
  EXPECT_TRUE(Child(*box, "Sparks")->sceneObject().ActiveSelf());

  ASSERT_TRUE(box->TryToEnterMiniGame());
  Frames(1);
  // The screen is fetched again after the new entry, since the pointer from the first try belongs
  // to a screen that leaving took away.
  screen = box->Screen()->GetComponent<ConnectCablesMiniGameUI>();
  screen->PressCable(1);
  screen->PressSocket(2);  // not its socket: let go
  EXPECT_EQ(screen->Selected(), -1);
  EXPECT_FALSE(screen->IsConnected(1));
  EXPECT_EQ(box->TargetCount(), 3) << "a new try starts over";
  // By keys: cable 2 into socket 2, cable 3 into socket 3; then the first by pointer.
  for (engine::Key k : {engine::Key::Alpha2, engine::Key::Alpha2, engine::Key::Alpha3, engine::Key::Alpha3}) {
    // The digits work in pairs, the first choosing the cable and the second the socket, so four
    // presses make two connections and leave one open.
    in.KeyPress(k);
    Frames(2);
  }
  EXPECT_TRUE(cables.empty());
  EXPECT_EQ(box->TargetCount(), 1);
  screen->PressCable(0);
  screen->PressSocket(0);
  // The last connection reports at once, with no wait as for the batteries.
  ASSERT_EQ(cables.size(), 1u);
  EXPECT_EQ(cables[0], QuestActionTypes::ConnectCabels);
  EXPECT_FALSE(box->IsPlaying());
  EXPECT_FALSE(Child(*box, "Sparks")->sceneObject().ActiveSelf());
  // Leaving after the solution must not report a second time.
  box->TryToExitMiniGame();
  EXPECT_EQ(cables.size(), 1u);
}

}  // namespace
