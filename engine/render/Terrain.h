#pragma once

#include <memory>

#include "engine/render/HeightField.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldVisitor;

// Ground shaped by a height field, laid out from its object's position along
// +X and +Z (terrains are not rotated or scaled). Authored field:
// "heightField" (a HeightField asset).
class Terrain : public Component {
 public:
  Terrain() : Component(ComponentKind::Passive) {}
  const std::shared_ptr<const HeightField>& Field() const { return field_; }
  void SetField(std::shared_ptr<const HeightField> field) { field_ = std::move(field); }
  // The world height of the ground under a world position (the object's own
  // height without a field).
  float SampleHeight(const Vec3& worldPosition) const;

  void Fields(FieldVisitor& v);

 private:
  std::shared_ptr<const HeightField> field_;
};

}  // namespace engine
