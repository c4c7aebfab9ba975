/*
 * Keeps local position, rotation and scale as the source of truth and derives world values from
 * them through the parent chain. World setters convert their argument into the parent's space and
 * end in the local setters, which mark the cached matrices of the subtree dirty and then notify
 * listeners. The matrix is rebuilt only when LocalToWorld is next read. Hierarchy queries go
 * through the owning SceneObject, and reparenting goes through the Engine.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform* Transform::Parent() const {
  SceneObject* p = sceneObject().Parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  Engine::Current().Reparent(sceneObject(), parent ? &parent->sceneObject() : nullptr,
                             worldPositionStays);
}

int Transform::ChildCount() const { return static_cast<int>(sceneObject().Children().size()); }

Transform* Transform::GetChild(int index) const {
  const auto& children = sceneObject().Children();
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return &children[index]->transform();
}

// Gives -1 when the object is not in the list it should belong to; SetSiblingIndex then does
// nothing.
int Transform::GetSiblingIndex() const {
  const SceneObject& self = sceneObject();
  const auto& list = self.Parent() ? self.Parent()->Children() : self.GetScene()->Roots();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == &self) return static_cast<int>(i);
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  SceneObject& self = sceneObject();
  auto& list = self.Parent() ? self.Parent()->children_ : self.GetScene()->roots_;
  int from = GetSiblingIndex();
  if (from < 0) return;
  // The index is clamped into the list and means the final position. Moving A to 2 in [A, B, C, D]
  // first leaves [B, C, D], then gives [B, C, A, D].
  int to = math::Clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  NoteUiChanged();
  auto owned = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
  SceneObject& self = sceneObject();
  const auto& list = self.Parent() ? self.Parent()->Children() : self.GetScene()->Roots();
  SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

Transform* Transform::Find(std::string_view path) const {
  SceneObject* o = sceneObject().FindChild(path);
  return o ? &o->transform() : nullptr;
}

Transform& Transform::Root() {
  SceneObject* o = &sceneObject();
  while (o->Parent()) o = o->Parent();
  return o->transform();
}

bool Transform::IsChildOf(const Transform& parent) const {
  return sceneObject().IsDescendantOf(parent.sceneObject());
}

// Stopping at a dirty transform relies on an invariant: below a dirty transform everything is
// dirty too. LocalToWorld keeps it by refreshing the parents before it clears its own flag.
void Transform::MarkDirty() {
  ++version_;
  if (dirty_) return;
  dirty_ = true;
  for (const auto& child : sceneObject().Children()) child->transform().MarkDirty();
}

void Transform::AddListener(TransformListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) != listeners_.end()) return;
  listeners_.push_back(&listener);
  AddWatched(1);
}

void Transform::RemoveListener(TransformListener& listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), &listener);
  // Removing an unknown listener must return here, or the watched counts up the chain would fall
  // too low.
  if (it == listeners_.end()) return;
  listeners_.erase(it);
  AddWatched(-1);
}

// A listener on a grandchild raises the count of the grandchild, its parent and the root by 1
// each, so a change anywhere on that chain knows that someone below is watching.
void Transform::AddWatched(int delta) {
  for (SceneObject* o = &sceneObject(); o != nullptr; o = o->Parent()) {
    o->transform().watched_ += delta;
  }
}

// watched_ includes this transform's own listeners. With 1 listener here and a count of 3, two
// more are below and the walk goes on; with a count of 1 it ends. Children whose count is 0 are
// left out by Notify.
void Transform::NotifySubtree(const Transform& origin) {
  for (TransformListener* l : listeners_) l->OnTransformChanged(*this, origin);
  if (watched_ == static_cast<int>(listeners_.size())) return;  // nobody watches below
  for (const auto& child : sceneObject().Children()) child->transform().Notify(origin);
}

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  // Marking comes before notifying, so a listener that reads world values gets the new ones.
  MarkDirty();
  OnLocalChanged();
  Notify(*this);
}

void Transform::SetLocalRotation(const Quat& q) {
  // Normalizing keeps rounding errors from building up over repeated turns.
  localRotation_ = glm::normalize(q);
  MarkDirty();
  Notify(*this);
}

void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  MarkDirty();
  Notify(*this);
}

Vec3 Transform::LocalEulerAngles() const { return math::EulerAngles(localRotation_); }

void Transform::SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(math::Euler(degrees)); }

const Mat4& Transform::LocalToWorld() const {
  if (dirty_) {
    // Scale applies first, then rotation, then translation. With position (10, 0, 0), scale 2 and
    // no rotation, the local point (1, 0, 0) lands at (12, 0, 0) in the parent's space.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    Transform* parent = Parent();
    world_ = parent ? parent->LocalToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

// Computed anew on each call, not cached. An inverse exists only while no scale on the parent
// chain is zero.
Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const Vec3& p) {
  Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

// Multiplies rotations up the chain instead of reading them from the matrix, so scale cannot
// distort the result.
Quat Transform::Rotation() const {
  Transform* parent = Parent();
  return parent ? glm::normalize(parent->Rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const Quat& q) {
  Transform* parent = Parent();
  // Solves parentRotation * local = q for the local rotation.
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

Vec3 Transform::EulerAngles() const { return math::EulerAngles(Rotation()); }

void Transform::SetEulerAngles(const Vec3& degrees) { SetRotation(math::Euler(degrees)); }

// A per-axis product that leaves rotation out: (2, 1, 1) over (3, 1, 1) gives (6, 1, 1). The skew
// that a rotated child gets under a non-uniformly scaled parent shows only in the matrix.
Vec3 Transform::LossyScale() const {
  Transform* parent = Parent();
  return parent ? parent->LossyScale() * localScale_ : localScale_;
}

// Listeners are told twice, once for each setter.
void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  SetPosition(p);
  SetRotation(q);
}

Vec3 Transform::Forward() const { return Rotation() * vec3::forward; }
Vec3 Transform::Right() const { return Rotation() * vec3::right; }
Vec3 Transform::Up() const { return Rotation() * vec3::up; }

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(LocalToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(WorldToLocal() * Vec4(world, 1.0f));
}

Vec3 Transform::TransformDirection(const Vec3& local) const { return Rotation() * local; }

Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
  return glm::inverse(Rotation()) * world;
}

Vec3 Transform::TransformVector(const Vec3& local) const {
  // The fourth component 0 drops the translation, where TransformPoint uses 1 to keep it.
  return Vec3(LocalToWorld() * Vec4(local, 0.0f));
}

void Transform::Translate(const Vec3& delta, Space space) {
  if (space == Space::Self) {
    // The delta is turned by the rotation but not scaled, so its length is in world units even
    // under a scaled parent.
    SetPosition(Position() + TransformDirection(delta));
  } else {
    SetPosition(Position() + delta);
  }
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
  Quat q = math::Euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left.
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * Rotation());
  }
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * math::AngleAxis(degrees, axis));
  } else {
    SetRotation(math::AngleAxis(degrees, axis) * Rotation());
  }
}

// Turns the offset from the point, then the object itself. At (3, 0, 0), 180 degrees about the y
// axis through (1, 0, 0) turns the offset (2, 0, 0) into (-2, 0, 0) and puts the object at (-1, 0,
// 0).
void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  Quat q = math::AngleAxis(degrees, axis);
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& worldUp) {
  Vec3 dir = worldPoint - Position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation is left as it was.
  if (math::SqrMagnitude(dir) < 1e-12f) return;
  SetRotation(math::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const Vec3& worldUp) {
  LookAt(target.Position(), worldUp);
}

}  // namespace engine
