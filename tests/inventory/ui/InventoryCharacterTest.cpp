// The character preview: shown with the window, holding what the player
// holds, wearing what he wears on body, legs and feet.
#include "inventory/ui/InventoryCharacter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "tests/inventory/ui/InventoryWindowTest.h"

namespace {

constexpr const char* kPreview = "Inventory Window/Window/Character Panel/Character";

class InventoryCharacterTest : public testsupport::InventoryWindowTest {
 protected:
  void SetUp() override {
    InventoryWindowTest::SetUp();
    preview = UiPart<InventoryCharacter>(kPreview);
    ASSERT_NE(preview, nullptr);
    model = Ui(std::string(kPreview) + "/Model");
    animator = model->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
  }
  engine::SceneObject* Part(const std::string& name) { return Ui(std::string(kPreview) + "/Model/" + name); }
  // The animator flags that are on.
  std::string Flags() {
    std::string on;
    for (const char* flag : {"Axe", "Pickaxe", "Torch", "Knife", "Bow", "Pistol", "Rifle"}) {
      if (animator->GetBool(flag)) on += std::string(on.empty() ? "" : " ") + flag;
    }
    return on;
  }
  void Take(const std::string& name) {
    inventory->Add(Find(name), 1, 100);
    Wait(0.6);  // past the switch delay of the hands
    inventory->TakeActiveItem(SlotOf(name));
  }

  InventoryCharacter* preview = nullptr;
  engine::SceneObject* model = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(InventoryCharacterTest, ThePreviewHoldsWhatThePlayerHolds) {
  EXPECT_FALSE(model->ActiveSelf());
  Take("Axe");  // while the window is closed the preview does not follow
  EXPECT_EQ(preview->ActiveObject(), nullptr);
  Open();
  EXPECT_TRUE(model->ActiveSelf());
  EXPECT_EQ(preview->ActiveObject(), Part("Axe In Hand"));
  EXPECT_TRUE(Part("Axe In Hand")->ActiveSelf());
  EXPECT_EQ(Flags(), "Axe");

  Take("Bow");
  EXPECT_FALSE(Part("Axe In Hand")->ActiveSelf());
  EXPECT_EQ(preview->ActiveObject(), Part("Bow In Hand"));
  EXPECT_EQ(Flags(), "Bow");

  inventory->ClearHotbarItem(inventory->ActiveSlot());
  EXPECT_EQ(preview->ActiveObject(), nullptr);
  EXPECT_FALSE(Part("Bow In Hand")->ActiveSelf());
  EXPECT_EQ(Flags(), "");

  view->CloseInventoryButtonPressed();
  EXPECT_FALSE(model->ActiveSelf());
  EXPECT_FALSE(preview->IsActive());
}

TEST_F(InventoryCharacterTest, ThePreviewWearsTheBodyLegsAndFeetVariants) {
  Open();
  for (const char* mesh : {"Shirt1", "Shirt2", "Pants1", "Pants2", "Shoes1", "Shoes2"}) {
    EXPECT_FALSE(Part(mesh)->ActiveSelf()) << mesh;
  }
  auto wear = [&](const std::string& name) {
    inventory->Add(Find(name), 1, 100);
    inventory->WearClothItem(SlotOf(name));
  };
  wear("Shirt1");
  wear("Pants2");
  wear("Hat1");  // the head is not shown
  EXPECT_TRUE(Part("Shirt1")->ActiveSelf());
  EXPECT_FALSE(Part("Shirt2")->ActiveSelf());
  EXPECT_TRUE(Part("Pants2")->ActiveSelf());
  EXPECT_FALSE(Part("Pants1")->ActiveSelf());
  wear("Shirt2");  // the other body variant takes its place
  EXPECT_FALSE(Part("Shirt1")->ActiveSelf());
  EXPECT_TRUE(Part("Shirt2")->ActiveSelf());
  // Nothing worn there hides both.
  inventory->DeleteItem(SlotOf("Pants2"), 1);
  EXPECT_FALSE(Part("Pants1")->ActiveSelf());
  EXPECT_FALSE(Part("Pants2")->ActiveSelf());
}

}  // namespace
