#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "inventory/containers/ItemsContainer.h"
#include "player/controls/PCInputHelper.h"

class InventoryManager;
class ContainerItemsManager;
class ContainerItemsView;

// Stand-in: the inventory window. So far it opens and closes (a flag) and
// announces both, keeps what the hub and the inventory give it, and has the
// event the tooltip listens to; drawing the window, its panels, the texts,
// the tutorial's limits, the ammunition panel and the cursor come with the
// inventory's screens.
class InventoryView : public engine::Component {
 public:
  static inline engine::Event<> OnOpenInventory;
  static inline engine::Event<> OnCloseInventory;
  // The coin panel's position and the tooltip's text.
  static inline engine::Event<engine::Vec3, std::string> OnDescriptionMoneyPanelClick;

  void Init(const PCInputHelper& input) { input_ = input; }
  void Init(InventoryManager* inventory, ContainerItemsManager* containerManager,
            ContainerItemsView* containerView) {}
  void OpenInventoryButtonPressed() {
    if (isOpen_) return;
    isOpen_ = true;
    OnOpenInventory.Invoke();
  }
  void CloseInventoryButtonPressed() {
    if (!isOpen_) return;
    isOpen_ = false;
    OnCloseInventory.Invoke();
  }
  void SetContainer(ItemsContainer* container) { container_ = container; }
  bool IsOpen() const { return isOpen_; }
  ItemsContainer* Container() const { return container_.Get(); }

 private:
  PCInputHelper input_;
  engine::Ref<ItemsContainer> container_;
  bool isOpen_ = false;
};
