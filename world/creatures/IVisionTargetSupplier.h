#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// The candidates a creature's senses test, in a fixed order. Entries whose
// objects are gone read as null and are skipped.
class IVisionTargetSupplier {
 public:
  virtual ~IVisionTargetSupplier() = default;
  virtual const std::vector<engine::Ref<engine::SceneObject>>& GetTargets() const = 0;
};
