#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// Base of the widgets the player presses (button, toggle, slider). It keeps
// the visual state a window draws (normal, highlighted under the pointer,
// pressed, disabled) and answers whether it can be used now. Authored
// fields: "interactable", "targetGraphic" (a Graphic of the same file).
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  Selectable() : Component(ComponentKind::Passive) {}

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // Interactable, active and enabled, and every canvas group above allows it.
  bool IsInteractable() const;

  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_.Reset(graphic); }

  State CurrentState() const;
  bool IsPointerInside() const { return pointerInside_; }
  bool IsPressed() const { return pointerDown_; }

  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnDisable() override;

  void Fields(FieldVisitor& v);

 private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine
