#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class FieldVisitor;

// Named shader inputs: floats, colours, vectors and textures (for example
// "_EmissionColor", "_Outline", a sky's "_TintColor", "_Exposure" and
// "_CubemapTransition"). Reading a property that was never set gives 0,
// transparent black, a zero vector or no texture.
class ShaderProperties {
 public:
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  Color GetColor(const std::string& name) const;
  void SetColor(const std::string& name, const Color& value) { colors_[name] = value; }
  Vec4 GetVector(const std::string& name) const;
  void SetVector(const std::string& name, const Vec4& value) { vectors_[name] = value; }
  std::shared_ptr<Texture> GetTexture(const std::string& name) const;
  void SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
    textures_[name] = std::move(value);
  }
  // Set as any kind.
  bool HasProperty(const std::string& name) const;
  bool Empty() const;

  const std::map<std::string, float>& Floats() const { return floats_; }
  const std::map<std::string, Color>& Colors() const { return colors_; }
  const std::map<std::string, Vec4>& Vectors() const { return vectors_; }
  const std::map<std::string, std::shared_ptr<Texture>>& Textures() const { return textures_; }

  // "floats", "colors", "vectors" (objects of named values) and "textures"
  // (names of Texture assets by property).
  void Fields(FieldVisitor& v);

 protected:
  void ClearProperties();

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, Vec4> vectors_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
