#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Light;
class Material;
class SceneLighting;
class Transform;
}  // namespace engine

// The day-and-night lighting of a scene. Eight authored settings, one every
// three game hours from 00:00, are blended linearly minute by minute: the
// fog colour, the sun-and-moon light's intensity and colour, the ambient
// light, the sky material's "_CubemapTransition", "_Exposure" and
// "_TintColor" (the sky of the scene's lighting), and the z angle of the
// rotation object (along the shorter arc; x and y stay). The last setting
// (21:00) blends into the first at midnight.
//
// The settings must be exactly eight: the data refuses any other count.
class DayNightSystem : public engine::Component {
 public:
  // A label of each setting for the author; not read.
  enum class ControlHours { _00 = 0, _03 = 3, _06 = 6, _09 = 9, _12 = 12, _15 = 15, _18 = 18, _21 = 21 };

  class DayNightSetting {
   public:
    ControlHours Hour = ControlHours::_00;
    engine::Color _fogColor = engine::Color::White();
    float _lightIntensive = 1.0f;
    engine::Color _directionalColor = engine::Color::White();
    engine::Color _ambientColor = engine::Color::White();
    float _skyboxCubemapTransition = 0.0f;
    float _skyboxCubemapExposure = 1.0f;
    engine::Color _skyboxCubemapTintColor{0.5f, 0.5f, 0.5f, 1.0f};
    float _rotationSunMoonZ = 0.0f;  // degrees

    void Fields(engine::FieldVisitor& v);
  };

  static constexpr int SettingsCount = 8;

  // Which two settings light minute `m` of the day (0 to 1439) and how far
  // the blend is from the first towards the second, in [0, 1).
  struct Blend {
    int from = 0;
    int to = 0;
    float t = 0.0f;
  };
  Blend BlendAt(int minutesSinceDayStart) const;

  // Lights the scene for minute `m` of the day.
  void SetLighting(int minutesSinceDayStart);
  // Lights the scene for the device's local time of day (the main menu).
  void UpdateDeviceTime();

  const std::vector<DayNightSetting>& Settings() const { return settings_; }
  // The sun-and-moon light it drives; null when none is set.
  const engine::Light* DirectionalLight() const { return directionalLight_.Get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  void OnNewMinute(int minute);
  // The scene lighting that is changed (the one on this object, else the
  // scene's), found once: a search of the scene costs far more than the
  // blend itself.
  engine::SceneLighting* Lighting();

  std::vector<DayNightSetting> settings_;
  engine::Ref<engine::Light> directionalLight_;
  // The sky material as authored; the sky that is changed is the scene
  // lighting's own.
  std::shared_ptr<engine::Material> skyboxMaterial_;
  engine::Ref<engine::Transform> rotationObject_;
  engine::Ref<engine::SceneLighting> lighting_;
  int hoursBetweenSettings_ = 3;
  bool subscribed_ = false;
};

ENGINE_ENUM_NAMES(DayNightSystem::ControlHours, _00, _03, _06, _09, _12, _15, _18, _21)
