#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class ScrollRectTest : public UiFixture {
 protected:
  ScrollRectTest() {
    view = testsupport::MakeWidget("view", canvas, {0, 0, 200, 200});
    view->AddComponent<Mask>();
    scroll = view->AddComponent<ScrollRect>();
    content =
        testsupport::MakeWidget("content", view, {0, -400, 200, 600});  // top at the view's top
    scroll->SetContent(&RectOf(content));
    scroll->SetHorizontal(false);
  }
  SceneObject* view;
  ScrollRect* scroll;
  SceneObject* content;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsBounds) {
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f);  // at the top
  std::vector<Vec2> changes;
  scroll->OnValueChanged().Listen(scroll, [&](Vec2 v) { changes.push_back(v); });
  in.Drag(0, Vec2(100, 50), Vec2(150, 250), 2);  // drag up by 200: see lower content
  Frames(4);
  EXPECT_EQ(RectOf(content).WorldRect(), (Rect{0, -200, 200, 600}));  // x locked
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.5f);
  EXPECT_FALSE(changes.empty());
  in.Drag(0, Vec2(100, 50), Vec2(100, 550), 1);  // far beyond the end
  Frames(3);
  EXPECT_EQ(RectOf(content).WorldRect().y, 0.0f);  // bottom reached, not passed
  scroll->SetNormalizedPosition(Vec2(0, 1));
  EXPECT_EQ(RectOf(content).WorldRect().y, -400.0f);
  in.MouseMove(Vec2(100, 100));
  in.MouseScroll(Vec2(0, -30));  // wheel down shows what is below
  Frames(1);
  EXPECT_EQ(RectOf(content).WorldRect().y, -370.0f);
}

TEST_F(ScrollRectTest, ButtonsInsideClickOnATapButNotAfterADrag) {
  SceneObject* row = testsupport::MakeWidget("row", content, {0, 550, 200, 50});
  auto* button = row->AddComponent<Button>();
  int clicks = 0;
  button->OnClick().Listen(button, [&] { ++clicks; });
  in.Tap(*row);
  Frames(2);
  EXPECT_EQ(clicks, 1);
  in.Drag(0, Vec2(100, 180), Vec2(100, 230), 2);
  Frames(4);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsPressed());  // it got its up when the drag began
  EXPECT_FALSE(scroll->IsDragging());
}

}  // namespace
}  // namespace engine
