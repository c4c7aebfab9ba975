/*
 * Paints one slot's state onto the child images and texts of a widget. UpdateSlotView finds the
 * parts by index on each call and keeps nothing between calls. Both the empty and the filled path
 * set the visibility or text of each part found, so a widget reused for another slot shows nothing
 * of the one before.
 */
#include "inventory/ui/InventorySlotView.h"

#include <string>

#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/items/Item.h"
#include "inventory/slots/Slot.h"

namespace {

// Child k of the widget's slot layout.
enum Part { kChosen = 0, kHighlight = 1, kIcon = 2, kCount = 3, kCondition = 4 };

// Gives null for an index past the end, a dead child or a missing component, and the callers skip
// a null part. A widget with only three children thus still gets its marker, highlight and icon.
template <class T>
T* PartOf(engine::SceneObject* widget, Part part) {
  const auto& children = widget->Children();
  const auto k = static_cast<size_t>(part);
  if (k >= children.size() || !children[k]->IsAlive()) return nullptr;
  return children[k]->GetComponent<T>();
}

void Show(engine::Image* image, bool shown) {
  if (image != nullptr) image->SetEnabled(shown);
}

}  // namespace

engine::Color InventorySlotView::ConditionColor(int condition) const {
  // The bounds are strict: 76 is good but 75 is medium, and 26 is low but 25 is bad.
  if (condition > 75) return goodCondition_;
  if (condition > 50) return mediumCondition_;
  if (condition > 25) return lowCondition_;
  return badCondition_;
}

void InventorySlotView::UpdateSlotView(engine::SceneObject* widget, const Slot& slotInfo,
                                       bool isHighlighted, bool isChoosen) const {
  if (widget == nullptr) return;
  auto* chosen = PartOf<engine::Image>(widget, kChosen);
  auto* highlight = PartOf<engine::Image>(widget, kHighlight);
  auto* icon = PartOf<engine::Image>(widget, kIcon);
  auto* count = PartOf<engine::Text>(widget, kCount);
  auto* bar = PartOf<engine::Image>(widget, kCondition);

  const Item* item = slotInfo.GetItem();
  if (item == nullptr) {
    Show(chosen, false);
    Show(highlight, false);
    if (icon != nullptr) icon->SetSprite(nullptr);
    Show(icon, false);
    if (count != nullptr) count->SetText("");
    Show(bar, false);
    return;
  }
  Show(chosen, isChoosen);
  Show(highlight, isHighlighted);
  if (icon != nullptr) icon->SetSprite(item->Icon);
  Show(icon, true);
  // A single unstackable item gets an empty text instead of a "1"; the text component itself stays
  // enabled.
  if (count != nullptr) count->SetText(item->IsStackable ? std::to_string(slotInfo.Quantity()) : "");
  if (bar != nullptr) {
    bar->SetEnabled(item->HasCondition);
    if (item->HasCondition) {
      // A condition of 40 fills the bar to 0.4. The cast keeps the division in floating point; in
      // whole numbers 40 / 100 would be 0.
      bar->SetFillAmount(static_cast<float>(slotInfo.Condition()) / Slot::FullCondition);
      bar->SetColor(ConditionColor(slotInfo.Condition()));
    }
  }
}

void InventorySlotView::Fields(engine::FieldVisitor& v) {
  v.Field("_goodCondition", goodCondition_);
  v.Field("_mediumCondition", mediumCondition_);
  v.Field("_lowCondition", lowCondition_);
  v.Field("_badCondition", badCondition_);
}
