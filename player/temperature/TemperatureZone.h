#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

// A region of the scene (a trigger collider on the same object) that adds
// `_temperature` degrees to what the player feels while he is inside it; a
// negative value makes it a freeze zone (the frost rim shows there).
class TemperatureZone : public engine::Component {
 public:
  float Temperature() const { return temperature_; }

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  float temperature_ = 0.0f;
};
