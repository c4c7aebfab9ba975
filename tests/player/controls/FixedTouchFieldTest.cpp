#include "player/controls/FixedTouchField.h"

#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "tests/player/PlayerTestScene.h"

namespace {

using engine::Vec2;
namespace math = engine::math;

// The touch-look field covers the right half of the 800 x 600 screen; the
// joystick sits at the lower left.
class FixedTouchFieldTest : public testsupport::PlayerTestScene {
 protected:
  float Yaw() const { return math::DeltaAngle(0.0f, mover->Look.CharacterTargetRotation().y); }
};

TEST_F(FixedTouchFieldTest, AHeldFingerTurnsTheViewByItsMovementEachFrame) {
  in.TouchDown(3, Vec2(600.0f, 300.0f));
  Frames(2);
  ASSERT_TRUE(touchField->Pressed());
  EXPECT_EQ(touchField->PointerId(), 3);
  in.TouchMove(3, Vec2(610.0f, 304.0f));
  Frames(1);
  EXPECT_EQ(touchField->TouchDist(), Vec2(10.0f, 4.0f));
  EXPECT_EQ(mover->Look.LookAxis, Vec2(10.0f, 4.0f));
  Frames(1);  // held still: no movement this frame
  EXPECT_EQ(touchField->TouchDist(), Vec2(0.0f, 0.0f));
  EXPECT_NEAR(Yaw(), 10.0f * mover->Look.Sensivity(), 0.01f);
  in.TouchUp(3);
  Frames(1);
  EXPECT_FALSE(touchField->Pressed());
}

TEST_F(FixedTouchFieldTest, AnotherFingerLiftingDoesNotMoveTheView) {
  // Finger 0 on the joystick, finger 1 on the field: the field's finger is
  // second in the touch list until finger 0 lifts.
  in.TouchDown(0, JoystickCentre());
  in.After(1).TouchDown(1, Vec2(600.0f, 300.0f));
  Frames(3);
  ASSERT_TRUE(touchField->Pressed());
  const float yaw = Yaw();
  in.TouchUp(0);
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    EXPECT_EQ(touchField->TouchDist(), Vec2(0.0f, 0.0f)) << "frame " << i;
  }
  EXPECT_FLOAT_EQ(Yaw(), yaw);
  in.TouchMove(1, Vec2(590.0f, 300.0f));
  Frames(1);
  EXPECT_EQ(touchField->TouchDist(), Vec2(-10.0f, 0.0f));
  in.TouchUp(1);
  Frames(1);
}

TEST_F(FixedTouchFieldTest, APointerThatIsNoLongerATouchFollowsTheMouse) {
  in.MouseMove(Vec2(500.0f, 200.0f));
  Frames(1);
  engine::PointerEventData down;
  down.pointerId = 9;  // no such finger on the screen
  down.position = Vec2(500.0f, 200.0f);
  touchField->OnPointerDown(down);
  Frames(1);
  EXPECT_EQ(touchField->TouchDist(), Vec2(0.0f, 0.0f));
  in.MouseMove(Vec2(520.0f, 190.0f));
  Frames(1);
  EXPECT_EQ(touchField->TouchDist(), Vec2(20.0f, -10.0f));
  touchField->UnPress();
  EXPECT_EQ(touchField->TouchDist(), Vec2(0.0f, 0.0f));
  EXPECT_FALSE(touchField->Pressed());
}

}  // namespace
