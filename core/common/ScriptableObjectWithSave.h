#pragma once

#include "engine/data/Asset.h"

namespace Common {

// Base of the authored assets that keep their own save record (needs, spawn
// rules). As assets they are loaded once per run and shared by every scene,
// so their runtime state carries over scene changes; the save system lists
// them in its template (`_objectWithSaveList`) and calls these in turn:
// Save when the game is stored, Load when a saved game is restored, Refill
// when a new game starts. What a record holds and where it is stored is each
// subclass's own.
class ScriptableObjectWithSave : public engine::Asset {
 public:
  ~ScriptableObjectWithSave() override;
  virtual void Save() = 0;
  virtual void Load() = 0;
  virtual void Refill() = 0;
};

}  // namespace Common
