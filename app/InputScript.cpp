/*
 * Turns JSON Lines text into a list of checked events in time order, or into one message that
 * names the offending line. Load reads the file and hands its text to Parse, which cuts it into
 * lines and gives each one that is not blank to ParseLine with the time of the event before. The
 * helpers report trouble by throwing LineError, and Parse catches it and adds the line number. The
 * first bad line discards the whole script, so a caller gets either every event or none.
 */
#include "app/InputScript.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/util/TextFile.h"
#include "engine/util/JsonText.h"

namespace app {

namespace {

using Type = ScriptEvent::Type;

struct TypeName {
  std::string_view name;
  Type type;
};
// ParseLine searches this table by exact, case-sensitive name. A new event type needs an entry
// here and a case in the switch of ParseLine.
constexpr TypeName kTypes[] = {
    {"key_down", Type::KeyDown},     {"key_up", Type::KeyUp},         {"mouse_move", Type::MouseMove},
    {"mouse_down", Type::MouseDown}, {"mouse_up", Type::MouseUp},     {"touch_down", Type::TouchDown},
    {"touch_move", Type::TouchMove}, {"touch_up", Type::TouchUp},     {"tap", Type::Tap},
    {"place", Type::Place},          {"wait", Type::Wait},
};

// The steepest view a place event may ask for (degrees).
constexpr double kMaxPitch = 90.0;

// Thrown inside the parse of one line; becomes "line N: <message>".
struct LineError {
  std::string message;
};

// Fetches a member that must be there. A number in quotes, such as "1.5", is refused and not
// converted.
double Number(const nlohmann::json& line, const char* name) {
  const auto it = line.find(name);
  if (it == line.end()) throw LineError{std::string("needs \"") + name + "\""};
  if (!it->is_number()) throw LineError{std::string("\"") + name + "\" must be a number"};
  const double v = it->get<double>();
  // A NaN would answer false to every range comparison the callers make and so slip through them;
  // it has to stop here.
  if (!std::isfinite(v)) throw LineError{std::string("\"") + name + "\" must be a finite number"};
  return v;
}

double Coordinate(const nlohmann::json& line, const char* name) {
  const double v = Number(line, name);
  // Both ends are allowed: 16384 and -16384 pass, 16384.5 does not.
  if (std::fabs(v) > InputScript::kMaxCoordinate) {
    throw LineError{std::string("\"") + name + "\" must lie within -" +
                    std::to_string(static_cast<int>(InputScript::kMaxCoordinate)) + " to " +
                    std::to_string(static_cast<int>(InputScript::kMaxCoordinate)) + " pixels"};
  }
  return v;
}

// Gives nullopt only when the position is optional and neither coordinate is present. One without
// the other is an error in both modes. When it is required and both are missing, Coordinate
// reports the missing "x".
std::optional<engine::Vec2> Position(const nlohmann::json& line, bool required) {
  const bool hasX = line.contains("x");
  const bool hasY = line.contains("y");
  if (!required && !hasX && !hasY) return std::nullopt;
  if (hasX != hasY) throw LineError{"needs both \"x\" and \"y\""};
  const double x = Coordinate(line, "x");
  const double y = Coordinate(line, "y");
  return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
}

// Where a touch or tap lands: a widget (its centre when the event plays) or
// "x" and "y", never both. `required`: without a widget, "x" and "y" must
// be given.
void WidgetOrPosition(const nlohmann::json& line, ScriptEvent& e, const std::string& what, bool required) {
  const auto widget = line.find("widget");
  if (widget == line.end()) {
    e.position = Position(line, required);
    return;
  }
  if (!widget->is_string() || widget->get_ref<const std::string&>().empty()) {
    throw LineError{"\"widget\" must be a scene-object path"};
  }
  // Refused even if only one coordinate stands beside the widget, so an event never carries two
  // places to land.
  if (line.contains("x") || line.contains("y")) {
    throw LineError{what + " takes either \"widget\" or \"x\" and \"y\""};
  }
  e.widget = widget->get<std::string>();
}

int Finger(const nlohmann::json& line) {
  const auto it = line.find("id");
  if (it == line.end()) return 0;
  // The type test comes first, as the conversions rely on it. 1.0 is refused because JSON reads it
  // as a float. An unsigned value too large for long long, such as 18446744073709551615, converts
  // to a negative number (here -1) and fails the test below 0.
  if (!it->is_number_integer() || it->get<long long>() < 0 ||
      it->get<long long>() > std::numeric_limits<int>::max()) {
    throw LineError{"\"id\" must be a whole number from 0 (the finger)"};
  }
  return it->get<int>();
}

engine::Vec3 Point(const nlohmann::json& line, const char* name) {
  const auto it = line.find(name);
  if (it == line.end()) throw LineError{std::string("needs \"") + name + "\""};
  if (!it->is_array() || it->size() != 3) {
    throw LineError{std::string("\"") + name + "\" must be [x, y, z]"};
  }
  engine::Vec3 p(0.0f);
  for (int i = 0; i < 3; ++i) {
    const nlohmann::json& v = (*it)[static_cast<size_t>(i)];
    // The is_number test guards get<double>(), which on a string would throw the JSON library's
    // own exception, and Parse catches only LineError. Writing the limit as a negated <= also
    // refuses NaN.
    if (!v.is_number() || !(std::fabs(v.get<double>()) <= InputScript::kMaxPlaceCoordinate)) {
      throw LineError{std::string("\"") + name + "\" must be [x, y, z] of finite numbers (at most 1000000 m from the origin)"};
    }
    p[i] = static_cast<float>(v.get<double>());
  }
  return p;
}

// The 0 stands in only for an absent member; one that is present but not a finite number is still
// an error.
float OptionalNumber(const nlohmann::json& line, const char* name) {
  return line.contains(name) ? static_cast<float>(Number(line, name)) : 0.0f;
}

// An absent button means left, but a value that is not a string or is another word falls through
// to the error at the end.
engine::MouseButton Button(const nlohmann::json& line) {
  const auto it = line.find("button");
  if (it == line.end()) return engine::MouseButton::Left;
  if (it->is_string()) {
    const std::string& b = it->get_ref<const std::string&>();
    if (b == "left") return engine::MouseButton::Left;
    if (b == "right") return engine::MouseButton::Right;
    if (b == "middle") return engine::MouseButton::Middle;
  }
  throw LineError{"\"button\" must be \"left\", \"right\" or \"middle\""};
}

// Refuses members the event type does not use, so a misspelt optional one such as "buton" is
// reported and does not silently leave the default in place. "t" and "type" are allowed for every
// type.
void OnlyMembers(const nlohmann::json& line, std::initializer_list<std::string_view> allowed) {
  for (auto it = line.begin(); it != line.end(); ++it) {
    bool known = it.key() == "t" || it.key() == "type";
    for (std::string_view a : allowed) known = known || it.key() == a;
    if (!known) throw LineError{"unknown member \"" + it.key() + "\" for this type"};
  }
}

ScriptEvent ParseLine(std::string_view text, double previousT) {
  nlohmann::json line;
  std::string error;
  if (!engine::ParseJsonText(text, line, error, /*allowComments=*/false)) {
    throw LineError{"the line " + error};
  }
  if (!line.is_object()) throw LineError{"must be one JSON object"};
  ScriptEvent e;
  e.t = Number(line, "t");
  if (e.t < 0.0) throw LineError{"\"t\" must not be negative"};
  if (e.t > InputScript::kMaxEventTime) {
    throw LineError{"\"t\" lies beyond " + std::to_string(static_cast<long long>(InputScript::kMaxEventTime)) +
                    " seconds, longer than any run"};
  }
  // Equal times pass, so several events can share a moment: after 1.0 another 1.0 is fine and 0.9
  // is not. InputScript::Length relies on this order when it takes the last event's time as the
  // longest.
  if (e.t < previousT) throw LineError{"\"t\" goes back in time (events must be in time order)"};
  const auto type = line.find("type");
  if (type == line.end() || !type->is_string()) throw LineError{"needs \"type\" (a string)"};
  const std::string& name = type->get_ref<const std::string&>();
  bool found = false;
  for (const TypeName& t : kTypes) {
    if (t.name == name) {
      e.type = t.type;
      found = true;
    }
  }
  if (!found) throw LineError{"unknown type \"" + name + "\""};

  switch (e.type) {
    case Type::KeyDown:
    case Type::KeyUp: {
      OnlyMembers(line, {"key"});
      const auto key = line.find("key");
      if (key == line.end() || !key->is_string()) throw LineError{"needs \"key\" (a key name)"};
      e.key = engine::KeyFromName(key->get_ref<const std::string&>());
      // KeyFromName answers Key::None for a name it does not know, so None can never be scripted
      // as a key.
      if (e.key == engine::Key::None) {
        throw LineError{"unknown key \"" + key->get<std::string>() + "\""};
      }
      break;
    }
    case Type::MouseMove:
      OnlyMembers(line, {"x", "y"});
      e.position = Position(line, true);
      break;
    case Type::MouseDown:
    case Type::MouseUp:
      OnlyMembers(line, {"button", "x", "y"});
      e.button = Button(line);
      // The position is optional here and stays empty when the line gives no coordinates.
      e.position = Position(line, false);
      break;
    case Type::TouchDown:
    case Type::TouchMove:
      OnlyMembers(line, {"widget", "id", "x", "y"});
      e.id = Finger(line);
      WidgetOrPosition(line, e, "a touch", true);
      break;
    case Type::TouchUp:
      OnlyMembers(line, {"widget", "id", "x", "y"});
      e.id = Finger(line);
      // Unlike a touch down or move, letting go may name no place at all; widget and position then
      // both stay empty.
      WidgetOrPosition(line, e, "a touch", false);
      break;
    case Type::Tap:
      OnlyMembers(line, {"widget", "id", "x", "y"});
      e.id = Finger(line);
      // Tested before the shared helper, which would complain only about a missing "x" and not
      // mention that a widget would do as well.
      if (!line.contains("widget") && !line.contains("x") && !line.contains("y")) {
        throw LineError{"a tap needs \"widget\" or \"x\" and \"y\""};
      }
      WidgetOrPosition(line, e, "a tap", true);
      break;
    case Type::Place:
      OnlyMembers(line, {"position", "yaw", "pitch"});
      e.place = Point(line, "position");
      e.yaw = OptionalNumber(line, "yaw");
      e.pitch = OptionalNumber(line, "pitch");
      if (std::fabs(e.pitch) > kMaxPitch) throw LineError{"\"pitch\" must be from -90 to 90"};
      break;
    case Type::Wait: {
      OnlyMembers(line, {"widget", "state", "equals", "at_least", "timeout"});
      const auto widget = line.find("widget");
      const auto state = line.find("state");
      // The two sides are equal when both members are present or both are absent, so exactly one
      // of them gets past this line.
      if ((widget == line.end()) == (state == line.end())) {
        throw LineError{"a wait takes either \"widget\" or \"state\" with \"equals\""};
      }
      if (widget != line.end()) {
        if (!widget->is_string() || widget->get_ref<const std::string&>().empty()) {
          throw LineError{"\"widget\" must be a scene-object path"};
        }
        if (line.contains("equals") || line.contains("at_least")) {
          throw LineError{"\"equals\" and \"at_least\" go with \"state\""};
        }
        e.widget = widget->get<std::string>();
      } else {
        if (!state->is_string() || !state->get_ref<const std::string&>().starts_with("/")) {
          throw LineError{"\"state\" must be a JSON pointer into the state file (\"/asleep\")"};
        }
        // The pointer is built only to check its syntax and is then dropped; the text itself is
        // stored below. A bad escape such as "/a~2" makes the constructor throw, and that must
        // become a LineError for Parse to catch it.
        try {
          (void)nlohmann::json::json_pointer(state->get<std::string>());
        } catch (const nlohmann::json::exception&) {
          throw LineError{"\"state\" must be a JSON pointer into the state file (\"/asleep\")"};
        }
        const auto equals = line.find("equals");
        const bool atLeast = line.contains("at_least");
        // Again exactly one must be given. With neither, both sides are true; with both, both
        // sides are false; either way the line is refused.
        if ((equals == line.end()) == !atLeast) {
          throw LineError{"needs either \"equals\" (the value waited for) or \"at_least\" (a number)"};
        }
        e.state = state->get<std::string>();
        if (atLeast) {
          e.atLeast = Number(line, "at_least");
        } else {
          // Kept as compact JSON text, so the type survives: true is stored as true, while the
          // string "true" keeps its quotes.
          e.equals = equals->dump();
        }
      }
      if (line.contains("timeout")) {
        e.timeout = Number(line, "timeout");
        // Zero is refused and 86400 is the largest value accepted. Without the member the event
        // keeps its default of 60 seconds.
        if (e.timeout <= 0.0 || e.timeout > InputScript::kMaxEventTime) {
          throw LineError{"\"timeout\" must be above 0 and at most a day (seconds)"};
        }
      }
      break;
    }
  }
  return e;
}

// The carriage return counts as blank, so an empty line in a file with Windows line endings is
// skipped too. An empty line is blank as well.
bool Blank(std::string_view line) {
  for (char c : line) {
    if (c != ' ' && c != '\t' && c != '\r') return false;
  }
  return true;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string* error) {
  InputScript script;
  int number = 0;
  size_t start = 0;
  // The <= lets the piece after the last newline be visited even when it is empty. For "{}\n" the
  // second round starts at 3, which is the size, sees a blank line and then ends the loop. Empty
  // text gives an empty script, not an error.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    ++number;
    // Applies before any JSON is parsed, and to blank lines as well. The newline is not counted,
    // but a carriage return before it is.
    if (line.size() > kMaxLineLength) {
      if (error) {
        *error = "line " + std::to_string(number) + ": longer than " + std::to_string(kMaxLineLength) +
                 " characters";
      }
      return std::nullopt;
    }
    if (!Blank(line)) {
      try {
        // Taken from the last stored event, so blank lines in between do not affect the time
        // check.
        const double previous = script.events_.empty() ? 0.0 : script.events_.back().t;
        ScriptEvent e = ParseLine(line, previous);
        // Blank lines are counted in the number, so it matches what a text editor shows.
        e.line = number;
        script.events_.push_back(std::move(e));
      } catch (const LineError& e) {
        if (error) *error = "line " + std::to_string(number) + ": " + e.message;
        return std::nullopt;
      }
    }
    start = end + 1;
  }
  return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string* error) {
  std::string text;
  std::string readError;
  if (!engine::ReadTextFile(file.string(), "input script", text, readError, kMaxFileBytes)) {
    if (error) *error = readError;
    return std::nullopt;
  }
  std::string lineError;
  std::optional<InputScript> script = Parse(text, &lineError);
  if (!script && error) *error = file.string() + ": " + lineError;
  return script;
}

}  // namespace app
