/*
 * Builds a small scene from JSON with eight light settings spread over the day, and checks what
 * the day-night component writes to the fog, ambient light, sun, sky material and pivot. Setting
 * values are computed from their index, so an expected blend follows from two indices and a
 * fraction. The component is driven by direct calls, by the shared clock's minutes, and by a first
 * frame after the clock was set. The last test gives the object builder wrong numbers of settings
 * and reads its errors.
 */
#include "core/daynight/DayNightSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "core/TimeSystem.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/math/Math.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

// Setting i has fog (i/10, 0, 0), light intensity i, light colour (0, i/10,
// 0), ambient (0, 0, i/10), sky transition i/10, exposure 1 + i/10, tint
// (i/10, i/10, 0) and a z angle of `angles[i]`.
std::string Settings(int count, const float* angles) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    const std::string f = std::to_string(i / 10.0f);
    if (i > 0) list += ",";
    // The angle index wraps at 8, so a list of nine settings reuses the first angle instead of
    // reading past the array.
    list += R"({"_fogColor": [)" + f + R"(, 0, 0, 1], "_lightIntensive": )" + std::to_string(i) +
            R"(, "_directionalColor": [0, )" + f + R"(, 0, 1], "_ambientColor": [0, 0, )" + f +
            R"(, 1], "_skyboxCubemapTransition": )" + f + R"(, "_skyboxCubemapExposure": )" +
            std::to_string(1.0f + i / 10.0f) + R"(, "_skyboxCubemapTintColor": [)" + f + "," + f +
            R"(, 0, 1], "_rotationSunMoonZ": )" + std::to_string(angles[i % 8]) + "}";
  }
  return "[" + list + "]";
}

// Two steps cross 0 degrees: 350 to 10 is 20 degrees forwards, and the wrap from 10 to 270 is 100
// degrees backwards. The other neighbours lie 40 degrees apart.
constexpr float kAngles[8] = {270, 230, 190, 230, 270, 310, 350, 10};

// SceneLighting and DayNightSystem name the same sky material and the same sun, so the fixture can
// read through the one what the other has written. The sun hangs below the pivot and turns with
// it.
std::string Entry(int count, const float* angles = kAngles) {
  return R"({"name": "Lit", "children": [
    {"name": "Lighting", "components": [
      {"type": "SceneLighting", "fields": {"skyMaterial": "Sky", "sun": "sun"}},
      {"type": "DayNightSystem", "fields": {"_directionalLight": "sun", "_rotationObject": "pivot",
        "_skyboxMaterial": "Sky", "_settings": )" +
         Settings(count, angles) + R"(}}]},
    {"id": "pivot", "name": "Pivot", "rotation": [-35, 20, 0], "children": [
      {"id": "sun", "name": "Sun", "rotation": [0, 90, 0], "components": [
        {"type": "Light", "fields": {"type": "Directional"}}]}]}]})";
}

class DayNightSystemTest : public ::testing::Test {
 protected:
  DayNightSystemTest() : world({folder.Path()}) {
    world.Boot();
    root = world.Build(Entry(8));
    system = root->GetComponentInChildren<DayNightSystem>();
    lighting = root->GetComponentInChildren<engine::SceneLighting>();
    sun = root->GetComponentInChildren<engine::Light>();
    pivot = &root->FindChild("Pivot")->transform();
  }

  // What the scene shows against a blend of settings a and b by t.
  void ExpectLitAs(int a, int b, float t, float angle) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    // Fog, ambient, light colour, transition and tint are all a tenth of the index, so this one
    // blend serves for each. For settings 4 and 5 at 0.5 it is 0.45.
    const float fa = a / 10.0f, fb = b / 10.0f, f = mix(fa, fb);
    EXPECT_NEAR(lighting->FogColor().r, f, 1e-5f);
    EXPECT_NEAR(lighting->AmbientColor().b, f, 1e-5f);
    EXPECT_NEAR(sun->Intensity(), mix(static_cast<float>(a), static_cast<float>(b)), 1e-5f);
    EXPECT_NEAR(sun->GetColor().g, f, 1e-5f);
    const engine::Material& sky = *lighting->SkyMaterial();
    EXPECT_NEAR(sky.GetFloat("_CubemapTransition"), f, 1e-5f);
    // Exposure is 1 plus a tenth of the index, so its blend is 1 + f.
    EXPECT_NEAR(sky.GetFloat("_Exposure"), 1.0f + f, 1e-5f);
    EXPECT_NEAR(sky.GetColor("_TintColor").g, f, 1e-5f);
    const engine::Vec3 euler = pivot->LocalEulerAngles();
    // Angles are compared by their difference on the circle, so 320 and -40 count as equal.
    EXPECT_NEAR(engine::math::DeltaAngle(euler.z, angle), 0.0f, 1e-2f) << euler.z;
    // x and y are kept.
    EXPECT_NEAR(engine::math::DeltaAngle(euler.x, -35.0f), 0.0f, 1e-2f) << euler.x;
    EXPECT_NEAR(engine::math::DeltaAngle(euler.y, 20.0f), 0.0f, 1e-2f) << euler.y;
  }

  // Declared before world, which takes its path, so the folder is created first and destroyed
  // last.
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  engine::SceneObject* root = nullptr;
  DayNightSystem* system = nullptr;
  engine::SceneLighting* lighting = nullptr;
  engine::Light* sun = nullptr;
  engine::Transform* pivot = nullptr;
};

