#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

class Compass;
class Marker;
namespace engine {
class Transform;
}

// A tool for trying the compass: when it starts it puts a quest-point marker
// on `_testTarget` on the scene's compass. No scene of the game holds it.
class TaskManager : public engine::Component {
 public:
  Marker* CurrentMarker() const { return currentMarker_.Get(); }

  void Start() override;
  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Transform> testTarget_;
  engine::Ref<Compass> compass_;
  engine::Ref<Marker> currentMarker_;
};
