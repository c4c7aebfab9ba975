/*
 * Translates SDL events, one at a time, into the engine's input events and window signals. An SDL
 * event may yield nothing, a signal, one input event, or a move followed by a button event. The
 * translator carries the window and drawable sizes, the pointer position, the relative mode and
 * the finger slots from call to call, so events must be passed in the order they arrived. Pointer
 * and touch positions come out in drawable pixels with y pointing up.
 */
#include "engine/window/SdlInput.h"

namespace engine {

// Scancodes name physical key positions, so the result does not depend on the keyboard layout. The
// range cases rely on Key listing letters, digits 1 to 9 and function keys consecutively:
// SDL_SCANCODE_D is Key::A plus 3.
Key KeyFromScancode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  }
  // SDL orders the number row 1..9, 0.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
    return static_cast<Key>(static_cast<int>(Key::Alpha1) + (code - SDL_SCANCODE_1));
  }
  if (code == SDL_SCANCODE_0) return Key::Alpha0;
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
  }
  switch (code) {
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    // Both Enter keys give the same Key, so later code cannot tell them apart.
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_UP: return Key::UpArrow;
    case SDL_SCANCODE_DOWN: return Key::DownArrow;
    case SDL_SCANCODE_LEFT: return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT: return Key::RightArrow;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    // Translate drops events for keys that end up here.
    default: return Key::None;
  }
}

void SdlInputTranslator::SetSizes(int windowWidth, int windowHeight, int drawableWidth,
                                  int drawableHeight) {
  // Sizes below 1 are raised to 1, since ToScreen and the resize case divide by the window size.
  windowWidth_ = windowWidth > 0 ? windowWidth : 1;
  windowHeight_ = windowHeight > 0 ? windowHeight : 1;
  drawableWidth_ = drawableWidth > 0 ? drawableWidth : 1;
  drawableHeight_ = drawableHeight > 0 ? drawableHeight : 1;
}

void SdlInputTranslator::SetRelativeMode(bool on) { relative_ = on; }

// Scales window units to drawable pixels and flips y. With an 800x600 window and a 1600x1200
// drawable, (100, 50) becomes (200, 1100).
Vec2 SdlInputTranslator::ToScreen(float windowX, float windowY) const {
  const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
  return Vec2(windowX * sx, static_cast<float>(drawableHeight_) - windowY * sy);
}

// Maps SDL's finger ids to small slot numbers that stay fixed while the finger is down. A new
// finger takes the lowest free slot: with 0 and 1 in use, lifting 0 gives the next finger 0 again.
// Without `create`, an unknown finger gives -1.
int SdlInputTranslator::FingerFor(SDL_FingerID finger, bool create) {
  for (size_t i = 0; i < fingers_.size(); ++i) {
    if (fingerUsed_[i] && fingers_[i] == finger) return static_cast<int>(i);
  }
  if (!create) return -1;
  for (size_t i = 0; i < fingers_.size(); ++i) {
    if (!fingerUsed_[i]) {
      fingers_[i] = finger;
      fingerUsed_[i] = true;
      return static_cast<int>(i);
    }
  }
  fingers_.push_back(finger);
  fingerUsed_.push_back(true);
  return static_cast<int>(fingers_.size() - 1);
}

void SdlInputTranslator::ReleaseFinger(SDL_FingerID finger) {
  const int i = FingerFor(finger, false);
  // The slot is only marked free; removing it would renumber the fingers after it.
  if (i >= 0) fingerUsed_[static_cast<size_t>(i)] = false;
}

namespace {
// For other buttons it returns false and leaves `out` unset, so the result must be checked first.
bool ButtonOf(Uint8 sdlButton, MouseButton& out) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
    default: return false;
  }
}
}  // namespace

