#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldVisitor;

// The lighting of a scene: fog, ambient light, the sky material (whose
// properties, such as "_TintColor", "_Exposure" and "_CubemapTransition",
// the day cycle drives) and the sun. One per scene, on any object.
// Authored fields: "fog", "fogColor", "fogMode", "fogDensity", "fogStart",
// "fogEnd", "ambientColor", "ambientIntensity", "skyMaterial" (a Material
// asset), "sun" (a Light of the same file).
class SceneLighting : public Component {
 public:
  enum class FogMode { Linear, Exponential, ExponentialSquared };

  SceneLighting() : Component(ComponentKind::Passive) {}

  bool Fog() const { return fog_; }
  void SetFog(bool on) { fog_ = on; }
  const Color& FogColor() const { return fogColor_; }
  void SetFogColor(const Color& c) { fogColor_ = c; }
  FogMode GetFogMode() const { return fogMode_; }
  void SetFogMode(FogMode m) { fogMode_ = m; }
  float FogDensity() const { return fogDensity_; }
  void SetFogDensity(float d) { fogDensity_ = d; }
  float FogStart() const { return fogStart_; }
  void SetFogStart(float d) { fogStart_ = d; }
  float FogEnd() const { return fogEnd_; }
  void SetFogEnd(float d) { fogEnd_ = d; }
  const Color& AmbientColor() const { return ambient_; }
  void SetAmbientColor(const Color& c) { ambient_ = c; }
  float AmbientIntensity() const { return ambientIntensity_; }
  void SetAmbientIntensity(float v) { ambientIntensity_ = v; }
  const std::shared_ptr<Material>& SkyMaterial() const { return sky_; }
  void SetSkyMaterial(std::shared_ptr<Material> m) { sky_ = std::move(m); }
  Light* Sun() const { return sun_.Get(); }
  void SetSun(Light* light) { sun_.Reset(light); }

  // The active scene's lighting (else the first found); null when no scene
  // has one.
  static SceneLighting* Current();

  void Fields(FieldVisitor& v);

 private:
  bool fog_ = false;
  Color fogColor_{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode_ = FogMode::ExponentialSquared;
  float fogDensity_ = 0.01f;
  float fogStart_ = 0.0f;
  float fogEnd_ = 300.0f;
  Color ambient_{0.2f, 0.2f, 0.2f, 1.0f};
  float ambientIntensity_ = 1.0f;
  std::shared_ptr<Material> sky_;
  Ref<Light> sun_;
};

ENGINE_ENUM_NAMES(SceneLighting::FogMode, Linear, Exponential, ExponentialSquared)

}  // namespace engine
