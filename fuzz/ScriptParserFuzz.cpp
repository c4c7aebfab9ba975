// Fuzz target: the input script's parser (JSON Lines of timed input events). Nothing may
// crash, hang or grow without bound, whatever the bytes; a bad script is an error.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<app::InputScript> script = app::InputScript::Parse(text, &error);
  if (script) {
    for (const app::ScriptEvent& e : script->Events()) {
      if (!(e.t >= 0.0 && e.t <= app::InputScript::kMaxEventTime)) __builtin_trap();
    }
  } else if (error.empty()) {
    __builtin_trap();  // a refused script always says why
  }
  return 0;
}
