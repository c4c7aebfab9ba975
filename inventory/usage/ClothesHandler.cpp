#include "inventory/usage/ClothesHandler.h"

#include "inventory/slots/BodyClothSlot.h"
#include "inventory/slots/FeetClothSlot.h"
#include "inventory/slots/HeadClothSlot.h"
#include "inventory/slots/LegsClothSlot.h"
#include "inventory/InventoryManager.h"

ClothesHandler::ClothesHandler(InventoryManager* inventory) : inventory_(inventory) {}

void ClothesHandler::UpdateClothes(HeadClothSlot* hat, BodyClothSlot* body, LegsClothSlot* legs,
                                   FeetClothSlot* feet) {
  currentClothes_ = {hat, body, legs, feet};
  OnClothesChanged.Invoke(currentClothes_);
}
