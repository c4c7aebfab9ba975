/*
 * Checks that the settings document in the data folder loads, and that a spoiled one is turned
 * down with a single error that names the setting without quoting a value. The good document is
 * also the raw material for the bad ones: RepoSettings reads it from disk, one key is changed, and
 * the resulting text goes to Parse. Load does the same job starting from a path, and both report
 * through the vector the caller passes in.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ServiceTestSupport.h"
#include "engine/core/Log.h"
#include "engine/services/BuildSettings.h"

namespace {

nlohmann::json RepoSettings() {
  return nlohmann::json::parse(services_test::ReadAll(std::filesystem::path(FROSTBOUND_DATA_DIR) /
                                                      engine::BuildSettings::kFileName));
}

}  // namespace

TEST(BuildSettings, TheDataFileLoadsWithTheSaveStoresDefaultPassword) {
  std::vector<std::string> errors;
  auto s = engine::BuildSettings::Load(
      std::filesystem::path(FROSTBOUND_DATA_DIR) / engine::BuildSettings::kFileName, &errors);
  ASSERT_TRUE(s.has_value()) << (errors.empty() ? "" : errors.front());
  EXPECT_EQ(s->savePassword, "q*u!dr~en&");
  EXPECT_EQ(s->adsAppKey.size(), 48u);
  EXPECT_EQ(s->internetProbeUrl.rfind("http", 0), 0u);
}

TEST(BuildSettings, BadValuesNameTheSettingButNeverShowAValue) {
  struct Case {
    const char* key;
    nlohmann::json value;  // null: remove the key
    const char* expected;
  };
  // Each row spoils one setting, so one error is expected. The two adsAppKey rows fail for
  // different reasons: 47 digits are one too few, while 47 digits plus "g" have the right length
  // of 48 but end in a character that is not hexadecimal.
  const Case cases[] = {
      {"savePassword", nullptr, "\"savePassword\" is missing"},
      {"savePassword", "", "\"savePassword\" must not be empty"},
      {"gameAnalyticsSecretKey", 12, "\"gameAnalyticsSecretKey\" must be a string"},
      {"adsAppKey", std::string(47, 'a'), "\"adsAppKey\" must be 48 hexadecimal digits"},
      {"adsAppKey", std::string(47, 'a') + "g", "\"adsAppKey\" must be 48 hexadecimal digits"},
      {"internetProbeUrl", "ftp://secret-host.example/", "\"internetProbeUrl\" must be an http"},
      {"privacyPolicyUrl", "javascript:alert(1)", "\"privacyPolicyUrl\" must be an http"},
      {"termsOfUseUrl", "https://a.example/ x", "\"termsOfUseUrl\" must be an http"},
      {"feedbackEmail", "me@x.example?cc=other@y.example", "\"feedbackEmail\" must be a plain"},
      {"feedbackEmail", "nobody", "\"feedbackEmail\" must be a plain"},
      {"appVersion", "1.0 beta", "\"appVersion\" must be 1 to 32 printable"},
      {"appVersion", nullptr, "\"appVersion\" is missing"},
      {"extraSecret", "hunter2-value", "unknown build setting \"extraSecret\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + std::string(" ") + c.expected);
    nlohmann::json doc = RepoSettings();
    if (c.value.is_null()) {
      doc.erase(c.key);
    } else {
      doc[c.key] = c.value;
    }
    engine::LogCapture log;
    std::vector<std::string> errors;
    EXPECT_FALSE(engine::BuildSettings::Parse(doc.dump(), &errors).has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    EXPECT_TRUE(log.Entries().empty()) << "reading the settings logs nothing";
    // Searches the error for the value under test and also for the untouched settings around it.
    // Empty strings are skipped because find("") matches at position 0 and would fail the check
    // whatever the message says.
    for (const auto& [key, value] : doc.items()) {
      if (value.is_string() && !value.get<std::string>().empty()) {
        EXPECT_EQ(errors[0].find(value.get<std::string>()), std::string::npos)
            << "the value of " << key << " leaked into an error";
      }
    }
  }
}

TEST(BuildSettings, AMalformedFileDoesNotEchoItsText) {
  std::vector<std::string> errors;
  EXPECT_FALSE(engine::BuildSettings::Parse(R"({"savePassword": "q*u!dr~en&" ,,})", &errors));
  ASSERT_EQ(errors.size(), 1u);
  // A JSON parser's own message tends to quote the text it stopped at, so passing it on could
  // reveal a setting. Looking for a fragment also catches a value that was cut short.
  EXPECT_EQ(errors[0].find("q*u!"), std::string::npos);

  errors.clear();
  EXPECT_FALSE(engine::BuildSettings::Load("/nonexistent/build-settings.json", &errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot be read"), std::string::npos);
}
