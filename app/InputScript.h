#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/input/Key.h"
#include "engine/math/Math.h"

namespace engine {
class Engine;
class InputInjector;
}  // namespace engine

namespace app {

// One timed input event of a script.
struct ScriptEvent {
  enum class Type { KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, TouchDown, TouchMove, TouchUp, Tap, Place, Wait };

  int line = 0;     // 1-based line of the script
  double t = 0.0;   // seconds since the game scene's first frame
  Type type = Type::KeyDown;
  engine::Key key = engine::Key::None;
  std::optional<engine::Vec2> position;  // pixels
  engine::MouseButton button = engine::MouseButton::Left;
  int id = 0;          // finger
  std::string widget;  // scene-object path ("Canvas/Pause Button")
  // place: the body's centre (world metres) and the view (degrees).
  engine::Vec3 place{0.0f};
  float yaw = 0.0f;
  float pitch = 0.0f;
  // wait: until `widget` is shown, or the state file's value at `state` (a JSON pointer such
  // as "/asleep") is `equals` (compact JSON) or a number of at least `atLeast`, for at most
  // `timeout` seconds.
  std::string state;
  std::string equals;
  std::optional<double> atLeast;
  double timeout = 60.0;
};

// An input script: JSON Lines, one event per line, in time order:
//   {"t": 0.5, "type": "key_down", "key": "W"}
//   {"t": 1.0, "type": "mouse_move", "x": 400, "y": 300}
//   {"t": 1.2, "type": "mouse_down", "button": "left"}
//   {"t": 2.0, "type": "touch_down", "id": 0, "x": 100, "y": 200}
//   {"t": 3.0, "type": "tap", "widget": "Canvas/Inventory Button"}
// Fields by type: key_down / key_up `key` (a key name such as "W", "Space",
// "Alpha1"); mouse_move `x`, `y`; mouse_down / mouse_up `button` ("left",
// "right", "middle"; left when absent) and optionally `x`, `y` (the mouse
// moves there first); touch_down / touch_move `id` (0 when absent) and
// either `widget` or `x`, `y`; touch_up `id` and optionally `widget` or
// `x`, `y`; tap either `widget` or `x`, `y` (with an optional `id`). A
// widget stands for its centre at the moment the event plays, so a script
// can press, drag and let go over widgets wherever the screen puts them
// ("touch_move", "widget": "UI/Hotbar Panel/Hotbar/Hotbar Slot 2"). A
// testing aid for scenario scripts:
//   {"t": 1, "type": "place", "position": [0, 0.9, 4], "yaw": 90, "pitch": 20}
// puts the player's body centre at `position` at rest, facing `yaw` (degrees
// clockwise from +z, seen from above; 0 when absent) with the view tilted by
// `pitch` (degrees, positive looks down, -90 to 90; 0 when absent). A wait
// holds the rest of the script until what a run checks is there, however
// slowly the machine runs the frames:
//   {"t": 2, "type": "wait", "widget": "UI/Inventory UI/Backpack Panel"}
//   {"t": 4, "type": "wait", "state": "/asleep", "equals": true, "timeout": 30}
//   {"t": 9, "type": "wait", "state": "/world/breakables/broken", "at_least": 1}
// waits until the widget is shown (active, its canvases on, of some size on
// screen), or until the state file's value at the JSON pointer `state` is
// `equals` (as the state file writes it) or a number of at least `at_least`;
// the script's clock stands still meanwhile, so the events
// after it (and the window's --screenshot-at) come that much later. A wait
// that does not end within `timeout` seconds (60 when absent) fails the run.
// Blank
// lines are skipped; any other member is an error, and so is a file that is
// not a regular file (a folder, a FIFO).
// Limits that keep a script from hanging or exhausting a run: a line, the
// file, an event's time (one real day), a position's coordinates (beyond any
// screen) and a place's (beyond any level).
class InputScript {
 public:
  static constexpr size_t kMaxLineLength = 4096;
  static constexpr size_t kMaxFileBytes = 16u << 20;
  static constexpr double kMaxEventTime = 86400.0;
  static constexpr double kMaxCoordinate = 16384.0;
  static constexpr double kMaxPlaceCoordinate = 1.0e6;  // metres

  // Nothing on a bad line; `error` then names the line ("line 3: ...").
  static std::optional<InputScript> Parse(std::string_view text, std::string* error);
  static std::optional<InputScript> Load(const std::filesystem::path& file, std::string* error);

  const std::vector<ScriptEvent>& Events() const { return events_; }
  bool Empty() const { return events_.empty(); }
  // The time of the last event (0 for an empty script).
  double Length() const { return events_.empty() ? 0.0 : events_.back().t; }

 private:
  std::vector<ScriptEvent> events_;
};

// Feeds a script's events into the engine's input as their time comes.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(const InputScript& script) : script_(script) {}

  // Injects every event not yet sent whose time is at most `now` (seconds
  // since the game scene's first frame); they take effect in the next frame.
  // False, with `error` naming the line, when an event cannot be delivered
  // (a widget path that names no active object with a screen rect, a place
  // with no player in the scene).
  bool Feed(double now, engine::Engine& engine, engine::InputInjector& input, std::string* error);
  bool Finished() const { return next_ >= script_.Events().size(); }
  // The script's clock at `now`: the time since the game scene's first frame, less the time
  // its waits took.
  double ScriptTime(double now) const { return now - waited_; }

 private:
  const InputScript& script_;
  size_t next_ = 0;
  double waited_ = 0.0;
  std::optional<double> waitingSince_;
};

}  // namespace app
