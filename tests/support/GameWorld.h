#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/GameTypes.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/modules/PlatformModules.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Storage.h"
#include "tests/support/DataSettings.h"

namespace testsupport {

// A whole game world for tests: an engine with the game's data (data/), the
// platform modules and storage in a folder of the test's. Restart() ends the
// process's world and starts a new one on the same storage, as a relaunch
// of the game would.
class GameWorld {
 public:
  struct Options {
    std::filesystem::path saveFolder;
    std::string deviceLanguage = "English";
    std::filesystem::path dataFolder = FROSTBOUND_DATA_DIR;
  };

  explicit GameWorld(Options options) : options_(std::move(options)) {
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

  // Builds one object entry (scene-file format) as a root of the active
  // scene and brings it to life; null, with the problems reported as test
  // failures, when the entry is wrong.
  engine::SceneObject* Build(const std::string& entryJson) {
    const nlohmann::json entry = nlohmann::json::parse(entryJson, nullptr, true, true);
    engine::ObjectBuilder builder(engine::DataLibrary::Current(), "test.json");
    builder.Add(entry, nullptr);
    builder.Run();
    if (builder.Failed()) {
      for (const std::string& e : builder.Errors()) ADD_FAILURE() << e;
      builder.DestroyAll();
      return nullptr;
    }
    engine::SceneObject* root = builder.Roots().front();
    engine_->Awaken(*root);
    return root;
  }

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
