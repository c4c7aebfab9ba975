/*
 * Holds an on/off value, mirrors it in the check graphic's alpha and reports changes from clicks
 * and SetIsOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/FieldCodec.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  // Copied first because an authored call may set this toggle again; the listeners still get this
  // change's value. A false from InvokeAll skips them.
  const bool value = isOn_;
  if (InvokeAll(onValueChangedCalls_, *this)) onValueChanged_.Invoke(value);
}

void Toggle::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("isOn", isOn_);
  v.Field("graphic", graphic_);
  v.Field("onValueChanged", onValueChangedCalls_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  UpdateGraphic();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  graphic_.Reset(graphic);
  UpdateGraphic();
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic_.Get()) g->SetRendererAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& event) {
  if (event.button == PointerButton::Left && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
