/*
 * Combines the canvas groups on an object and its ancestors into one alpha or one yes/no answer.
 * The static queries share one upward walk, ForEachGroup(), and compute the result afresh at each
 * call, so no cached result can go stale.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void CanvasGroup::Fields(FieldVisitor& v) {
  v.Field("alpha", alpha_);
  v.Field("interactable", interactable_);
  v.Field("blocksRaycasts", blocksRaycasts_);
  v.Field("ignoreParentGroups", ignoreParentGroups_);
}

void CanvasGroup::OnFieldsSet(FieldContext&) {
  SetAlpha(alpha_);
}

void CanvasGroup::SetAlpha(float alpha) {
  // NaN is caught first because a clamp made of comparisons can let it through.
  alpha_ = std::isnan(alpha) ? 0.0f : math::Clamp01(alpha);
}

namespace {
// Calls visit(group) for each enabled group from `object` upwards until a
// group that ignores its parents (inclusive) or visit returns false.
template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    bool stop = false;
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      if (!visit(*g)) return;
      // Noted rather than acted on, so further groups on the same object still count before the
      // walk ends.
      stop = stop || g->IgnoreParentGroups();
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha_;
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  return AllGroupsAllow(object, &CanvasGroup::interactable_);
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
  return AllGroupsAllow(object, &CanvasGroup::blocksRaycasts_);
}

// Stops at the first enabled group whose flag is false; with no enabled group the answer is true.
bool CanvasGroup::AllGroupsAllow(const SceneObject& object, bool CanvasGroup::*flag) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    allowed = g.*flag;
    return allowed;
  });
  return allowed;
}

}  // namespace engine
