#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/TypeRegistry.h"
#include "engine/modules/PlatformModules.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Storage.h"
#include "tests/support/DataSettings.h"

namespace testsupport {

// The game's engine as the game sets it up, for tests and benchmarks: the
// platform modules, the game's data (data/) and storage in a folder of the
// caller's, stepped by a manual runner, with the data's physics on request. Restart() ends the process's engine
// and starts a new one on the same storage, as a relaunch of the game would.
class GameEngine {
 public:
  struct Options {
    std::filesystem::path saveFolder;
    std::string deviceLanguage = "English";
    std::filesystem::path dataFolder = FROSTBOUND_DATA_DIR;
    // The physics of the data (physics/settings.json and layers.json), as
    // the game runs it; without it bodies do not move.
    bool physics = false;
  };

  explicit GameEngine(Options options) : options_(std::move(options)) {
    RegisterGameTypes(types_);
    Start();
  }

  engine::Engine& Engine() { return *engine_; }
  engine::ManualRunner& Run() { return *runner_; }
  engine::SaveStore& Saves() { return engine::Storage::Current().Saves(); }

  // Loads a scene of the data and runs frames until it is active and its
  // objects have had their first frame.
  void LoadScene(const std::string& name, float dt = 1.0f / 60.0f) {
    engine::SceneLoader::Current().LoadScene(name);
    runner_->Step(dt);  // built and awake at the end of this frame
    runner_->Step(dt);  // Start of its objects
  }
  // The boot scene, then (optionally) the game scene.
  void Boot() { LoadScene("Boot"); }

  void Restart() {
    runner_.reset();
    engine_.reset();
    Start();
  }

 private:
  void Start() {
    engine_ = std::make_unique<engine::Engine>();
    engine::InstallPlatformModules(*engine_);
    engine::InstallData(*engine_, types_, options_.dataFolder);
    if (options_.physics) {
      const std::filesystem::path physics = options_.dataFolder / "physics";
      std::vector<std::string> errors;
      auto settings = engine::PhysicsSettings::LoadFile(physics / "settings.json", errors);
      auto layers = engine::PhysicsLayers::LoadFile(physics / "layers.json", errors);
      if (!settings || !layers) {
        std::string why;
        for (const std::string& e : errors) why += "\n  " + e;
        throw std::runtime_error("the data's physics cannot be read:" + why);
      }
      engine_->AddModule<engine::PhysicsWorld>(std::move(*settings), std::move(*layers));
    }
    engine::StorageOptions storage;
    storage.saveFolder = options_.saveFolder;
    storage.deviceLanguage = options_.deviceLanguage;
    storage.password = GameSavePassword();
    engine::Storage::Install(*engine_, storage);
    runner_ = std::make_unique<engine::ManualRunner>(*engine_);
  }

  Options options_;
  engine::TypeRegistry types_;  // outlives the engine's data library
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::ManualRunner> runner_;
};

}  // namespace testsupport
