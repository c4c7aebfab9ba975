#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/render/SpriteAsset.h"
#include "progression/shop/ShopLocalizationIDs.h"

namespace engine {
class FieldContext;
}

class Item;

// What kind of thing a good is (its name goes to analytics with a coin purchase).
enum class GoodTypes { Clothes = 0, Resources = 1, ToolsAndWeapons = 2, Food = 3, Currency = 4 };
ENGINE_ENUM_NAMES(GoodTypes, Clothes, Resources, ToolsAndWeapons, Food, Currency)

// How a good is paid: in coins, or by watching one rewarded video.
enum class PriceTypes { GameCurrency = 0, Ads = 2 };
ENGINE_ENUM_NAMES(PriceTypes, GameCurrency, Ads)

// One good of the shop (data/assets/shop): a bundle of items, Counts[i] units
// of Items[i], sold for coins or for a rewarded video. A good that does not
// hold together (no items, lists of unequal length, a count below 1, a coin
// price below one whole coin) keeps its file from loading, so no good is
// ever given away for nothing.
class GoodDataObject : public engine::Asset {
 public:
  GoodTypes Type = GoodTypes::Resources;
  ShopLocalizationIDs LocalName{};
  ShopLocalizationIDs LocalDesc{};
  std::shared_ptr<engine::Sprite> Icon;
  std::vector<engine::Ref<Item>> Items;
  std::vector<int> Counts;
  PriceTypes PriceType = PriceTypes::GameCurrency;
  // In coins; compared with the balance and charged as its whole part.
  float Price = 0.0f;

  // The coins the good costs: the whole part of Price (99.7 costs 99).
  int ChargedPrice() const;
  // How many of the lists' entries pair up.
  size_t EntryCount() const { return Items.size() < Counts.size() ? Items.size() : Counts.size(); }

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);
};
