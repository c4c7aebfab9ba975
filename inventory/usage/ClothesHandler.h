#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class InventoryManager;
class ClothSlot;
class HeadClothSlot;
class BodyClothSlot;
class LegsClothSlot;
class FeetClothSlot;

// Stand-in: the worn clothes. So far it keeps the four positions the
// inventory hands it and announces them; the hourly wear comes with clothes
// wear.
class ClothesHandler {
 public:
  static inline engine::Event<const std::vector<ClothSlot*>&> OnClothesChanged;

  explicit ClothesHandler(InventoryManager* inventory);

  void UpdateClothes(HeadClothSlot* hat, BodyClothSlot* body, LegsClothSlot* legs,
                     FeetClothSlot* feet);
  void OnNewHour(int hour) {}
  const std::vector<ClothSlot*>& CurrentClothes() const { return currentClothes_; }

 private:
  engine::Ref<InventoryManager> inventory_;
  std::vector<ClothSlot*> currentClothes_;
};
