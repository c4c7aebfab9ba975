#pragma once

#include "engine/math/Math.h"

// What the puzzles read of the input besides their screens' widgets: the
// primary pointer (the left mouse button or the first finger), the digit keys
// (a keypad's digit, a battery or a cable and then its slot), the hold key
// (Space, as the lock's press) and the leave key (Escape).
namespace MiniGameInput {

// The primary pointer or the hold key went down this frame, not over a button
// of a screen (a press on a button is the button's).
bool PressedDown();
// The primary pointer or the hold key went up this frame.
bool Released();
// The primary pointer went down this frame (over a widget or not).
bool PointerDown();
// The primary pointer went up this frame.
bool PointerUp();
// The primary pointer's screen position (pixels from the lower left).
engine::Vec2 PointerPosition();
// The digit whose key went down this frame (0 to 9), or -1.
int DigitDown();
// The leave key went down this frame.
bool LeaveDown();

}  // namespace MiniGameInput
