#pragma once

// Stand-in: frees and re-locks the mouse cursor on desktop builds. So far
// nothing happens; the cursor and the look's lock flag come with the
// player's controls.
class PCInputHelper {
 public:
  // Unlocks and shows the cursor.
  void EnableMouseCursor() {}
  // Lets the look lock the cursor again.
  void DisableMouseCursor() {}
};
