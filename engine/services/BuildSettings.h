#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The values a build is made with, read once at start-up from one data file
// (data/build-settings.json). Some are secrets (the save store's password,
// the game analytics secret key): nothing here ever logs, prints or writes a
// value, and error messages name only the setting.
//
// Errors: bad data: every problem of the file goes to `errors` (naming the setting, never its
// value) and no settings are given.
struct BuildSettings {
  std::string adsAppKey;  // 48 hexadecimal digits
  std::string appAnalyticsAppId;
  std::string gameAnalyticsGameKey;
  std::string gameAnalyticsSecretKey;  // secret
  std::string internetProbeUrl;        // http or https
  std::string feedbackEmail;
  std::string privacyPolicyUrl;  // http or https
  std::string termsOfUseUrl;     // http or https
  std::string savePassword;      // secret
  std::string appVersion;        // the application's version string, as shown to the player

  static constexpr const char* kFileName = "build-settings.json";

  // Every member of the file is required and no other is allowed. On failure
  // returns nothing and fills `errors` (one line per problem).
  static std::optional<BuildSettings> Parse(std::string_view json,
                                            std::vector<std::string>* errors);
  static std::optional<BuildSettings> Load(const std::filesystem::path& file,
                                           std::vector<std::string>* errors);
};

}  // namespace engine
