/*
 * Declares the counter component, which keeps the last held and needed amounts so that its state
 * can be asked without reading the text back.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Item;

// One resource counter of a receipt row: the resource's icon and "held/needed",
// coloured by whether enough is held.
class ReceiptResourceItem : public engine::Component {
 public:
  void Init(Item* item, int current, int total);
  void UpdateCounters(int current);

  // Holding exactly the needed amount is enough: 5 of 5 is open, 4 of 5 is not. Before Init both
  // amounts are 0, so this returns true.
  bool IsOpen() const { return currentCount_ >= totalCount_; }
  int CurrentCount() const { return currentCount_; }
  int TotalCount() const { return totalCount_; }
  Item* ResourceItem() const { return item_; }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Image> resourceIcon_;
  engine::Ref<engine::Text> resourceCounter_;
  engine::Color enoughResourceColor_ = engine::Color::White();
  engine::Color notEnoughResourceColor_ = engine::Color::Red();
  int totalCount_ = 0;
  int currentCount_ = 0;
  Item* item_ = nullptr;
};
