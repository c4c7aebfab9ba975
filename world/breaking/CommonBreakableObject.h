#pragma once

#include "engine/core/Ref.h"
#include "world/breaking/BreakableObject.h"

namespace engine {
class Template;
}

// A breakable carried by a creature (its body, for the knife): the common
// behaviour, and on the creature's death its ray collider goes and
// `_count` blood spheres burst out of it.
class CommonBreakableObject : public BreakableObject {
 public:
  // The creature died: the look ray no longer finds it, the blood flies.
  void OnDeath();

  void Fields(engine::FieldVisitor& v);

 protected:
  void OnLoadDestroyed() override;
  void Loss() override {}

 private:
  engine::Ref<engine::Template> bloodSphere_;
  int count_ = 0;
};
