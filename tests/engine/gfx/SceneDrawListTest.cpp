/*
 * Builds small scenes of cameras, sprites, meshes, terrains, lights and particles, and checks what
 * BuildSceneDrawList makes of them, along with the helpers ViewOf, MayShow and SkyColors. The
 * scene tests share a fixture whose engine holds the objects they create and is then handed to the
 * builder. Many checks read a draw by its index, so they rely on cameras coming out by depth and
 * meshes in creation order. The sky colour cases work on a bare material and need no scene.
 */
#include <gtest/gtest.h>

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gfx/SceneDrawList.h"
#include "engine/modules/PlatformModules.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "tests/support/ExpectMath.h"

namespace engine {
namespace {

using testsupport::ExpectVecNear;

class SceneDrawListTest : public ::testing::Test {
 protected:
  // The 800 by 400 size is repeated as plain numbers in the projection test below, so the two must
  // change together.
  SceneDrawListTest() {
    InstallPlatformModules(engine);
    Screen::SetSize(800, 400);
  }
  // Returns the renderer so that a test can adjust it further. A null material leaves the
  // renderer's own default in place, which is enough for objects that must not be drawn.
  MeshRenderer* AddMesh(const std::string& name, std::shared_ptr<Material> material) {
    SceneObject* o = SceneObject::Create(name);
    o->AddComponent<MeshFilter>()->SetMesh(box);
    auto* r = o->AddComponent<MeshRenderer>();
    if (material) r->SetSharedMaterial(std::move(material));
    return r;
  }
  static std::shared_ptr<Material> Coloured(const std::string& name, const Color& c) {
    auto m = std::make_shared<Material>(name);
    m->SetMainColor(c);
    return m;
  }
  Engine engine;
  std::shared_ptr<const Mesh> box = std::make_shared<Mesh>(PrimitiveMesh::Box());
};

// Sends the same world points through the matrices from ViewOf and through the camera's
// WorldToScreenPoint. Both must give the same pixel, or things placed by screen position would
// drift from what is drawn.
TEST_F(SceneDrawListTest, CameraMatricesProjectAsTheCameraDoes) {
  SceneObject* o = SceneObject::Create("camera");
  auto* camera = o->AddComponent<Camera>();
  camera->SetFieldOfView(70.0f);
  o->transform().SetPosition(Vec3(2, 3, -4));
  o->transform().SetEulerAngles(Vec3(20, 35, 0));
  const CameraView v = ViewOf(*camera);
  for (const Vec3& p : {Vec3(1, 2, 8), Vec3(-3, 0, 5), Vec3(6, 4, 20)}) {
    const Vec4 clip = v.projection * v.view * Vec4(p, 1.0f);
    // Dividing by w gives the range -1 to 1, which is then mapped to pixels: x 0 becomes 400 and x
    // 1 becomes 800.
    const Vec3 ndc = Vec3(clip) / clip.w;
    const Vec3 expected = camera->WorldToScreenPoint(p);
    ExpectVecNear(Vec3((ndc.x + 1) * 0.5f * 800, (ndc.y + 1) * 0.5f * 400, 0),
                  Vec3(expected.x, expected.y, 0), 1e-2f);
    EXPECT_GT(expected.z, 0.0f);
    EXPECT_LT(std::abs(ndc.z), 1.0f);  // between the clip planes
  }
}

// The noise sits on the parent rig and not on the camera's own object, so ViewOf has to look up
// the hierarchy for it.
TEST_F(SceneDrawListTest, ACameraNoiseShakesTheViewWithinItsAmplitude) {
  SceneObject* rig = SceneObject::Create("rig");
  auto* noise = rig->AddComponent<CameraNoise>();
  SceneObject* o = SceneObject::Create("camera", &rig->transform());
  auto* camera = o->AddComponent<Camera>();
  const Vec3 ahead(0, 0, 10);
  auto seen = [&](double time) {
    const CameraView v = ViewOf(*camera, time);
    return Vec3(v.view * Vec4(ahead, 1.0f));
  };
  ExpectVecNear(seen(1.0), Vec3(0, 0, -10));  // still at gain 0
  noise->SetAmplitudeGain(2.0f);
  float largest = 0.0f;
  bool moved = false;
  // Covers just under ten seconds. At least one sample must be off by more than 0.2 degrees,
  // otherwise a view that stays still would pass.
  for (int i = 0; i < 200; ++i) {
    const Vec3 p = seen(i * 0.05);
    // The point straight ahead leaves the centre by at most the gain in degrees.
    const float off = std::atan2(std::hypot(p.x, p.y), -p.z) * math::kRad2Deg;
    largest = std::max(largest, off);
    moved = moved || off > 0.2f;
  }
  EXPECT_TRUE(moved);
  // The factor sqrt(2) allows for 2 degrees on two axes at once, which makes the limit about 2.83
  // degrees.
  EXPECT_LE(largest, 2.0f * std::sqrt(2.0f) + 1e-3f);
  // The same time gives the same shake.
  ExpectVecNear(seen(3.25), seen(3.25));
  noise->SetEnabled(false);
  ExpectVecNear(seen(3.25), Vec3(0, 0, -10));
}

TEST_F(SceneDrawListTest, OnlyBoxesWhollyOutsideTheViewAreLeftOut) {
  SceneObject* o = SceneObject::Create("camera");
  auto* camera = o->AddComponent<Camera>();
  camera->SetFieldOfView(60.0f);
  camera->SetFarClip(100.0f);
  const CameraView v = ViewOf(*camera);
  const Mat4 vp = v.projection * v.view;
  const Vec3 lo(-0.5f), hi(0.5f);
  // Scales first and translates after, so the scale does not move the centre: scale 4 at x 8 spans
  // 6 to 10.
  auto at = [](const Vec3& p, float scale = 1.0f) {
    return glm::scale(glm::translate(Mat4(1.0f), p), Vec3(scale));
  };
  EXPECT_TRUE(MayShow(vp, at(Vec3(0, 0, 10)), lo, hi));     // ahead
  EXPECT_FALSE(MayShow(vp, at(Vec3(0, 0, -10)), lo, hi));   // behind
  EXPECT_FALSE(MayShow(vp, at(Vec3(0, 0, 150)), lo, hi));   // past the far plane
  EXPECT_FALSE(MayShow(vp, at(Vec3(40, 0, 10)), lo, hi));   // far to the right
  // The box runs from -2 to 2 on each axis. Half of its corners are behind the camera and the
  // others fall outside the 60 degree view, so a check that looks for a corner inside the view
  // would drop it.
  EXPECT_TRUE(MayShow(vp, at(Vec3(0, 0, 0), 4.0f), lo, hi));  // around the camera
  EXPECT_TRUE(MayShow(vp, at(Vec3(8, 0, 10), 4.0f), lo, hi));  // reaching in from the side
  // The corners are swapped, so the minimum lies above the maximum. That stands for missing bounds
  // and keeps the box, even at the spot where it was dropped before.
  EXPECT_TRUE(MayShow(vp, at(Vec3(0, 0, -10)), hi, lo));      // no bounds: drawn
}

TEST_F(SceneDrawListTest, SpritesAndTextMeshesDrawInTheirObjectsPlane) {
  auto texture = std::make_shared<Texture>();
  texture->width = 256;
  texture->height = 128;
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  // The region is 128 by 64 pixels, which at 64 pixels per unit makes 2 by 1 units. With the pivot
  // at half the width on the bottom edge, x runs from -1 to 1 and y from 0 to 1.
  sprite->rectPosition = Vec2(128, 0);
  sprite->rectSize = Vec2(128, 64);
  sprite->pivot = Vec2(0.5f, 0.0f);
  sprite->pixelsPerUnit = 64.0f;
  SceneObject* o = SceneObject::Create("sign");
  o->transform().SetPosition(Vec3(1, 2, 3));
  auto* r = o->AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  r->SetColor(Color(1, 1, 1, 0.5f));
  r->SetFlipX(true);
  auto* faded = SceneObject::Create("faded")->AddComponent<SpriteRenderer>();
  faded->SetSprite(sprite);
  faded->SetColor(Color(1, 1, 1, 0));
  SceneObject::Create("no sprite")->AddComponent<SpriteRenderer>();
  auto* label = SceneObject::Create("label")->AddComponent<TextMesh>();
  label->SetText("+3");
  label->SetFontSize(50.0f);
  label->SetAlignment(TextMesh::Alignment::Left);
  SceneObject::Create("empty label")->AddComponent<TextMesh>();

  const SceneDrawList list = BuildSceneDrawList(engine);
  ASSERT_EQ(list.sprites.size(), 1u);
  const SpriteDraw& d = list.sprites[0];
  EXPECT_EQ(d.min, Vec2(-1, 0));  // 2 x 1 units, standing on its pivot
  EXPECT_EQ(d.max, Vec2(1, 1));
  // The region covers u 0.5 to 1 and v 0 to 0.5. The flip swaps the two u values and leaves the
  // corners of the quad where they are.
  EXPECT_EQ(d.uvMin, Vec2(1, 0));  // the right half of the texture, flipped
  EXPECT_EQ(d.uvMax, Vec2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(d.color.a, 0.5f);
  ExpectVecNear(Vec3(d.model[3]), Vec3(1, 2, 3));
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_EQ(list.texts[0].text, "+3");
  EXPECT_FLOAT_EQ(list.texts[0].size, 0.5f);
  EXPECT_EQ(list.texts[0].alignment, TextAnchor::MiddleLeft);
}

// The camera with the higher depth is created first, so a list in creation order would fail here.
TEST_F(SceneDrawListTest, CamerasDrawInDepthOrderAndOnlyWhenEnabled) {
  auto* back = SceneObject::Create("back")->AddComponent<Camera>();
  back->SetDepth(5.0f);
  auto* front = SceneObject::Create("front")->AddComponent<Camera>();
  front->SetDepth(-1.0f);
  auto* off = SceneObject::Create("off")->AddComponent<Camera>();
  off->SetEnabled(false);
  const SceneDrawList list = BuildSceneDrawList(engine);
  ASSERT_EQ(list.cameras.size(), 2u);
  EXPECT_EQ(list.cameras[0].camera, front);
  EXPECT_EQ(list.cameras[1].camera, back);
}

TEST_F(SceneDrawListTest, RenderersDrawWithTheirMaterialsAndPropertyBlocks) {
  auto plain = AddMesh("plain", Coloured("Bark", Color(0.4f, 0.2f, 0.1f)));
  plain->transform().SetPosition(Vec3(1, 2, 3));
  auto glowing = Coloured("Fire", Color(1, 0.5f, 0));
  glowing->SetColor("_EmissionColor", Color(0.8f, 0.3f, 0));
  AddMesh("glowing", glowing);
  auto* tinted = AddMesh("tinted", Coloured("Bark", Color(0.4f, 0.2f, 0.1f)));
  MaterialPropertyBlock block;
  // The material has the same bark colour as the first mesh, so the blue found in the list has to
  // come from this block.
  block.SetColor("_Color", Color(0, 0, 1));
  tinted->SetPropertyBlock(block);
  AddMesh("hidden", nullptr)->sceneObject().SetActive(false);
  AddMesh("disabled", nullptr)->SetEnabled(false);
  SceneObject::Create("no filter")->AddComponent<MeshRenderer>();

  const SceneDrawList list = BuildSceneDrawList(engine);
  ASSERT_EQ(list.meshes.size(), 3u);
  EXPECT_EQ(list.meshes[0].color, Color(0.4f, 0.2f, 0.1f));
  EXPECT_EQ(list.meshes[0].emission, Color::Black());
  ExpectVecNear(Vec3(list.meshes[0].model[3]), Vec3(1, 2, 3));
  EXPECT_EQ(list.meshes[1].emission, Color(0.8f, 0.3f, 0));
  EXPECT_EQ(list.meshes[2].color, Color(0, 0, 1));  // the block wins
  EXPECT_FALSE(list.meshes[0].outlined);
}

// An outline has two sources. A fill material in any slot brings its own colour and width, while a
// positive _Outline float just switches the outline on and leaves its look to the draw options.
TEST_F(SceneDrawListTest, AnOutlineFillMaterialOrTheOutlineFloatOutlinesARenderer) {
  auto fill = std::make_shared<Material>("Materials/OutlineFill", "Outline/Fill");
  fill->SetColor("_OutlineColor", Color(0, 1, 0));
  fill->SetFloat("_OutlineWidth", 0.1f);
  auto* looked = AddMesh("looked at", Coloured("Wood", Color(0.6f, 0.4f, 0.2f)));
  looked->SetSharedMaterials({looked->SharedMaterial(), std::make_shared<Material>("OutlineMask"),
                              fill});
  auto* old = AddMesh("old outline", Coloured("Wood", Color(0.6f, 0.4f, 0.2f)));
  MaterialPropertyBlock block;
  block.SetFloat("_Outline", 0.25f);
  old->SetPropertyBlock(block);
  auto* cleared = AddMesh("cleared", Coloured("Wood", Color(0.6f, 0.4f, 0.2f)));
  // The block is changed after the second renderer took it. That renderer must still be outlined,
  // so it needs its own copy of the values.
  block.SetFloat("_Outline", 0.0f);
  cleared->SetPropertyBlock(block);

  SceneDrawOptions options;
  options.outlineColor = Color(1, 1, 0);
  options.outlineWidth = 0.03f;
  const SceneDrawList list = BuildSceneDrawList(engine, options);
  ASSERT_EQ(list.meshes.size(), 3u);
  EXPECT_TRUE(list.meshes[0].outlined);
  EXPECT_EQ(list.meshes[0].outlineColor, Color(0, 1, 0));
  EXPECT_FLOAT_EQ(list.meshes[0].outlineWidth, 0.1f);
  EXPECT_EQ(list.meshes[0].color, Color(0.6f, 0.4f, 0.2f));  // the main material still shows
  EXPECT_TRUE(list.meshes[1].outlined);
  EXPECT_EQ(list.meshes[1].outlineColor, Color(1, 1, 0));
  EXPECT_FLOAT_EQ(list.meshes[1].outlineWidth, 0.03f);
  EXPECT_FALSE(list.meshes[2].outlined);
}

// A terrain goes into the mesh list with its height field and takes its colour from the renderer
// on the same object. The two components together must give one draw, not two.
TEST_F(SceneDrawListTest, TerrainsDrawTheirFieldAtTheirPosition) {
  SceneObject* o = SceneObject::Create("ground");
  auto field = std::make_shared<HeightField>();
  o->AddComponent<Terrain>()->SetField(field);
  o->AddComponent<MeshRenderer>()->SetSharedMaterial(Coloured("Snow", Color(0.9f, 0.9f, 1)));
  o->transform().SetPosition(Vec3(-10, 0, -10));
  SceneObject::Create("no field")->AddComponent<Terrain>();
  const SceneDrawList list = BuildSceneDrawList(engine);
  ASSERT_EQ(list.meshes.size(), 1u);  // the renderer without a filter draws nothing else
  EXPECT_EQ(list.meshes[0].terrain, field);
  EXPECT_EQ(list.meshes[0].color, Color(0.9f, 0.9f, 1));
  ExpectVecNear(Vec3(list.meshes[0].model[3]), Vec3(-10, 0, -10));
}

TEST_F(SceneDrawListTest, TheSceneLightingGivesSunAmbientFogAndSky) {
  SceneObject* sunObject = SceneObject::Create("sun");
  auto* sun = sunObject->AddComponent<Light>();
  sun->SetType(Light::Type::Directional);
  sun->SetColor(Color(1, 0.9f, 0.8f));
  sun->SetIntensity(0.7f);
  sunObject->transform().SetEulerAngles(Vec3(90, 0, 0));  // straight down
  auto* lighting = SceneObject::Create("lighting")->AddComponent<SceneLighting>();
  lighting->SetSun(sun);
  lighting->SetAmbientColor(Color(0.2f, 0.3f, 0.4f));
  lighting->SetAmbientIntensity(0.5f);
  lighting->SetFog(true);
  lighting->SetFogMode(SceneLighting::FogMode::Linear);
  lighting->SetFogEnd(120.0f);
  auto sky = std::make_shared<Material>("Sky");
  sky->SetColor("_DayTopColor", Color(0.2f, 0.4f, 0.8f));
  sky->SetColor("_DayHorizonColor", Color(0.8f, 0.8f, 0.9f));
  sky->SetColor("_NightTopColor", Color(0, 0, 0.1f));
  lighting->SetSkyMaterial(sky);

  const LightingState l = BuildSceneDrawList(engine).lighting;
  EXPECT_TRUE(l.hasSun);
  // This is the way the light travels: the forward of the sun object, turned down by 90 degrees
  // about x.
  ExpectVecNear(l.sunDirection, Vec3(0, -1, 0));
  EXPECT_FLOAT_EQ(l.sunIntensity, 0.7f);
  // The intensity is already multiplied in: 0.4 times 0.5 gives 0.2.
  EXPECT_NEAR(l.ambient.b, 0.2f, 1e-6f);
  EXPECT_TRUE(l.fog);
  EXPECT_EQ(l.fogMode, SceneLighting::FogMode::Linear);
  EXPECT_FLOAT_EQ(l.fogEnd, 120.0f);
  ASSERT_TRUE(l.hasSky);
  EXPECT_NEAR(l.skyTop.b, 0.8f, 1e-5f);  // day, neutral tint, exposure 1
}

struct SkyCase {
  const char* what;
  float transition;
  float exposure;
  Color tint;
  Color top;
};

class SkyColorsTest : public ::testing::TestWithParam<SkyCase> {};

// The top colour is day blended towards night by the transition, then multiplied by the exposure
// and by twice the tint, so a tint of 0.5 changes nothing.
TEST_P(SkyColorsTest, TheDayCycleBlendsTintsAndBrightensTheSky) {
  const SkyCase& c = GetParam();
  Material sky("Sky");
  sky.SetColor("_DayTopColor", Color(0.2f, 0.4f, 0.6f));
  sky.SetColor("_NightTopColor", Color(0.0f, 0.0f, 0.2f));
  sky.SetFloat("_CubemapTransition", c.transition);
  sky.SetFloat("_Exposure", c.exposure);
  sky.SetColor("_TintColor", c.tint);
  Color top, horizon;
  ASSERT_TRUE(SkyColors(sky, top, horizon));
  EXPECT_NEAR(top.r, c.top.r, 1e-5f) << c.what;
  EXPECT_NEAR(top.g, c.top.g, 1e-5f) << c.what;
  EXPECT_NEAR(top.b, c.top.b, 1e-5f) << c.what;
  EXPECT_EQ(horizon, top) << c.what;  // a missing horizon colour is the top one
}

// At dusk, halfway between (0.2, 0.4, 0.6) and (0, 0, 0.2) is (0.1, 0.2, 0.4). With the red tint,
// 0.2 times 2 gives 0.4 and the other channels drop to 0. The bright case reaches 1.2 in blue, so
// results are not cut off at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkyColorsTest,
    ::testing::Values(SkyCase{"day", 0.0f, 1.0f, Color(0.5f, 0.5f, 0.5f), Color(0.2f, 0.4f, 0.6f)},
                      SkyCase{"night", 1.0f, 1.0f, Color(0.5f, 0.5f, 0.5f), Color(0, 0, 0.2f)},
                      SkyCase{"dusk", 0.5f, 1.0f, Color(0.5f, 0.5f, 0.5f), Color(0.1f, 0.2f, 0.4f)},
                      SkyCase{"bright", 0.0f, 2.0f, Color(0.5f, 0.5f, 0.5f), Color(0.4f, 0.8f, 1.2f)},
                      SkyCase{"red tint", 0.0f, 1.0f, Color(1, 0, 0), Color(0.4f, 0, 0)},
                      // A transition past the ends is held at them.
                      SkyCase{"past night", 3.0f, 1.0f, Color(0.5f, 0.5f, 0.5f), Color(0, 0, 0.2f)}));

TEST(SkyColorsTest, AMaterialWithoutSkyColoursIsNoSky) {
  Material m("Plain");
  m.SetFloat("_Exposure", 1.3f);
  Color top, horizon;
  EXPECT_FALSE(SkyColors(m, top, horizon));
}

TEST_F(SceneDrawListTest, ParticlesKeepTheirPlaceAndFallAlongTheForward) {
  SceneObject* o = SceneObject::Create("snow");
  o->transform().SetPosition(Vec3(0, 10, 0));
  o->transform().SetEulerAngles(Vec3(90, 0, 0));  // forward points down
  auto* snow = o->AddComponent<ParticleSystem>();
  // Stopping leaves Emit as the one source of particles, and clearing drops those already there,
  // so the counts of 20 and 21 are exact. The lifetime of 10 seconds outlasts the simulated one.
  snow->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  snow->SetStartSpeed(2.0f);
  snow->SetStartSize(0.1f);
  snow->SetShapeRadius(5.0f);
  snow->SetStartLifetime(10.0f);
  snow->Emit(20);
  SceneDrawOptions options;
  options.particleSize = 2.0f;
  const SceneDrawList before = BuildSceneDrawList(engine, options);
  ASSERT_EQ(before.billboards.size(), 20u);
  snow->Simulate(1.0f);
  // The new particle must come after the other 20, because the loop below pairs old and new by
  // index. At speed 2, one second lowers each of those 20 by 2.
  snow->Emit(1);
  const SceneDrawList after = BuildSceneDrawList(engine, options);
  ASSERT_EQ(after.billboards.size(), 21u);
  for (size_t i = 0; i < 20; ++i) {
    const Vec3 a = before.billboards[i].position;
    const Vec3 b = after.billboards[i].position;
    // Inside the disc at the start, two metres lower a second later.
    EXPECT_NEAR(a.y, 10.0f, 1e-4f);
    EXPECT_LE(std::hypot(a.x, a.z), 5.0f + 1e-4f);
    ExpectVecNear(b, a + Vec3(0, -2, 0), 1e-4f);
    // Start size 0.1 times the particleSize option of 2.
    EXPECT_FLOAT_EQ(after.billboards[i].size, 0.2f);
  }
  // Particles spread over the disc rather than piling up.
  float spread = 0.0f;
  for (size_t i = 1; i < 20; ++i) {
    spread = std::max(spread, glm::length(before.billboards[i].position -
                                          before.billboards[0].position));
  }
  EXPECT_GT(spread, 2.0f);
}

}  // namespace
}  // namespace engine
