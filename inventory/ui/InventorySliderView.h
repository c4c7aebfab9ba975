#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "inventory/ui/GroupOperationTypes.h"

class Slot;

// Stand-in: the quantity slider. So far it only remembers what it was opened
// for; its panel, slider and buttons come with the context menu. Whoever
// opens it subscribes OnConfirm and OnCancel for that one use.
class InventorySliderView : public engine::Component {
 public:
  engine::Event<Slot*, int> OnConfirm;
  engine::Event<> OnCancel;

  void ShowPanel(Slot* slot, GroupOperationTypes operation) {
    currentSlot_ = slot;
    operation_ = operation;
    isOpen_ = true;
  }
  void HidePanel() { isOpen_ = false; }
  bool IsOpen() const { return isOpen_; }
  Slot* CurrentSlot() const { return currentSlot_; }
  GroupOperationTypes Operation() const { return operation_; }

 private:
  Slot* currentSlot_ = nullptr;
  GroupOperationTypes operation_ = GroupOperationTypes::Delete;
  bool isOpen_ = false;
};
