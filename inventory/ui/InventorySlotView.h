#pragma once

#include "engine/scene/Component.h"

class Slot;
namespace engine {
class SceneObject;
}

// Stand-in: the drawer of slot widgets. Nothing is drawn yet; the marker,
// highlight, icon, count and condition bar come with the inventory window.
class InventorySlotView : public engine::Component {
 public:
  void UpdateSlotView(engine::SceneObject* widget, const Slot& slotInfo, bool isHighlighted,
                      bool isChoosen) {}
};
