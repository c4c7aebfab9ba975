/*
 * Checks that the helper frees the mouse cursor at once, while locking it again is left to the
 * mover's look in a later frame.
 */
#include "player/controls/PCInputHelper.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/player/PlayerTestScene.h"

namespace {

class PCInputHelperTest : public testsupport::PlayerTestScene {};

TEST_F(PCInputHelperTest, FreesTheCursorAndLetsTheLookLockItAgain) {
  const PCInputHelper& helper = *hub->PCInput();
  Frames(1);
  EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::Locked);
  helper.EnableMouseCursor();
  EXPECT_FALSE(mover->Look.IsCursorLockEnabled());
  EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::None);
  EXPECT_TRUE(engine::Cursor::Visible());
  // Gives the look several frames in which it could wrongly lock the cursor again.
  Frames(3);
  EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::None);
  helper.DisableMouseCursor();
  EXPECT_TRUE(mover->Look.IsCursorLockEnabled());
  // DisableMouseCursor only allows the lock; the look takes it when the frame runs.
  Frames(1);
  EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::Locked);
  EXPECT_FALSE(engine::Cursor::Visible());
}

TEST_F(PCInputHelperTest, ReachesTheLookTheMoverHasWhenItIsUsed) {
  // A helper made before the mover's look is (re)made still acts on it.
  const PCInputHelper helper(mover);
  // Replaces the look after the helper was made, so a helper that kept its own copy would change
  // the old one and fail the check below.
  mover->Look = MouseLook(mover->Look.Settings(), mover->transform(), *mover->CameraTransform());
  helper.EnableMouseCursor();
  EXPECT_FALSE(mover->Look.IsCursorLockEnabled());
  // Without a mover it only frees the cursor.
  const PCInputHelper none;
  none.DisableMouseCursor();
  none.EnableMouseCursor();
  EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::None);
}

}  // namespace
