#include "inventory/InventoryManager.h"

void InventoryManager::SaveInventoryData() {}

void InventoryManager::LoadInventoryData() {}
