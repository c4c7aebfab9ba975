#include "engine/render/SceneLighting.h"

#include "engine/render/Light.h"
#include "engine/runtime/Engine.h"

namespace engine {

SceneLighting* SceneLighting::Current() {
  Engine& engine = Engine::Current();
  SceneLighting* first = nullptr;
  for (SceneLighting* l : engine.FindAll<SceneLighting>(true)) {
    if (l->sceneObject().GetScene() == &engine.ActiveScene()) return l;
    if (first == nullptr) first = l;
  }
  return first;
}

}  // namespace engine
