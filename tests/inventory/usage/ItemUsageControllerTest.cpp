// Using items: food through the needs, garments, tools into the hands with
// the switch delay, and repair kits.
#include "inventory/usage/ItemUsageController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "inventory/items/Cloth.h"
#include "inventory/items/Food.h"
#include "player/needs/NeedController.h"
#include "tests/inventory/InventoryWorld.h"

namespace {

// Counts the two sound announcements while it lives.
struct ConsumeSounds {
  // The events are static and outlive this object, so the lambdas are registered under its address
  // and withdrawn by it in the destructor; left behind, they would count into a dead object at the
  // next sound.
  ConsumeSounds() {
    ItemUsageController::OnConsumeFood.Listen(this, [this] { ++food; });
    ItemUsageController::OnConsumeDrink.Listen(this, [this] { ++drink; });
  }
  ~ConsumeSounds() {
    ItemUsageController::OnConsumeFood.RemoveAll(this);
    ItemUsageController::OnConsumeDrink.RemoveAll(this);
  }
  int food = 0, drink = 0;
};

class ItemUsageControllerTest : public testsupport::InventoryWorld {
 protected:
  void SetUp() override {
    inventory = MakeInventory(6, 3);
    ASSERT_NE(inventory, nullptr);
    usage = inventory->Usage();
    ASSERT_NE(usage, nullptr);
  }
  // A missing type records a failure but does not end the test, so callers must still check for
  // null before using the result.
  Need* NeedOf(NeedType type) {
    for (NeedController* controller : engine::FindAll<NeedController>()) {
      if (controller->GetNeed() != nullptr && controller->GetNeed()->Type() == type) {
        return controller->GetNeed();
      }
    }
    ADD_FAILURE() << "no need controller for " << static_cast<int>(type);
    return nullptr;
  }
  // Every need full: the need controllers answer Full to any food.
  void FillNeeds() {
    for (NeedType t : {NeedType::Temperature, NeedType::Energy, NeedType::Thirst, NeedType::Hunger}) {
      if (Need* need = NeedOf(t)) need->Set(need->MaxValue());
    }
  }
  Slot* SlotOf(const Item* item) { return inventory->TryToGetContainableItem(inventory->Items(), item); }
  void Wait(double seconds) { world.Run().StepSeconds(seconds, 1.0f / 60.0f); }

