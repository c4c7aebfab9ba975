/*
 * Drives one switch object through code calls and through its toggle, then checks its state,
 * handle position, colours and click count. The fixture captures the authored look before a test
 * acts, and the expectations are derived from it. State and clicks change at once while the
 * visuals slide, so tests call Settle before ExpectShows.
 */
#include "progression/ui/SwitchButton.h"

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/core/ui/UiFixture.h"

namespace {

class SwitchButtonTest : public uitest::UiTest {
 protected:
  SwitchButtonTest() {
    root = Spawn("SwitchButton");
    button = root->GetComponent<SwitchButton>();
    toggle = root->GetComponent<engine::Toggle>();
    track = root->GetComponent<engine::Image>();
    handle = dynamic_cast<engine::UiRect*>(&root->FindChild("Handle")->transform());
    handleImage = root->FindChild("Handle")->GetComponent<engine::Image>();
    // Must be read before the first state change: both resting positions are computed from this
    // value, and the off colours below are captured for the same reason.
    authored = handle->AnchoredPosition();
    offTrack = track->GetColor();
    offHandle = handleImage->GetColor();
    button->Click.Listen(this, [this] { ++clicks; });
  }

  // Lets every animation of the switch end.
  void Settle() { RunUntil(Now(), 0.5); }

  static void ExpectColor(const engine::Color& got, const engine::Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-3f);
    EXPECT_NEAR(got.g, want.g, 1e-3f);
    EXPECT_NEAR(got.b, want.b, 1e-3f);
    // The tolerance is finer than one 8-bit colour step (1/255, about 0.0039), so a channel off by
    // a single step fails.
    EXPECT_NEAR(got.a, want.a, 1e-3f);
  }

  void ExpectShows(bool on) {
    EXPECT_EQ(button->IsOn(), on);
    // The handle rests at half its authored offset, on either side of centre: authored at x = -20,
    // it would settle at -10 when off and +10 when on.
    const engine::Vec2 side = on ? authored * -0.5f : authored * 0.5f;
    EXPECT_NEAR(handle->AnchoredPosition().x, side.x, 1e-3f);
    EXPECT_NEAR(handle->AnchoredPosition().y, side.y, 1e-3f);
    ExpectColor(track->GetColor(), on ? engine::Color{0x3C / 255.0f, 0x8D / 255.0f, 0x40 / 255.0f, 1} : offTrack);
    ExpectColor(handleImage->GetColor(), on ? engine::Color::White() : offHandle);
  }

  engine::SceneObject* root = nullptr;
  SwitchButton* button = nullptr;
  engine::Toggle* toggle = nullptr;
  engine::Image* track = nullptr;
  engine::Image* handleImage = nullptr;
  engine::UiRect* handle = nullptr;
  engine::Vec2 authored{0.0f};
  engine::Color offTrack, offHandle;
  int clicks = 0;
};

TEST_F(SwitchButtonTest, SetStateShowsEachSideAndRaisesClickOnce) {
  ASSERT_LT(authored.x, 0.0f) << "the handle is authored to the left";
  // The order covers both changes and both repeats: on from the initial state, on again, off, on,
  // off, off again.
  for (bool on : {true, true, false, true, false, false}) {
    SCOPED_TRACE(on);
    const int before = clicks;
    button->SetState(on);
    EXPECT_EQ(clicks, before + 1) << "every SetState announces itself once, changed or not";
    Settle();
    ExpectShows(on);
  }
}

TEST_F(SwitchButtonTest, ATapFlipsItWhereSetStateLeftIt) {
  button->SetState(true);
  Settle();
  // Drops the click raised by SetState above, so the counts below belong to the taps alone.
  clicks = 0;
  toggle->SetIsOn(false);  // what a tap does: the toggle's change runs ChangeState
  EXPECT_EQ(clicks, 1);
  // Halfway the handle is between the sides, not jumped.
  RunUntil(Now(), 0.075);
  // Both bounds sit one unit inside the resting places; with an authored x of -20 the handle must
  // be between -9 and 9.
  EXPECT_GT(handle->AnchoredPosition().x, authored.x * 0.5f + 1.0f);
  EXPECT_LT(handle->AnchoredPosition().x, authored.x * -0.5f - 1.0f);
  // A tap back before the slide ends turns it round from where it is.
  toggle->SetIsOn(true);
  EXPECT_EQ(clicks, 2);
  Settle();
  ExpectShows(true);
}

TEST_F(SwitchButtonTest, AHiddenSwitchIgnoresSetState) {
  root->SetActive(false);
  button->SetState(true);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsOn());
  root->SetActive(true);
  Settle();
  // Compares with the full authored offset, not the halved one of a settled off switch, so even a
  // slide to the off side would fail here.
  EXPECT_EQ(handle->AnchoredPosition(), authored) << "nothing moved";
  ExpectColor(track->GetColor(), offTrack);
}

}  // namespace
