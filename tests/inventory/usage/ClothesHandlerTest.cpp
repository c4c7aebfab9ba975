// Worn clothes: their wear by the game hour, their warmth and the felt
// temperature that counts it.
#include "inventory/usage/ClothesHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "core/temperature/ExternalTemperatureManager.h"
#include "engine/runtime/Engine.h"
#include "inventory/items/Cloth.h"
#include "player/PlayerManager.h"
#include "player/needs/TemperatureController.h"
#include "player/temperature/PlayerTemperature.h"
#include "tests/inventory/InventoryWorld.h"

namespace {

// Checks how worn clothes lose condition, how much warmth they give and how that reaches the
// player's felt temperature. A garment is put on through its backpack slot, which the worn
// position mirrors, so the wear is taken from that slot and shows in both places. The hour comes
// from stepping the world's clock, or in one test from calling the handler directly. The last test
// uses the scene's own inventory and follows the warmth through a save and a restart.
class ClothesHandlerTest : public testsupport::InventoryWorld {
 protected:
  Slot* SlotOf(InventoryManager* inv, const Item* item) {
    return inv->TryToGetContainableItem(inv->Items(), item);
  }
  // Puts `item` on at `condition` through the backpack slot it gets.
  Slot* Wear(InventoryManager* inv, Item* item, int condition) {
    inv->Add(item, 1, condition);
    Slot* slot = nullptr;
    // The slot is recognised by item and condition together. There is no early exit, so of several
    // equal ones the last is taken.
    for (const auto& s : inv->Items()) {
      if (s->GetItem() == item && s->Condition() == condition) slot = s.get();
    }
    inv->WearClothItem(slot);
    return slot;
  }
  // The clock runs on to the next full hour (a game minute is a real
  // second).
  void NextHour() { world.Run().StepSeconds(60.0, 1.0f); }

