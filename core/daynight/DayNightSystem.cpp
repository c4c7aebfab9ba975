/*
 * Lights the scene by the time of day, blending between authored settings spaced three hours
 * apart. Each completed game minute leads to SetLighting, which asks BlendAt for two neighbouring
 * settings and a share between them, then applies the mix to fog, ambient light, sky, directional
 * light and the rotation object. Each target is optional, and one that is absent is skipped. No
 * blend is kept between calls, so a jump in time shows the right light at once.
 */
#include "core/daynight/DayNightSystem.h"

#include <ctime>
#include <string>

#include "core/TimeSystem.h"
#include "core/zelt/ZeltMath.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/Transform.h"

namespace {

const std::string kCubemapTransition = "_CubemapTransition";
const std::string kExposure = "_Exposure";
const std::string kTintColor = "_TintColor";

}  // namespace

void DayNightSystem::DayNightSetting::Fields(engine::FieldVisitor& v) {
  v.Field("Hour", Hour);
  v.Field("_fogColor", _fogColor);
  v.Field("_lightIntensive", _lightIntensive);
  v.Field("_directionalColor", _directionalColor);
  v.Field("_ambientColor", _ambientColor);
  v.Field("_skyboxCubemapTransition", _skyboxCubemapTransition);
  v.Field("_skyboxCubemapExposure", _skyboxCubemapExposure);
  v.Field("_skyboxCubemapTintColor", _skyboxCubemapTintColor);
  v.Field("_rotationSunMoonZ", _rotationSunMoonZ);
}

void DayNightSystem::Fields(engine::FieldVisitor& v) {
  v.Field("_settings", settings_);
  v.Field("_directionalLight", directionalLight_);
  v.Field("_skyboxMaterial", skyboxMaterial_);
  v.Field("_rotationObject", rotationObject_);
}

void DayNightSystem::OnFieldsSet(engine::FieldContext& ctx) {
  // BlendAt finds a setting by its place in the list, not by its Hour field, so the count and the
  // order decide which hour each one lights.
  if (settings_.size() != SettingsCount) {
    ctx.Error("needs exactly " + std::to_string(SettingsCount) +
              " settings, one every three hours from 00:00; it has " +
              std::to_string(settings_.size()));
  }
}

void DayNightSystem::Awake() {
  // BlendAt divides by this, so it has to be set before the first lighting call.
  hoursBetweenSettings_ = 3;
  TimeSystem::NewMinute.Add(this, &DayNightSystem::OnNewMinute);
  subscribed_ = true;
}

void DayNightSystem::Start() {
  // The scene shows the clock's hour from its first frame, not only from the
  // first completed minute.
  if (const TimeSystem* clock = TimeSystem::Instance()) SetLighting(clock->GetMinutesSinceDayStart());
}

void DayNightSystem::OnDestroy() {
  if (subscribed_) TimeSystem::NewMinute.Remove(this, &DayNightSystem::OnNewMinute);
  subscribed_ = false;
}

// The event carries only the minute within the hour (0 to 59), so the minute of the day is read
// from the clock.
void DayNightSystem::OnNewMinute(int) {
  if (const TimeSystem* clock = TimeSystem::Instance()) SetLighting(clock->GetMinutesSinceDayStart());
}

DayNightSystem::Blend DayNightSystem::BlendAt(int m) const {
  const int count = static_cast<int>(settings_.size());
  Blend b;
  if (count == 0) return b;
  const int h = hoursBetweenSettings_;
  const int span = h * TimeSystem::MinutesInHour;
  // Minutes outside the day are taken into it, so no setting past the end
  // is ever asked for.
  m %= TimeSystem::HoursInDay * TimeSystem::MinutesInHour;
  // In C++ the remainder keeps the sign: -30 stays -30 and becomes 1,410, which is 23:30.
  if (m < 0) m += TimeSystem::HoursInDay * TimeSystem::MinutesInHour;
  b.from = (m / TimeSystem::MinutesInHour) / h;
  // With too few settings the last one stands in. Four settings at 15:00 give place 5, cut to 3;
  // the share (900 - 540) / 180 = 2 is then cut to 1, which shows setting 0.
  if (b.from >= count) b.from = count - 1;
  // The last setting blends into the first, so midnight has no jump. With eight settings, 22:30 is
  // minute 1,350: from 7, to 0, share (1,350 - 1,260) / 180 = 0.5.
  b.to = b.from + 1 < count ? b.from + 1 : 0;
  b.t = static_cast<float>(m - span * b.from) / static_cast<float>(span);
  if (b.t > 1.0f) b.t = 1.0f;
  return b;
}

void DayNightSystem::SetLighting(int minutesSinceDayStart) {
  if (settings_.empty()) return;
  const Blend b = BlendAt(minutesSinceDayStart);
  const DayNightSetting& from = settings_[static_cast<size_t>(b.from)];
  const DayNightSetting& to = settings_[static_cast<size_t>(b.to)];
  const float t = b.t;
  auto lerp = [t](float x, float y) { return x + (y - x) * t; };
  auto lerpColor = [t](const engine::Color& x, const engine::Color& y) {
    return engine::Color::Lerp(x, y, t);
  };

  if (engine::SceneLighting* lighting = Lighting()) {
    lighting->SetFogColor(lerpColor(from._fogColor, to._fogColor));
    lighting->SetAmbientColor(lerpColor(from._ambientColor, to._ambientColor));
    if (engine::Material* sky = lighting->SkyMaterial().get()) {
      sky->SetFloat(kCubemapTransition, lerp(from._skyboxCubemapTransition, to._skyboxCubemapTransition));
      sky->SetFloat(kExposure, lerp(from._skyboxCubemapExposure, to._skyboxCubemapExposure));
      sky->SetColor(kTintColor, lerpColor(from._skyboxCubemapTintColor, to._skyboxCubemapTintColor));
    }
  }
  if (engine::Light* light = directionalLight_.Get()) {
    light->SetIntensity(lerp(from._lightIntensive, to._lightIntensive));
    light->SetColor(lerpColor(from._directionalColor, to._directionalColor));
  }
  if (engine::Transform* rotation = rotationObject_.Get()) {
    // Only z is replaced; x and y are read back first so that they keep their present angles.
    engine::Vec3 euler = rotation->LocalEulerAngles();
    euler.z = zelt::ArcLerp(from._rotationSunMoonZ, to._rotationSunMoonZ, t);
    rotation->SetLocalEulerAngles(euler);
  }
}

engine::SceneLighting* DayNightSystem::Lighting() {
  // A light setup on this object comes before the current one. The result is kept, and the search
  // runs again whenever the handle reads as null.
  if (!lighting_) lighting_ = GetComponent<engine::SceneLighting>();
  if (!lighting_) lighting_ = engine::SceneLighting::Current();
  return lighting_.Get();
}

// Lights the scene by the device's local time instead of the game clock: 15:20 gives minute 920.
// It lasts until the next NewMinute event sets the game's time again.
void DayNightSystem::UpdateDeviceTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // If the local time can't be worked out, the lighting stays as it is.
  if (localtime_r(&now, &local) == nullptr) return;
  SetLighting(local.tm_hour * TimeSystem::MinutesInHour + local.tm_min);
}
