#pragma once

#include "engine/core/Event.h"

namespace engine {
class SceneObject;
}

namespace AI {

// Something that announces its end (a creature at its death).
class IDestroyableGameObject {
 public:
  virtual ~IDestroyableGameObject() = default;
  virtual engine::Event<engine::SceneObject*>& OnObjectDestroyEvent() = 0;
};

}  // namespace AI