TEST_F(DayNightSystemTest, EachMinuteOfTheDayBlendsTwoNeighbouringSettings) {
  struct Case {
    int minute;
    int from, to;
    float t;
  };
  // Eight settings share 1440 minutes, 180 each. Minute 1350 is 7 * 180 + 90, so it lies halfway
  // from setting 7 to the one after it, which wraps to 0.
  const Case cases[] = {
      {0, 0, 1, 0.0f},          {90, 0, 1, 0.5f},   {179, 0, 1, 179.0f / 180.0f},
      {180, 1, 2, 0.0f},        {720, 4, 5, 0.0f},  {1259, 6, 7, 179.0f / 180.0f},
      {1260, 7, 0, 0.0f},       {1350, 7, 0, 0.5f}, {1439, 7, 0, 179.0f / 180.0f},
  };
  for (const Case& c : cases) {
    const DayNightSystem::Blend b = system->BlendAt(c.minute);
    EXPECT_EQ(b.from, c.from) << c.minute;
    EXPECT_EQ(b.to, c.to) << c.minute;
    EXPECT_FLOAT_EQ(b.t, c.t) << c.minute;
  }
}

TEST_F(DayNightSystemTest, AtASettingsHourTheSceneShowsThatSettingExactly) {
  for (int i = 0; i < 8; ++i) {
    system->SetLighting(i * 180);
    SCOPED_TRACE(i);
    // With both indices equal and t 0 the expected blend is the setting itself.
    ExpectLitAs(i, i, 0.0f, kAngles[i]);
  }
}

TEST_F(DayNightSystemTest, TheLastSettingBlendsIntoTheFirstAcrossMidnightAlongTheShorterArc) {
  system->SetLighting(22 * 60 + 30);  // 22:30: setting 7 (z 10) halfway to setting 0 (z 270)
  // Half of the 100 degrees back from 10 is -40, which is 320; a plain average of the two numbers
  // would be 140.
  ExpectLitAs(7, 0, 0.5f, 320.0f);    // 10 -> 270 the short way is backwards through 0
  system->SetLighting(19 * 60 + 30);  // 19:30: setting 6 (z 350) halfway to 7 (z 10)
  ExpectLitAs(6, 7, 0.5f, 0.0f);      // through 0, not through 180
}

TEST_F(DayNightSystemTest, TheSceneFollowsTheClocksMinutes) {
  TimeSystem* clock = TimeSystem::Instance();
  clock->SetTimeData(TimeData{12 * 60});  // raises the minute
  ExpectLitAs(4, 4, 0.0f, 270.0f);
  clock->SetTimeData(TimeData{13 * 60 + 30});
  // 13:30 is minute 810, or 4 * 180 + 90: halfway from setting 4 (z 270) to 5 (z 310).
  ExpectLitAs(4, 5, 0.5f, 290.0f);
}

TEST_F(DayNightSystemTest, ItLightsTheClocksHourFromItsFirstFrame) {
  // Set before the second object exists, so that object cannot have heard this minute and has to
  // take the hour from the clock itself.
  TimeSystem::Instance()->SetTimeData(TimeData{3 * 60});
  engine::SceneObject* second = world.Build(Entry(8));
  world.Run().Step(0.01f);  // its first frame
  const auto* light = second->GetComponentInChildren<engine::Light>();
  EXPECT_FLOAT_EQ(light->Intensity(), 1.0f);  // setting 1
}

TEST_F(DayNightSystemTest, AnyOtherNumberOfSettingsThanEightIsRefusedAtLoad) {
  for (int count : {0, 1, 7, 9}) {
    // With these arguments the parser uses no callback, throws on malformed text and skips
    // comments. A count of 0 still gives a valid, empty list.
    const nlohmann::json entry = nlohmann::json::parse(Entry(count), nullptr, true, true);
    engine::ObjectBuilder builder(engine::DataLibrary::Current(), "test.json");
    builder.Add(entry, nullptr);
    builder.Run();
    // An assertion, because front() on an empty error list would be undefined.
    ASSERT_TRUE(builder.Failed()) << count;
    EXPECT_NE(builder.Errors().front().find("exactly 8 settings"), std::string::npos)
        << builder.Errors().front();
    builder.DestroyAll();
  }
}

}  // namespace
