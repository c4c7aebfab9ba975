#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick_.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData& event) {
  if (event.button == PointerButton::Left) Click();
}

}  // namespace engine
