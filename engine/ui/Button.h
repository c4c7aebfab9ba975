#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A pressable widget: a left click (or a tap) that ends over the button that
// took the press raises OnClick while the button is interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<>& OnClick() { return onClick_; }
  // A click from code: raises OnClick when the button is interactable, the
  // same test a pointer click passes. True when it was raised.
  bool Click();

  void OnPointerClick(PointerEventData& event) override;

 private:
  Event<> onClick_;
};

}  // namespace engine
