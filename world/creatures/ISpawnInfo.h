#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Template;
}

namespace AI {

// What a spawn rule instantiates for one creature.
class ISpawnInfo {
 public:
  virtual ~ISpawnInfo() = default;
  virtual engine::Ref<engine::Template> GetPrefab() const = 0;
};

}  // namespace AI