TranslatedEvent SdlInputTranslator::Translate(const SDL_Event& e) {
  using K = InputEvent::Kind;
  TranslatedEvent out;
  auto add = [&out](InputEvent ev) { out.input.push_back(ev); };
  switch (e.type) {
    case SDL_QUIT:
      out.signal = WindowSignal::Quit;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.signal = WindowSignal::FocusGained; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: out.signal = WindowSignal::FocusLost; break;
        case SDL_WINDOWEVENT_MINIMIZED: out.signal = WindowSignal::Minimized; break;
        case SDL_WINDOWEVENT_RESTORED: out.signal = WindowSignal::Restored; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          // SDL reports the window size; the drawable keeps the same ratio.
          const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
          const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
          const int w = e.window.data1;
          const int h = e.window.data2;
          // An empty size leaves the stored sizes alone and sends no signal.
          if (w < 1 || h < 1) break;
          // The scales were taken before this call replaces the old sizes. A window going from
          // 800x600 to 1000x700 with a scale of 2 gets a 2000x1400 drawable; adding 0.5 rounds to
          // the nearest pixel.
          SetSizes(w, h, static_cast<int>(w * sx + 0.5f), static_cast<int>(h * sy + 0.5f));
          out.signal = WindowSignal::Resized;
          out.width = drawableWidth_;
          out.height = drawableHeight_;
          break;
        }
        default: break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped, so a held key gives a single KeyDown.
      if (e.key.repeat != 0) break;
      const Key key = KeyFromScancode(e.key.keysym.scancode);
      if (key == Key::None) break;
      InputEvent ev;
      ev.kind = e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
      ev.key = key;
      add(ev);
      break;
    }
    case SDL_MOUSEMOTION: {
      // SDL also reports touches as mouse events under this id. The finger cases handle them, so
      // taking both would count a touch twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      InputEvent ev;
      ev.kind = K::MouseMove;
      if (relative_) {
        // ToScreen maps the origin to the top edge, so subtracting that point leaves the bare
        // displacement: at scale 1, a motion of (3, 2) moves the pointer by (3, -2).
        const Vec2 zero = ToScreen(0.0f, 0.0f);
        const Vec2 moved =
            ToScreen(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
        pointer_ += moved - zero;
      } else {
        pointer_ = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      }
      ev.position = pointer_;
      add(ev);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      MouseButton button;
      if (!ButtonOf(e.button.button, button)) break;
      // In relative mode the pointer is the running sum of motions, so the event's own coordinates
      // are not used.
      if (!relative_) {
        // Press where the button went down, even if no motion came first.
        const Vec2 at = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        // The move is added ahead of the button event, so a reader taking events in order has the
        // new position before the press.
        if (at != pointer_) {
          pointer_ = at;
          InputEvent move;
          move.kind = K::MouseMove;
          move.position = at;
          add(move);
        }
      }
      InputEvent ev;
      ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? K::MouseDown : K::MouseUp;
      ev.button = button;
      ev.position = pointer_;
      add(ev);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      InputEvent ev;
      ev.kind = K::MouseScroll;
      float x = static_cast<float>(e.wheel.x);
      float y = static_cast<float>(e.wheel.y);
      // A flipped wheel reports reversed values; negating them gives both settings the same sign
      // convention.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        x = -x;
        y = -y;
      }
      // For scrolling, `position` carries the wheel amounts, not a place on the screen.
      ev.position = Vec2(x, y);
      add(ev);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives touch positions as fractions of the window with y down: (0.25, 0.25) on a
      // 1600x1200 drawable becomes (400, 900).
      const Vec2 at(e.tfinger.x * static_cast<float>(drawableWidth_),
                    (1.0f - e.tfinger.y) * static_cast<float>(drawableHeight_));
      InputEvent ev;
      ev.position = at;
      if (e.type == SDL_FINGERDOWN) {
        ev.kind = K::TouchDown;
        ev.fingerId = FingerFor(e.tfinger.fingerId, true);
      } else {
        ev.fingerId = FingerFor(e.tfinger.fingerId, false);
        if (ev.fingerId < 0) break;  // a finger that went down before the window saw it
        ev.kind = e.type == SDL_FINGERUP ? K::TouchUp : K::TouchMove;
        // Released after the lookup, so the TouchUp still carries the slot its TouchDown had.
        if (e.type == SDL_FINGERUP) ReleaseFinger(e.tfinger.fingerId);
      }
      add(ev);
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace engine
