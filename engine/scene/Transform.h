#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform;

// Told when the world placement of a watched transform may have changed: a
// local value of it or of one of its parents changed, it was moved to
// another parent, or its object's layer changed. `origin` is the transform
// whose change it was (the watched one itself, or a parent). Called at once,
// inside the change; a listener only takes note (it must not add or remove
// listeners, nor move transforms, while it is told).
class TransformListener {
 public:
  virtual void OnTransformChanged(Transform& watched, const Transform& origin) = 0;

 protected:
  ~TransformListener() = default;
};

// Position, rotation and scale of a scene object, relative to its parent, and
// the hierarchy (parent, children, sibling index). World values are derived
// and cached; a change of a local value marks the subtree for recomputation.
class Transform : public Component {
 public:
  Transform() : Component(ComponentKind::Passive) {}

  // Hierarchy.
  Transform* Parent() const;
  // Reparents under `parent` (null: a root of the object's scene). With
  // worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const;
  Transform* GetChild(int index) const;
  // Among the parent's children, or among the scene's roots for a root.
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform* Find(std::string_view path) const;  // child by name path "a/b"
  Transform& Root();
  bool IsChildOf(const Transform& parent) const;  // itself counts

  // Local values.
  const Vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p);
  const Quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q);
  const Vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s);
  Vec3 LocalEulerAngles() const;  // each in [0, 360)
  void SetLocalEulerAngles(const Vec3& degrees);

  // World values.
  Vec3 Position() const;
  void SetPosition(const Vec3& p);
  Quat Rotation() const;
  void SetRotation(const Quat& q);
  Vec3 EulerAngles() const;  // each in [0, 360)
  void SetEulerAngles(const Vec3& degrees);
  Vec3 LossyScale() const;
  void SetPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 Forward() const;
  Vec3 Right() const;
  Vec3 Up() const;

  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const;       // rotation only
  Vec3 InverseTransformDirection(const Vec3& world) const;
  Vec3 TransformVector(const Vec3& local) const;          // rotation and scale

  // Motion helpers.
  void Translate(const Vec3& delta, Space space = Space::Self);
  void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
  // Turns about `axis` through the world point `point`: position and rotation.
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void LookAt(const Vec3& worldPoint, const Vec3& worldUp = vec3::up);
  void LookAt(const Transform& target, const Vec3& worldUp = vec3::up);

  // Counts every change of a local value (for caches elsewhere).
  uint64_t Version() const { return version_; }

  // Listeners of this transform's placement (see TransformListener). A change
  // costs nothing for subtrees that nobody watches. A listener is removed
  // before it or the transform goes; adding one twice adds it once.
  void AddListener(TransformListener& listener);
  void RemoveListener(TransformListener& listener);
  // Tells this transform's listeners, and those below it, that it changed.
  void NotifyChanged() { Notify(*this); }

 protected:
  // Called after a local value changed (UiRect keeps its rect in step).
  virtual void OnLocalChanged() {}
  void MarkDirty();

 private:
  friend class SceneObject;
  friend class Engine;

  Vec3 localPosition_{0.0f};
  Quat localRotation_ = IdentityQuat();
  Vec3 localScale_{1.0f};
  mutable Mat4 world_{1.0f};
  mutable bool dirty_ = true;
  uint64_t version_ = 0;
  std::vector<TransformListener*> listeners_;
  // Listeners on this transform and on every transform below it.
  int watched_ = 0;

  void Notify(const Transform& origin) {
    if (watched_ > 0) NotifySubtree(origin);
  }
  void NotifySubtree(const Transform& origin);
  // Adds `delta` to the watched counts of this transform and its parents.
  void AddWatched(int delta);
};

}  // namespace engine
