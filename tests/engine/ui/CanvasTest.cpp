/*
 * Covers how canvases size themselves to the screen, scale their units, sort when nested, and are
 * listed as screen roots. Layout results are read through `WorldRect()` straight after a setter,
 * without stepping a frame, so changes have to show at once.
 */
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using testsupport::MakeWidget;

class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, AScreenCanvasCoversTheScreenInPixelsAndFollowsResizes) {
  EXPECT_EQ(RectOf(canvas).WorldRect(), (Rect{0, 0, 800, 600}));
  SceneObject* corner = MakeWidget("corner", canvas, {0, 0, 10, 10});
  auto& r = RectOf(corner);
  r.SetAnchors(Vec2(1, 1), Vec2(1, 1));  // upper right corner
  r.SetPivot(Vec2(1, 1));
  r.SetAnchoredPosition(Vec2(0, 0));
  // The origin is the lower left, so a 10 x 10 widget in the upper right corner starts at 800 - 10
  // = 790 and 600 - 10 = 590.
  EXPECT_EQ(r.WorldRect(), (Rect{790, 590, 10, 10}));
  Screen::SetSize(1024, 768);
  EXPECT_EQ(RectOf(canvas).WorldRect(), (Rect{0, 0, 1024, 768}));
  EXPECT_EQ(r.WorldRect(), (Rect{1014, 758, 10, 10}));
}

TEST_F(CanvasTest, ScaleWithScreenSizeLaysOutInReferenceUnits) {
  auto* c = canvas->GetComponent<Canvas>();
  c->SetScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
  c->SetReferenceResolution(Vec2(1600, 1200));
  c->SetMatchWidthOrHeight(1.0f);  // height decides: 600 / 1200
  EXPECT_FLOAT_EQ(c->ScaleFactor(), 0.5f);
  // The canvas measures the screen in its own units: 800 / 0.5 by 600 / 0.5.
  EXPECT_EQ(RectOf(canvas).Size(), Vec2(1600, 1200));
  SceneObject* w = MakeWidget("w", canvas, {100, 200, 400, 100});
  EXPECT_EQ(RectOf(w).WorldRect(), (Rect{50, 100, 200, 50}));  // screen pixels
  c->SetConstantScaleFactor(2.0f);
  c->SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
  // At factor 2 the canvas is 800 / 2 by 600 / 2 units. The widget keeps its rect in units, so
  // {100, 200, 400, 100} doubles in pixels.
  EXPECT_EQ(RectOf(canvas).Size(), Vec2(400, 300));
  EXPECT_EQ(RectOf(w).WorldRect(), (Rect{200, 400, 800, 200}));
}

TEST_F(CanvasTest, NestedCanvasesSortWithTheirRootUnlessTheyOverride) {
  SceneObject* nested = MakeWidget("nested", canvas, {0, 0, 10, 10}, false);
  auto* n = nested->AddComponent<Canvas>();
  canvas->GetComponent<Canvas>()->SetSortOrder(3);
  n->SetSortOrder(7);
  EXPECT_FALSE(n->IsRootCanvas());
  EXPECT_EQ(n->RootCanvas(), canvas->GetComponent<Canvas>());
  EXPECT_EQ(n->EffectiveSortOrder(), 3);
  n->SetOverrideSorting(true);
  EXPECT_EQ(n->EffectiveSortOrder(), 7);
  // Overriding the sorting does not detach the nested canvas: it still vanishes with its root.
  canvas->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_FALSE(n->IsDrawn());
}

TEST_F(CanvasTest, ABadScreenSizeIsRefused) {
  LogCapture capture;
  Screen::SetSize(0, 600);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "at least 1 x 1"));
  // The refused call leaves the earlier size in place, here the 800 set by the fixture.
  EXPECT_EQ(Screen::Width(), 800);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(CanvasTest, ScreenRootsComeInSceneThenHierarchyOrder) {
  using testsupport::MakeCanvas;
  Scene& second = engine.CreateScene("Second");
  // Made before the holder's canvas but expected after it, so the order of creation cannot be what
  // decides.
  SceneObject* later = MakeCanvas("In the second scene");
  engine.MoveToScene(*later, second);
  // The holder has no canvas of its own, so the canvas below it is still a root.
  SceneObject* holder = SceneObject::Create("holder", nullptr, SceneObject::TransformKind::Ui);
  SceneObject* inner = MakeCanvas("Under a holder");
  inner->transform().SetParent(&holder->transform(), false);
  SceneObject* world = MakeCanvas("World");
  world->GetComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::WorldSpace);
  SceneObject* off = MakeCanvas("Off");
  off->GetComponent<Canvas>()->SetEnabled(false);
  SceneObject* nested = testsupport::MakeWidget("nested", canvas, {0, 0, 10, 10}, false);
  nested->AddComponent<Canvas>();
  // Sort orders do not change this order.
  canvas->GetComponent<Canvas>()->SetSortOrder(50);

  std::vector<std::string> names;
  for (Canvas* c : ScreenRootsInHierarchyOrder(engine.FindAll<Canvas>(true))) {
    names.push_back(c->sceneObject().Name());
  }
  // The world-space, the disabled and the nested canvas are all left out.
  EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "Under a holder", "In the second scene"}));
}

}  // namespace
}  // namespace engine
