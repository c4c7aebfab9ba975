#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class SceneObject;
class Template;
class Transform;

// Builds a fresh copy of a template under `parent` (a root of the active
// scene when null), brings it to life inside the call (Awake and OnEnable
// run, Start follows in the next frame) and returns its root, named after
// the template's root with "(Clone)". References inside the template point
// into the copy. Broken template data gives null, with the problems logged,
// and leaves nothing behind.
//
// Errors: run time (null and the located problems logged, as above).
SceneObject* Instantiate(const Template& original, Transform* parent = nullptr);
// The same, placed at a local position and rotation before it wakes.
SceneObject* Instantiate(const Template& original, Transform* parent, const Vec3& localPosition,
                         const Quat& localRotation = IdentityQuat());
SceneObject* Instantiate(const Ref<Template>& original, Transform* parent = nullptr);

// Clones a live object the same way (through the field bindings; the
// current engine's data library supplies the registered classes).
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);

// Instantiates and returns the root's component of type T; null (and the
// copy destroyed) when the root has none.
template <class T, class Original>
T* InstantiateAs(const Original& original, Transform* parent = nullptr);

// Builds the template's copy dormant (for the pool and checks): no
// callbacks run until the engine awakens it.
SceneObject* BuildDormant(const Template& original, SceneObject* parent);

}  // namespace engine

#include "engine/runtime/Engine.h"

template <class T, class Original>
T* engine::InstantiateAs(const Original& original, Transform* parent) {
  SceneObject* root = Instantiate(original, parent);
  if (root == nullptr) return nullptr;
  if (T* t = root->GetComponent<T>()) return t;
  Engine::Current().DestroyImmediate(root);
  return nullptr;
}
