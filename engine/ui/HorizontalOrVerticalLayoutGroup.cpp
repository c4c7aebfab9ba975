/*
 * Lays children out in a line in two passes. The first collects a size and a flexible weight for
 * each child along the main axis; spare room is then shared by weight, or used for alignment if
 * nothing stretches. The second pass places the children one after another and settles each one's
 * cross size on its own.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
  LayoutGroup::Fields(v);
  v.Field("spacing", spacing_);
  v.Field("childControlWidth", control_[0]);
  v.Field("childControlHeight", control_[1]);
  v.Field("childForceExpandWidth", expand_[0]);
  v.Field("childForceExpandHeight", expand_[1]);
  v.Field("reverseArrangement", reverse_);
}
namespace {

// Takes the first enabled element; null means the child asks for nothing.
const LayoutElement* ElementOf(const UiRect& child) {
  for (LayoutElement* e : child.sceneObject().GetComponents<LayoutElement>()) {
    if (e->Enabled()) return e;
  }
  return nullptr;
}

float PreferredOf(const LayoutElement* e, int axis) {
  if (e == nullptr) return 0.0f;
  // The minimum wins over a smaller preferred size: preferred 30 with minimum 50 gives 50.
  if (e->Preferred(axis) >= 0.0f) return std::max(e->Preferred(axis), e->Min(axis));
  return std::max(e->Min(axis), 0.0f);
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::Rebuild() {
  UiRect* own = OwnRect();
  if (own == nullptr) return;
  std::vector<UiRect*> children = LayoutChildren();
  // Reverses this call's own copy; the list cached by the base class keeps sibling order.
  if (reverse_) std::reverse(children.begin(), children.end());
  const Vec2 rectSize = own->Size();
  const Vec2 align = TextAnchorFraction(ChildAlignment());
  const int main = axis_;
  const int cross = 1 - axis_;

  // Sizes along the main axis.
  std::vector<float> sizes;
  std::vector<float> flex;
  float total = 0.0f;
  float totalFlex = 0.0f;
  for (UiRect* c : children) {
    const LayoutElement* e = ElementOf(*c);
    const float size = control_[main] ? PreferredOf(e, main) : c->Size()[main];
    float f = e && e->Flexible(main) >= 0.0f ? e->Flexible(main) : 0.0f;
    // Forced expansion raises the weight to at least 1, so a child with weight 3 still gets three
    // times the share of one with none.
    if (expand_[main]) f = std::max(f, 1.0f);
    if (!control_[main]) f = 0.0f;  // a child that keeps its size does not stretch
    sizes.push_back(size);
    flex.push_back(f);
    total += size;
    totalFlex += f;
  }
  // The empty check matters because size() is unsigned and 0 - 1 would wrap.
  if (!children.empty()) total += spacing_ * static_cast<float>(children.size() - 1);
  const float available = rectSize[main] - PaddingTotal(main);
  float spare = available - total;
  if (spare > 0.0f && totalFlex > 0.0f) {
    // With 300 available, sizes 100 and 50 and spacing 10, spare is 140; weights 1 and 3 add 35
    // and 105, giving 135 and 155.
    for (size_t i = 0; i < sizes.size(); ++i) sizes[i] += spare * flex[i] / totalFlex;
    spare = 0.0f;
  }
  // Children that need more than the available room are not shrunk: they start at the padding and
  // run past the far edge.
  float pos = PaddingStart(main) + (spare > 0.0f ? spare * align[main] : 0.0f);

  const float crossAvailable = rectSize[cross] - PaddingTotal(cross);
  for (size_t i = 0; i < children.size(); ++i) {
    UiRect& c = *children[i];
    SetChildAlongAxis(c, main, pos, sizes[i]);
    pos += sizes[i] + spacing_;
    float crossSize = c.Size()[cross];
    if (control_[cross]) {
      // Forced expansion fills the cross axis whatever the element's minimum or preferred size.
      crossSize = expand_[cross] ? crossAvailable : PreferredOf(ElementOf(c), cross);
    }
    const float crossOffset = PaddingStart(cross) + (crossAvailable - crossSize) * align[cross];
    SetChildAlongAxis(c, cross, crossOffset, crossSize);
  }
}

}  // namespace engine
