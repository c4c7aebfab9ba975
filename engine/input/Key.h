#pragma once

#include <string_view>

namespace engine {

// Keyboard keys by their place (a US layout names them).
enum class Key {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Space,
  Enter,
  Escape,
  Tab,
  Backspace,
  Delete,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// The key's name as written in input scripts ("W", "Alpha1", "Escape", ...).
std::string_view KeyName(Key key);
// The key of a name (exact, case-sensitive); Key::None when there is none.
Key KeyFromName(std::string_view name);

}  // namespace engine
