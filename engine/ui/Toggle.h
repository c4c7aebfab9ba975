#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/runtime/AuthoredCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// An on/off widget: a click flips it while it is interactable. Its check
// mark graphic is shown (renderer alpha 1) while on and hidden (0) while off.
//
// Authored fields: the selectable's, "isOn", "graphic" (the check mark, a
// Graphic of the same file) and "onValueChanged", the calls a change makes
// (AuthoredCall.h), in order, before the OnValueChanged listeners added by
// code.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool IsOn() const { return isOn_; }
  // Raises OnValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Event<bool>& OnValueChanged() { return onValueChanged_; }

  Graphic* CheckGraphic() const { return graphic_.Get(); }
  void SetCheckGraphic(Graphic* graphic);

  void OnPointerClick(PointerEventData& event) override;
  void Awake() override { UpdateGraphic(); }

  void Fields(FieldVisitor& v);

 private:
  void UpdateGraphic();

  bool isOn_ = true;
  Ref<Graphic> graphic_;
  Event<bool> onValueChanged_;
  std::vector<AuthoredCall> onValueChangedCalls_;
};

}  // namespace engine
