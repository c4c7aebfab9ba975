#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "world/creatures/ISpawnInfo.h"
#include "world/creatures/SpawnableID.h"

namespace AI {

// A spawn rule's default creature: the template it instantiates.
struct SimpleSpawnInfo : public ISpawnInfo {
  engine::Ref<engine::Template> _gameObject;
  SpawnableID ID;

  engine::Ref<engine::Template> GetPrefab() const override { return _gameObject; }

  void Fields(engine::FieldVisitor& v);
};

}  // namespace AI
