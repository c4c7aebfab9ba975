/*
 * Clicks a toggle and follows its state, its change events and its check mark. The mark is shown
 * and hidden through the renderer's alpha, separate from the graphic's own.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class ToggleTest : public UiFixture {};

TEST_F(ToggleTest, AClickFlipsItAndShowsOrHidesTheCheckMark) {
  SceneObject* o = testsupport::MakeWidget("sound", canvas, {0, 0, 100, 40});
  auto* mark = testsupport::MakeWidget("mark", o, {0, 0, 20, 20})->GetComponent<Image>();
  auto* toggle = o->AddComponent<Toggle>();
  toggle->SetCheckGraphic(mark);
  std::vector<bool> changes;
  toggle->OnValueChanged().Listen(toggle, [&](bool on) { changes.push_back(on); });
  // The toggle starts on, so the first click turns it off.
  EXPECT_EQ(mark->RendererAlpha(), 1.0f);
  in.Tap(*o);
  Frames(2);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(mark->RendererAlpha(), 0.0f);
  EXPECT_EQ(mark->Alpha(), 1.0f);  // the authored colour is untouched
  toggle->SetIsOn(false);          // no change, no event
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes, std::vector<bool>{false});
  toggle->SetInteractable(false);
  in.Tap(*o);
  Frames(2);
  // Still on from the silent call above, since the tap was ignored.
  EXPECT_TRUE(toggle->IsOn());
}

}  // namespace
}  // namespace engine
