#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
class Scene;
class Engine;

// An object of a scene: a name, a tag, a layer, an active flag, a transform
// and components. Created through SceneObject::Create (or by the data layer),
// owned by its parent or its scene, destroyed through engine::Destroy.
class SceneObject : public Object {
 public:
  enum class TransformKind { Spatial, Ui };

  // A new object in the active scene, under `parent` when given. Its
  // components' Awake runs as they are added while the object is active.
  static SceneObject* Create(std::string name = "New Object", Transform* parent = nullptr,
                             TransformKind kind = TransformKind::Spatial);

  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  // A change of layer is told to the transform's listeners (the physics
  // filters by layer).
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_ && !dormant_; }
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  Scene* GetScene() const { return scene_; }
  // Kept across scene loads (moved to the engine's kept pseudo-scene).
  bool IsKeptAcrossLoads() const;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned), NamedCallsFor<T>());
    return raw;
  }
  // Adds a component made elsewhere (the data layer's factories).
  Component* AddComponent(std::unique_ptr<Component> component, const NamedCalls* calls);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
    }
    return out;
  }
  // This object first, then its descendants depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const SceneObject& o) {
      if (!found) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitTree(includeInactive, [&](const SceneObject& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
      if (!includeInactive && !o->ActiveInHierarchy()) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  SceneObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  // A direct or deeper child by a path of names joined by "/".
  SceneObject* FindChild(std::string_view path) const;
  bool IsDescendantOf(const SceneObject& other) const;

  // Built but not yet brought to life: no Awake / OnEnable until the engine
  // awakens it (the data layer builds templates this way).
  bool IsDormant() const { return dormant_; }
  // Whether the object will be active in the hierarchy once awake (for a
  // dormant one; otherwise the same as ActiveInHierarchy).
  bool ActiveInHierarchyOnceAwake() const { return activeInHierarchy_; }

 private:
  friend class Engine;
  friend class Transform;
  friend class Scene;
  friend class Component;

  SceneObject(std::string name, TransformKind kind);
  void Attach(std::unique_ptr<Component> component, const NamedCalls* calls);

  // Calls visit(object) over this object and its descendants depth-first,
  // skipping inactive subtrees unless asked; stops when visit returns false.
  template <class F>
  bool VisitTree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) return true;
    if (!visit(*this)) return false;
    for (const auto& child : children_) {
      if (!child->IsAlive()) continue;
      if (!child->VisitTree(includeInactive, visit)) return false;
    }
    return true;
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dormant_ = false;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return object_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return object_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return object_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
