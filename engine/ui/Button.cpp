/*
 * Turns a left click or a call from code into the authored calls, then OnClick listeners if
 * InvokeAll() returns true.
 */
#include "engine/ui/Button.h"

#include "engine/data/FieldCodec.h"

namespace engine {

bool Button::Click() {
  if (!IsInteractable()) return false;
  if (InvokeAll(onClickCalls_, *this)) onClick_.Invoke();
  return true;
}

void Button::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("onClick", onClickCalls_);
}

void Button::OnPointerClick(PointerEventData& event) {
  if (event.button == PointerButton::Left) Click();
}

}  // namespace engine
