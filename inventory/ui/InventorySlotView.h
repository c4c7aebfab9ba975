#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Slot;
namespace engine {
class SceneObject;
}

// Draws a slot widget from a slot: any widget that follows the slot layout
// (children 0 the chosen marker and 1 the highlight, both images; 2 the item
// icon, an image; 3 the count, a text; 4 the condition bar, a filled image).
// A child without the expected component is left alone, so a widget that is
// only laid out (no graphics yet) draws nothing and fails nothing.
//
// An empty slot shows nothing. A filled one shows the item's icon, the count
// for a stackable item only, and, for an item with a condition, a bar filled
// to condition / 100 in the colour of its band: above 75 good, above 50
// medium, above 25 low, otherwise bad.
//
// Still to come with the inventory window: its own tuning of the colours in
// the scene (the defaults below serve until then).
class InventorySlotView : public engine::Component {
 public:
  void UpdateSlotView(engine::SceneObject* widget, const Slot& slotInfo, bool isHighlighted,
                      bool isChoosen) const;

  // The bar's colour for a condition from 0 to 100.
  engine::Color ConditionColor(int condition) const;

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Color goodCondition_{0.45f, 0.8f, 0.35f, 1.0f};
  engine::Color mediumCondition_{0.9f, 0.8f, 0.3f, 1.0f};
  engine::Color lowCondition_{0.95f, 0.55f, 0.2f, 1.0f};
  engine::Color badCondition_{0.85f, 0.2f, 0.15f, 1.0f};
};
