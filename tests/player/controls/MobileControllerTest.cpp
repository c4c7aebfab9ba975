/*
 * Raises the events of the inventory, the shop, aiming and the tutorial, and checks which controls
 * stay active and what the mover is still allowed to do. When the inventory opens, the joystick
 * goes at once but the touch field goes after a delay, so some tests step the time between events.
 * The later tests feed in touches, keys and mouse moves and follow them to the mover's axes, the
 * walk, run and idle events and the body's position.
 */
#include "player/controls/MobileController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"

#include "inventory/ui/InventoryView.h"
#include "progression/shop/ShopUI.h"
#include "progression/tutorial/TutorialUI.h"
#include "world/combat/ShootPanelUI.h"
#include "player/health/HealthController.h"
#include "tests/player/PlayerTestScene.h"

namespace {

using engine::Vec2;

class MobileControllerTest : public testsupport::PlayerTestScene {
 protected:
  // A failed ASSERT returns from this helper only; the calling test would go on.
  void StartAutorun() {
    in.Drag(0, JoystickCentre(), OnJoystick(Vec2(0.0f, 3.5f)), 4);
    Frames(8);
    ASSERT_TRUE(mover->IsAutorun);
  }
  bool FieldActive() const { return touchField->sceneObject().ActiveSelf(); }
  bool JoystickActive() const { return joystick->sceneObject().ActiveSelf(); }
};

TEST_F(MobileControllerTest, TheInventoryStopsAutorunAndClosingItDoesNotRestartIt) {
  StartAutorun();
  InventoryView::OnOpenInventory.Invoke();
  // Nothing is stepped after the event, so autorun, movement and the joystick have to stop within
  // the Invoke itself.
  EXPECT_FALSE(mover->IsAutorun);
  EXPECT_FALSE(joystick->IsAutorun());
  EXPECT_FALSE(mover->Movement());
  EXPECT_FALSE(JoystickActive());
  EXPECT_TRUE(FieldActive());  // goes 0.3 s later
  world.Run().Step(0.35f);
  EXPECT_FALSE(FieldActive());

  InventoryView::OnCloseInventory.Invoke();
  Frames(2);
  EXPECT_TRUE(JoystickActive());
  EXPECT_TRUE(FieldActive());
  // Closing gives the controls back but must not bring back the autorun that opening ended.
  EXPECT_FALSE(mover->IsAutorun);
  EXPECT_FALSE(joystick->IsAutorun());
}

TEST_F(MobileControllerTest, AShowBeforeThePendingHideKeepsTheTouchField) {
  ShopUI::OnOpenShop.Invoke();
  // Only 0.1 s of the 0.3 s delay has passed, so the hide is still waiting when the shop closes.
  world.Run().Step(0.1f);
  ShopUI::OnCloseShop.Invoke();
  // Now 0.6 s after the opening, a hide that had not been cancelled would have taken effect.
  world.Run().Step(0.5f);
  EXPECT_TRUE(FieldActive());
  EXPECT_TRUE(JoystickActive());
}

TEST_F(MobileControllerTest, HidingTheJoystickDoesNotArmAutorunAgainFromAnOldDrag) {
  int enabled = 0;
  testsupport::Listener<> onAutorun(Joystick::OnEnableAutorun, [&] { ++enabled; });
  StartAutorun();
  ASSERT_EQ(enabled, 1);
  // Nothing holds the joystick: the release sent while hiding it ends no
  // drag and must not apply the last drag's autorun rule once more.
  ShootPanelUI::OnStartAimPressed.Invoke();
  ShootPanelUI::OnFinishAimPressed.Invoke();
  InventoryView::OnOpenInventory.Invoke();
  InventoryView::OnCloseInventory.Invoke();
  Frames(2);
  EXPECT_EQ(enabled, 1);
  EXPECT_FALSE(joystick->IsAutorun());
}

TEST_F(MobileControllerTest, AimingHidesTheMoveJoystickAndResumingKeepsItHidden) {
  in.TouchDown(0, JoystickCentre());
  // The finger stays down until the end of the test, so hiding the joystick has to end the drag by
  // itself.
  in.After(1).TouchMove(0, OnJoystick(Vec2(0.0f, 0.6f)));
  Frames(3);
  ASSERT_TRUE(joystick->IsPressed());
  ShootPanelUI::OnStartAimPressed.Invoke();
  EXPECT_FALSE(JoystickActive());
  EXPECT_FALSE(joystick->IsPressed());  // the held drag ended
  EXPECT_FALSE(run->IsRunButtonVisible());
  // A resume shows controls again, but it must not undo the hiding that aiming still asks for.
  mobile->Pause();
  mobile->Resume();
  EXPECT_FALSE(JoystickActive());
  ShootPanelUI::OnFinishAimPressed.Invoke();
  EXPECT_TRUE(JoystickActive());
  // The same pause and resume after aiming leave the joystick visible, so it was the aiming that
  // kept it hidden above.
  mobile->Pause();
  mobile->Resume();
  EXPECT_TRUE(JoystickActive());
  in.TouchUp(0);
  Frames(1);
}

TEST_F(MobileControllerTest, TutorialStatesBlockMovementAndRotationSeparately) {
  mobile->OnStartTutorial();
  EXPECT_FALSE(mobile->IsActive());
  EXPECT_FALSE(JoystickActive());
  EXPECT_FALSE(FieldActive());
  EXPECT_FALSE(mover->Movement());
  EXPECT_FALSE(mover->Look.IsRotationInputEnabled());

  struct Case {
    bool movement, rotation;  // blocked
  };
  // Each state is applied on top of the last, so a block has to be lifted as well as set: the
  // second case frees the movement that the first one blocked. The final case blocks nothing,
  // which the drag below relies on.
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "movement " << c.movement << " rotation " << c.rotation);
    TutorialUI::TutorialStateSetting state;
    state.Block.Movement = c.movement;
    state.Block.Rotation = c.rotation;
    mobile->OnUpdateTutorialState(state);
    // One blocked part is not enough to make the controller inactive; it takes both.
    EXPECT_EQ(mobile->IsActive(), !(c.movement && c.rotation));
    EXPECT_EQ(JoystickActive(), !c.movement);
    EXPECT_EQ(FieldActive(), !c.rotation);
    EXPECT_EQ(mover->Movement(), !c.movement);
    EXPECT_EQ(mover->Look.IsRotationInputEnabled(), !c.rotation);
  }

  // Even with nothing blocked, autorun is not armed during the tutorial.
  in.Drag(0, JoystickCentre(), OnJoystick(Vec2(0.0f, 3.5f)), 4);
  Frames(8);
  EXPECT_FALSE(mover->IsAutorun);

  mobile->OnFinishTutorial();
  EXPECT_TRUE(JoystickActive());
  EXPECT_TRUE(mover->Movement());
  // The helper asserts that autorun starts, so this also shows that the end of the tutorial allows
  // it again.
  StartAutorun();
}

