#pragma once

#include "world/creatures/SpawnableID.h"

namespace engine {
class SceneObject;
}

namespace AI {

class ISpawnInfo;

// A creature the spawn system can create and book: its rule's identity,
// the species it was made from, the start after spawning and its object.
class ISpawnable {
 public:
  virtual ~ISpawnable() = default;
  virtual const SpawnableID& GetID() const = 0;
  virtual void SetID(const SpawnableID& id) = 0;
  virtual ISpawnInfo* GetSpawnInfo() const = 0;
  // Brings a creature made after the game started to life (it missed the
  // game-start broadcast).
  virtual void InitOnSpawn() = 0;
  virtual engine::SceneObject* GetGameObject() const = 0;
};

}  // namespace AI
