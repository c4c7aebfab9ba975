/*
 * Taps and mouse moves injected into a running engine reach a button through the event system, and
 * its click count and visual state are read after stepping frames. A tap spans two frames, press
 * then release, so each tap is followed by `Frames(2)`.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class ButtonTest : public UiFixture {};

TEST_F(ButtonTest, ClicksOnlyWhileInteractable) {
  SceneObject* o = testsupport::MakeWidget("ok", canvas, {0, 0, 100, 40});
  auto* button = o->AddComponent<Button>();
  int clicks = 0;
  button->OnClick().Listen(button, [&] { ++clicks; });
  in.Tap(*o);
  Frames(2);
  EXPECT_EQ(clicks, 1);

  struct Case {
    const char* what;
    std::function<void(bool)> set;
  };
  auto* group = canvas->AddComponent<CanvasGroup>();
  const Case cases[] = {
      {"not interactable", [&](bool on) { button->SetInteractable(on); }},
      {"group not interactable", [&](bool on) { group->SetInteractable(on); }},
      {"disabled", [&](bool on) { button->SetEnabled(on); }},
  };
  // Each case turns off one thing and turns it back on at the end, so the next blocker is tested
  // alone. The count stays at 1 throughout.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(false);
    EXPECT_FALSE(button->Click());
    in.Tap(*o);
    Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
    c.set(true);
  }
  EXPECT_TRUE(button->Click());  // a click from code
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TracksItsVisualState) {
  SceneObject* o = testsupport::MakeWidget("ok", canvas, {0, 0, 100, 40});
  auto* button = o->AddComponent<Button>();
  in.MouseMove(Vec2(50, 20));
  Frames(1);
  EXPECT_EQ(button->CurrentState(), Selectable::State::Highlighted);
  in.MouseDown();
  Frames(1);
  EXPECT_EQ(button->CurrentState(), Selectable::State::Pressed);
  in.MouseUp();
  // The release lands in the first of the two frames and the move off the button in the second.
  in.After(1).MouseMove(Vec2(500, 500));
  Frames(2);
  EXPECT_EQ(button->CurrentState(), Selectable::State::Normal);
}

}  // namespace
}  // namespace engine