TEST_F(MobileControllerTest, ALookPointOfTheTutorialBecomesTheMoversTarget) {
  engine::SceneObject* point = engine::SceneObject::Create("Look Point");
  TutorialUI::TutorialStateSetting state;
  state.IsNeedToLookAtSomething = true;
  state.LookPoint = &point->transform();
  mobile->OnUpdateTutorialState(state);
  EXPECT_EQ(mover->TutorialTarget.Get(), &point->transform());
  // The look point stays set in the state, so the flag alone has to clear the target.
  state.IsNeedToLookAtSomething = false;
  mobile->OnUpdateTutorialState(state);
  EXPECT_EQ(mover->TutorialTarget.Get(), nullptr);
}

TEST_F(MobileControllerTest, ReturnsThePlayerToTheStartPoint) {
  // The scene's start point is at (0, 0.9, 2).
  PlaceAt(engine::Vec3(-10.0f, 0.9f, 7.0f));
  mobile->ReturnToStartPoint();
  Frames(2);
  EXPECT_NEAR(Position().x, 0.0f, 0.01f);
  EXPECT_NEAR(Position().z, 2.0f, 0.01f);
}

TEST_F(MobileControllerTest, TheReturnStopsAFallSoTheLandingDoesNotHurt) {
  HealthController* health = hub->Health();
  ASSERT_NE(health, nullptr);
  const float before = health->CurrentValue();
  // Two seconds of falling from high up, then back to the start point.
  PlaceAt(engine::Vec3(0.0f, 60.0f, 0.0f));
  Frames(120);
  // Makes sure the body really is falling fast; otherwise the checks below would pass without a
  // fall to stop.
  ASSERT_LT(mover->Body()->Velocity().y, -10.0f);
  mobile->ReturnToStartPoint();
  // Read before any frame runs, so the return itself has to clear the speed.
  EXPECT_FLOAT_EQ(mover->Body()->Velocity().y, 0.0f);
  Frames(60);
  EXPECT_NEAR(Position().y, 0.9f, 0.05f);
  // The frames above give the player time to stand on the ground, where a speed kept from the fall
  // would have cost health.
  EXPECT_FLOAT_EQ(health->CurrentValue(), before);
}

