#include "player/controls/MobileController.h"

#include <gtest/gtest.h>

#include "inventory/ui/InventoryView.h"
#include "progression/shop/ShopUI.h"
#include "progression/tutorial/TutorialUI.h"
#include "world/combat/ShootPanelUI.h"
#include "tests/player/PlayerTestScene.h"

namespace {

using engine::Vec2;

class MobileControllerTest : public testsupport::PlayerTestScene {
 protected:
  void StartAutorun() {
    in.Drag(0, Vec2(150.0f, 150.0f), Vec2(150.0f, 450.0f), 4);
    Frames(8);
    ASSERT_TRUE(mover->IsAutorun);
  }
  bool FieldActive() const { return touchField->sceneObject().ActiveSelf(); }
  bool JoystickActive() const { return joystick->sceneObject().ActiveSelf(); }
};

TEST_F(MobileControllerTest, TheInventoryStopsAutorunAndClosingItDoesNotRestartIt) {
  StartAutorun();
  InventoryView::OnOpenInventory.Invoke();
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
  EXPECT_FALSE(mover->IsAutorun);
  EXPECT_FALSE(joystick->IsAutorun());
}

TEST_F(MobileControllerTest, AShowBeforeThePendingHideKeepsTheTouchField) {
  ShopUI::OnOpenShop.Invoke();
  world.Run().Step(0.1f);
  ShopUI::OnCloseShop.Invoke();
  world.Run().Step(0.5f);
  EXPECT_TRUE(FieldActive());
  EXPECT_TRUE(JoystickActive());
}

TEST_F(MobileControllerTest, AimingHidesTheMoveJoystickAndResumingKeepsItHidden) {
  in.TouchDown(0, Vec2(150.0f, 150.0f));
  in.After(1).TouchMove(0, Vec2(150.0f, 200.0f));
  Frames(3);
  ASSERT_TRUE(joystick->IsPressed());
  ShootPanelUI::OnStartAimPressed.Invoke();
  EXPECT_FALSE(JoystickActive());
  EXPECT_FALSE(joystick->IsPressed());  // the held drag ended
  EXPECT_FALSE(run->IsRunButtonVisible());
  mobile->Pause();
  mobile->Resume();
  EXPECT_FALSE(JoystickActive());
  ShootPanelUI::OnFinishAimPressed.Invoke();
  EXPECT_TRUE(JoystickActive());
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
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "movement " << c.movement << " rotation " << c.rotation);
    TutorialUI::TutorialStateSetting state;
    state.Block.Movement = c.movement;
    state.Block.Rotation = c.rotation;
    mobile->OnUpdateTutorialState(state);
    EXPECT_EQ(mobile->IsActive(), !(c.movement && c.rotation));
    EXPECT_EQ(JoystickActive(), !c.movement);
    EXPECT_EQ(FieldActive(), !c.rotation);
    EXPECT_EQ(mover->Movement(), !c.movement);
    EXPECT_EQ(mover->Look.IsRotationInputEnabled(), !c.rotation);
  }

  // Even with nothing blocked, autorun is not armed during the tutorial.
  in.Drag(0, Vec2(150.0f, 150.0f), Vec2(150.0f, 450.0f), 4);
  Frames(8);
  EXPECT_FALSE(mover->IsAutorun);

  mobile->OnFinishTutorial();
  EXPECT_TRUE(JoystickActive());
  EXPECT_TRUE(mover->Movement());
  StartAutorun();
}

TEST_F(MobileControllerTest, ALookPointOfTheTutorialBecomesTheMoversTarget) {
  engine::SceneObject* point = engine::SceneObject::Create("Look Point");
  TutorialUI::TutorialStateSetting state;
  state.IsNeedToLookAtSomething = true;
  state.LookPoint = &point->transform();
  mobile->OnUpdateTutorialState(state);
  EXPECT_EQ(mover->TutorialTarget.Get(), &point->transform());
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

}  // namespace
