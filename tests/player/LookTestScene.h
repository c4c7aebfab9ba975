#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "core/LocalizationIDs.h"
#include "core/ui/MessagesUI.h"
#include "engine/data/DataLibrary.h"
#include "engine/math/Math.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "player/hands/PlayerHandsView.h"
#include "player/interaction/InteractionHandler.h"
#include "player/interaction/InteractionView.h"
#include "player/vision/Vision.h"
#include "tests/player/PlayerTestScene.h"

namespace testsupport {

// The player on the flat test ground with the parts that face and handle
// things: the look ray, the action button, the hands, the inventory (the
// start content of a new game with the tutorial: a torch, water, bread, a
// note; and an axe and a knife).
// Objects to face are built in front of him; every text the message canvas
// shows is written down.
class LookTestScene : public PlayerTestScene {
 protected:
  LookTestScene() {
    vision = hub->GetVision();
    interaction = hub->GetInteraction();
    view = interaction != nullptr ? interaction->View() : nullptr;
    hands = hub->GetHandsView();
    inventory = hub->Inventory();
    if (inventory != nullptr) {
      for (const char* item : {"Axe", "Knife"}) inventory->Add(FindItem(item), 1, 100);
    }
    Frames(60);  // past the first second of play, when thoughts start to show
  }

  void SetUp() override {
    PlayerTestScene::SetUp();
    ASSERT_NE(vision, nullptr);
    ASSERT_NE(interaction, nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(hands, nullptr);
    ASSERT_NE(inventory, nullptr);
  }

  void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame))); }

  static Item* FindItem(const std::string& name) {
    return engine::DataLibrary::Current().FindAsset<Item>(name);
  }
  Slot* BackpackSlot(const std::string& name) const {
    for (const auto& slot : inventory->Items()) {
      if (!slot->IsEmpty() && slot->GetItem()->Name() == name) return slot.get();
    }
    return nullptr;
  }
  // Takes the backpack's `name` into the hands and waits out the change.
  void Take(const std::string& name) {
    Slot* slot = BackpackSlot(name);
    ASSERT_NE(slot, nullptr) << name;
    inventory->TakeActiveItem(slot);
    Seconds(0.3f);
  }
  int Count(const std::string& name) const { return inventory->GetItemCount(FindItem(name)); }

  // Stands the body (its centre at `body`) still, the view on `target`.
  void FaceFrom(const engine::Vec3& body, const engine::Vec3& target) {
    const engine::Vec3 eye = body + engine::Vec3(0.0f, kEyeHeight, 0.0f);
    const engine::Vec3 d = target - eye;
    const float yaw = std::atan2(d.x, d.z) * 180.0f / engine::math::kPi;
    const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 180.0f / engine::math::kPi;
    mover->PlaceAt(body, yaw, pitch);
  }
  // Faces `target` from two metres south of it, at the ground's height.
  void Face(const engine::Vec3& target) {
    FaceFrom(engine::Vec3(target.x, kBodyHeight, target.z - 2.0f), target);
  }

  // How often the canvas showed the text of `key` (as a thought).
  int Shown(LocalizationIDs key) const {
    int n = 0;
    for (const std::string& t : texts) n += t == Localize(key) ? 1 : 0;
    return n;
  }

  static constexpr float kBodyHeight = 0.9f;
  // The camera above the body's centre.
  static constexpr float kEyeHeight = 0.7f;

  Vision* vision = nullptr;
  InteractionHandler* interaction = nullptr;
  InteractionView* view = nullptr;
  PlayerHandsView* hands = nullptr;
  InventoryManager* inventory = nullptr;
  std::vector<std::string> texts;
  Listener<const std::string&> shownTexts{MessagesUI::OnShowText,
                                          [this](const std::string& t) { texts.push_back(t); }};
};

}  // namespace testsupport
