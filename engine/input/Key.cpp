/*
 * Converts keys to script names and back through one table indexed by the enum value.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {
namespace {

// The order must match the Key enum, since position is the only link between them. Too few names
// would still compile and leave empty entries at the end.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None",       "A",           "B",
    "C",          "D",           "E",
    "F",          "G",           "H",
    "I",          "J",           "K",
    "L",          "M",           "N",
    "O",          "P",           "Q",
    "R",          "S",           "T",
    "U",          "V",           "W",
    "X",          "Y",           "Z",
    "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",     "Alpha4",      "Alpha5",
    "Alpha6",     "Alpha7",      "Alpha8",
    "Alpha9",     "F1",          "F2",
    "F3",         "F4",          "F5",
    "F6",         "F7",          "F8",
    "F9",         "F10",         "F11",
    "F12",        "Space",       "Enter",
    "Escape",     "Tab",         "Backspace",
    "Delete",     "UpArrow",     "DownArrow",
    "LeftArrow",  "RightArrow",  "LeftShift",
    "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",
};

}  // namespace

std::string_view KeyName(Key key) {
  // Values outside the enum, and Key::Count itself, read as "None".
  const int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCount ? kNames[i] : kNames[0];
}

Key KeyFromName(std::string_view name) {
  // Starts past "None", which reaches the same Key::None result as an unknown name.
  for (int i = 1; i < kKeyCount; ++i) {
    if (kNames[i] == name) return static_cast<Key>(i);
  }
  return Key::None;
}

}  // namespace engine
