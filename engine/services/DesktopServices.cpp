/*
 * Checks everything the desktop services need before it touches the engine, then builds and
 * installs them in one go. Install loads the build settings, reads the tuning text and passes it
 * to Tuning::Parse, gathering the problems of all of them, so one run reports them together. Only
 * with an empty problem list does it fetch the Services module and the main-thread queue. The
 * services share one poster, and those that keep files get paths under the persistent data folder.
 */
#include "engine/services/DesktopServices.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/runtime/Engine.h"
#include "engine/services/DesktopAppAnalyticsService.h"
#include "engine/services/DesktopAppUpdateService.h"
#include "engine/services/DesktopGameAnalyticsService.h"
#include "engine/services/DesktopHapticsService.h"
#include "engine/services/DesktopHttpProbeService.h"
#include "engine/services/DesktopLinkOpenerService.h"
#include "engine/services/DesktopNotificationService.h"
#include "engine/services/DesktopStoreReviewService.h"
#include "engine/services/Services.h"
#include "engine/util/JsonText.h"

namespace engine {
namespace {

// Reads `object[name]` as a number >= `minimum` (or > 0 when `positive`).
bool Number(const nlohmann::json& object, const std::string& where, const char* name, bool positive,
            double& out, std::vector<std::string>& errors) {
  // A missing key and a value of the wrong type give the same message, such as
  // "standInAds.loadSeconds must be a number".
  auto it = object.find(name);
  if (it == object.end() || !it->is_number()) {
    errors.push_back(where + "." + name + " must be a number");
    return false;
  }
  const double v = it->get<double>();
  // Zero is the only value `positive` decides: 0 passes for loadSeconds and is refused for
  // interstitialSeconds. Negative and non-finite numbers are refused either way.
  if (!std::isfinite(v) || v < 0.0 || (positive && v == 0.0)) {
    errors.push_back(where + "." + name +
                     (positive ? " must be above 0" : " must not be negative"));
    return false;
  }
  // Written only on success, so callers copy the value only when the result is true.
  out = v;
  return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Nothing is returned only when the file cannot be opened. An empty file gives an empty string,
  // which Parse then refuses as not being a JSON object.
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Checks both sections even after a problem, so the caller sees the full list. On failure that
// list replaces what `errors` held; on success `errors` is left alone. A null `errors` is allowed.
std::optional<DesktopServices::Tuning> DesktopServices::Tuning::Parse(
    std::string_view json, std::vector<std::string>* errors) {
  std::vector<std::string> problems;
  nlohmann::json doc;
  std::string error;
  const bool parsed = ParseJsonText(json, doc, error, /*allowComments=*/false);
  Tuning t;
  if (!parsed || !doc.is_object()) {
    // Text such as [] is valid JSON but not an object, so the parser's message is added only when
    // there is one.
    problems.push_back("the services tuning is not a JSON object" +
                       (error.empty() ? std::string() : ": the text " + error));
  } else {
    const auto ads = doc.find("standInAds");
    if (ads == doc.end() || !ads->is_object()) {
      problems.push_back("standInAds must be an object");
    } else {
      double v = 0.0;
      if (Number(*ads, "standInAds", "loadSeconds", false, v, problems)) t.ads.loadSeconds = v;
      if (Number(*ads, "standInAds", "interstitialSeconds", true, v, problems)) {
        t.ads.interstitialSeconds = v;
      }
      if (Number(*ads, "standInAds", "rewardedSeconds", true, v, problems))
        t.ads.rewardedSeconds = v;
      if (Number(*ads, "standInAds", "closeAfterFinishSeconds", false, v, problems)) {
        t.ads.closeAfterFinishSeconds = v;
      }
      if (Number(*ads, "standInAds", "rewardAmount", false, v, problems)) t.ads.rewardAmount = v;
      const auto currency = ads->find("rewardCurrency");
      if (currency == ads->end() || !currency->is_string()) {
        problems.push_back("standInAds.rewardCurrency must be a string");
      } else {
        t.ads.rewardCurrency = currency->get<std::string>();
      }
      // Optional: without it the stand-in ads have no panel.
      if (const auto panel = ads->find("panelTemplate"); panel != ads->end()) {
        // Leaving the key out is fine, but a key that is present must hold a string, so an
        // explicit null is a problem.
        if (!panel->is_string()) {
          problems.push_back("standInAds.panelTemplate must be a string");
        } else {
          t.ads.panelTemplate = panel->get<std::string>();
        }
      }
    }
    const auto probe = doc.find("internetProbe");
    if (probe == doc.end() || !probe->is_object()) {
      problems.push_back("internetProbe must be an object");
    } else {
      double v = 0.0;
      if (Number(*probe, "internetProbe", "timeoutSeconds", true, v, problems)) {
        // Rounds up so that a small positive timeout does not become zero: 2.5 gives 2500 ms, and
        // 0.0004 gives 1 ms where truncation would give 0.
        t.probeTimeout = std::chrono::milliseconds(static_cast<long long>(std::ceil(v * 1000.0)));
      }
    }
  }
  if (!problems.empty()) {
    if (errors) *errors = std::move(problems);
    return std::nullopt;
  }
  return t;
}

bool DesktopServices::Install(Engine& engine, const DesktopServicesConfig& config,
                              std::vector<std::string>* errors) {
  // Collected locally and moved to `errors` only on failure, so `errors` may be null and is not
  // written on success.
  std::vector<std::string> problems;
  std::optional<BuildSettings> build =
      BuildSettings::Load(config.dataFolder / BuildSettings::kFileName, &problems);
  std::optional<Tuning> tuning;
  const std::filesystem::path tuningFile = config.dataFolder / kTuningFile;
  if (std::optional<std::string> text = ReadFile(tuningFile)) {
    std::vector<std::string> tuningProblems;
    tuning = Tuning::Parse(*text, &tuningProblems);
    // Parse knows only key names, so the path is put in front here, as in "data/services.json:
    // internetProbe must be an object".
    for (std::string& p : tuningProblems) problems.push_back(tuningFile.string() + ": " + p);
  } else {
    problems.push_back("the services tuning " + tuningFile.string() + " cannot be read");
  }
  if (config.persistentDataFolder.empty()) problems.push_back("no persistent data folder is set");
  // A reported problem stops the install even when both values were loaded.
  if (!build || !tuning || !problems.empty()) {
    if (errors) *errors = std::move(problems);
    return false;
  }

  // The engine is first changed here, after the last check that can return false; a new check
  // belongs above this line.
  Services& services = Services::Ensure(engine);
  const MainThreadPoster poster = MainThreadQueue::Ensure(engine).Poster();
  const std::filesystem::path& saveDir = config.persistentDataFolder;
  services.Install(std::make_unique<DesktopAdsService>(poster, tuning->ads));
  services.Install(std::make_unique<DesktopAppAnalyticsService>(
      poster, saveDir / DesktopAppAnalyticsService::kFileName, build->appAnalyticsAppId));
  services.Install(std::make_unique<DesktopGameAnalyticsService>(
      poster, saveDir / DesktopGameAnalyticsService::kFileName,
      config.dataFolder / kRemoteConfigFile));
  services.Install(std::make_unique<DesktopNotificationService>(
      poster, saveDir / DesktopNotificationService::kFileName));
  services.Install(std::make_unique<DesktopStoreReviewService>(poster));
  services.Install(std::make_unique<DesktopAppUpdateService>(poster));
  services.Install(std::make_unique<DesktopHapticsService>(poster));
  services.Install(std::make_unique<DesktopLinkOpenerService>(poster, config.handLinksToSystem));
  // A reference, not a copy: it may point into *build, so it must be used before the build
  // settings are moved away below.
  const std::string& probeUrl =
      config.internetProbeUrl.empty() ? build->internetProbeUrl : config.internetProbeUrl;
  services.Install(std::make_unique<DesktopHttpProbeService>(poster, probeUrl, tuning->probeTimeout));
  // Comes last because the app analytics id and perhaps the probe address are read from *build
  // above.
  services.SetBuildSettings(std::move(*build));
  return true;
}

std::filesystem::path DesktopServices::DefaultPersistentDataFolder() {
  // Only an absolute path is accepted. An unset, empty or relative value falls through to HOME,
  // which is held to the same rule.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::filesystem::path(xdg) / "frostbound";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    return std::filesystem::path(home) / ".local" / "share" / "frostbound";
  }
  // With neither variable usable, the folder is relative to the working directory.
  return std::filesystem::path("frostbound-data");
}

}  // namespace engine
