/*
 * Remembers the slots the inventory last handed over, announces them and ages the garments in them
 * by the hour. Until UpdateClothes has run the four pointers are null, so an hour tick changes
 * nothing. The warmth functions keep no state and work on whatever slots they are given.
 */
#include "inventory/usage/ClothesHandler.h"

#include "inventory/InventoryManager.h"
#include "inventory/items/Cloth.h"
#include "inventory/slots/BodyClothSlot.h"
#include "inventory/slots/FeetClothSlot.h"
#include "inventory/slots/HeadClothSlot.h"
#include "inventory/slots/LegsClothSlot.h"

ClothesHandler::ClothesHandler(InventoryManager* inventory) : inventory_(inventory) {
  currentClothes_.reserve(4);
}

void ClothesHandler::UpdateClothes(HeadClothSlot* hat, BodyClothSlot* body, LegsClothSlot* legs,
                                   FeetClothSlot* feet) {
  hat_ = hat;
  body_ = body;
  legs_ = legs;
  feet_ = feet;
  currentClothes_ = {hat, body, legs, feet};
  OnClothesChanged.Invoke(currentClothes_);
}

void ClothesHandler::OnNewHour(int hour) {
  (void)hour;
  InventoryManager* inventory = inventory_.Get();
  if (inventory == nullptr) return;
  bool worn = false;
  for (ClothSlot* position : {static_cast<ClothSlot*>(hat_), static_cast<ClothSlot*>(body_),
                              static_cast<ClothSlot*>(legs_), static_cast<ClothSlot*>(feet_)}) {
    if (position == nullptr || position->IsEmpty()) continue;
    Slot* backpackSlot = position->LinkedSlot();
    if (backpackSlot == nullptr) continue;
    position->ChangeCondition(-DecreaseConditionPerHour);
    worn = true;
    if (position->Condition() <= 0) {
      backpackSlot->Clear();
      position->Clear();
    }
  }
  // One redraw after the loop serves all the garments that aged; an hour that aged none redraws
  // nothing.
  if (worn) inventory->RefreshInventoryView();
}

float ClothesHandler::ClothWarmth(const ClothSlot& position) {
  const auto* cloth = dynamic_cast<const Cloth*>(position.GetItem());
  if (cloth == nullptr) return 0.0f;
  // Converted to float before dividing, as whole numbers would give 0 for conditions from 1 to
  // 100. At condition 50 worn is 0.5, so a Temperature of 10 warms by 10 * (1 - 0.5 * 0.8) = 6.
  const float worn = static_cast<float>(MaxConditionValue - position.Condition()) /
                     static_cast<float>(MaxConditionValue);
  return cloth->Temperature * (1.0f - worn * ConditionDecreaserKoef);
}

float ClothesHandler::ClothesWarmth(const std::vector<ClothSlot*>& clothes) {
  float total = 0.0f;
  for (const ClothSlot* position : clothes) {
    if (position != nullptr) total += ClothWarmth(*position);
  }
  return total;
}