TEST_F(MobileControllerTest, OnDesktopTheKeysWalkAndTheLockedMouseLooks) {
  struct Case {
    std::vector<engine::Key> keys;
    Vec2 axis;
  };
  // Keys add up per axis without being scaled to length one: W and D give (1, 1), while A and D
  // cancel to 0.
  const Case cases[] = {{{engine::Key::W}, Vec2(0.0f, 1.0f)},
                        {{engine::Key::S}, Vec2(0.0f, -1.0f)},
                        {{engine::Key::W, engine::Key::D}, Vec2(1.0f, 1.0f)},
                        {{engine::Key::A, engine::Key::D}, Vec2(0.0f, 0.0f)}};
  for (const Case& c : cases) {
    for (engine::Key key : c.keys) in.KeyDown(key);
    Frames(2);
    EXPECT_EQ(mover->RunAxis, c.axis);
    for (engine::Key key : c.keys) in.KeyUp(key);
    Frames(2);
    EXPECT_EQ(mover->RunAxis, Vec2(0.0f, 0.0f));
  }

  // A finger on the joystick wins over the keys.
  in.KeyDown(engine::Key::W);
  in.TouchDown(0, JoystickCentre());
  in.After(1).TouchMove(0, OnJoystick(Vec2(0.5f, 0.0f)));
  Frames(3);
  EXPECT_NEAR(mover->RunAxis.x, 0.5f, 0.01f);
  // W is still held and alone would give 1 here, so the finger replaces the keys and is not added
  // to them.
  EXPECT_NEAR(mover->RunAxis.y, 0.0f, 0.01f);
  in.TouchUp(0);
  in.KeyUp(engine::Key::W);
  Frames(2);

  // The mouse turns the view while the cursor is locked, not while it is free.
  ASSERT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::Locked);
  // Sets a known mouse position first, and the yaw is read only after this movement has been used
  // up.
  in.MouseMove(Vec2(400.0f, 300.0f));
  Frames(2);
  const float yaw = mover->Look.CharacterTargetRotation().y;
  in.MouseMove(Vec2(420.0f, 300.0f));
  Frames(1);
  EXPECT_EQ(mover->Look.LookAxis, Vec2(20.0f, 0.0f));
  Frames(1);  // the look takes it in its next turn
  EXPECT_NEAR(engine::math::DeltaAngle(yaw, mover->Look.CharacterTargetRotation().y),
              20.0f * mover->Look.Sensivity(), 0.01f);
  // Freeing the cursor must cut the mouse off from the look: the next move is 30 to the right, yet
  // the axis stays zero.
  hub->PCInput()->EnableMouseCursor();
  in.MouseMove(Vec2(450.0f, 300.0f));
  Frames(1);
  EXPECT_EQ(mover->Look.LookAxis, Vec2(0.0f, 0.0f));
}

TEST_F(MobileControllerTest, TheThumbWalksAndATapOnTheSprintButtonRuns) {
  std::vector<std::string> said;
  testsupport::Listener<> onWalk(RunController::OnWalk, [&] { said.push_back("Walk"); });
  testsupport::Listener<> onRun(RunController::OnRun, [&] { said.push_back("Run"); });
  testsupport::Listener<> onIdle(RunController::OnIdle, [&] { said.push_back("Idle"); });
  int footsteps = 0;
  testsupport::Listener<engine::Vec3> onStep(RigidbodyFirstPersonController::OnFootstep,
                                             [&](engine::Vec3) { ++footsteps; });
  const engine::Vec3 start = Position();
  // The thumb holds the joystick forward.
  in.TouchDown(0, JoystickCentre());
  in.After(1).TouchMove(0, OnJoystick(Vec2(0.0f, 0.9f)));
  Frames(30);
  ASSERT_TRUE(mover->Walking());
  ASSERT_TRUE(run->IsRunButtonVisible());
  // Another finger taps the sprint button (lower right).
  in.Tap(SprintButtonCentre(), 1);
  Frames(3);
  EXPECT_TRUE(run->IsRun());
  Frames(120);
  in.TouchUp(0);
  Frames(30);
  EXPECT_FALSE(run->IsRun());
  // The order matters: the lifted thumb ends the sprint first, which is announced as walking, and
  // only then comes idle.
  EXPECT_EQ(said, (std::vector<std::string>{"Walk", "Run", "Walk", "Idle"}));
  EXPECT_GT(Position().z - start.z, 8.0f);
  EXPECT_GE(footsteps, 3);
}

TEST_F(MobileControllerTest, TheSprintKeyTogglesSprintingWhileWalking) {
  in.KeyDown(engine::Key::W);
  Frames(10);
  ASSERT_TRUE(mover->Walking());
  // The key goes down and up again, so sprinting has to last after the release until a second
  // press ends it.
  in.KeyPress(engine::Key::LeftShift);
  Frames(3);
  EXPECT_TRUE(run->IsRun());
  in.KeyPress(engine::Key::LeftShift);
  Frames(3);
  EXPECT_FALSE(run->IsRun());
  in.KeyUp(engine::Key::W);
  Frames(2);
}

}  // namespace
