/*
 * Reads the build settings from JSON text and accepts them only as a whole. Load fetches the
 * file's text and hands it to Parse, which checks the document against a table of fields and
 * gathers the problems found, so that one run reports them together. A single problem means no
 * settings are returned; on success the caller's error list is left untouched.
 */
#include "engine/services/BuildSettings.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/services/AdsService.h"
#include "engine/services/Url.h"
#include "engine/util/JsonText.h"

namespace engine {
namespace {

bool IsWebLink(const std::string& value) {
  if (!url::OpenableError(value).empty()) return false;
  // rfind from position 0 is a prefix test, and it is case-sensitive.
  return value.rfind("http://", 0) == 0 || value.rfind("https://", 0) == 0;
}

bool IsMailAddress(const std::string& value) { return url::IsPlainMailAddress(value); }

// A version as the player is shown it: printable ASCII without spaces.
bool IsVersion(const std::string& value) {
  // The loop below accepts bytes 0x21 to 0x7e: "1.2.3" passes, while "1.2 beta" fails at the
  // space.
  if (value.empty() || value.size() > 32) return false;
  for (char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c >= 0x7f) return false;
  }
  return true;
}

bool NotEmpty(const std::string& value) {
  return !value.empty();
}

}  // namespace

std::optional<BuildSettings> BuildSettings::Parse(std::string_view json,
                                                  std::vector<std::string>* errors) {
  std::vector<std::string> problems;
  nlohmann::json doc;
  std::string error;
  // Text that parses but is an array or a number is refused too; `error` is then empty and the
  // message ends without a detail.
  if (!ParseJsonText(json, doc, error, /*allowComments=*/false) || !doc.is_object()) {
    problems.push_back("the build settings are not a JSON object" +
                       (error.empty() ? std::string() : ": the text " + error));
    if (errors) *errors = std::move(problems);
    return std::nullopt;
  }
  BuildSettings s;
  // One row ties a JSON key to its member, its check and the wording of the failure. A new setting
  // needs a row here, which makes it both required and known.
  struct Field {
    const char* name;
    std::string BuildSettings::*member;
    bool (*valid)(const std::string&);
    const char* rule;
  };
  const Field fields[] = {
      {"adsAppKey", &BuildSettings::adsAppKey,
       [](const std::string& v) { return AdsService::IsValidAppKey(v); },
       "must be 48 hexadecimal digits"},
      {"appAnalyticsAppId", &BuildSettings::appAnalyticsAppId, NotEmpty, "must not be empty"},
      {"gameAnalyticsGameKey", &BuildSettings::gameAnalyticsGameKey, NotEmpty, "must not be empty"},
      {"gameAnalyticsSecretKey", &BuildSettings::gameAnalyticsSecretKey, NotEmpty,
       "must not be empty"},
      {"internetProbeUrl", &BuildSettings::internetProbeUrl, IsWebLink,
       "must be an http or https address"},
      {"feedbackEmail", &BuildSettings::feedbackEmail, IsMailAddress,
       "must be a plain mail address (letters, digits, \".\", \"-\", \"_\", one \"@\")"},
      {"privacyPolicyUrl", &BuildSettings::privacyPolicyUrl, IsWebLink,
       "must be an http or https address"},
      {"termsOfUseUrl", &BuildSettings::termsOfUseUrl, IsWebLink,
       "must be an http or https address"},
      {"savePassword", &BuildSettings::savePassword, NotEmpty, "must not be empty"},
      {"appVersion", &BuildSettings::appVersion, IsVersion,
       "must be 1 to 32 printable characters without spaces"},
  };
  for (const Field& f : fields) {
    auto it = doc.find(f.name);
    if (it == doc.end()) {
      problems.push_back(std::string("build setting \"") + f.name + "\" is missing");
    } else if (!it->is_string()) {
      problems.push_back(std::string("build setting \"") + f.name + "\" must be a string");
    } else {
      // Stored before it is checked, which does no harm because a failed check discards the whole
      // of `s` below.
      s.*f.member = it->get<std::string>();
      if (!f.valid(s.*f.member)) {
        problems.push_back(std::string("build setting \"") + f.name + "\" " + f.rule);
      }
    }
  }
  // Unknown keys are errors, so a misspelt "appVersoin" yields two messages: "appVersion" is
  // missing and "appVersoin" is unknown.
  for (const auto& [key, value] : doc.items()) {
    bool known = false;
    for (const Field& f : fields) known = known || key == f.name;
    if (!known) problems.push_back("unknown build setting \"" + key + "\"");
  }
  if (!problems.empty()) {
    if (errors) *errors = std::move(problems);
    return std::nullopt;
  }
  return s;
}

std::optional<BuildSettings> BuildSettings::Load(const std::filesystem::path& file,
                                                 std::vector<std::string>* errors) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (errors) *errors = {"the build settings file " + file.string() + " cannot be read"};
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::optional<BuildSettings> s = Parse(text.str(), errors);
  if (!s && errors) {
    // Parse has replaced the list's contents on failure, so the file name is put before its
    // messages alone and not before older entries.
    for (std::string& e : *errors) e = file.string() + ": " + e;
  }
  return s;
}

}  // namespace engine
