#include "engine/render/Material.h"

namespace engine {

Color Material::MainColor() const {
  return HasProperty(kMainColor) ? GetColor(kMainColor) : Color::White();
}

std::shared_ptr<Material> Material::Instantiate() const {
  auto copy = std::make_shared<Material>(*this);
  copy->name_ = name_ + " (Instance)";
  return copy;
}

}  // namespace engine
