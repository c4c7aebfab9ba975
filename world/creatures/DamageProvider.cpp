/*
 * Answers a damage query either from a fixed field or by walking from the player's inventory to
 * the active slot's item.
 */
#include "world/creatures/DamageProvider.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Weapon.h"
#include "inventory/slots/Slot.h"
#include "player/PlayerManager.h"

namespace AI {

void DamageProvider::Fields(engine::FieldVisitor& v) {
  v.Field("_getFromPlayerWeapon", _getFromPlayerWeapon);
  v.Field("_overrideDamage", _overrideDamage);
}

float DamageProvider::GetDamage() {
  if (!_getFromPlayerWeapon) return _overrideDamage;
  // The lookup is repeated on later calls for as long as the reference reads null.
  if (_inventoryManager.Get() == nullptr) {
    if (const PlayerManager* player = PlayerManager::Instance()) _inventoryManager = player->Inventory();
  }
  const InventoryManager* inventory = _inventoryManager.Get();
  const Slot* slot = inventory != nullptr ? inventory->ActiveSlot() : nullptr;
  Item* item = slot != nullptr ? slot->GetItem() : nullptr;
  // typeid matches the exact class, so an item of a class derived from Weapon counts as no weapon.
  if (item != nullptr && typeid(*item) == typeid(Weapon)) return static_cast<const Weapon*>(item)->Damage;
  engine::Log::Error("There is no weapon in active slot");
  return 0.0f;
}

}  // namespace AI
