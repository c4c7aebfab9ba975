#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

// The bones of a creature's skeleton that arrows stuck in its body hang on.
class AnimalRigHandler : public engine::Component {
 public:
  // The listed bone nearest `pos` (the earlier one on a tie); null when no
  // listed bone is left.
  engine::Transform* GetClosestPoint(const engine::Vec3& pos) const;

  void Fields(engine::FieldVisitor& v);

 private:
  std::vector<engine::Ref<engine::Transform>> rigPoints_;
};
