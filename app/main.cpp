// The game executable. For now it boots an empty scene and runs it headless
// at a fixed frame time.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/runtime/Time.h"
#include "engine/services/DesktopServices.h"

namespace {

int Usage(const char* message) {
  std::fprintf(stderr,
               "frostbound: %s\nusage: frostbound [--headless] [--frames N] [--dt SECONDS]\n",
               message);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long frames = 600;
  double dt = 1.0 / 60.0;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) return nullptr;
      (void)name;
      return argv[++i];
    };
    if (arg == "--headless") continue;
    if (arg == "--frames") {
      const char* v = value("--frames");
      char* end = nullptr;
      if (v == nullptr || (frames = std::strtol(v, &end, 10), *end != '\0') || frames < 0) {
        return Usage("--frames needs a whole number of frames");
      }
    } else if (arg == "--dt") {
      const char* v = value("--dt");
      char* end = nullptr;
      if (v == nullptr || (dt = std::strtod(v, &end), *end != '\0') || !(dt > 0.0)) {
        return Usage("--dt needs a positive number of seconds");
      }
    } else {
      return Usage(("unknown option " + std::string(arg)).c_str());
    }
  }

  engine::Engine engine;
  // The device services (ads, analytics, notifications, store, haptics, links,
  // the internet probe) and the build settings. Headless runs never hand a
  // link to the desktop's opener.
  engine::DesktopServicesConfig services;
  services.dataFolder = "data";
  services.persistentDataFolder = engine::DesktopServices::DefaultPersistentDataFolder();
  std::vector<std::string> errors;
  if (!engine::DesktopServices::Install(engine, services, &errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "frostbound: %s\n", e.c_str());
    return 1;
  }
  engine::ManualRunner runner(engine);
  engine::Time::SetTargetFrameRate(60);
  runner.StepFrames(static_cast<int>(frames), static_cast<float>(dt));
  std::printf("Frostbound: ran %lld frames (%.2f s of game time) in an empty scene.\n",
              engine::Time::FrameCount(), engine::Time::TimeSinceStart());
  return 0;
}
