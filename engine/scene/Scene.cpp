/*
 * Lists a scene's root objects in sibling order, leaving out those that are no longer alive.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) {
    if (r->IsAlive()) out.push_back(r.get());
  }
  return out;
}

}  // namespace engine
