#pragma once

#include <vector>

#include "core/LocalizationIDs.h"
#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"
#include "inventory/craft/ReceiptCategoryFilter.h"

namespace engine {
class FieldContext;
}

class Item;

// The resources a receipt takes: Counts[i] units of Items[i].
struct ReceiptResource {
  std::vector<engine::Ref<Item>> Items;
  std::vector<int> Counts;

  void Fields(engine::FieldVisitor& v);
};

// One authored receipt (data/assets/craft): what it makes, from what, in
// how many game minutes, and what the player needs at hand. A receipt that
// does not hold together (no product, lists of unequal length, a count or a
// time below 1, a built product that is not the only unit) keeps its file
// from loading.
class Receipt : public engine::Asset {
 public:
  ReceiptCategoryFilter CraftCategory = ReceiptCategoryFilter::Tools;
  engine::Ref<Item> CraftedItem;
  int CraftItemCount = 1;
  ReceiptResource Resources;
  LocalizationIDs LocalDesc{};
  int CraftMinutes = 1;
  int MinLevel = 0;  // not read by the game
  // A bonfire or shelter: placed in the world instead of added to the
  // inventory.
  bool IsBuildedItem = false;
  bool IsNeedKnife = false;
  int KnifeConditionLoss = 10;  // condition points per craft
  bool IsNeedBonfire = false;
  bool IsNeedWorkbench = false;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);
};
