#pragma once

#include <limits>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class ParticleSystem;
class SceneObject;
}  // namespace engine

class Torch;

// The held torch's fire and condition bar: both show while the torch burns.
// The bar fills with the torch's health and goes from the full colour
// through the middle one (at half) to the low one.
class TorchView : public engine::Component {
 public:
  // Health changes smaller than this are not redrawn.
  static constexpr float HealthDeltaToUpdate = 0.01f;

  void OnAlive();
  void OnDeath();
  void UpdateView();
  bool IsAlive() const { return isAlive_; }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::ParticleSystem> fireParticle_;
  engine::Ref<Torch> torch_;
  engine::Ref<engine::SceneObject> healthView_;
  engine::Ref<engine::Image> healthFiller_;
  engine::Color fullFillerColor_;
  engine::Color middleFillerColor_;
  engine::Color lowFillerColor_;
  float lastHealth_ = std::numeric_limits<float>::lowest();
  bool isAlive_ = false;
};
