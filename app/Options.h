#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

// The game executable's command line.
struct Options {
  static constexpr double kDefaultFrameTime = 1.0 / 60.0;
  // The shortest frame a run may step: shorter frames would take a run for ever.
  static constexpr double kMinFrameTime = 1e-4;
  // The longest frame a run may step.
  static constexpr double kMaxFrameTime = 1.0;
  // Without --frames, --minutes or a script a headless run lasts one game hour.
  static constexpr long long kDefaultMinutes = 60;

  bool headless = false;
  std::filesystem::path dataDir = "data";
  // The persistent data folder (save records, settings store, logs); empty:
  // the platform's default.
  std::filesystem::path saveDir;
  // Empty: a seed drawn at start.
  std::optional<uint64_t> seed;
  double dt = kDefaultFrameTime;
  std::optional<long long> frames;
  std::optional<long long> minutes;
  std::filesystem::path script;
  // Empty: the default game scene of the settings (the player's launch in
  // the window without --new-game, a script or a screenshot); the first
  // scene ("Boot"): the player's launch.
  std::string scene;
  bool newGame = false;
  bool saveOnExit = false;
  std::filesystem::path stateOut;
  // The address the internet check probes in place of the build setting's
  // (a local test server); empty: the build setting.
  std::string internetProbe;
  // In the window: write the frame once this many seconds have run since the
  // game scene's first frame (a PNG file), then end the run.
  std::optional<double> screenshotAt;
  std::filesystem::path screenshotFile;
  // Who taps the loading screen's continue on the way into the first scene.
  enum class LoadingContinue { Default, Auto, Player };
  LoadingContinue loadingContinue = LoadingContinue::Default;
  bool help = false;
};

struct ParsedOptions {
  std::optional<Options> options;  // none on error
  std::string error;               // what is wrong, naming the option
};

// Reads the arguments after the program name. Every option is checked here,
// so a bad command line stops the run before anything starts.
ParsedOptions ParseOptions(std::span<const std::string> args);
ParsedOptions ParseOptions(int argc, const char* const* argv);

// The usage text printed by --help and after an error.
std::string_view UsageText();

}  // namespace app
