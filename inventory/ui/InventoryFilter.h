#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/items/ItemFilterType.h"

class Slot;

// The tabs of the inventory window.
enum class FilterButtonType { All = 0, Tools = 1, Food = 2, Clothes = 3, Other = 4, Notes = 5 };
ENGINE_ENUM_NAMES(FilterButtonType, All, Tools, Food, Clothes, Other, Notes)

// The backpack's filter tabs: which categories of items the backpack grid
// shows. "All" shows everything but notes; the other tabs show weapons and
// tools (with ammunition), food (with aid), clothes (with repair kits and
// clothing materials), other things, and notes. Quest items and money show
// only under "All".
//
// A tab click (FilterButtonClick, wired to the six tabs in tab order) marks
// the tab in the chosen colour and the rest in the normal one and announces
// the change (the inventory redraws); clicks closer than
// FilterClickTimeDelay seconds to the last accepted one are ignored.
class InventoryFilter : public engine::Component {
 public:
  static constexpr float FilterClickTimeDelay = 0.2f;
  static constexpr int TabCount = 6;

  engine::Event<> OnFilterChange;

  void FilterButtonClick(int buttonNum);
  // Position k holds backpack slot k itself when the current tab shows its
  // item, otherwise a new empty slot; as long as the backpack.
  std::vector<std::shared_ptr<Slot>> GetFilteredItems(
      const std::vector<std::shared_ptr<Slot>>& backpack) const;
  FilterButtonType CurrentFilter() const { return currentFilterType_; }
  // Whether tab `tab` shows items of `category`.
  static bool Shows(FilterButtonType tab, ItemFilterType category);

  // The tabs' labels in the current language.
  void Start() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("FilterButtonClick", &InventoryFilter::FilterButtonClick);
  }

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  void PaintTabs();

  std::vector<engine::Ref<engine::Image>> buttonImages_;
  engine::Color chooseColor_ = engine::Color::White();
  engine::Color normalColor_ = engine::Color::White();
  engine::Ref<engine::Text> allButtonText_;
  engine::Ref<engine::Text> weaponButtonText_;
  engine::Ref<engine::Text> foodButtonText_;
  engine::Ref<engine::Text> clothesButtonText_;
  engine::Ref<engine::Text> otherButtonText_;
  engine::Ref<engine::Text> notesButtonText_;
  FilterButtonType currentFilterType_ = FilterButtonType::All;
  double lastFilterTime_ = 0.0;
};
