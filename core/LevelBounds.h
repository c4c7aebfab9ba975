#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// The box the player can stand in, centred on its object (world axes, metres): a saved
// position outside it (or not a number) is not restored, and the player starts where the
// scene places him. A scene without one checks saved positions only for being numbers.
class LevelBounds : public engine::Component {
 public:
  LevelBounds() : engine::Component(engine::ComponentKind::Passive) {}

  bool Contains(const engine::Vec3& point) const;
  const engine::Vec3& Size() const { return size_; }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Vec3 size_{0.0f};
};
