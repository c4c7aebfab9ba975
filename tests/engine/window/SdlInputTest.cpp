/*
 * Feeds hand-built SDL events to an SdlInputTranslator and checks the engine input events and
 * window signals that come back, without opening a window. The helpers fill in just the fields a
 * test needs and leave the rest zero. The translator keeps state between calls (sizes, pointer
 * position, relative mode, finger numbers), so the order of the calls within a test matters. The
 * fixture gives each of its tests a fresh translator.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/window/SdlInput.h"

namespace engine {
namespace {

// A nonzero `repeat` marks the key-downs SDL sends again while a key is held.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

// `which` is the mouse's id; SDL_TOUCH_MOUSEID marks motion that SDL made from a touch.
SDL_Event Motion(int x, int y, int xrel = 0, int yrel = 0, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = xrel;
  e.motion.yrel = yrel;
  e.motion.which = which;
  return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// x and y are fractions of the window from its top left corner, 0 to 1, as SDL reports touches,
// not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// `w` and `h` matter for a size change; the focus and minimize events here leave them at 0.
SDL_Event WindowEvent(Uint8 what, int w = 0, int h = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = w;
  e.window.data2 = h;
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  // The window and its drawable have the same size, so one window coordinate is one pixel until a
  // test calls SetSizes again.
  SdlInputTest() { t.SetSizes(800, 600, 800, 600); }
  SdlInputTranslator t;
};

struct KeyCase {
  SDL_Scancode code;
  Key key;
};

class KeyMapTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMapTest, ScancodesNameTheEnginesKeys) {
  EXPECT_EQ(KeyFromScancode(GetParam().code), GetParam().key);
}

// Both ends of the digit row are covered because SDL orders its scancodes 1 to 9 and then 0. Caps
// Lock stands for the keys that have no engine name and map to Key::None.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMapTest,
    ::testing::Values(KeyCase{SDL_SCANCODE_W, Key::W}, KeyCase{SDL_SCANCODE_A, Key::A},
                      KeyCase{SDL_SCANCODE_Z, Key::Z}, KeyCase{SDL_SCANCODE_1, Key::Alpha1},
                      KeyCase{SDL_SCANCODE_9, Key::Alpha9}, KeyCase{SDL_SCANCODE_0, Key::Alpha0},
                      KeyCase{SDL_SCANCODE_F12, Key::F12},
                      KeyCase{SDL_SCANCODE_ESCAPE, Key::Escape},
                      KeyCase{SDL_SCANCODE_LSHIFT, Key::LeftShift},
                      KeyCase{SDL_SCANCODE_SPACE, Key::Space},
                      KeyCase{SDL_SCANCODE_KP_ENTER, Key::Enter},
                      KeyCase{SDL_SCANCODE_UP, Key::UpArrow},
                      KeyCase{SDL_SCANCODE_CAPSLOCK, Key::None}));

TEST_F(SdlInputTest, KeysGoDownAndUpOnceWhateverTheRepeat) {
  auto down = t.Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
  ASSERT_EQ(down.input.size(), 1u);
  EXPECT_EQ(down.input[0].kind, InputEvent::Kind::KeyDown);
  EXPECT_EQ(down.input[0].key, Key::W);
  // A repeat yields no event, so holding a key counts as one press.
  EXPECT_TRUE(t.Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, 1)).input.empty());
  auto up = t.Translate(KeyEvent(SDL_KEYUP, SDL_SCANCODE_W));
  ASSERT_EQ(up.input.size(), 1u);
  EXPECT_EQ(up.input[0].kind, InputEvent::Kind::KeyUp);
  // A key that maps to Key::None is dropped rather than sent on.
  EXPECT_TRUE(t.Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_CAPSLOCK)).input.empty());
}

TEST_F(SdlInputTest, MousePositionsCountFromTheBottomInDrawablePixels) {
  auto move = t.Translate(Motion(100, 50));
  ASSERT_EQ(move.input.size(), 1u);
  EXPECT_EQ(move.input[0].kind, InputEvent::Kind::MouseMove);
  // y is flipped against the height: 600 - 50 = 550.
  EXPECT_EQ(move.input[0].position, Vec2(100, 550));
  // A high-DPI window: twice the pixels of its coordinates.
  t.SetSizes(800, 600, 1600, 1200);
  // Both coordinates scale by 1600 / 800 = 2 and y is flipped in pixels: 1200 - 100 = 1100.
  EXPECT_EQ(t.Translate(Motion(100, 50)).input[0].position, Vec2(200, 1100));
}

TEST_F(SdlInputTest, AButtonPressesWhereItWentDown) {
  t.Translate(Motion(10, 10));
  auto press = t.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 300, 200));
  ASSERT_EQ(press.input.size(), 2u);  // a move there first
  EXPECT_EQ(press.input[0].kind, InputEvent::Kind::MouseMove);
  EXPECT_EQ(press.input[0].position, Vec2(300, 400));
  EXPECT_EQ(press.input[1].kind, InputEvent::Kind::MouseDown);
  EXPECT_EQ(press.input[1].button, MouseButton::Right);
  auto release = t.Translate(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 300, 200));
  ASSERT_EQ(release.input.size(), 1u);
  EXPECT_EQ(release.input[0].kind, InputEvent::Kind::MouseUp);
  EXPECT_TRUE(t.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1)).input.empty());
}

TEST_F(SdlInputTest, ALockedCursorMovesAVirtualPointerByTheRelativeMotion) {
  t.Translate(Motion(400, 300));  // (400, 300) on screen
  t.SetRelativeMode(true);
  // SDL keeps reporting the warped position; only the relative motion counts.
  auto a = t.Translate(Motion(400, 300, 30, -10));
  // 400 + 30 and 300 + 10: SDL's y grows downwards, so a yrel of -10 raises the engine's y.
  EXPECT_EQ(a.input[0].position, Vec2(430, 310));  // screen y is up
  auto b = t.Translate(Motion(400, 300, 500, 0));
  EXPECT_EQ(b.input[0].position, Vec2(930, 310));  // not held to the window
  // A click while locked does not jump the pointer.
  auto click = t.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 300));
  ASSERT_EQ(click.input.size(), 1u);
  EXPECT_EQ(click.input[0].position, Vec2(930, 310));
  t.SetRelativeMode(false);
  // Out of relative mode the absolute position counts again: 600 - 20 = 580.
  EXPECT_EQ(t.Translate(Motion(10, 20)).input[0].position, Vec2(10, 580));
}

TEST_F(SdlInputTest, MouseEventsMadeUpFromTouchesAreDropped) {
  EXPECT_TRUE(t.Translate(Motion(1, 1, 0, 0, SDL_TOUCH_MOUSEID)).input.empty());
  EXPECT_TRUE(
      t.Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID)).input.empty());
}

TEST_F(SdlInputTest, FingersAreNumberedFromZeroAndReusedOnceLifted) {
  auto a = t.Translate(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
  ASSERT_EQ(a.input.size(), 1u);
  EXPECT_EQ(a.input[0].kind, InputEvent::Kind::TouchDown);
  EXPECT_EQ(a.input[0].fingerId, 0);
  // 0.25 * 800 = 200 across and 600 - 0.25 * 600 = 450 up.
  EXPECT_EQ(a.input[0].position, Vec2(200, 450));
  auto b = t.Translate(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
  EXPECT_EQ(b.input[0].fingerId, 1);
  auto move = t.Translate(Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.0f));
  EXPECT_EQ(move.input[0].kind, InputEvent::Kind::TouchMove);
  EXPECT_EQ(move.input[0].fingerId, 0);
  EXPECT_EQ(move.input[0].position, Vec2(400, 600));
  auto up = t.Translate(Finger(SDL_FINGERUP, 9001, 0.5f, 0.0f));
  EXPECT_EQ(up.input[0].kind, InputEvent::Kind::TouchUp);
  EXPECT_EQ(up.input[0].fingerId, 0);
  // Finger 42 still holds number 1, so the new finger takes the freed 0 and not 2.
  EXPECT_EQ(t.Translate(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f)).input[0].fingerId, 0);
  // A finger the window never saw go down is not moved or lifted.
  EXPECT_TRUE(t.Translate(Finger(SDL_FINGERMOTION, 555, 0.1f, 0.1f)).input.empty());
  EXPECT_TRUE(t.Translate(Finger(SDL_FINGERUP, 555, 0.1f, 0.1f)).input.empty());
}

TEST_F(SdlInputTest, WindowEventsBecomeSignals) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(t.Translate(quit).signal, WindowSignal::Quit);
  EXPECT_EQ(t.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)).signal, WindowSignal::FocusLost);
  EXPECT_EQ(t.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)).signal,
            WindowSignal::FocusGained);
  EXPECT_EQ(t.Translate(WindowEvent(SDL_WINDOWEVENT_MINIMIZED)).signal, WindowSignal::Minimized);
  EXPECT_EQ(t.Translate(WindowEvent(SDL_WINDOWEVENT_RESTORED)).signal, WindowSignal::Restored);
  t.SetSizes(800, 600, 1600, 1200);
  const auto resized = t.Translate(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 500));
  EXPECT_EQ(resized.signal, WindowSignal::Resized);
  // The event carries window coordinates but the signal carries drawable pixels: 1000 * 2 by 500 *
  // 2.
  EXPECT_EQ(resized.width, 2000);
  EXPECT_EQ(resized.height, 1000);
  // Positions follow the new size.
  EXPECT_EQ(t.Translate(Motion(0, 0)).input[0].position, Vec2(0, 1000));
  // A size of zero is not passed on as a resize.
  EXPECT_EQ(t.Translate(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0)).signal,
            WindowSignal::None);
}

}  // namespace
}  // namespace engine
