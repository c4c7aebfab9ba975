#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class InventoryManager;
class ContainerItemsManager;
class ContainerItemsView;

// Stand-in: the inventory window. So far its buttons only mark it open or
// closed and announce it; the canvas, the panels and their animation, the
// texts, the tutorial gates and the ammunition panel come with the window.
class InventoryView : public engine::Component {
 public:
  static inline engine::Event<> OnOpenInventory;
  static inline engine::Event<> OnCloseInventory;

  void Init(InventoryManager* inventory, ContainerItemsManager* containerManager,
            ContainerItemsView* containerView) {}
  void OpenInventoryButtonPressed() {
    if (isInventoryOpen_) return;
    isInventoryOpen_ = true;
    OnOpenInventory.Invoke();
  }
  void CloseInventoryButtonPressed() {
    if (!isInventoryOpen_) return;
    isInventoryOpen_ = false;
    OnCloseInventory.Invoke();
  }
  bool IsOpen() const { return isInventoryOpen_; }

 private:
  bool isInventoryOpen_ = false;
};
