/*
 * Narrows the backpack grid to the item categories of one tab and runs the tab buttons. A click
 * passes a range check and a minimum gap, then stores the new tab, repaints the buttons and raises
 * OnFilterChange; a listener can then call GetFilteredItems, which reads that stored tab and asks
 * Shows about each item. The backpack itself is never changed here. Images, click numbers and
 * FilterButtonType values share one numbering, so the three must keep the same order.
 */
#include "inventory/ui/InventoryFilter.h"

#include <string>

#include "core/LocalizationIDs.h"
#include "core/sound/SoundSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "inventory/items/Item.h"
#include "inventory/slots/Slot.h"
#include "player/haptics/VibrateSystem.h"

namespace {

constexpr float kTabPopTime = 0.2f;

}  // namespace

void InventoryFilter::OnFieldsSet(engine::FieldContext& ctx) {
  // An empty list is accepted and the tabs then simply go unpainted; any other length than
  // TabCount is reported, since image k stands for tab k.
  if (!buttonImages_.empty() && buttonImages_.size() != static_cast<size_t>(TabCount)) {
    ctx.Error("_buttonImages holds " + std::to_string(buttonImages_.size()) +
              " tab images; there are " + std::to_string(TabCount) + " tabs");
  }
}

bool InventoryFilter::Shows(FilterButtonType tab, ItemFilterType category) {
  using C = ItemFilterType;
  switch (tab) {
    case FilterButtonType::All:
      return category != C::Note;
    case FilterButtonType::Tools:
      return category == C::Instrument || category == C::Weapon || category == C::Ammunition;
    case FilterButtonType::Food:
      return category == C::Food || category == C::Aid;
    case FilterButtonType::Clothes:
      return category == C::Cloth || category == C::Repair || category == C::ClothesMaterials;
    case FilterButtonType::Other:
      return category == C::Other;
    case FilterButtonType::Notes:
      return category == C::Note;
  }
  // Reached only by a value outside the enum, which shows nothing.
  return false;
}

std::vector<std::shared_ptr<Slot>> InventoryFilter::GetFilteredItems(
    const std::vector<std::shared_ptr<Slot>>& backpack) const {
  std::vector<std::shared_ptr<Slot>> shown;
  shown.reserve(backpack.size());
  for (const auto& slot : backpack) {
    // Null entries and slots without an item both end up as a null item, so they take the
    // placeholder branch under every tab, "All" included.
    const Item* item = slot ? slot->GetItem() : nullptr;
    if (item != nullptr && Shows(currentFilterType_, item->ItemType)) {
      // The pointer is shared, so the grid works on the real slot. Under Food, a backpack of
      // weapon, food, null gives placeholder, slot 1, placeholder: the food keeps its index.
      shown.push_back(slot);
    } else {
      shown.push_back(std::make_shared<Slot>());
    }
  }
  return shown;
}

void InventoryFilter::Start() {
  const std::pair<engine::Ref<engine::Text>*, LocalizationIDs> labels[] = {
      {&allButtonText_, LocalizationIDs::Inventory_FilterAll},
      {&weaponButtonText_, LocalizationIDs::Inventory_FilterWeaponsTools},
      {&foodButtonText_, LocalizationIDs::Inventory_FilterFood},
      {&clothesButtonText_, LocalizationIDs::Inventory_FilterClothesRepair},
      {&otherButtonText_, LocalizationIDs::Inventory_FilterOther},
      {&notesButtonText_, LocalizationIDs::Inventory_FilterNotes}};
  for (const auto& [text, key] : labels) {
    if (engine::Text* label = text->Get()) label->SetText(Localize(key));
  }
  // Marks the starting tab before any click has happened.
  PaintTabs();
}

void InventoryFilter::PaintTabs() {
  for (size_t k = 0; k < buttonImages_.size(); ++k) {
    if (engine::Image* image = buttonImages_[k].Get()) {
      image->SetColor(k == static_cast<size_t>(currentFilterType_) ? chooseColor_ : normalColor_);
    }
  }
}

void InventoryFilter::FilterButtonClick(int buttonNum) {
  if (buttonNum < 0 || buttonNum >= TabCount) {
    engine::Log::Error("There is no filter tab " + std::to_string(buttonNum) + "; the click is ignored");
    return;
  }
  const double now = engine::Time::TimeSinceStart();
  // The gap is measured from the last accepted click: after one at 10.00 s, a click at 10.15 is
  // dropped without moving the mark, and one at 10.25 passes.
  if (now - lastFilterTime_ < FilterClickTimeDelay) return;
  lastFilterTime_ = now;
  // Must be set before the repaint and the event, because both PaintTabs and GetFilteredItems read
  // it.
  currentFilterType_ = static_cast<FilterButtonType>(buttonNum);
  PaintTabs();
  OnFilterChange.Invoke();
  if (VibrateSystem* haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  // A valid tab number can still lie past the end of a short or empty image list; the filter has
  // changed by then and only the pop is skipped.
  if (static_cast<size_t>(buttonNum) < buttonImages_.size()) {
    if (engine::Image* tab = buttonImages_[static_cast<size_t>(buttonNum)].Get()) {
      StartRoutine(ZeltLibrary::PopScale(&tab->transform(), kTabPopTime, true));
    }
  }
}

void InventoryFilter::Fields(engine::FieldVisitor& v) {
  v.Field("_buttonImages", buttonImages_);
  v.Field("_chooseColor", chooseColor_);
  v.Field("_normalColor", normalColor_);
  v.Field("_allButtonText", allButtonText_);
  v.Field("_weaponButtonText", weaponButtonText_);
  v.Field("_foodButtonText", foodButtonText_);
  v.Field("_clothesButtonText", clothesButtonText_);
  v.Field("_otherButtonText", otherButtonText_);
  v.Field("_notesButtonText", notesButtonText_);
}
