/*
 * Implements the object side of the scene tree: ownership of children and components, attaching
 * components, and searches by name or ancestry. Creation and activation are passed to the current
 * Engine, so those calls need one to exist. Components come in through Attach, which links them to
 * the object before the engine sees them.
 */
#include "engine/scene/SceneObject.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

SceneObject::SceneObject(std::string name, TransformKind kind) : name_(std::move(name)) {}

// Popping from the back destroys the components in reverse order of attachment, an order that
// clearing the vector would not promise.
SceneObject::~SceneObject() {
  // Children go first, then components (the transform last).
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

SceneObject* SceneObject::Create(std::string name, Transform* parent, TransformKind kind) {
  return Engine::Current().CreateObject(std::move(name), parent ? &parent->sceneObject() : nullptr,
                                        kind);
}

void SceneObject::SetLayer(int layer) {
  // Setting the same layer again tells the listeners nothing.
  if (layer_ == layer) return;
  layer_ = layer;
  transform_->NotifyChanged();
}

void SceneObject::SetActive(bool active) { Engine::Current().SetActive(*this, active); }

bool SceneObject::IsKeptAcrossLoads() const { return scene_ != nullptr && scene_->IsKeptScene(); }

// Takes ownership and sets the back pointers first, because activation may run component code that
// uses its object. On an object already marked for destruction the component is registered but
// marked dying, never activated. On an inactive or dormant object it is only registered.
void SceneObject::Attach(std::unique_ptr<Component> component, const NamedCalls* calls) {
  Component* c = component.get();
  c->object_ = this;
  c->calls_ = calls;
  components_.push_back(std::move(component));
  Engine& engine = Engine::Current();
  engine.Register(*c);
  if (IsDestroyRequested()) {
    c->MarkDying();
    return;
  }
  if (ActiveInHierarchy()) engine.ActivateComponent(*c);
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component,
                                     const NamedCalls* calls) {
  Component* raw = component.get();
  Attach(std::move(component), calls);
  return raw;
}

// Walks one name per round: "a/b" finds the first living child "a", then "b" below it. There is no
// backtracking, so if a second "a" holds the "b", the result is null. An empty path gives null,
// and "a/" gives the same as "a".
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->IsAlive() && child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<SceneObject*>(current);
}

// The walk starts at the object itself, so an object counts as its own descendant.
bool SceneObject::IsDescendantOf(const SceneObject& other) const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (o == &other) return true;
  }
  return false;
}

}  // namespace engine
