/*
 * Stores shader inputs in four independent maps, one per kind, keyed by property name. The same
 * name may therefore exist as several kinds at once, and setting one leaves the others alone.
 */
#include "engine/render/ShaderProperties.h"

#include "engine/data/FieldCodec.h"
#include "engine/render/TextureAsset.h"

namespace engine {

void ShaderProperties::Fields(FieldVisitor& v) {
  v.Field("floats", floats_);
  v.Field("colors", colors_);
  v.Field("vectors", vectors_);
  v.Field("textures", textures_);
}

float ShaderProperties::GetFloat(const std::string& name) const {
  // Looks up with find because operator[] would insert the missing name, and a mere read would
  // then change HasProperty and Empty.
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

Color ShaderProperties::GetColor(const std::string& name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::Clear() : it->second;
}

Vec4 ShaderProperties::GetVector(const std::string& name) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? Vec4(0.0f) : it->second;
}

std::shared_ptr<Texture> ShaderProperties::GetTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

// Tests for the key, not the value: a float set to 0 or a texture set to null still counts.
bool ShaderProperties::HasProperty(const std::string& name) const {
  return floats_.contains(name) || colors_.contains(name) || vectors_.contains(name) ||
         textures_.contains(name);
}

bool ShaderProperties::Empty() const {
  return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty();
}

void ShaderProperties::ClearProperties() {
  floats_.clear();
  colors_.clear();
  vectors_.clear();
  textures_.clear();
}

}  // namespace engine