  // Looked up when the fixture is constructed, before SetUp; slots are compared with these
  // pointers.
  Item* shirt = Find("Shirt1");
  Item* pants = Find("Pants1");
  Item* hat = Find("Hat1");
};

TEST_F(ClothesHandlerTest, WornGarmentsLoseOneConditionAnHourOnTheirBackpackSlots) {
  InventoryManager* inv = MakeInventory(6, 3);
  Slot* shirtSlot = Wear(inv, shirt, 100);
  Slot* pantsSlot = Wear(inv, pants, 30);
  inv->Add(hat, 1, 100);  // carried, not worn
  int hours = 0;
  // Counts the hours that really pass, so that the loss of one point can be tied to exactly one of
  // them.
  const auto hourListener = TimeSystem::NewHour.Listen(this, [&](int) { ++hours; });
  NextHour();
  // Taken off before the ASSERT, which could leave the test while the listener still refers to the
  // local counter.
  TimeSystem::NewHour.Remove(hourListener);
  ASSERT_EQ(hours, 1);
  EXPECT_EQ(shirtSlot->Condition(), 99);
  EXPECT_EQ(pantsSlot->Condition(), 29);
  // The worn positions show the same loss as the slots they mirror.
  EXPECT_EQ(inv->ClothesAt(ClothTypes::Body)->Condition(), 99);
  EXPECT_EQ(inv->ClothesAt(ClothTypes::Legs)->Condition(), 29);
  EXPECT_EQ(SlotOf(inv, hat)->Condition(), 100);
}

TEST_F(ClothesHandlerTest, AGarmentAtConditionOneIsUsedUpAtTheNextHour) {
  InventoryManager* inv = MakeInventory(6, 3);
  // One point is left, so the next hour brings it to 0 and the shirt is gone. The pants go on from
  // 60 and must stay.
  Wear(inv, shirt, 1);
  Wear(inv, pants, 60);
  // Measured with both garments on, so that the shirt's own weight is the whole difference
  // afterwards.
  const float weight = inv->Weight()->CurrentWeight();
  std::vector<bool> bodyWorn;
  ClothesHandler::OnClothesChanged.Listen(this, [&](const std::vector<ClothSlot*>& clothes) {
    ASSERT_EQ(clothes.size(), 4u);
    // Index 1 of the announced list is the body position.
    bodyWorn.push_back(!clothes[1]->IsEmpty());
  });
  NextHour();
  ClothesHandler::OnClothesChanged.RemoveAll(this);
  EXPECT_EQ(inv->GetItemCount(shirt), 0);
  EXPECT_TRUE(inv->ClothesAt(ClothTypes::Body)->IsEmpty());
  EXPECT_EQ(inv->ClothesAt(ClothTypes::Legs)->GetItem(), pants);
  EXPECT_NEAR(inv->Weight()->CurrentWeight(), weight - shirt->Weight, 1e-4f);
  // back() on an empty vector is undefined, so the test stops here if nothing was announced.
  ASSERT_FALSE(bodyWorn.empty());
  EXPECT_FALSE(bodyWorn.back());  // the announced list no longer holds it
}

TEST_F(ClothesHandlerTest, APositionThatMirrorsNoBackpackSlotDoesNotWear) {
  InventoryManager* inv = MakeInventory(6, 3);
  // Put straight into the position, so no backpack slot stands behind it. The hour must then leave
  // it at 50 and not take it to 49.
  inv->ClothesAt(ClothTypes::Head)->AddItem(hat, 1, 50);
  inv->Clothes()->OnNewHour(9);
  EXPECT_EQ(inv->ClothesAt(ClothTypes::Head)->Condition(), 50);
}

TEST_F(ClothesHandlerTest, AGarmentKeepsMoreWarmthTheBetterItsConditionAndAFifthWhenWornOut) {
  const float warmth = static_cast<Cloth*>(shirt)->Temperature;
  // With a warmth of 0 every share would give 0 and the cases would prove nothing.
  ASSERT_GT(warmth, 0.0f);
  struct Case {
    int condition;
    float share;
  };
  // The shares lie on a line from a fifth to the whole: at 75 it is 0.2 + 0.8 * 0.75 = 0.8, at 50
  // it is 0.6.
  for (const Case& c : {Case{100, 1.0f}, Case{75, 0.8f}, Case{50, 0.6f}, Case{0, 0.2f}}) {
    BodyClothSlot worn;
    worn.AddItem(shirt, 1, c.condition);
    EXPECT_NEAR(ClothesHandler::ClothWarmth(worn), warmth * c.share, 1e-5f) << c.condition;
  }
  BodyClothSlot nothing;
  HeadClothSlot cap;
  cap.AddItem(hat, 1, 100);
  EXPECT_EQ(ClothesHandler::ClothWarmth(nothing), 0.0f);
  // The empty position and the null pointer add nothing, which leaves the hat alone at its full
  // warmth.
  EXPECT_NEAR(ClothesHandler::ClothesWarmth({&cap, &nothing, nullptr}),
              static_cast<Cloth*>(hat)->Temperature, 1e-5f);
}

TEST_F(ClothesHandlerTest, TheFeltTemperatureCountsTheWornClothesAlsoAfterALoad) {
  InventoryManager* inv = SceneInventory();
  PlayerTemperature* body = PlayerManager::Instance()->Temperature();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Temperature(), 0.0f);  // nothing worn
  Wear(inv, shirt, 100);
  Wear(inv, pants, 50);
  // The pants at condition 50 count for 0.6 of their warmth. The sum is kept for the comparison
  // after the restart.
  const float warmth = static_cast<Cloth*>(shirt)->Temperature + 0.6f * static_cast<Cloth*>(pants)->Temperature;
  // No time has passed since the clothes were put on, so the change must arrive at once.
  EXPECT_NEAR(body->Temperature(), warmth, 1e-4f);

  auto* need = engine::FindFirst<TemperatureController>();
  auto* outside = engine::FindFirst<Systems::Temperature::ExternalTemperatureManager>();
  ASSERT_NE(need, nullptr);
  ASSERT_NE(outside, nullptr);
  world.Run().StepSeconds(2.0, 0.5f);  // a game minute or two
  EXPECT_NEAR(need->Temperature(), outside->CurrentTemperature() + warmth, 1e-3f);

  // The continued game's clothes warm from its first frames.
  SaveSystem::Instance()->Save(false);
  world.Restart();
  StartScene();
  // The restart replaces the scene, so the player's temperature has to be fetched again; the old
  // pointer must not be used.
  body = PlayerManager::Instance()->Temperature();
  ASSERT_NE(body, nullptr);
  EXPECT_NEAR(body->Temperature(), warmth, 1e-4f);
}

}  // namespace
