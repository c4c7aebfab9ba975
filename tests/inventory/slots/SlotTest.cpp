/*
 * Exercises Slot and its variants: the state of an empty slot, quantity and condition arithmetic,
 * and the links by which a hotbar, clothing or held slot refers to a backpack slot. A link points
 * straight at its final slot and does not keep it alive; the slots linked to here are owned by
 * shared_ptr. The variants differ mainly in what they take over when copied from another slot,
 * which one table covers.
 */
#include "inventory/slots/Slot.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "inventory/items/Cloth.h"
#include "inventory/items/Consumable.h"
#include "inventory/items/Food.h"
#include "inventory/items/Tool.h"
#include "inventory/slots/BodyClothSlot.h"
#include "inventory/slots/ContainerSlot.h"
#include "inventory/slots/FeetClothSlot.h"
#include "inventory/slots/HeadClothSlot.h"
#include "inventory/slots/HotbarSlot.h"
#include "inventory/slots/LegsClothSlot.h"
#include "inventory/slots/TrashSlot.h"

namespace {

// Slots keep the addresses of these items, so each test declares Items first and it is destroyed
// after the slots that use it.
struct Items {
  Items() {
    wood.Weight = 1.5f;
    wood.IsStackable = true;
    axe.Weight = 2.0f;
    axe.HasCondition = true;
    axe.IsHandable = true;
    axe.IsHotbarPlaceable = true;
    bread.Hunger = 0.3f;
    bread.Thirst = 0.05f;
    bread.Energy = 0.1f;
    bread.Temperature = 0.02f;
  }
  Consumable wood;
  Tool axe;
  Food bread;
  Cloth jacket;
};

// The empty invariant: no item, no quantity, no link, and condition back at full, so nothing of an
// earlier item carries over to the next.
void ExpectEmpty(const Slot& s) {
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(s.GetItem(), nullptr);
  EXPECT_EQ(s.Quantity(), 0);
  EXPECT_EQ(s.Condition(), Slot::FullCondition);
  EXPECT_EQ(s.LinkedSlot(), nullptr);
}

TEST(Slot, NewSlotsKeepTheEmptyInvariantAndClampConditions) {
  Items items;
  ExpectEmpty(Slot());
  // Without an item, the count 5 and the condition 40 are both discarded.
  ExpectEmpty(Slot(nullptr, 5, 40));
  EXPECT_EQ(Slot(&items.axe, 1, 140).Condition(), 100);
  EXPECT_EQ(Slot(&items.axe, 1, -3).Condition(), 0);
}

TEST(Slot, WeightIsUnitWeightTimesQuantity) {
  Items items;
  // 1.5 per unit times 4 units gives 6.
  EXPECT_FLOAT_EQ(Slot(&items.wood, 4, 100).Weight(), 6.0f);
  EXPECT_FLOAT_EQ(Slot().Weight(), 0.0f);
  Slot axe(&items.axe, 1, 100);
  EXPECT_TRUE(axe.IsHandable());
  EXPECT_TRUE(axe.IsHotbarPlaceable());
  EXPECT_FALSE(Slot(&items.wood, 1, 100).IsHotbarPlaceable());
}

TEST(Slot, SubQuantityOfTheWholeCountEmptiesTheSlot) {
  Items items;
  auto backpack = std::make_shared<Slot>(&items.axe, 1, 100);
  // Worn to 40 and linked, so that emptying has to reset the condition and the link as well as the
  // count.
  Slot slot(&items.axe, 3, 40);
  slot.AddLinkedSlot(backpack.get());
  slot.SubQuantity(3);
  ExpectEmpty(slot);
}

TEST(Slot, RemovingMoreThanHeldFailsAndChangesNothing) {
  Items items;
  Slot slot(&items.wood, 2, 100);
  // The inner catch checks the message and rethrows, because EXPECT_THROW can only check the type
  // and must still see the exception leave the block.
  EXPECT_THROW(
      {
        try {
          slot.SubQuantity(3);
        } catch (const std::logic_error& e) {
          EXPECT_STREQ(e.what(), "Quantity is less than zero!");
          throw;
        }
      },
      std::logic_error);
  // The slot still holds 2, so the quantity must be checked before anything is subtracted.
  EXPECT_EQ(slot.Quantity(), 2);
  EXPECT_EQ(slot.GetItem(), &items.wood);
}

TEST(Slot, ConditionChangesAreSignedAndClamped) {
  Items items;
  struct Case {
    int start, change, expected;
  };
  // 90 + 30 = 120 is cut to 100 and 3 - 5 = -2 is raised to 0. The last case shows that an item at
  // 0 can still be raised again.
  for (const Case& c : {Case{90, 30, 100}, Case{50, -20, 30}, Case{3, -5, 0}, Case{0, 15, 15}}) {
    Slot slot(&items.axe, 1, c.start);
    slot.ChangeCondition(c.change);
    EXPECT_EQ(slot.Condition(), c.expected) << c.start << " " << c.change;
  }
}

TEST(Slot, LinksNeverChain) {
  Items items;
  auto backpack = std::make_shared<Slot>(&items.axe, 1, 70);
  auto entry = std::make_shared<HotbarSlot>();
  entry->AddLinkedItem(&items.axe, 1, 70, backpack.get());
  Slot held;
  // The entry is itself linked, so held takes over the entry's link and ends at the backpack slot,
  // not at the entry.
  held.AddLinkedItem(&items.axe, 1, 70, entry.get());
  EXPECT_EQ(entry->LinkedSlot(), backpack.get());
  EXPECT_EQ(held.LinkedSlot(), backpack.get());

  held.AddItem(&items.axe, 1, 70);
  EXPECT_EQ(held.LinkedSlot(), nullptr);  // AddItem drops the link
  held.AddLinkedItem(&items.axe, 1, 70, nullptr);
  EXPECT_EQ(held.LinkedSlot(), nullptr);
}

TEST(Slot, ALinkToASlotThatIsGoneReadsAsNone) {
  Items items;
  // Outlives the block below, whose end releases the only shared_ptr to the backpack slot; the
  // mirror must then read null instead of a dangling pointer.
  Slot mirror;
  {
    auto backpack = std::make_shared<Slot>(&items.axe, 1, 70);
    mirror.AddLinkedSlot(backpack.get());
    EXPECT_EQ(mirror.LinkedSlot(), backpack.get());
  }
  EXPECT_EQ(mirror.LinkedSlot(), nullptr);
}

TEST(Slot, LinkedValuesAreCopiedFromTheLinkedSlot) {
  Items items;
  auto backpack = std::make_shared<Slot>(&items.wood, 7, 55);
  HotbarSlot entry;
  // Starts at 2 and 100, unlike the backpack's 7 and 55, so the checks pass only if both updates
  // read the linked slot.
  entry.AddLinkedItem(&items.wood, 2, 100, backpack.get());
  entry.UpdateQuantityFromLinkedSlot();
  entry.UpdateConditionFromLinkedSlot();
  EXPECT_EQ(entry.Quantity(), 7);
  EXPECT_EQ(entry.Condition(), 55);
}

// What each kind takes over when it is made as a copy of another slot.
TEST(Slot, CopiesFollowTheirKind) {
  Items items;
  auto backpack = std::make_shared<Slot>(&items.jacket, 1, 40);
  auto entry = std::make_shared<HotbarSlot>(*backpack);  // links to the backpack slot
  ASSERT_EQ(entry->LinkedSlot(), backpack.get());

  struct Case {
    const char* name;
    std::unique_ptr<Slot> copy;
    const Slot* expectedLink;
    int expectedCondition;
  };
  // A plain Slot takes over the source's own link, so a copy of the unlinked backpack slot has
  // none. HotbarSlot and ClothSlot do the same for a linked source, but link to the source itself
  // when it has no link. The four position slots, TrashSlot and ContainerSlot drop links.
  // TrashSlot alone also resets the condition, from 40 to 100.
  Case cases[] = {
      {"Slot of a backpack slot", std::make_unique<Slot>(*backpack), nullptr, 40},
      {"Slot of a hotbar entry", std::make_unique<Slot>(*entry), backpack.get(), 40},
      {"HotbarSlot of a hotbar entry", std::make_unique<HotbarSlot>(*entry), backpack.get(), 40},
      {"HotbarSlot of a backpack slot", std::make_unique<HotbarSlot>(*backpack), backpack.get(), 40},
      {"ClothSlot of a backpack slot", std::make_unique<ClothSlot>(*backpack), backpack.get(), 40},
      {"ClothSlot of a hotbar entry", std::make_unique<ClothSlot>(*entry), backpack.get(), 40},
      {"HeadClothSlot", std::make_unique<HeadClothSlot>(*entry), nullptr, 40},
      {"BodyClothSlot", std::make_unique<BodyClothSlot>(*backpack), nullptr, 40},
      {"LegsClothSlot", std::make_unique<LegsClothSlot>(*backpack), nullptr, 40},
      {"FeetClothSlot", std::make_unique<FeetClothSlot>(*backpack), nullptr, 40},
      {"TrashSlot", std::make_unique<TrashSlot>(*entry), nullptr, 100},
      {"ContainerSlot", std::make_unique<ContainerSlot>(*entry), nullptr, 40},
  };
  // Taken by reference, since the unique_ptr makes a Case impossible to copy.
  for (const Case& c : cases) {
    EXPECT_EQ(c.copy->GetItem(), &items.jacket) << c.name;
    EXPECT_EQ(c.copy->Quantity(), 1) << c.name;
    EXPECT_EQ(c.copy->Condition(), c.expectedCondition) << c.name;
    EXPECT_EQ(c.copy->LinkedSlot(), c.expectedLink) << c.name;
  }
  // A copy of an empty slot is empty, with no link.
  ExpectEmpty(HotbarSlot(Slot()));
  ExpectEmpty(ClothSlot(Slot()));
}

TEST(Slot, PositionSlotsMadeFromAnItemStartAtFullCondition) {
  Items items;
  // No condition is passed here, so the slot starts at 100.
  EXPECT_EQ(HeadClothSlot(&items.jacket, 1).Condition(), 100);
  EXPECT_EQ(TrashSlot(&items.wood, 3).Quantity(), 3);
  // Made from an item instead of a slot, the entry has no source to link to.
  EXPECT_EQ(HotbarSlot(&items.axe, 1, 30).LinkedSlot(), nullptr);
}

TEST(Slot, AClothSlotWearsItsBackpackSlot) {
  Items items;
  auto backpack = std::make_shared<Slot>(&items.jacket, 1, 3);
  BodyClothSlot worn(*backpack);
  // Copying into a BodyClothSlot leaves no link, so it has to be added here; without it the change
  // below would do nothing.
  worn.AddLinkedSlot(backpack.get());
  // 3 - 5 is clamped to 0, and the wear must reach the backpack slot as well as the worn one.
  worn.ChangeCondition(-5);
  EXPECT_EQ(backpack->Condition(), 0);
  EXPECT_EQ(worn.Condition(), 0);

  // Without a link nothing changes.
  ClothSlot loose(&items.jacket, 1, 50);
  loose.ChangeCondition(-10);
  EXPECT_EQ(loose.Condition(), 50);
}

TEST(Slot, RestoreValueIsTheFoodsValueForExactlyFood) {
  Items items;
  // Two units, yet the values below are those of one bread: the quantity does not multiply them.
  Slot bread(&items.bread, 2, 100);
  EXPECT_FLOAT_EQ(bread.GetRestoreValue(NeedType::Hunger), 0.3f);
  EXPECT_FLOAT_EQ(bread.GetRestoreValue(NeedType::Thirst), 0.05f);
  EXPECT_FLOAT_EQ(bread.GetRestoreValue(NeedType::Energy), 0.1f);
  EXPECT_FLOAT_EQ(bread.GetRestoreValue(NeedType::Temperature), 0.02f);
  // An empty slot and an item that is not food both give 0, although GetFood on an item of another
  // kind throws.
  EXPECT_FLOAT_EQ(Slot().GetRestoreValue(NeedType::Hunger), 0.0f);
  EXPECT_FLOAT_EQ(Slot(&items.wood, 1, 100).GetRestoreValue(NeedType::Hunger), 0.0f);
}

}  // namespace
