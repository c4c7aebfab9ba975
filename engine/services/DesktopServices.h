#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/BuildSettings.h"
#include "engine/services/DesktopAdsService.h"

namespace engine {

class Engine;

struct DesktopServicesConfig {
  // Authored data: the build settings, the services' tuning and the remote
  // configuration stand-in.
  std::filesystem::path dataFolder = "data";
  // The application's own files: analytics logs, the notification schedule.
  std::filesystem::path persistentDataFolder;
  // Hand links to the desktop's opener (interactive runs only).
  bool handLinksToSystem = false;
  // The address the internet probe fetches in place of the build setting's
  // (tests point it at a local server); empty: the build setting.
  std::string internetProbeUrl;
};

// The desktop implementations of every device service, installed together.
//
// Errors: bad data: Install gives false with every problem in `errors` and installs nothing.
class DesktopServices {
 public:
  static constexpr const char* kTuningFile = "services.json";
  static constexpr const char* kRemoteConfigFile = "remote-config.json";

  // The services' authored tuning (data/services.json).
  struct Tuning {
    StandInAdTuning ads;
    std::chrono::milliseconds probeTimeout{10000};

    static std::optional<Tuning> Parse(std::string_view json, std::vector<std::string>* errors);
  };

  // Reads the build settings and the tuning from the data folder and installs
  // the desktop services (and the build settings) into the engine's Services
  // module. On failure nothing is installed and `errors` says why.
  static bool Install(Engine& engine, const DesktopServicesConfig& config,
                      std::vector<std::string>* errors);

  // $XDG_DATA_HOME/frostbound, else ~/.local/share/frostbound, else
  // ./frostbound-data.
  static std::filesystem::path DefaultPersistentDataFolder();
};

}  // namespace engine
