/*
 * Feeds injected touches, keys and mouse clicks to the HUD action button and checks which
 * interaction kinds it reports. Each test sets the current kind through `interaction`, injects
 * input and steps frames so the view can react. It then compares the kinds collected from the
 * static press and release events with the expected lists.
 */
#include "player/interaction/InteractionView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "inventory/ui/InventoryView.h"
#include "player/controls/FixedTouchField.h"
#include "tests/player/LookTestScene.h"

namespace {

using engine::Key;
using engine::Vec2;
using testsupport::Listener;
using Kind = InteractionTypes;

// The action button of the HUD, with every press and release written down.
class InteractionViewTest : public testsupport::LookTestScene {
 protected:
  engine::SceneObject& Background() const {
    return view->transform().Find("Background")->sceneObject();
  }
  // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
  Vec2 ButtonCentre() const {
    Vec2 centre;
    EXPECT_TRUE(engine::InputInjector::CenterOf(Background(), centre));
    return centre;
  }

  // Declared before the listeners that push into them: members are destroyed in reverse order, so
  // both lists outlive the listeners.
  std::vector<Kind> pressed;
  std::vector<Kind> released;
  Listener<Kind> onPress{InteractionView::OnInteractionButtonPressed, [this](Kind k) { pressed.push_back(k); }};
  Listener<Kind> onRelease{InteractionView::OnInteractionButtonReleased,
                           [this](Kind k) { released.push_back(k); }};
};

TEST_F(InteractionViewTest, TheCaptionNamesTheKindInTheCurrentLanguage) {
  EXPECT_EQ(view->Caption(), Localize(LocalizationIDs::Interaction_Empty));
  interaction->SetInteractionType(Kind::Note);
  EXPECT_EQ(view->CurrentInteractionType(), Kind::Note);
  EXPECT_EQ(view->Caption(), Localize(LocalizationIDs::Interaction_Note));
  EXPECT_NE(view->Caption(), "Interaction_Note");  // a text of the table, not its key
}

TEST_F(InteractionViewTest, AFingerOnTheButtonReportsItsKindAndStillTurnsTheView) {
  interaction->SetInteractionType(Kind::Press);
  FixedTouchField* field = mobile->TouchField();
  const Vec2 centre = ButtonCentre();
  in.TouchDown(3, centre);
  Frames(2);
  EXPECT_EQ(pressed, std::vector<Kind>{Kind::Press});
  EXPECT_TRUE(field->Pressed());  // the drag goes on in the look field
  // The look field holds the same finger id that was put on the button, so the press did not take
  // the finger away from the view.
  EXPECT_EQ(field->PointerId(), 3);
  in.TouchUp(3, centre);
  Frames(2);
  EXPECT_EQ(released, std::vector<Kind>{Kind::Press});
  EXPECT_FALSE(field->Pressed());
}

TEST_F(InteractionViewTest, OnDesktopETheActionAndTheLeftButtonHitsWhileTheCursorIsLocked) {
  engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
  interaction->SetInteractionType(Kind::Workbench);
  in.KeyDown(Key::E);
  Frames(1);
  in.KeyUp(Key::E);
  Frames(1);
  EXPECT_EQ(pressed, std::vector<Kind>{Kind::Workbench});
  EXPECT_EQ(released, std::vector<Kind>{Kind::Workbench});
  // The hit button swings whatever the caption, and chops at a Hit.
  in.MouseDown();
  Frames(1);
  in.MouseUp();
  Frames(1);
  interaction->SetInteractionType(Kind::Hit);
  in.MouseDown();
  Frames(1);
  in.MouseUp();
  Frames(1);
  // The first click reports Empty although the kind is still Workbench; the second reports Hit
  // because the kind is Hit by then.
  EXPECT_EQ(released, (std::vector<Kind>{Kind::Workbench, Kind::Empty, Kind::Hit}));
  // A free cursor works the windows: the keys do nothing here.
  pressed.clear();
  engine::Cursor::SetLockState(engine::CursorLockMode::None);
  // The look has its own lock flag and could lock the cursor again during the stepped frames while
  // that flag is set.
  mover->Look.SetCursorLock(false);
  in.KeyDown(Key::E);
  Frames(1);
  in.KeyUp(Key::E);
  Frames(1);
  EXPECT_TRUE(pressed.empty());
}

TEST_F(InteractionViewTest, TheButtonHidesWhileTheInventoryIsOpen) {
  hub->TryOpenInventory();
  EXPECT_TRUE(view->IsHidden());
  EXPECT_FALSE(Background().ActiveSelf());
  // E acts only under a locked cursor, so locking it here leaves the hidden button as the reason
  // that nothing is reported.
  engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
  in.KeyDown(Key::E);
  Frames(1);
  EXPECT_TRUE(pressed.empty());
  in.KeyUp(Key::E);
  hub->TryCloseInventory();
  EXPECT_FALSE(view->IsHidden());
  EXPECT_TRUE(Background().ActiveSelf());
}

}  // namespace
