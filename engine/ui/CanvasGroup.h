#pragma once

#include "engine/scene/Component.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// Fades, disables or lets pointers through a whole subtree of widgets. The
// effect combines with the groups above it (alpha multiplies; interactable
// and blocks-raycasts must hold in every group) up to a group that ignores
// its parents. A disabled group has no effect. Authored fields: "alpha",
// "interactable", "blocksRaycasts", "ignoreParentGroups".
class CanvasGroup : public Component {
 public:
  CanvasGroup() : Component(ComponentKind::Passive) {}

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // clipped to [0, 1]
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // False: pointers pass through the widgets of the subtree to what lies
  // under them.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) {
    if (blocksRaycasts_ != v) NoteUiChanged();
    blocksRaycasts_ = v;
  }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) {
    if (ignoreParentGroups_ != v) NoteUiChanged();
    ignoreParentGroups_ = v;
  }

  // The combined effect of the groups on `object` and above it.
  static float EffectiveAlpha(const SceneObject& object);
  static bool AllowsInteraction(const SceneObject& object);
  static bool AllowsRaycasts(const SceneObject& object);

  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  static bool AllGroupsAllow(const SceneObject& object, bool CanvasGroup::*flag);

  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
