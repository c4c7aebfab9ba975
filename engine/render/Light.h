/*
 * Holds a light's settings as plain values behind getters and setters. Intensity is the one
 * setting with a limit, kept by its setter and applied again by OnFieldsSet to authored data.
 * Range and spot angle are stored as given, so code that reads them can't count on a range.
 */
#pragma once

#include "engine/data/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// A light shining from its object (directional lights along its forward).
// Authored fields: "type", "color", "intensity" (not negative), "range",
// "spotAngle", "shadows".
class Light : public Component {
 public:
  enum class Type { Directional, Point, Spot };
  enum class Shadows { None, Hard, Soft };

  Light() : Component(ComponentKind::Passive) {}

  Type GetType() const { return type_; }
  void SetType(Type t) { type_ = t; }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  float Intensity() const { return intensity_; }
  // Testing for v > 0 turns NaN into 0 as well as negatives.
  void SetIntensity(float v) { intensity_ = v > 0.0f ? v : 0.0f; }
  float Range() const { return range_; }
  void SetRange(float r) { range_ = r; }
  float SpotAngle() const { return spotAngle_; }
  void SetSpotAngle(float degrees) { spotAngle_ = degrees; }
  Shadows GetShadows() const { return shadows_; }
  void SetShadows(Shadows s) { shadows_ = s; }

  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  Type type_ = Type::Point;
  Color color_ = Color::White();
  float intensity_ = 1.0f;
  float range_ = 10.0f;
  float spotAngle_ = 30.0f;
  Shadows shadows_ = Shadows::None;
};

// These lists repeat the enumerators above and must be kept in step with them.
ENGINE_ENUM_NAMES(Light::Type, Directional, Point, Spot)
ENGINE_ENUM_NAMES(Light::Shadows, None, Hard, Soft)

}  // namespace engine
