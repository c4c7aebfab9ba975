#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/render/ShaderProperties.h"

namespace engine {

class FieldVisitor;

// A shader and its property values. Materials are shared between renderers
// by pointer; a renderer's own instance is a copy (see Renderer).
class Material : public ShaderProperties {
 public:
  static constexpr const char* kMainColor = "_Color";
  static constexpr const char* kMainTexture = "_MainTex";

  Material() = default;
  explicit Material(std::string name, std::string shader = "Standard")
      : name_(std::move(name)), shader_(std::move(shader)) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }

  // The main colour ("_Color"); white until set.
  Color MainColor() const;
  void SetMainColor(const Color& c) { SetColor(kMainColor, c); }
  std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(kMainTexture, std::move(t)); }

  void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.contains(keyword); }
  const std::set<std::string>& Keywords() const { return keywords_; }

  // A copy named "<name> (Instance)".
  std::shared_ptr<Material> Instantiate() const;

  // "shader", the properties (ShaderProperties::Fields) and "keywords".
  void Fields(FieldVisitor& v);

 private:
  std::string name_;
  std::string shader_ = "Standard";
  std::set<std::string> keywords_;
};

// Per-renderer property overrides drawn on top of its materials, without
// making material instances.
class MaterialPropertyBlock : public ShaderProperties {
 public:
  void Clear() { ClearProperties(); }
};

}  // namespace engine
