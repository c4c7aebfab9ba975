/*
 * Developer buttons that act on the save system, the clock, a test ad and the scene loader. Each
 * handler first asks Allowed, then looks up the system it needs and does nothing if that is
 * absent.
 */
#include "progression/debug/TestUIButtons.h"

#include <cmath>

#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "progression/debug/DebugADUI.h"
#include "progression/debug/TestBuild.h"

void TestUIButtons::Fields(engine::FieldVisitor& v) {
  v.Field("_testButtons", testButtons_);
  v.Field("_debugAdPanel", debugAdPanel_);
  v.Field("_testAdCoins", testAdCoins_);
  v.Field("_shaderTestScene", shaderTestScene_);
}

void TestUIButtons::Start() {
  // Set both ways, so the scene's own active state does not matter.
  if (engine::SceneObject* buttons = testButtons_.Get()) buttons->SetActive(IsTestBuild());
}

// Hiding the buttons does not stop a direct call, so every handler needs this check as well.
bool TestUIButtons::Allowed(const char* action) {
  if (IsTestBuild()) return true;
  engine::Log::Warning(std::string("The test button '") + action + "' works only in the test build");
  return false;
}

void TestUIButtons::SaveButton() {
  if (!Allowed("Save")) return;
  if (SaveSystem* save = SaveSystem::Instance()) save->Save(false);
}

void TestUIButtons::LoadButton() {
  if (!Allowed("Load")) return;
  if (SaveSystem* save = SaveSystem::Instance()) save->TryToLoadScene();
}

void TestUIButtons::SpeedUpTime(float value) {
  if (!Allowed("Speed up time")) return;
  // NaN would pass the comparison with 0, and so would infinity, hence the separate isfinite test.
  if (!std::isfinite(value) || value <= 0.0f) {
    engine::Log::Warning("The clock's speed-up factor " + std::to_string(value) + " is not above 0; ignored");
    return;
  }
  if (TimeSystem* clock = TimeSystem::Instance()) clock->SetTimeSpeed(1.0f * value);
}

void TestUIButtons::SpeedDefaultTime() {
  if (!Allowed("Normal time")) return;
  if (TimeSystem* clock = TimeSystem::Instance()) clock->SetTimeSpeed(1.0f);
}

void TestUIButtons::ShowTestAd() {
  if (!Allowed("Test ad")) return;
  engine::SceneObject* panel = debugAdPanel_ ? engine::Instantiate(debugAdPanel_) : nullptr;
  DebugADUI* ad = panel != nullptr ? panel->GetComponentInChildren<DebugADUI>(true) : nullptr;
  if (ad == nullptr) {
    engine::Log::Warning("The test ad has no panel with a DebugADUI to show");
    // An instance without a DebugADUI could not be tapped away, so it is removed here.
    if (panel != nullptr) engine::Destroy(panel);
    return;
  }
  panel->SetName("Test Ad Panel");
  // Copied so that the reward, which runs at the tap, does not depend on this component still
  // existing.
  const int coins = testAdCoins_;
  ad->Show(
      [coins] {
        if (SaveSystem* save = SaveSystem::Instance()) save->TryToAddRVMoney(coins);
      },
      "RewardedVideo", "Test");
}

void TestUIButtons::OpenShaderTestScene() {
  if (!Allowed("Shader test")) return;
  engine::SceneLoader* loader = engine::SceneLoader::Find();
  // Both are checked before ClearInstances, so the instances are cleared only when a load follows.
  if (loader == nullptr || shaderTestScene_.empty()) return;
  SaveSystem::ClearInstances();
  loader->LoadScene(shaderTestScene_);
}
