/*
 * Reads a material's shader, properties and keywords, and makes renamed copies of materials.
 */
#include "engine/render/Material.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void Material::Fields(FieldVisitor& v) {
  v.Field("shader", shader_);
  ShaderProperties::Fields(v);
  v.Field("keywords", keywords_);
}

Color Material::MainColor() const {
  return HasProperty(kMainColor) ? GetColor(kMainColor) : Color::White();
}

std::shared_ptr<Material> Material::Instantiate() const {
  auto copy = std::make_shared<Material>(*this);
  // Suffixes stack: copying "Sky (Instance)" gives "Sky (Instance) (Instance)".
  copy->name_ = name_ + " (Instance)";
  return copy;
}

}  // namespace engine
