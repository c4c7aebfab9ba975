/*
 * Sets a slider's value from code and by dragging, and checks the value, the change events and the
 * fill bar that follows it.
 */
#include <cmath>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class SliderTest : public UiFixture {};

TEST_F(SliderTest, KeepsItsValueInRangeAndRaisesChangesOnly) {
  SceneObject* o = testsupport::MakeWidget("slider", canvas, {0, 0, 200, 20});
  auto* slider = o->AddComponent<Slider>();
  std::vector<float> changes;
  slider->OnValueChanged().Listen(slider, [&](float v) { changes.push_back(v); });
  slider->SetMinValue(1);
  slider->SetMaxValue(7);  // value 0 was clamped to 1 on the way
  struct Case {
    float in;
    float out;
  };
  // The order matters: after -2 the value is already 1, so `NAN` ends at 1 too and raises no
  // further event. That is why the list below has a single 1 between 7 and 5.
  for (const Case& c : {Case{3.5f, 3.5f}, Case{9, 7}, Case{-2, 1}, Case{NAN, 1}}) {
    slider->SetValue(c.in);
    EXPECT_EQ(slider->Value(), c.out) << c.in;
  }
  slider->SetWholeNumbers(true);
  slider->SetValue(4.6f);
  EXPECT_EQ(slider->Value(), 5);
  EXPECT_EQ(changes, (std::vector<float>{1, 3.5f, 7, 1, 5}));
  slider->SetValueWithoutNotify(2);
  EXPECT_EQ(changes.size(), 5u);
  // (2 - 1) / (7 - 1), as the range starts at 1.
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f / 6.0f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueAndMoveTheBar) {
  SceneObject* o = testsupport::MakeWidget("slider", canvas, {100, 0, 200, 20});
  auto* slider = o->AddComponent<Slider>();
  slider->SetMaxValue(10);
  SceneObject* fill = testsupport::MakeWidget("fill", o, {0, 0, 0, 20});
  slider->SetFillRect(&RectOf(fill));
  in.Drag(0, Vec2(150, 10), Vec2(250, 10), 2);  // starts at a quarter
  Frames(1);
  // The bar spans x from 100 to 300, so a press at 150 is (150 - 100) / 200 of the maximum of 10.
  EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
  Frames(1);  // halfway: no threshold for a slider
  EXPECT_FLOAT_EQ(slider->Value(), 5.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
  EXPECT_FLOAT_EQ(RectOf(fill).AnchorMax().x, 0.75f);
  slider->SetDirection(Slider::Direction::RightToLeft);
  // From right to left the fill is held at the right edge, so its left anchor moves: 1 - 0.75.
  EXPECT_FLOAT_EQ(RectOf(fill).AnchorMin().x, 0.25f);
}

}  // namespace
}  // namespace engine
