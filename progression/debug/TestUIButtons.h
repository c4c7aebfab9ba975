#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Template.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

namespace engine {
class FieldVisitor;
class SceneObject;
}  // namespace engine

// The developer buttons of the game scene's HUD (save, load, faster clock,
// normal clock, a stand-in ad, the shader test scene), shown only in the
// test build type: when the scene starts the buttons' root is active only
// then, and every action refuses (with a warning) in any other build, so a
// release player can reach none of them.
class TestUIButtons : public engine::Component {
 public:
  engine::SceneObject* TestButtons() const { return testButtons_.Get(); }

  // Saves the game as the pause window does.
  void SaveButton();
  // Reloads the saved game (or, without one, the scene from its start time).
  void LoadButton();
  // The clock runs `value` times as fast (a factor above 0).
  void SpeedUpTime(float value);
  void SpeedDefaultTime();
  // Opens the stand-in ad panel for a rewarded video of the placement
  // "Test"; tapped, it credits `_testAdCoins` coins as a video's reward.
  void ShowTestAd();
  // Leaves for the shader test scene `_shaderTestScene`.
  void OpenShaderTestScene();

  void Start() override;

  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("SaveButton", &TestUIButtons::SaveButton);
    calls.Add("LoadButton", &TestUIButtons::LoadButton);
    calls.Add("SpeedUpTime", &TestUIButtons::SpeedUpTime);
    calls.Add("SpeedDefaultTime", &TestUIButtons::SpeedDefaultTime);
    calls.Add("ShowTestAd", &TestUIButtons::ShowTestAd);
    calls.Add("OpenShaderTestScene", &TestUIButtons::OpenShaderTestScene);
  }

 private:
  // False, with a warning naming `action`, outside the test build.
  static bool Allowed(const char* action);

  engine::Ref<engine::SceneObject> testButtons_;
  engine::Ref<engine::Template> debugAdPanel_;
  int testAdCoins_ = 0;
  std::string shaderTestScene_;
};
