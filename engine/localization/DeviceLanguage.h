#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The language the device is set to, by its English name ("Turkish", "Russian",
// "Portuguese", "English", "German", ...), or "Unknown".
class DeviceLanguage {
 public:
  // Reads an environment variable; injectable so tests fix the locale.
  using Environment = std::function<std::optional<std::string>(const char* name)>;

  // The configured value when it is not empty (a setting of the application: a language name
  // such as "Turkish" or a locale such as "tr_TR"), else the locale of the environment
  // (LC_ALL, then LC_MESSAGES, then LANG, as POSIX orders them).
  static std::string Detect(std::string_view configured = {},
                            const Environment& environment = SystemEnvironment);

  // "tr_TR.UTF-8", "pt-BR", "ru" or "Russian" -> the language's name; "Unknown" when the text
  // names no language known here (also for the "C" and "POSIX" locales).
  static std::string FromLocale(std::string_view locale);

  static std::optional<std::string> SystemEnvironment(const char* name);
};

}  // namespace engine
