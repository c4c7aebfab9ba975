#include "player/temperature/PlayerTemperature.h"

#include "inventory/InventoryManager.h"

void PlayerTemperature::Init(InventoryManager* inventory) { inventory_ = inventory; }

InventoryManager* PlayerTemperature::Inventory() const { return inventory_.Get(); }
