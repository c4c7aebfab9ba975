#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class InventoryManager;
class ContainerItemsManager;
class ContainerItemsView;

// Stand-in: the inventory window. So far its buttons only mark it open or
// closed and announce it, and the events the message canvas and the tooltip
// listen to exist; the canvas, the panels and their animation, the texts, the
// tutorial gates and the ammunition panel come with the window.
class InventoryView : public engine::Component {
 public:
  static inline engine::Event<> OnOpenInventory;
  static inline engine::Event<> OnCloseInventory;
  // The coin panel's position and the tooltip's text.
  static inline engine::Event<engine::Vec3, std::string> OnDescriptionMoneyPanelClick;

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
