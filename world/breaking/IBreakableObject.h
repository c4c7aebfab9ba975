#pragma once

#include "engine/math/Math.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class BreakableObjectSettings;

// A thing the player works on with a tool: a tree, a rock, a creature's body.
class IBreakableObject {
 public:
  virtual ~IBreakableObject() = default;
  // Its authored tuning (drop table, health, the right tool, damages).
  virtual BreakableObjectSettings* GetSettings() = 0;
  // One hit of `damage` at the world position `forcePos`.
  virtual void GetHit(const engine::Vec3& forcePos, float damage) = 0;
  virtual bool IsAlive() = 0;
  // The point the aim assist turns the view to.
  virtual engine::Transform* GetBreakPoint() = 0;
  // It became / stopped being the object the player faces.
  virtual void InitFocus() = 0;
  virtual void ClearFocus() = 0;
  virtual engine::SceneObject* GetGameObject() = 0;
};
