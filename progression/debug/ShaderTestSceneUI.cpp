/*
 * Ties the panel and its button to the test build and loads the configured scene on a click.
 */
#include "progression/debug/ShaderTestSceneUI.h"

#include "core/SaveSystem.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "progression/debug/TestBuild.h"

namespace {
// The game's frame rate, as the start-up sets it.
constexpr int kFrameRate = 60;
}  // namespace

void ShaderTestSceneUI::Fields(engine::FieldVisitor& v) { v.Field("_scene", scene_); }

void ShaderTestSceneUI::Start() {
  engine::Time::SetTargetFrameRate(kFrameRate);
  if (!IsTestBuild()) sceneObject().SetActive(false);
}

void ShaderTestSceneUI::OnSceneClick() {
  // The button can be called by name, so it checks the build itself.
  if (!IsTestBuild()) {
    engine::Log::Warning("The shader test scene's button works only in the test build");
    return;
  }
  engine::SceneLoader* loader = engine::SceneLoader::Find();
  // Tested before ClearInstances, so a click that cannot load leaves the save system's instances
  // alone.
  if (loader == nullptr || scene_.empty()) return;
  SaveSystem::ClearInstances();
  loader->LoadScene(scene_);
}
