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

// The worn clothes: the four positions the inventory hands over at every
// full refresh, announced as [head, body, legs, feet] (an empty position is
// an empty slot, never left out), and their wear by the hour.
//
// Each full game hour every worn garment loses DecreaseConditionPerHour of
// condition on its backpack slot; one that reaches 0 is used up: its backpack
// slot and its position are emptied and the inventory redraws (weight and
// hotbar follow). A position without a link to the backpack does not wear.
//
// Warmth: a garment warms by its Temperature at full condition and keeps
// more of it the better its condition; a fully worn one keeps a fifth
// (ClothWarmth). The body temperature sums ClothesWarmth of the announced
// list.
class ClothesHandler {
 public:
  static inline engine::Event<const std::vector<ClothSlot*>&> OnClothesChanged;

  // At condition 0 a garment keeps 1 - this share of its warmth.
  static constexpr float ConditionDecreaserKoef = 0.8f;
  static constexpr int MaxConditionValue = 100;
  static constexpr int DecreaseConditionPerHour = 1;

  explicit ClothesHandler(InventoryManager* inventory);

  void UpdateClothes(HeadClothSlot* hat, BodyClothSlot* body, LegsClothSlot* legs,
                     FeetClothSlot* feet);
  void OnNewHour(int hour);

  // [head, body, legs, feet] as last announced; empty before the first
  // refresh. The slots belong to the inventory.
  const std::vector<ClothSlot*>& CurrentClothes() const { return currentClothes_; }

  // Degrees one worn position adds: 0 when it holds no garment.
  static float ClothWarmth(const ClothSlot& position);
  // The sum over `clothes` (null entries count nothing).
  static float ClothesWarmth(const std::vector<ClothSlot*>& clothes);

  // Kept at 0: nothing sets or reads it (the body temperature sums
  // ClothesWarmth of the announced list instead).
  float SummaryTemperature() const { return summaryTemperature_; }

 private:
  engine::Ref<InventoryManager> inventory_;
  HeadClothSlot* hat_ = nullptr;
  BodyClothSlot* body_ = nullptr;
  LegsClothSlot* legs_ = nullptr;
  FeetClothSlot* feet_ = nullptr;
  float summaryTemperature_ = 0.0f;
  std::vector<ClothSlot*> currentClothes_;
};
