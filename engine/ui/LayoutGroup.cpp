/*
 * Shared base of the layout groups: it finds the children to place and writes their rects, while
 * subclasses decide offsets and sizes in Rebuild(). Awake() registers the group with the
 * EventSystem.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/data/FieldCodec.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

void LayoutPadding::Fields(FieldVisitor& v) {
  v.Field("left", left);
  v.Field("right", right);
  v.Field("top", top);
  v.Field("bottom", bottom);
}

void LayoutGroup::Fields(FieldVisitor& v) {
  v.Field("padding", padding_);
  v.Field("childAlignment", childAlignment_);
}

std::vector<UiRect*> LayoutGroup::LayoutChildren() const {
  // The cache holds raw pointers, so anything that changes the list, freeing a child included,
  // must move this version.
  const uint64_t version = Engine::Current().UiVersion();
  if (childrenVersion_ == version) return children_;
  childrenVersion_ = version;
  std::vector<UiRect*>& out = children_;
  out.clear();
  for (const auto& child : sceneObject().Children()) {
    if (!child->IsAlive() || !child->ActiveSelf()) continue;
    auto* rect = dynamic_cast<UiRect*>(&child->transform());
    if (rect == nullptr) continue;
    bool ignore = false;
    for (LayoutElement* e : child->GetComponents<LayoutElement>()) {
      // One enabled element that ignores layout is enough to leave the child out.
      ignore = ignore || (e->Enabled() && e->IgnoreLayout());
    }
    if (!ignore) out.push_back(rect);
  }
  return out;
}

void LayoutGroup::Awake() {
  RegisterWithModule<EventSystem>(this);
}

UiRect* LayoutGroup::OwnRect() const {
  return dynamic_cast<UiRect*>(&transform());
}

void LayoutGroup::SetChildAlongAxis(UiRect& child, int axis, float offset, float size) {
  // Only what changes is written: a settled layout costs no rect updates.
  Vec2 anchorMin = child.AnchorMin();
  Vec2 anchorMax = child.AnchorMax();
  // Anchor y is 1 at the top, since y grows upwards while offsets are measured down.
  const float anchor = axis == 0 ? 0.0f : 1.0f;
  if (anchorMin[axis] != anchor || anchorMax[axis] != anchor) {
    anchorMin[axis] = anchorMax[axis] = anchor;
    child.SetAnchors(anchorMin, anchorMax);
  }
  Vec2 sizeDelta = child.SizeDelta();
  if (sizeDelta[axis] != size) {
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
  }
  Vec2 pos = child.AnchoredPosition();
  // The anchored position is the pivot's place, not the edge's. Offset 10, size 40 and pivot 0.5
  // give x = 10 + 20 = 30, and y = -10 - 20 = -30.
  const float wanted =
      axis == 0 ? offset + size * child.Pivot().x : -offset - size * (1.0f - child.Pivot().y);
  if (pos[axis] != wanted) {
    pos[axis] = wanted;
    child.SetAnchoredPosition(pos);
  }
}

}  // namespace engine
