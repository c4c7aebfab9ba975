#include "player/temperature/PlayerTemperature.h"

#include "inventory/InventoryManager.h"
#include "inventory/usage/ClothesHandler.h"

void PlayerTemperature::Init(InventoryManager* inventory) { inventory_ = inventory; }

InventoryManager* PlayerTemperature::Inventory() const { return inventory_.Get(); }

void PlayerTemperature::SetEvents() {
  ClothesHandler::OnClothesChanged.Remove(this, &PlayerTemperature::OnClothesChanged);
  ClothesHandler::OnClothesChanged.Add(this, &PlayerTemperature::OnClothesChanged);
  // What was announced before the subscription (a loaded game's clothes).
  if (const InventoryManager* inventory = inventory_.Get()) {
    if (const ClothesHandler* clothes = inventory->Clothes()) OnClothesChanged(clothes->CurrentClothes());
  }
}

void PlayerTemperature::ClearEvents() {
  ClothesHandler::OnClothesChanged.Remove(this, &PlayerTemperature::OnClothesChanged);
}

void PlayerTemperature::OnClothesChanged(const std::vector<ClothSlot*>& clothes) {
  clothesTemperature_ = ClothesHandler::ClothesWarmth(clothes);
}
