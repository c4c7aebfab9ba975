#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/data/DataLibrary.h"
#include "engine/data/ObjectBuilder.h"
#include "tests/support/GameEngine.h"

namespace testsupport {

// A whole game world for tests: the game's engine (GameEngine) plus building
// single objects from inline entries, their problems reported as test
// failures.
class GameWorld : public GameEngine {
 public:
  using GameEngine::GameEngine;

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
    Engine().Awaken(*root);
    return root;
  }
};

}  // namespace testsupport
