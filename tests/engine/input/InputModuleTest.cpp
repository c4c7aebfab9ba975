/*
 * Feeds made-up key, mouse and touch events through InputInjector and reads them back through
 * Input and Cursor. Events wait in a queue and take effect when the runner steps a frame, so each
 * test injects first, steps, and then looks. Two tests at the end do without the fixture: one
 * leaves the input module out, the other checks the key names.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputModule.h"
#include "engine/modules/PlatformModules.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "tests/support/UiScene.h"

namespace engine {
namespace {

class InputModuleTest : public ::testing::Test {
 protected:
  void Frame() { run.Step(0.02f); }
  Engine engine;
  // Members are set up in the order they are declared. The comma expression installs the modules
  // at this point, after the engine exists and before the runner and the injector are made.
  bool installed = (InstallPlatformModules(engine), true);
  ManualRunner run{engine};
  InputInjector in{engine};
};

TEST_F(InputModuleTest, InjectedKeysArriveAtTheNextFrameAndEdgesLastOneFrame) {
  // What Update sees each frame.
  struct Reader : Component {
    void Update() override {
      seen.push_back(std::string(Input::GetKeyDown(Key::W) ? "down " : "") +
                     (Input::GetKey(Key::W) ? "held" : "free") +
                     (Input::GetKeyUp(Key::W) ? " up" : ""));
    }
    std::vector<std::string> seen;
  };
  auto* reader = SceneObject::Create("reader")->AddComponent<Reader>();
  Frame();
  in.KeyDown(Key::W);
  EXPECT_FALSE(Input::GetKey(Key::W));  // not before the next frame
  // The delay counts from the next frame: the press lands in the second frame of the test and the
  // release two frames later, in the fourth.
  in.After(2).KeyUp(Key::W);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(reader->seen,
            (std::vector<std::string>{"free", "down held", "held", "free up", "free"}));
}

TEST_F(InputModuleTest, AnEdgeUndoneInTheSameFrameWaitsForTheNextOne) {
  in.KeyDown(Key::Space);
  in.KeyUp(Key::Space);  // same frame: held back one frame
  in.MouseDown();
  in.MouseUp();
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_FALSE(Input::GetKeyUp(Key::Space));
  EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
  EXPECT_FALSE(Input::AnyKey());
  // The releases that were held back have left the queue as well.
  EXPECT_EQ(engine.GetModule<InputModule>()->PendingCount(), 0);
}

TEST_F(InputModuleTest, TouchesGoThroughTheirPhasesWithDeltas) {
  in.TouchDown(7, Vec2(10, 10));
  in.TouchUp(7, Vec2(30, 10));  // a touch cannot end in the frame it began
  in.After(1).TouchDown(8, Vec2(100, 100));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frame();
  // Finger 7 has ended but is still listed for this one frame, next to finger 8, which was delayed
  // to begin here.
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(20, 0));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 8);
  // Two moves in one frame merge into a single delta, from (100, 100) to (120, 105), which is (20,
  // 5).
  in.TouchMove(8, Vec2(110, 100));
  in.TouchMove(8, Vec2(120, 105));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);  // the ended touch is gone
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(20, 5));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));
}

TEST_F(InputModuleTest, NonsenseEventsAreDroppedWithAWarning) {
  LogCapture capture;
  in.TouchMove(3, Vec2(1, 1));
  in.TouchUp(4);
  Frame();
  EXPECT_EQ(capture.Count(LogLevel::Warning, "is not down"), 2);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::GetTouch(0).fingerId, -1);  // out of range: an error, no crash
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "out of range"));
}

TEST_F(InputModuleTest, TapsAWidgetAtTheCentreOfItsScreenRect) {
  Screen::SetSize(800, 600);
  SceneObject* canvas = testsupport::MakeCanvas("Canvas");
  SceneObject* w = testsupport::MakeWidget("w", canvas, {100, 200, 50, 20});
  ASSERT_TRUE(in.Tap(*w, 2));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  // The centre is (100 + 50 / 2, 200 + 20 / 2).
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(125, 210));
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
  LogCapture capture;
  EXPECT_FALSE(in.Tap(*SceneObject::Create("not ui")));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not a UI object"));
}

TEST_F(InputModuleTest, MouseAndCursorState) {
  EXPECT_FALSE(Input::MousePresent());
  in.MouseMove(Vec2(5, 5));
  in.After(1).MouseMove(Vec2(15, 25));
  Frame();
  EXPECT_TRUE(Input::MousePresent());
  Frame();
  EXPECT_EQ(Input::MousePosition(), Vec2(15, 25));
  // The delta is the step from the position of the frame before, (5, 5).
  EXPECT_EQ(Input::MouseDelta(), Vec2(10, 20));
  Cursor::SetLockState(CursorLockMode::Locked);
  Cursor::SetVisible(false);
  EXPECT_EQ(Cursor::LockState(), CursorLockMode::Locked);
  EXPECT_FALSE(Cursor::Visible());
}

// Code that runs without the module must not crash: reads fall back to defaults, and a change to
// the cursor has no effect.
TEST(InputWithoutModuleTest, ReadsAreEmptyAndWritesAreErrors) {
  Engine engine;
  LogCapture capture;
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::GetKey(Key::A));
  Cursor::SetVisible(false);
  EXPECT_TRUE(Cursor::Visible());
  InputInjector in(engine);
  in.KeyDown(Key::A);  // nothing happens
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

TEST(KeyTest, NamesRoundTrip) {
  // Starts at 1 to leave out the empty key. Two keys with the same name would fail here, because a
  // name leads back to one key. Case matters too, as the lowercase check shows.
  for (int i = 1; i < kKeyCount; ++i) {
    const Key k = static_cast<Key>(i);
    EXPECT_EQ(KeyFromName(KeyName(k)), k);
  }
  EXPECT_EQ(KeyFromName("w"), Key::None);
}

}  // namespace
}  // namespace engine
