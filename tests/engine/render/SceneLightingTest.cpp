/*
 * Checks that SceneLighting::Current() prefers the component in the active scene but falls back to
 * one elsewhere, and that sky properties set through it reach the shared material.
 */
#include <gtest/gtest.h>

#include "engine/render/SceneLighting.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

TEST(SceneLightingTest, TheActiveScenesLightingIsCurrentAndDrivesTheSky) {
  Engine engine;
  EXPECT_EQ(SceneLighting::Current(), nullptr);
  // Lands in the scene that is active at first, and serves as the fallback while the new scene has
  // no lighting.
  auto* menu = SceneObject::Create("Lighting")->AddComponent<SceneLighting>();
  Scene& game = engine.CreateScene("SCENE_05");
  engine.SetActiveScene(game);
  EXPECT_EQ(SceneLighting::Current(), menu);  // the only one
  auto* lighting = SceneObject::Create("Lighting")->AddComponent<SceneLighting>();
  EXPECT_EQ(SceneLighting::Current(), lighting);
  auto sky = std::make_shared<Material>("Sky", "Skybox/Cubemap Blend");
  lighting->SetSkyMaterial(sky);
  lighting->SkyMaterial()->SetFloat("_CubemapTransition", 0.5f);
  lighting->SkyMaterial()->SetColor("_TintColor", Color(0.5f, 0.5f, 0.6f));
  EXPECT_FLOAT_EQ(sky->GetFloat("_CubemapTransition"), 0.5f);
  EXPECT_EQ(sky->GetFloat("_Exposure"), 0.0f);  // never set
}

}  // namespace
}  // namespace engine
