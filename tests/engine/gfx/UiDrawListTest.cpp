/*
 * Checks how a widget tree becomes a flat list of items to draw, and how one image item becomes
 * triangles. The first half builds canvases and widgets on the shared UI fixture and looks at the
 * order, visibility, alpha, clipping and text of the items from BuildUiDrawList. The second half
 * needs no scene: it fills in a UiDrawItem by hand, passes it to ImageTriangles and measures the
 * result with the helpers Area and Covers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gfx/UiDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using testsupport::MakeCanvas;
using testsupport::MakeWidget;

class UiDrawListTest : public UiFixture {
 protected:
  // Gives the object names from back to front, the order in which items are drawn, so that a test
  // can compare plain strings.
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (const UiDrawItem& item : BuildUiDrawList(engine)) {
      names.push_back(item.graphic->sceneObject().Name());
    }
    return names;
  }
};

// The top canvas is made before the back one, so creation order cannot explain the result. Inside
// a canvas a parent comes before its children, and a whole subtree before the next sibling: panel,
// panel child, after panel.
TEST_F(UiDrawListTest, CanvasesDrawBySortOrderAndWidgetsInHierarchyOrder) {
  SceneObject* top = MakeCanvas("Top", 5);
  SceneObject* back = MakeCanvas("Back", -1);
  MakeWidget("top widget", top, {0, 0, 50, 50});
  MakeWidget("back widget", back, {0, 0, 50, 50});
  SceneObject* panel = MakeWidget("panel", canvas, {0, 0, 200, 200});
  MakeWidget("panel child", panel, {10, 10, 20, 20});
  MakeWidget("after panel", canvas, {0, 0, 20, 20});
  // A nested canvas that overrides sorting draws at its own order.
  SceneObject* nested = MakeWidget("nested", canvas, {0, 0, 20, 20}, false);
  auto* nestedCanvas = nested->AddComponent<Canvas>();
  nestedCanvas->SetOverrideSorting(true);
  nestedCanvas->SetSortOrder(10);
  MakeWidget("nested widget", nested, {0, 0, 5, 5});
  EXPECT_EQ(Order(), (std::vector<std::string>{"back widget", "panel", "panel child",
                                               "after panel", "top widget", "nested widget"}));
}

// What is drawn last lies on top and must be hit first, or a click would reach a widget the player
// cannot see. All four widgets cover the point (50, 50), so each shows up among the hits.
TEST_F(UiDrawListTest, TheDrawOrderIsTheEventSystemsHitOrderReversed) {
  SceneObject* second = MakeCanvas("Second", 2);
  MakeWidget("a", canvas, {0, 0, 100, 100});
  SceneObject* b = MakeWidget("b", canvas, {0, 0, 100, 100});
  MakeWidget("c", b, {0, 0, 100, 100});
  MakeWidget("d", second, {0, 0, 100, 100});
  std::vector<std::string> hits;
  for (const UiRaycastResult& r :
       engine.GetModule<EventSystem>()->RaycastAll(Vec2(50, 50))) {
    hits.push_back(r.object.Get()->Name());
  }
  std::reverse(hits.begin(), hits.end());
  EXPECT_EQ(Order(), hits);
}

TEST_F(UiDrawListTest, HiddenWidgetsAreLeftOut) {
  MakeWidget("shown", canvas, {0, 0, 10, 10});
  MakeWidget("inactive", canvas, {0, 0, 10, 10})->SetActive(false);
  MakeWidget("disabled", canvas, {0, 0, 10, 10})->GetComponent<Image>()->SetEnabled(false);
  MakeWidget("clear", canvas, {0, 0, 10, 10})->GetComponent<Image>()->SetAlpha(0.0f);
  auto* empty = MakeWidget("empty fill", canvas, {0, 0, 10, 10})->GetComponent<Image>();
  empty->SetType(Image::Type::Filled);
  empty->SetFillAmount(0.0f);
  MakeWidget("empty text", canvas, {0, 0, 10, 10}, false)->AddComponent<Text>();
  SceneObject* off = MakeCanvas("Off");
  MakeWidget("under a disabled canvas", off, {0, 0, 10, 10});
  off->GetComponent<Canvas>()->SetEnabled(false);
  SceneObject* mask = MakeWidget("mask hidden", canvas, {0, 0, 10, 10});
  // Hiding the mask's graphic takes out the mask's own item alone. Its child is still drawn,
  // unlike the child of the disabled canvas above.
  mask->AddComponent<Mask>()->SetShowMaskGraphic(false);
  MakeWidget("masked child", mask, {0, 0, 5, 5});
  EXPECT_EQ(Order(), (std::vector<std::string>{"shown", "masked child"}));
}

TEST_F(UiDrawListTest, AlphaCombinesGroupsAndSoftMasksAndMasksClip) {
  SceneObject* group = MakeWidget("group", canvas, {0, 0, 400, 400}, false);
  group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  SceneObject* soft = MakeWidget("soft", group, {100, 100, 100, 100});
  soft->GetComponent<Image>()->SetAlpha(0.8f);
  soft->AddComponent<SoftMask>()->SetAlpha(0.5f);
  SceneObject* inner = MakeWidget("inner", soft, {50, 50, 200, 200});
  inner->GetComponent<Image>()->SetColor(Color(1, 0, 0, 1));

  const auto items = BuildUiDrawList(engine);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f * 0.8f * 0.5f);  // the soft mask fades itself too
  EXPECT_FALSE(items[0].clipped);
  // The group's 0.5 and the soft mask's 0.5 reach the child and give 0.25. The 0.8 belongs to the
  // parent's image colour and is not passed down.
  EXPECT_FLOAT_EQ(items[1].color.a, 0.5f * 0.5f);
  EXPECT_EQ(items[1].color.r, 1.0f);
  ASSERT_TRUE(items[1].clipped);
  // The clip is the soft mask's rect. The child's own rect keeps its full 200 by 200 size and is
  // not cut to it, so the two have to be applied together when drawing.
  EXPECT_EQ(items[1].clip, (Rect{100, 100, 100, 100}));
  EXPECT_EQ(items[1].rect, (Rect{150, 150, 200, 200}));
}

TEST_F(UiDrawListTest, TextsCarryTheirPixelSizeAndLoseRichTextTags) {
  canvas->GetComponent<Canvas>()->SetConstantScaleFactor(2.0f);
  auto* rich = MakeWidget("rich", canvas, {0, 0, 100, 20}, false)->AddComponent<Text>();
  rich->SetText("<b>Day</b> <color=#FF0000>3</color> <unknown>");
  rich->SetFontSize(20);
  rich->SetAlignment(TextAnchor::MiddleCenter);
  auto* plain = MakeWidget("plain", canvas, {0, 0, 100, 20}, false)->AddComponent<Text>();
  plain->SetText("<b>raw</b>");
  plain->SetRichText(false);
  const auto items = BuildUiDrawList(engine);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, UiDrawItem::Kind::Text);
  // Known tags vanish and their content stays, while an unknown tag is kept as ordinary text.
  EXPECT_EQ(items[0].text, "Day 3 <unknown>");
  // Font size 20 times the canvas scale of 2.
  EXPECT_FLOAT_EQ(items[0].pixelSize, 40.0f);
  EXPECT_EQ(items[0].alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(items[1].text, "<b>raw</b>");
}

// The area covered by triangles (shoelace, absolute per triangle).
float Area(const std::vector<UiVertex>& v) {
  float sum = 0.0f;
  // Takes three vertices per triangle. Overlapping triangles count twice, so a fill that covers
  // some part double shows up as too much area. An empty list gives 0.
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    const Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return sum;
}

// A point is inside a triangle when it lies on the same side of all three edges. Mixed signs mean
// outside; a zero means the point is on an edge line and does not rule it out. Either winding
// works, since all negative is as good as all positive.
bool Covers(const std::vector<UiVertex>& v, const Vec2& p) {
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    const Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
    auto side = [](Vec2 p1, Vec2 p2, Vec2 q) {
      return (p2.x - p1.x) * (q.y - p1.y) - (p2.y - p1.y) * (q.x - p1.x);
    };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

struct FillCase {
  const char* what;
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  Vec2 inside;   // a point that must be covered
  Vec2 outside;  // and one that must not
};

class ImageFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFillTest, FilledImagesCoverTheirShareFromTheirOrigin) {
  const FillCase& c = GetParam();
  UiDrawItem item;
  item.rect = {0, 0, 100, 100};
  item.type = Image::Type::Filled;
  item.fillMethod = c.method;
  item.fillOrigin = c.origin;
  item.fillClockwise = c.clockwise;
  item.fillAmount = c.amount;
  const auto v = ImageTriangles(item);
  EXPECT_NEAR(Area(v), 10000.0f * c.amount, 10000.0f * 0.01f) << c.what;
  EXPECT_TRUE(Covers(v, c.inside)) << c.what;
  EXPECT_FALSE(Covers(v, c.outside)) << c.what;
}

// The meaning of the origin number depends on the method: 0 is left for Horizontal but bottom for
// Vertical and Radial360, where 2 is the top. Points have y going up, so (50, 10) is near the
// bottom.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(
        FillCase{"left", Image::FillMethod::Horizontal, 0, true, 0.3f, {10, 50}, {50, 50}},
        FillCase{"right", Image::FillMethod::Horizontal, 1, true, 0.3f, {90, 50}, {50, 50}},
        FillCase{"bottom", Image::FillMethod::Vertical, 0, true, 0.25f, {50, 10}, {50, 40}},
        FillCase{"top", Image::FillMethod::Vertical, 1, true, 0.25f, {50, 90}, {50, 60}},
        // Radial 360 from the top, clockwise: the right half first.
        FillCase{"radial top cw", Image::FillMethod::Radial360, 2, true, 0.5f, {80, 50}, {20, 50}},
        FillCase{"radial top ccw", Image::FillMethod::Radial360, 2, false, 0.5f, {20, 50},
                 {80, 50}},
        // From the bottom, a quarter clockwise is the lower left.
        FillCase{"radial bottom cw", Image::FillMethod::Radial360, 0, true, 0.25f, {20, 20},
                 {80, 20}},
        // Radial 90 around the lower left corner: clockwise starts at the top edge.
        FillCase{"corner cw", Image::FillMethod::Radial90, 0, true, 0.5f, {20, 80}, {80, 20}},
        FillCase{"corner ccw", Image::FillMethod::Radial90, 0, false, 0.5f, {80, 20}, {20, 80}},
        // Radial 180 around the bottom edge: clockwise from the left.
        FillCase{"half cw", Image::FillMethod::Radial180, 0, true, 0.5f, {20, 50}, {80, 50}},
        FillCase{"full", Image::FillMethod::Radial360, 0, true, 1.0f, {1, 99}, {101, 50}}));

TEST(ImageTrianglesTest, SpritesShowTheirRegionAndKeepTheirAspectWhenAsked) {
  auto texture = std::make_shared<Texture>();
  texture->width = 200;
  texture->height = 100;
  texture->file = "atlas.png";
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  sprite->rectPosition = Vec2(100, 0);
  sprite->rectSize = Vec2(100, 50);
  UiDrawItem item;
  item.rect = {0, 0, 100, 100};
  item.sprite = sprite;
  auto v = ImageTriangles(item);
  // Two triangles, with vertex 0 at the lower left and vertex 2 at the upper right. The checks
  // here and in the raw image test depend on that order.
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v[0].uv, Vec2(0.5f, 0.0f));  // lower left of the region
  EXPECT_EQ(v[2].uv, Vec2(1.0f, 0.5f));  // upper right
  item.preserveAspect = true;
  v = ImageTriangles(item);
  EXPECT_EQ(v[0].position, Vec2(0, 25));  // 2:1 fitted into the square, centred
  EXPECT_EQ(v[2].position, Vec2(100, 75));
}

}  // namespace
// The u range runs from -0.25 to 0.25 over 200 units and crosses a texture edge at u 0, which is x
// 100. The quad is split there so that each half stays within 0 to 1: the first shows 0.75 to 1,
// the second 0 to 0.25.
TEST(ImageTrianglesTest, ARawImageRegionPastTheTextureEdgeRepeatsTheTexture) {
  UiDrawItem item;
  item.rect = {0, 0, 200, 20};
  item.texture = std::make_shared<Texture>();
  // A strip scrolled a quarter turn back: the left half of the rect shows the
  // texture's last quarter, the right half its first quarter.
  item.uv = {-0.25f, 0.0f, 0.5f, 1.0f};
  const auto v = ImageTriangles(item);
  ASSERT_EQ(v.size(), 12u);
  EXPECT_EQ(v[0].position, Vec2(0, 0));
  EXPECT_NEAR(v[0].uv.x, 0.75f, 1e-6f);
  EXPECT_NEAR(v[2].position.x, 100.0f, 1e-4f);
  EXPECT_NEAR(v[2].uv.x, 1.0f, 1e-6f);
  EXPECT_NEAR(v[6].position.x, 100.0f, 1e-4f);
  EXPECT_NEAR(v[6].uv.x, 0.0f, 1e-6f);
  EXPECT_NEAR(v[8].position.x, 200.0f, 1e-4f);
  EXPECT_NEAR(v[8].uv.x, 0.25f, 1e-6f);
  // 200 by 20 is 4000, so the two halves leave no gap and do not overlap.
  EXPECT_NEAR(Area(v), 4000.0f, 1.0f);
  // Inside the texture it stays one quad.
  item.uv = {0.25f, 0.0f, 0.5f, 1.0f};
  EXPECT_EQ(ImageTriangles(item).size(), 6u);
}

}  // namespace engine
