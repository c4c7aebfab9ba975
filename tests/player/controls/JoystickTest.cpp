/*
 * Drags an injected finger over the joystick and checks the direction it gives, the movement axis
 * the mover receives and the autorun mode that a release far above the centre starts. Touches are
 * queued first and take effect as frames run, so each step is followed by a few frames before
 * anything is read. Autorun shows in several places at once, namely the joystick, the mover, the
 * icon, the event and the haptic pulse, and the tests check that these agree.
 */
#include "player/controls/Joystick.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Image.h"
#include "player/controls/FixedJoystick.h"
#include "tests/player/PlayerTestScene.h"

namespace {

using engine::Vec2;
using testsupport::Listener;

// The joystick of the player's control canvas; offsets are in radii of its
// background.
class JoystickTest : public testsupport::PlayerTestScene {
 protected:
  // A finger goes down on the joystick's centre, moves to `offset` (in radii)
  // over a few frames and lifts there.
  void DragAndRelease(Vec2 offset, int finger = 0) {
    // The eight frames let the press, the moves and the release all arrive before the caller
    // checks the result.
    in.Drag(finger, JoystickCentre(), OnJoystick(offset), 4);
    Frames(8);
  }
  // Looks through direct children only and returns the first with this name, or null if there is
  // none.
  engine::SceneObject* Child(const char* name) {
    for (const auto& child : joystick->sceneObject().Children()) {
      if (child->Name() == name) return child.get();
    }
    return nullptr;
  }
};

TEST_F(JoystickTest, TheHeldFingerGivesTheDirectionInRadiiLimitedToOne) {
  struct Case {
    Vec2 offset;  // radii
    Vec2 direction;
  };
  // Within one radius the offset passes unchanged. (3, 4) has length 5, so it is scaled to (3/5,
  // 4/5) and keeps its direction.
  const Case cases[] = {{Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f)},
                        {Vec2(0.0f, -0.25f), Vec2(0.0f, -0.25f)},
                        {Vec2(3.0f, 4.0f), Vec2(0.6f, 0.8f)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y);
    in.TouchDown(0, JoystickCentre());
    in.After(1).TouchMove(0, OnJoystick(c.offset));
    Frames(3);
    ASSERT_TRUE(joystick->IsPressed());
    EXPECT_NEAR(joystick->Horizontal(), c.direction.x, 0.01f);
    EXPECT_NEAR(joystick->Vertical(), c.direction.y, 0.01f);
    // The mover gets it the same frame; the handle follows.
    EXPECT_NEAR(mover->RunAxis.x, c.direction.x, 0.01f);
    EXPECT_NEAR(mover->RunAxis.y, c.direction.y, 0.01f);
    auto* handle =
        static_cast<engine::UiRect*>(&Child("Background")->Children().front()->transform());
    // In the canvas's units: the background's half size.
    const float radius =
        static_cast<engine::UiRect&>(Child("Background")->transform()).Size().x * 0.5f;
    EXPECT_NEAR(handle->AnchoredPosition().x, c.direction.x * radius, 0.5f);
    EXPECT_NEAR(handle->AnchoredPosition().y, c.direction.y * radius, 0.5f);
    in.TouchUp(0);
    Frames(2);
    EXPECT_FALSE(joystick->IsPressed());
    EXPECT_EQ(joystick->Direction(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(handle->AnchoredPosition(), Vec2(0.0f, 0.0f));
  }
}

TEST_F(JoystickTest, ReleasingADragUpPastThreeRadiiStartsAutorunWithOnePulse) {
  int enabled = 0;
  Listener<> autorun(Joystick::OnEnableAutorun, [&] { ++enabled; });
  // Drops pulses recorded earlier, so the count below belongs to this release alone.
  fakes.haptics->Clear();
  const engine::Vec3 start = Position();

  DragAndRelease(Vec2(0.1f, 3.2f));
  EXPECT_TRUE(joystick->IsAutorun());
  EXPECT_EQ(enabled, 1);
  ASSERT_EQ(fakes.haptics->Pulses().size(), 1u);
  EXPECT_EQ(fakes.haptics->Pulses()[0].pulse, engine::HapticPulse::Light);
  EXPECT_TRUE(mover->IsAutorun);
  // The stick reads zero during autorun: the mover runs because of its own flag, not because of a
  // held direction.
  EXPECT_EQ(joystick->Direction(), Vec2(0.0f, 0.0f));
  EXPECT_TRUE(Child("Autorun Icon")->GetComponent<engine::Image>()->Enabled());

  // The player runs forward on his own.
  Frames(90);
  EXPECT_GT(Position().z - start.z, 3.0f);

  // Touching the joystick again ends it.
  in.TouchDown(1, JoystickCentre());
  Frames(2);
  EXPECT_FALSE(joystick->IsAutorun());
  EXPECT_FALSE(mover->IsAutorun);
  EXPECT_FALSE(Child("Autorun Icon")->GetComponent<engine::Image>()->Enabled());
  in.TouchUp(1);
  Frames(2);
  // Ending autorun and lifting the finger at the centre raise neither the event nor a pulse again.
  EXPECT_EQ(enabled, 1);
  EXPECT_EQ(fakes.haptics->Pulses().size(), 1u);
}

TEST_F(JoystickTest, OnlyAReleaseInsideTheAutorunBandStartsAutorun) {
  struct Case {
    Vec2 offset;
    bool autorun;
  };
  // The cases sit close to the limits: at 3.1 radii up, 0.34 to the side passes and 0.36 does not,
  // and straight up 2.9 is too short. The last one is far enough out but points down, so distance
  // alone is not the rule.
  const Case cases[] = {{Vec2(0.0f, 3.1f), true},  {Vec2(-0.34f, 3.1f), true},
                        {Vec2(0.36f, 3.1f), false}, {Vec2(-0.4f, 3.5f), false},
                        {Vec2(0.0f, 2.9f), false},  {Vec2(0.0f, -3.5f), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y);
    int enabled = 0;
    Listener<> autorun(Joystick::OnEnableAutorun, [&] { ++enabled; });
    DragAndRelease(c.offset);
    EXPECT_EQ(joystick->IsAutorun(), c.autorun);
    EXPECT_EQ(enabled, c.autorun ? 1 : 0);
    // Ends the mode a passing case has started, so the next case begins without autorun.
    joystick->DisableAutorun();
  }
}

TEST_F(JoystickTest, TheHintShowsWhileAReleaseWouldSoonStartAutorun) {
  engine::SceneObject* hint = Child("Autorun Hint");
  ASSERT_NE(hint, nullptr);
  in.TouchDown(0, JoystickCentre());
  in.After(1).TouchMove(0, OnJoystick(Vec2(0.0f, 2.0f)));
  Frames(3);
  EXPECT_FALSE(hint->ActiveSelf());  // 2 radii is below 0.7 of 3
  in.TouchMove(0, OnJoystick(Vec2(0.0f, 2.2f)));
  Frames(2);
  // The hint's limit is 0.7 * 3 = 2.1 radii, so 2.2 shows it although a release here would not
  // start autorun yet.
  EXPECT_TRUE(hint->ActiveSelf());
  in.TouchMove(0, OnJoystick(Vec2(0.5f, 2.2f)));  // out of the band
  Frames(2);
  EXPECT_FALSE(hint->ActiveSelf());
  in.TouchMove(0, OnJoystick(Vec2(0.0f, 3.5f)));
  Frames(2);
  // The same drag has left the band and come back, so the hint has to follow the finger's present
  // place.
  EXPECT_TRUE(hint->ActiveSelf());
  in.TouchUp(0);
  Frames(2);
  EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(JoystickTest, AutorunIsNeverArmedWhileTheTutorialRuns) {
  joystick->OnStartTutorial();
  // The same drag is made during and after the tutorial, so only the tutorial can explain the
  // different outcome.
  DragAndRelease(Vec2(0.0f, 3.5f));
  EXPECT_FALSE(joystick->IsAutorun());
  joystick->OnFinishTutorial();
  DragAndRelease(Vec2(0.0f, 3.5f));
  EXPECT_TRUE(joystick->IsAutorun());
}

}  // namespace
