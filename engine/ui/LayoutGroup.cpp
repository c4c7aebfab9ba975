#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

std::vector<UiRect*> LayoutGroup::LayoutChildren() const {
  std::vector<UiRect*> out;
  for (const auto& child : sceneObject().Children()) {
    if (!child->IsAlive() || !child->ActiveSelf()) continue;
    auto* rect = dynamic_cast<UiRect*>(&child->transform());
    if (rect == nullptr) continue;
    bool ignore = false;
    for (LayoutElement* e : child->GetComponents<LayoutElement>()) {
      ignore = ignore || (e->Enabled() && e->IgnoreLayout());
    }
    if (!ignore) out.push_back(rect);
  }
  return out;
}

UiRect* LayoutGroup::OwnRect() const {
  return dynamic_cast<UiRect*>(&transform());
}

void LayoutGroup::SetChildAlongAxis(UiRect& child, int axis, float offset, float size) {
  Vec2 anchorMin = child.AnchorMin();
  Vec2 anchorMax = child.AnchorMax();
  anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
  child.SetAnchors(anchorMin, anchorMax);
  Vec2 sizeDelta = child.SizeDelta();
  sizeDelta[axis] = size;
  child.SetSizeDelta(sizeDelta);
  Vec2 pos = child.AnchoredPosition();
  pos[axis] =
      axis == 0 ? offset + size * child.Pivot().x : -offset - size * (1.0f - child.Pivot().y);
  child.SetAnchoredPosition(pos);
}

}  // namespace engine
