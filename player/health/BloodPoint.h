#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

// A drop of blood thrown by a hit: when its body first touches something it
// leaves a stamp (from the authored template) just under where it landed,
// lying along the surface, and goes away itself.
class BloodPoint : public engine::Component {
 public:
  // How far under the drop the stamp is made, and how far along the surface
  // normal it faces.
  static constexpr float StampDrop = 0.1f;
  static constexpr float NormalReach = 3.0f;

  void OnCollisionEnter(const engine::Collision& collision) override;

  // The stamp this drop left (none while it flies, or once the stamp is gone).
  engine::SceneObject* Stamp() const { return stamp_.Get(); }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Template> bloodStamp_;
  engine::Ref<engine::SceneObject> stamp_;
  bool landed_ = false;
};