  InventoryManager* inventory = nullptr;
  ItemUsageController* usage = nullptr;
};

// Every need starts full and one is then lowered to 0.4, so only the matching need has room for
// the item: bread brings hunger to 0.4 + 0.25 = 0.65, water brings thirst to 0.4 + 0.3 = 0.7. One
// unit of the three goes, and its weight with it.
TEST_F(ItemUsageControllerTest, EatingAndDrinkingFeedTheNeedsByTheItemsValue) {
  struct Case {
    const char* item;
    NeedType need;
    float value;
    bool food;  // the food sound, else the drink sound
  };
  for (const Case& c : {Case{"Bread", NeedType::Hunger, 0.25f, true},
                        Case{"Water", NeedType::Thirst, 0.3f, false}}) {
    SCOPED_TRACE(c.item);
    FillNeeds();
    Need* need = NeedOf(c.need);
    ASSERT_NE(need, nullptr);
    need->Set(0.4f);
    Item* item = Find(c.item);
    inventory->Add(item, 3, 100);
    const float weight = inventory->Weight()->CurrentWeight();
    ConsumeSounds sounds;
    usage->Use(SlotOf(item), nullptr);
    EXPECT_NEAR(need->CurrentValue(), 0.4f + c.value, 1e-5f);
    EXPECT_EQ(inventory->GetItemCount(item), 2);
    EXPECT_NEAR(inventory->Weight()->CurrentWeight(), weight - item->Weight, 1e-4f);
    EXPECT_EQ(sounds.food, c.food ? 1 : 0);
    EXPECT_EQ(sounds.drink, c.food ? 0 : 1);
  }
}

// With the real needs full, the extra listeners' answers decide alone. A single Apply is enough,
// and a second does not eat a second unit: NotTarget, Apply, Apply still costs one. Without an
// Apply nothing is eaten and no sound is announced.
TEST_F(ItemUsageControllerTest, OneUnitIsEatenOnlyWhenSomeNeedTakesIt) {
  FillNeeds();
  // A food as filling as it quenches counts as a drink.
  Food even;
  even.ItemType = ItemFilterType::Food;
  even.IsStackable = true;
  even.Hunger = 0.2f;
  even.Thirst = 0.2f;
  struct Case {
    Item* item;
    std::vector<ConsumeResult> answers;  // of listeners besides the (full) needs
    int eaten;
    int food, drink;
  };
  Item* bread = Find("Bread");
  using R = ConsumeResult;
  const Case cases[] = {
      {bread, {R::Full, R::NotTarget}, 0, 0, 0},
      {bread, {R::Apply}, 1, 1, 0},
      {bread, {R::NotTarget, R::Apply, R::Apply}, 1, 1, 0},
      {&even, {R::Apply}, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item->DebugName() + " answered " + std::to_string(c.answers.size()) + " times");
    inventory->Add(c.item, 4, 100);
    // What earlier cases left stays in the backpack, so the units eaten are measured as a
    // difference from here.
    const int before = inventory->GetItemCount(c.item);
    for (size_t k = 0; k < c.answers.size(); ++k) {
      const ConsumeResult answer = c.answers[k];
      ItemUsageController::OnConsume.Listen(
          this, [answer](Slot*, std::function<void(ConsumeResult)> reply) { reply(answer); });
    }
    ConsumeSounds sounds;
    usage->Use(SlotOf(c.item), nullptr);
    // Withdrawn before the next case, or the answers would mix: the Apply of the second case would
    // still be replying in the third.
    ItemUsageController::OnConsume.RemoveAll(this);
    EXPECT_EQ(before - inventory->GetItemCount(c.item), c.eaten);
    EXPECT_EQ(sounds.food, c.food);
    EXPECT_EQ(sounds.drink, c.drink);
  }
}

// The first Apply arrives during Use and eats one of the two units. The reply is copied out so
// that it can be called again once Use has returned; that call must neither lower the count nor
// announce a sound.
TEST_F(ItemUsageControllerTest, AnAnswerAfterTheUseEatsNothing) {
  FillNeeds();
  Item* bread = Find("Bread");
  inventory->Add(bread, 2, 100);
  std::function<void(ConsumeResult)> late;
  ItemUsageController::OnConsume.Listen(this, [&](Slot*, std::function<void(ConsumeResult)> reply) {
    reply(ConsumeResult::Apply);
    late = reply;
  });
  usage->Use(SlotOf(bread), nullptr);
  ItemUsageController::OnConsume.RemoveAll(this);
  ASSERT_EQ(inventory->GetItemCount(bread), 1);
  ConsumeSounds sounds;
  ASSERT_TRUE(late);
  late(ConsumeResult::Apply);
  EXPECT_EQ(inventory->GetItemCount(bread), 1);
  EXPECT_EQ(sounds.food + sounds.drink, 0);
}

// Wood is used first, while the hands are empty, so the empty active slot shows that nothing was
// taken up. A worn shirt is a link to its backpack slot, whose condition of 80 it shows.
TEST_F(ItemUsageControllerTest, AGarmentIsWornAndOtherThingsAreNotUsed) {
  Item* shirt = Find("Shirt1");
  Item* wood = Find("Wood");
  inventory->Add(shirt, 1, 80);
  inventory->Add(wood, 3, 100);
  usage->Use(SlotOf(wood), nullptr);
  EXPECT_EQ(inventory->GetItemCount(wood), 3);
  EXPECT_TRUE(inventory->ActiveSlot()->IsEmpty());
  usage->Use(SlotOf(shirt), nullptr);
  ClothSlot* body = inventory->ClothesAt(ClothTypes::Body);
  EXPECT_EQ(body->GetItem(), shirt);
  EXPECT_EQ(body->LinkedSlot(), SlotOf(shirt));
  EXPECT_EQ(body->Condition(), 80);
}

// The refused use at 0.3 s must not start the delay again: the third use comes 0.6 s after the
// switch but only 0.3 s after the refusal, and it goes through.
TEST_F(ItemUsageControllerTest, TheHeldItemSwitchesAtMostOnceInHalfASecond) {
  Item* axe = Find("Axe");
  inventory->Add(axe, 1, 90);
  inventory->Add(axe, 1, 40);
  Slot* first = inventory->Items()[0].get();
  Slot* second = inventory->Items()[1].get();
  usage->Use(first, nullptr);
  EXPECT_EQ(inventory->ActiveSlot()->LinkedSlot(), first);
  Wait(0.3);
  usage->Use(second, nullptr);  // too soon
  EXPECT_EQ(inventory->ActiveSlot()->LinkedSlot(), first);
  Wait(0.3);
  usage->Use(second, nullptr);
  EXPECT_EQ(inventory->ActiveSlot()->LinkedSlot(), second);
  // Using what is held (same item and condition) is no switch.
  Wait(0.6);
  // The delay has run out by now, so an unchanged time means the held item was recognised, not
  // that the use came too early.
  const double switched = usage->LastChangingWeaponTime();
  usage->Use(inventory->HotbarItems()[static_cast<size_t>(inventory->CurrentActiveSlotNumber())].get(),
             nullptr);
  EXPECT_EQ(usage->LastChangingWeaponTime(), switched);
  EXPECT_EQ(inventory->ActiveSlot()->LinkedSlot(), second);
}

// The axe gains 40 points and stays below the clamp, the shirt stops at 100, and either repair
// costs the kit 25 of its 100.
TEST_F(ItemUsageControllerTest, ARepairThroughAMirrorLastsOnTheBackpackSlot) {
  struct Case {
    const char* kit;
    const char* item;
    int condition;
    int after;  // the item's condition after one repair (clamped at 100)
  };
  for (const Case& c : {Case{"ToolRepairKit", "Axe", 50, 90}, Case{"ClothRepairKit", "Shirt1", 70, 100}}) {
    SCOPED_TRACE(c.item);
    for (const auto& slot : inventory->Items()) slot->Clear();
    inventory->RefreshInventoryView();
    Item* kitItem = Find(c.kit);
    Item* item = Find(c.item);
    inventory->Add(kitItem, 1, 100);
    inventory->Add(item, 1, c.condition);
    Slot* kit = SlotOf(kitItem);
    Slot* backpackSlot = SlotOf(item);
    // The repaired thing is reached through its mirror: the hotbar entry of
    // the axe, the worn position of the shirt.
    Wait(0.6);
    // This use makes the link the repair goes through: the axe takes the first hotbar entry, the
    // shirt the body position. The wait before it keeps the switch delay from refusing it.
    usage->Use(backpackSlot, nullptr);
    Slot* mirror = c.item == std::string("Axe")
                       ? static_cast<Slot*>(inventory->HotbarItems()[0].get())
                       : static_cast<Slot*>(inventory->ClothesAt(ClothTypes::Body));
    ASSERT_EQ(mirror->LinkedSlot(), backpackSlot);
    usage->Repair(kit, mirror);
    // The refresh overwrites the mirror from the backpack slot, so a repair made on the mirror
    // alone would fall back to 50 for the axe.
    inventory->RefreshInventoryView();  // mirrors copy their backpack slots
    EXPECT_EQ(backpackSlot->Condition(), c.after);
    EXPECT_EQ(mirror->Condition(), c.after);
    EXPECT_EQ(kit->Condition(), 75);
  }
}

}  // namespace
