/*
 * Checks where the vertical, horizontal and grid groups place their children. A layout runs in
 * three ways here: by stepping a frame, through `RebuildLayouts()` on the event system, or through
 * `Rebuild()` on one group. Positions are world rects with y growing upwards, so a child further
 * down a list has a smaller y.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class LayoutGroupTest : public UiFixture {
 protected:
  // Names the children 'a', 'b' and so on, in sibling order.
  std::vector<SceneObject*> Children(SceneObject* parent, int n, Vec2 size = Vec2(50, 20)) {
    std::vector<SceneObject*> out;
    for (int i = 0; i < n; ++i) {
      out.push_back(
          testsupport::MakeWidget(std::string(1, static_cast<char>('a' + i)), parent, {0, 0, size.x, size.y}));
    }
    return out;
  }
  Rect R(SceneObject* o) { return RectOf(o).WorldRect(); }
};

TEST_F(LayoutGroupTest, VerticalStacksFromTheTopWithPaddingAndSpacing) {
  SceneObject* panel = testsupport::MakeWidget("panel", canvas, {0, 0, 200, 300});
  auto* group = panel->AddComponent<VerticalLayoutGroup>();
  group->SetPadding({10, 10, 5, 5});
  group->SetSpacing(4);
  group->SetChildAlignment(TextAnchor::UpperCenter);
  auto kids = Children(panel, 3);
  kids[1]->SetActive(false);  // inactive children take no room
  Frames(1);                  // laid out by the frame
  // x is 10 + (180 - 50) / 2 = 75, centred between the paddings, and y is 300 - 5 - 20 = 275.
  EXPECT_EQ(R(kids[0]), (Rect{75, 275, 50, 20}));
  // The inactive child costs no spacing either: 275 - 4 - 20 = 251.
  EXPECT_EQ(R(kids[2]), (Rect{75, 251, 50, 20}));
  kids[2]->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  kids[1]->SetActive(true);
  engine.GetModule<EventSystem>()->RebuildLayouts();
  // With the third child ignored, the reactivated one takes the second place.
  EXPECT_EQ(R(kids[1]), (Rect{75, 251, 50, 20}));
}

// Between frames the children may be reordered, made, destroyed or moved to
// another parent; the next frame lays out the children as they are then.
TEST_F(LayoutGroupTest, EachFrameLaysOutTheChildrenAsTheyAreThen) {
  SceneObject* panel = testsupport::MakeWidget("panel", canvas, {0, 0, 200, 300});
  panel->AddComponent<VerticalLayoutGroup>();
  SceneObject* other = testsupport::MakeWidget("other", canvas, {300, 0, 200, 300});
  auto kids = Children(panel, 3);
  Frames(1);
  // Third of three 20 px rows from the top: 300 - 3 * 20.
  EXPECT_EQ(R(kids[2]).y, 240.0f);
  kids[2]->transform().SetAsFirstSibling();
  Frames(1);
  EXPECT_EQ(R(kids[2]).y, 280.0f);
  EXPECT_EQ(R(kids[1]).y, 240.0f);
  Destroy(kids[0]);
  SceneObject* late = testsupport::MakeWidget("late", panel, {0, 0, 50, 20});
  Frames(1);
  // The order is now `kids[2]`, `kids[1]`, `late`, so the destroyed child leaves no gap.
  EXPECT_EQ(R(kids[1]).y, 260.0f);
  EXPECT_EQ(R(late).y, 240.0f);
  kids[2]->transform().SetParent(&other->transform(), false);
  Frames(1);
  EXPECT_EQ(R(kids[1]).y, 280.0f);
  EXPECT_EQ(R(late).y, 260.0f);
}

TEST_F(LayoutGroupTest, HorizontalSharesSpareRoomWhenItControlsSizes) {
  SceneObject* bar = testsupport::MakeWidget("bar", canvas, {0, 0, 300, 40});
  auto* group = bar->AddComponent<HorizontalLayoutGroup>();
  group->SetChildControlWidth(true);
  group->SetChildControlHeight(true);
  group->SetSpacing(10);
  auto kids = Children(bar, 2);
  kids[0]->AddComponent<LayoutElement>()->SetPreferredWidth(80);
  group->Rebuild();
  // 300 - 10 spacing - 80 preferred = 210 spare, shared evenly.
  EXPECT_EQ(R(kids[0]), (Rect{0, 0, 185, 40}));
  EXPECT_EQ(R(kids[1]), (Rect{195, 0, 105, 40}));
  // The widths just written must not count as preferred widths. If the second child's 105 did,
  // only 105 would be spare and it would grow to 157.5.
  group->Rebuild();  // laying out again changes nothing
  EXPECT_EQ(R(kids[1]), (Rect{195, 0, 105, 40}));
}

TEST_F(LayoutGroupTest, GridFillsRowsOfCellsAndHonoursItsConstraint) {
  SceneObject* grid = testsupport::MakeWidget("grid", canvas, {0, 0, 230, 500});
  auto* group = grid->AddComponent<GridLayoutGroup>();
  group->SetCellSize(Vec2(100, 50));
  group->SetSpacing(Vec2(10, 5));
  auto kids = Children(grid, 5);
  group->Rebuild();  // two columns fit in 230
  // Two cells need 2 * 100 + 10 = 210, while a third would need 320. Rows step down by 50 + 5, so
  // the fifth cell, in the third row, is at 450 - 110 = 340.
  EXPECT_EQ(R(kids[0]), (Rect{0, 450, 100, 50}));
  EXPECT_EQ(R(kids[1]), (Rect{110, 450, 100, 50}));
  EXPECT_EQ(R(kids[4]), (Rect{0, 340, 100, 50}));
  group->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  group->SetConstraintCount(1);
  group->SetCellSize(Vec2(40, 40));
  group->SetStartCorner(GridLayoutGroup::Corner::LowerLeft);
  group->Rebuild();
  // Five rows in a block at the top (upper alignment), the first at its bottom.
  EXPECT_EQ(R(kids[0]), (Rect{0, 280, 40, 40}));
  EXPECT_EQ(R(kids[4]), (Rect{0, 460, 40, 40}));
}

}  // namespace
}  // namespace engine
