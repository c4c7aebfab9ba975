#pragma once

#include <memory>
#include <optional>
#include <vector>

class Item;
class Slot;

// The running counts of the crafting resources in the backpack, by kind
// (any wood counts as wood), and whether a knife is carried. The inventory
// recounts on every change of its slots; crafting, bonfire fuel and the safe
// read the counts.
//
// Counted, stackable items only: the resources (Consumable Wood, Branch,
// Stone, Iron, Skin, RawMeat; QuestItem as password notes; feathers are not
// counted), ammunition (bow arrows, rifle bullets), berries and water, and
// batteries. A non-stackable knife sets the knife flag.
class ResourceCountHandler {
 public:
  // Recounts the given backpack slots.
  void UpdateCounters(const std::vector<std::shared_ptr<Slot>>& slots);

  // The tally a receipt's resource is read from, by the item's kind: the
  // resources, berries and water; none for any other kind (those are
  // counted by the exact item instead).
  std::optional<int> CountFor(const Item& item) const;

  int Wood() const { return wood_; }
  int Branch() const { return branch_; }
  int Stone() const { return stone_; }
  int Iron() const { return iron_; }
  int Skin() const { return skin_; }
  int Bullets() const { return bullets_; }
  int Arrows() const { return arrows_; }
  bool Knife() const { return havingKnife_; }
  int RawMeat() const { return rawMeat_; }
  int Water() const { return water_; }
  int PasswordNote() const { return passwordNote_; }
  int Berries() const { return berries_; }
  int Batteries() const { return batteries_; }

 private:
  int wood_ = 0;
  int branch_ = 0;
  int stone_ = 0;
  int iron_ = 0;
  int skin_ = 0;
  int bullets_ = 0;
  int arrows_ = 0;
  int rawMeat_ = 0;
  int water_ = 0;
  int berries_ = 0;
  int passwordNote_ = 0;
  int batteries_ = 0;
  bool havingKnife_ = false;
};
