#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/data/DataLibrary.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace uitest {

// The game's data after start-up (texts in English), frames of kFrame
// seconds, and copies of the UI templates.
class UiTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.05f;

  UiTest() : world({folder.Path()}) { world.Boot(); }

  // A live copy of a template of data/templates.
  engine::SceneObject* Spawn(const std::string& templateName) {
    const engine::Template* original = engine::DataLibrary::Current().FindTemplate(templateName);
    EXPECT_NE(original, nullptr) << templateName;
    return original != nullptr ? engine::Instantiate(*original) : nullptr;
  }

  // The component of type T on the child at `path` of `root`.
  template <class T>
  static T* On(engine::SceneObject* root, const std::string& path) {
    engine::SceneObject* object = path.empty() ? root : root->FindChild(path);
    EXPECT_NE(object, nullptr) << path;
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }

  void Step(int frames = 1) { world.Run().StepFrames(frames, kFrame); }
  // Runs frames until `seconds` of game time have passed since `from`.
  void RunUntil(double from, double seconds) {
    while (engine::Time::TimeSinceStart() - from < seconds - 1e-6) world.Run().Step(kFrame);
  }
  static double Now() { return engine::Time::TimeSinceStart(); }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
};

}  // namespace uitest
