/*
 * Drives pointer input from injection to the widgets' handlers. Gestures are queued on `in`,
 * `Frame()` steps the engine once, and the logging widgets append what they receive to one shared
 * `log`, so the tests can compare the exact order of events across widgets. Delays given to
 * `After(n)` count frames from the call, and a gesture must be stepped to its release before the
 * next one is checked, or its leftover events would mix in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputInjector.h"
#include "engine/modules/PlatformModules.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "tests/support/UiScene.h"

namespace engine {
namespace {

using testsupport::DragLog;
using testsupport::MakeCanvas;
using testsupport::MakeWidget;
using testsupport::PointerLog;
using Log = std::vector<std::string>;

class EventSystemTest : public ::testing::Test {
 protected:
  EventSystemTest() {
    Screen::SetSize(800, 600);
    canvas = MakeCanvas("Canvas");
  }
  // Builds a widget at `r` and adds a logging handler that writes to the shared log; `T` picks the
  // kind, such as `DragLog` for a widget that also takes drags.
  template <class T = PointerLog>
  T* Widget(const std::string& name, SceneObject* parent, const Rect& r) {
    return MakeWidget(name, parent, r)->AddComponent<T>(&log);
  }
  // Runs one frame and returns what was logged in it.
  Log Frame() {
    log.clear();
    run.Step(0.02f);
    return log;
  }
  EventSystem& events() { return *engine.GetModule<EventSystem>(); }

  Engine engine;
  // Members are initialised in the order they are declared, so the modules are installed after the
  // engine exists and before the constructor body makes the canvas. Keep this line between the
  // two.
  bool installed = (InstallPlatformModules(engine), true);
  ManualRunner run{engine};
  InputInjector in{engine};
  Log log;
  SceneObject* canvas = nullptr;
};

TEST_F(EventSystemTest, TapDeliversEnterDownThenUpClickExitBeforeUpdate) {
  // Logs its own `Update`, which places the pointer events before it in the frame.
  struct Probe : Component {
    explicit Probe(Log* log) : log_(log) {}
    void Update() override { log_->push_back("Update"); }
    Log* log_;
  };
  PointerLog* button = Widget("button", canvas, {100, 100, 200, 50});
  SceneObject::Create("probe")->AddComponent<Probe>(&log);
  Frame();  // Start of the probe
  // `Frame()` clears the log only when it starts, so the probe's `Update` from the frame above has
  // to go before the log is checked for being empty.
  log.clear();
  ASSERT_TRUE(in.Tap(button->sceneObject(), 3));
  EXPECT_EQ(log, Log{});  // nothing before the next frame
  EXPECT_EQ(Frame(), (Log{"button:Enter", "button:Down", "Update"}));
  EXPECT_EQ(button->lastPointerId, 3);
  // A tap on an object lands in its centre: 100 + 200 / 2 and 100 + 50 / 2.
  EXPECT_EQ(button->lastPosition, Vec2(200, 125));
  EXPECT_EQ(Frame(), (Log{"button:Up", "button:Click", "button:Exit", "Update"}));
  // The finger is gone after its release, so nothing but the probe logs here.
  EXPECT_EQ(Frame(), Log{"Update"});
}

TEST_F(EventSystemTest, TheTopMostWidgetTakesThePointer) {
  // Later siblings draw on top; canvases by sort order, whatever their order.
  Widget("back", canvas, {0, 0, 400, 400});
  Widget("front", canvas, {0, 0, 400, 400});
  // Made last, but its sort order of -1 puts it behind the first canvas.
  SceneObject* low = MakeCanvas("Low", -1);
  Widget("low", low, {0, 0, 400, 400});
  in.Tap(Vec2(50, 50));
  EXPECT_EQ(Frame(), (Log{"front:Enter", "front:Down"}));
  // Steps through the release, so that the next tap starts from a clean state.
  Frame();

  SceneObject* high = MakeCanvas("High", 1);
  Widget("high", high, {0, 0, 100, 100});
  in.Tap(Vec2(50, 50));
  EXPECT_EQ(Frame(), (Log{"high:Enter", "high:Down"}));
  Frame();
  in.Tap(Vec2(300, 300));  // outside the high canvas's widget
  EXPECT_EQ(Frame(), (Log{"front:Enter", "front:Down"}));
}

TEST_F(EventSystemTest, EventsGoToTheNearestParentThatHandlesThem) {
  PointerLog* panel = Widget("panel", canvas, {0, 0, 400, 400});
  MakeWidget("icon", &panel->sceneObject(), {10, 10, 50, 50});  // an image, no handler
  in.Tap(Vec2(20, 20));
  EXPECT_EQ(Frame(), (Log{"panel:Enter", "panel:Down"}));
  EXPECT_EQ(Frame(), (Log{"panel:Up", "panel:Click", "panel:Exit"}));
}

TEST_F(EventSystemTest, UpGoesToThePressedWidgetAndClicksOnlyOverIt) {
  Widget("a", canvas, {0, 0, 100, 100});
  Widget("b", canvas, {200, 0, 100, 100});
  in.TouchDown(0, Vec2(50, 50));
  in.After(1).TouchMove(0, Vec2(250, 50));
  in.After(2).TouchUp(0);
  // Down in the first frame, the move in the second, the release in the third: one step of the
  // gesture per `Frame()` call.
  EXPECT_EQ(Frame(), (Log{"a:Enter", "a:Down"}));
  EXPECT_EQ(Frame(), (Log{"a:Exit", "b:Enter"}));
  EXPECT_EQ(Frame(), (Log{"a:Up", "b:Exit"}));  // no click: released over another widget

  // Leaving and coming back before the release still clicks.
  in.TouchDown(1, Vec2(50, 50));
  in.After(1).TouchMove(1, Vec2(250, 50));
  in.After(2).TouchMove(1, Vec2(60, 60));
  in.After(3).TouchUp(1);
  // The three frames skipped here hold the press, the move onto `b` and the move back onto `a`.
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(Frame(), (Log{"a:Up", "a:Click", "a:Exit"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndDropsOnTheWidgetUnderThePointer) {
  DragLog* source = Widget<DragLog>("source", canvas, {0, 0, 100, 100});
  DragLog* target = Widget<DragLog>("target", canvas, {300, 0, 100, 100});
  in.TouchDown(0, Vec2(50, 50));
  in.After(1).TouchMove(0, Vec2(59, 50));   // 9 px: not yet a drag
  in.After(2).TouchMove(0, Vec2(60, 50));   // 10 px: the drag begins
  in.After(3).TouchMove(0, Vec2(350, 50));  // over the target
  in.After(4).TouchUp(0);
  EXPECT_EQ(Frame(), (Log{"source:Enter", "source:Down"}));
  // A move that stays on the same widget below the threshold reports nothing.
  EXPECT_EQ(Frame(), Log{});
  EXPECT_EQ(Frame(), (Log{"source:BeginDrag", "source:Drag"}));
  // Hover changes come before the drag event of the same frame. The source keeps receiving `Drag`
  // while the pointer is over another widget.
  EXPECT_EQ(Frame(), (Log{"source:Exit", "target:Enter", "source:Drag"}));
  // The release reaches the source first, then the drop goes to the widget under the pointer, and
  // only then does the drag end. There is no click, as the pointer is no longer over the source.
  EXPECT_EQ(Frame(), (Log{"source:Up", "target:Drop", "source:EndDrag", "target:Exit"}));
  EXPECT_EQ(target->dropped, &source->sceneObject());
}

TEST_F(EventSystemTest, MovingLessThanTheThresholdStillClicks) {
  events().SetDragThreshold(30);
  Widget<DragLog>("source", canvas, {0, 0, 100, 100});
  // These 25 px would be a drag at the 10 px threshold seen above, but not at 30. With two moves
  // the gesture takes four frames: press, two moves, release.
  in.Drag(0, Vec2(50, 50), Vec2(75, 50), 2);  // 25 px
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(Frame(), (Log{"source:Up", "source:Click", "source:Exit"}));
}

TEST_F(EventSystemTest, ADragOfAParentCancelsTheClickOfThePressedChild) {
  DragLog* list = Widget<DragLog>("list", canvas, {0, 0, 400, 400});
  // The row handles no drags, so a drag that starts on it goes to the nearest parent that does,
  // the list.
  Widget("row", &list->sceneObject(), {0, 0, 400, 50});
  in.Drag(0, Vec2(50, 25), Vec2(50, 125), 1);
  // Entering is reported to the row and to its parent, child first, while the press goes to the
  // row alone.
  EXPECT_EQ(Frame(), (Log{"row:Enter", "list:Enter", "row:Down"}));
  // The row gets its up as the list takes the drag; no click follows.
  EXPECT_EQ(Frame(), (Log{"row:Exit", "list:BeginDrag", "row:Up", "list:Drag"}));
  // The list is under the pointer at the release, so it gets the drop of its own drag. It gets no
  // up, since the press was the row's.
  EXPECT_EQ(Frame(), (Log{"list:Drop", "list:EndDrag", "list:Exit"}));
}

TEST_F(EventSystemTest, WhatLetsPointersThroughAndWhatBlocksThem) {
  Widget("under", canvas, {0, 0, 800, 600});
  SceneObject* overlay = MakeCanvas("Overlay", 5);
  SceneObject* curtain = MakeWidget("curtain", overlay, {0, 0, 800, 600});
  auto* image = curtain->GetComponent<Image>();
  image->SetAlpha(0.0f);  // fully transparent
  PointerLog* top = curtain->AddComponent<PointerLog>(&log);
  // Names the last event of a tap's first frame. `Enter` comes before `Down`, so that is the press
  // if a handler took it. The second `Frame()` uses up the release, which keeps the calls
  // independent.
  auto tapHits = [&]() {
    in.Tap(Vec2(400, 300));
    Log hits = Frame();
    Frame();
    return hits.empty() ? std::string("nothing") : hits.back();
  };
  EXPECT_EQ(tapHits(), "curtain:Down");  // transparent, yet it blocks
  image->SetRaycastTarget(false);
  EXPECT_EQ(tapHits(), "under:Down");
  image->SetRaycastTarget(true);
  // From here on each step switches off one thing on the overlay, taps, and restores it, so every
  // result has a single cause.
  overlay->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(tapHits(), "under:Down");
  overlay->GetComponent<GraphicRaycaster>()->SetEnabled(true);
  auto* group = overlay->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(tapHits(), "under:Down");
  group->SetBlocksRaycasts(true);
  overlay->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(tapHits(), "under:Down");
  overlay->GetComponent<Canvas>()->SetEnabled(true);
  top->SetEnabled(false);  // the image still blocks; nobody handles the tap
  EXPECT_EQ(tapHits(), "nothing");
  // Two causes leave nothing to hit: `under` is still there but its canvas no longer raycasts, and
  // the overlay still raycasts but its curtain is inactive.
  canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  curtain->SetActive(false);
  EXPECT_EQ(tapHits(), "nothing");
}

TEST_F(EventSystemTest, AMaskClipsHitsOnItsChildren) {
  SceneObject* viewport = MakeWidget("viewport", canvas, {0, 0, 100, 100});
  viewport->AddComponent<Mask>();
  Widget("inside", viewport, {0, 0, 300, 100});  // reaches out of the mask
  EXPECT_EQ(events().Raycast(Vec2(50, 50)).object.Get()->Name(), "inside");
  // This point is within the child's 300 px but outside the 100 px mask, so not even the child is
  // hit.
  EXPECT_EQ(events().Raycast(Vec2(200, 50)).object.Get(), nullptr);
  // The child and the viewport behind it.
  EXPECT_EQ(events().RaycastAll(Vec2(50, 50)).size(), 2u);
}

TEST_F(EventSystemTest, MouseButtonsArePointersOfTheirOwn) {
  auto* button = MakeWidget("button", canvas, {0, 0, 100, 100})->AddComponent<Button>();
  int clicks = 0;
  button->OnClick().Listen(button, [&] { ++clicks; });
  in.Click(Vec2(50, 50), MouseButton::Right);
  Frame();
  Frame();
  EXPECT_EQ(clicks, 0);  // only the left button clicks
  // The right button is tracked as a pointer even though the button ignored its click.
  ASSERT_NE(events().Pointer(kMouseRightPointerId), nullptr);
  in.Click(Vec2(50, 50));
  Frame();
  Frame();
  EXPECT_EQ(clicks, 1);
  // The mouse goes on hovering after its release, unlike a finger, whose release brings an `Exit`.
  // It stops being over the UI only when it moves away.
  EXPECT_TRUE(events().IsPointerOverUi(kMouseLeftPointerId));
  in.MouseMove(Vec2(500, 500));
  Frame();
  EXPECT_FALSE(events().IsPointerOverUi());
}

TEST_F(EventSystemTest, AWidgetDestroyedByItsOwnDownGetsNothingMore) {
  struct SelfDestroying : PointerLog {
    using PointerLog::PointerLog;
    void OnPointerDown(PointerEventData& e) override {
      // Logs first, then destroys, so the `Down` still shows in the log.
      PointerLog::OnPointerDown(e);
      Destroy(&sceneObject());
    }
  };
  Widget<SelfDestroying>("bomb", canvas, {0, 0, 100, 100});
  in.Tap(Vec2(50, 50));
  EXPECT_EQ(Frame(), (Log{"bomb:Enter", "bomb:Down"}));
  // The release frame would have brought `Up`, `Click` and `Exit`, but their receiver is gone.
  EXPECT_EQ(Frame(), Log{});
}

TEST_F(EventSystemTest, TwoFingersAreTrackedApart) {
  Widget("a", canvas, {0, 0, 100, 100});
  Widget("b", canvas, {200, 0, 100, 100});
  in.TouchDown(0, Vec2(50, 50));
  in.TouchDown(1, Vec2(250, 50));
  // The fingers lift in the reverse order of their presses, so a press remembered for the wrong
  // pointer would show up as a missing click.
  in.After(1).TouchUp(1);
  in.After(2).TouchUp(0);
  EXPECT_EQ(Frame(), (Log{"a:Enter", "a:Down", "b:Enter", "b:Down"}));
  EXPECT_EQ(Frame(), (Log{"b:Up", "b:Click", "b:Exit"}));
  EXPECT_EQ(Frame(), (Log{"a:Up", "a:Click", "a:Exit"}));
}

// A finger held still is hit-tested every frame against the widgets as they
// are then, whoever changed them and however (no handler ran in between).
TEST_F(EventSystemTest, AHeldFingerFollowsEveryChangeOfTheWidgetsUnderIt) {
  Widget("under", canvas, {0, 0, 800, 600});
  in.TouchDown(0, Vec2(400, 300));
  EXPECT_EQ(Frame(), (Log{"under:Enter", "under:Down"}));
  PointerLog* top = Widget("top", canvas, {0, 0, 100, 100});
  // The new widget lies away from the finger at (400, 300), so nothing changes yet.
  EXPECT_EQ(Frame(), Log{});
  static_cast<UiRect&>(top->transform()).SetAnchoredPosition(Vec2(350, 250));
  EXPECT_EQ(Frame(), (Log{"under:Exit", "top:Enter"}));
  auto* image = top->GetComponent<Image>();
  image->SetRaycastTarget(false);
  EXPECT_EQ(Frame(), (Log{"top:Exit", "under:Enter"}));
  image->SetRaycastTarget(true);
  EXPECT_EQ(Frame(), (Log{"under:Exit", "top:Enter"}));
  // The last sibling is on top, so `under` now covers `top`.
  canvas->FindChild("under")->transform().SetAsLastSibling();
  EXPECT_EQ(Frame(), (Log{"top:Exit", "under:Enter"}));
  Destroy(canvas->FindChild("under"));
  // The destroyed widget gets no `Exit`; the one left under the finger is entered.
  EXPECT_EQ(Frame(), (Log{"top:Enter"}));
  in.TouchUp(0);
  // No `Up` or `Click`: the pressed widget no longer exists, and `top` was never pressed.
  EXPECT_EQ(Frame(), (Log{"top:Exit"}));
}

TEST_F(EventSystemTest, DisabledEventSystemDeliversNothing) {
  Widget("a", canvas, {0, 0, 100, 100});
  events().SetEnabled(false);
  in.Tap(Vec2(50, 50));
  EXPECT_EQ(Frame(), Log{});
  // The second frame covers the release half of the tap.
  EXPECT_EQ(Frame(), Log{});
}

}  // namespace
}  // namespace engine
