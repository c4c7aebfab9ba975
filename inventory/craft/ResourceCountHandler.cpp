#include "inventory/craft/ResourceCountHandler.h"

#include <typeinfo>

#include "inventory/items/Consumable.h"
#include "inventory/slots/Slot.h"

void ResourceCountHandler::UpdateCounters(const std::vector<std::shared_ptr<Slot>>& slots) {
  wood_ = branch_ = passwordNote_ = 0;
  for (const auto& slot : slots) {
    Item* item = slot != nullptr ? slot->GetItem() : nullptr;
    if (item == nullptr || !item->IsStackable || typeid(*item) != typeid(Consumable)) continue;
    switch (static_cast<Consumable*>(item)->Type) {
      case Consumable::ConsumableTypes::Wood: wood_ += slot->Quantity(); break;
      case Consumable::ConsumableTypes::Branch: branch_ += slot->Quantity(); break;
      case Consumable::ConsumableTypes::QuestItem: passwordNote_ += slot->Quantity(); break;
      default: break;
    }
  }
}
