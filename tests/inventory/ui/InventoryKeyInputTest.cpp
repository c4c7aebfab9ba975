// Opening and closing the inventory: the desktop keys Tab and I, and the
// HUD's inventory button.
#include "inventory/ui/InventoryKeyInput.h"

#include <gtest/gtest.h>

#include "core/GameController.h"
#include "engine/input/Key.h"
#include "progression/ui/GameUI.h"
#include "tests/inventory/ui/InventoryWindowTest.h"

namespace {

class InventoryKeyInputTest : public testsupport::InventoryWindowTest {
 protected:
  void Press(engine::Key key) {
    in.KeyPress(key);
    Wait(0.1);
  }
  engine::InputInjector in{world.Engine()};
};

TEST_F(InventoryKeyInputTest, TabOrIOpensAndClosesTheWindow) {
  Press(engine::Key::Tab);
  EXPECT_TRUE(view->IsOpen());
  Press(engine::Key::I);
  EXPECT_FALSE(view->IsOpen());
  Press(engine::Key::I);
  EXPECT_TRUE(view->IsOpen());
  Press(engine::Key::Tab);
  EXPECT_FALSE(view->IsOpen());
  Press(engine::Key::E);  // no inventory key
  EXPECT_FALSE(view->IsOpen());
}

// A key pressed before play has started (the window's listeners are not all
// set) opens the window only once play is on, so the preview, which listens
// to the opening, shows.
TEST_F(InventoryKeyInputTest, AKeyPressedBeforePlayOpensTheWindowOncePlayStarts) {
  world.Restart();
  world.Boot();
  world.LoadScene("SCENE_05");  // play starts 0.2 s after the scene
  SetUp();
  engine::InputInjector early{world.Engine()};
  early.KeyPress(engine::Key::Tab);
  world.Run().Step(1.0f / 60.0f);
  EXPECT_FALSE(view->IsOpen());
  Wait(0.5);
  EXPECT_TRUE(view->IsOpen());
  EXPECT_TRUE(Ui("Inventory Window/Window/Character Panel/Character/Model")->ActiveSelf());
}

TEST_F(InventoryKeyInputTest, TheKeysFollowTheHudButtonAndRestDuringThePause) {
  GameUI* hud = PlayerManager::Instance()->GameUI();
  ASSERT_NE(hud, nullptr);
  hud->HideInventoryButton();  // as while building
  Press(engine::Key::Tab);
  EXPECT_FALSE(view->IsOpen());
  hud->ShowInventoryButton();

  GameController::Pause();
  Press(engine::Key::Tab);
  EXPECT_FALSE(view->IsOpen());
  GameController::Resume();
  Press(engine::Key::Tab);
  EXPECT_TRUE(view->IsOpen());
  // Pausing closes the open window.
  GameController::Pause();
  EXPECT_FALSE(view->IsOpen());
  GameController::Resume();
}

TEST_F(InventoryKeyInputTest, TheHudButtonOpensTheWindowAndHidesWhileItIsOpen) {
  GameUI* hud = PlayerManager::Instance()->GameUI();
  engine::SceneObject* button = hud->InventoryButton();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->ActiveInHierarchy());
  ASSERT_TRUE(in.Tap(*button));
  Wait(0.1);
  EXPECT_TRUE(view->IsOpen());
  EXPECT_FALSE(button->ActiveSelf());
  // The window's close button closes it again, and the HUD button is back.
  ASSERT_TRUE(in.Tap(*Ui("Inventory Window/Close Button")));
  Wait(0.1);
  EXPECT_FALSE(view->IsOpen());
  EXPECT_TRUE(button->ActiveSelf());
  hud->HideInventoryButton();
  EXPECT_FALSE(button->ActiveSelf());
  hud->ShowInventoryButton();
  EXPECT_TRUE(button->ActiveSelf());
}

}  // namespace
