#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/runtime/AuthoredCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A pressable widget: a left click (or a tap) that ends over the button that
// took the press raises OnClick while the button is interactable.
//
// Authored fields: the selectable's and "onClick", the calls a click makes
// (AuthoredCall.h), in order, before the OnClick listeners added by code:
//
//   "onClick": [{"target": "window", "method": "Close"}]
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<>& OnClick() { return onClick_; }
  // The calls wired in data.
  const std::vector<AuthoredCall>& OnClickCalls() const { return onClickCalls_; }
  // A click from code: makes the authored calls and raises OnClick when the
  // button is interactable, the same test a pointer click passes. True when
  // it did.
  bool Click();

  void OnPointerClick(PointerEventData& event) override;

  void Fields(FieldVisitor& v);

 private:
  Event<> onClick_;
  std::vector<AuthoredCall> onClickCalls_;
};

}  // namespace engine
