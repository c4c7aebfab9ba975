#pragma once

#include <SDL.h>

#include <vector>

#include "engine/input/InputModule.h"

namespace engine {

// The engine's key for an SDL scancode (the key's place, whatever the layout
// prints on it); Key::None for keys the engine does not know.
Key KeyFromScancode(SDL_Scancode code);

// What one SDL event means for the engine besides raw input.
enum class WindowSignal { None, Quit, FocusGained, FocusLost, Minimized, Restored, Resized };

struct TranslatedEvent {
  std::vector<InputEvent> input;
  WindowSignal signal = WindowSignal::None;
  int width = 0;  // Resized: the new drawable size in pixels
  int height = 0;
};

// Turns SDL events into the engine's input events, in screen pixels with the
// origin at the lower left corner (SDL counts from the top).
//
// - Keys: presses and releases; the key repeat of a held key is dropped.
// - Mouse: motion, the three buttons, the wheel. While the cursor is locked
//   (relative mode) the reported position is a virtual pointer moved by the
//   relative motion (not held to the window), so the mouse delta, and
//   anything reading "position now − position before", sees the motion.
//   Mouse events that SDL makes up from touches are dropped: the touches
//   themselves arrive as touches.
// - Touches: SDL's normalised finger positions in drawable pixels; finger
//   ids are numbered from 0 in the order the fingers went down (and reused
//   once lifted), as a phone numbers them.
// - Window: quit, focus, minimise / restore and size changes as signals.
//
// Window coordinates are scaled to drawable pixels (high-DPI displays).
class SdlInputTranslator {
 public:
  // The window's size in window coordinates and its drawable size in pixels.
  void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  // Relative mode on or off (the window follows the cursor lock).
  void SetRelativeMode(bool on);
  bool RelativeMode() const { return relative_; }

  TranslatedEvent Translate(const SDL_Event& event);

 private:
  Vec2 ToScreen(float windowX, float windowY) const;
  int FingerFor(SDL_FingerID finger, bool create);
  void ReleaseFinger(SDL_FingerID finger);

  int windowWidth_ = 1;
  int windowHeight_ = 1;
  int drawableWidth_ = 1;
  int drawableHeight_ = 1;
  bool relative_ = false;
  Vec2 pointer_{0.0f, 0.0f};  // the last mouse position reported
  std::vector<SDL_FingerID> fingers_;  // index = engine finger id; 0 = free slot
  std::vector<bool> fingerUsed_;
};

}  // namespace engine
