/*
 * Tracks whether the pointer is over a widget and holding it, and derives the visual state on
 * demand from that and IsInteractable.
 */
#include "engine/ui/Selectable.h"

#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Fields(FieldVisitor& v) {
  v.Field("interactable", interactable_);
  v.Field("targetGraphic", targetGraphic_);
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(sceneObject());
}

Selectable::State Selectable::CurrentState() const {
  // Disabled wins over the pointer flags, which are kept even while interaction is off.
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
}

void Selectable::OnPointerDown(PointerEventData& event) {
  if (event.button == PointerButton::Left) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& event) {
  if (event.button == PointerButton::Left) pointerDown_ = false;
}

// Handlers run only while enabled, so an exit or up could be missed; clearing here stops the
// widget coming back pressed.
void Selectable::OnDisable() {
  pointerInside_ = false;
  pointerDown_ = false;
}

}  // namespace engine
