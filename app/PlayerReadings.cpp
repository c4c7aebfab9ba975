// The readers of the player's parts, each through the part's own class; a
// part the scene lacks reads as unknown.
#include "app/PlayerReadings.h"

#include <algorithm>
#include <tuple>

#include "engine/runtime/Engine.h"
#include "inventory/InventoryManager.h"
#include "inventory/containers/ContainerItemsManager.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/items/Item.h"
#include "inventory/slots/HotbarSlot.h"
#include "inventory/slots/Slot.h"
#include "inventory/weight/WeightHandler.h"
#include "player/PlayerManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/hands/PlayerHandsView.h"
#include "player/health/HealthController.h"
#include "player/interaction/InteractionHandler.h"
#include "player/interaction/InteractionView.h"
#include "player/vision/Vision.h"
#include "player/needs/NeedController.h"
#include "world/minigames/BatteryMiniGame.h"
#include "world/minigames/ConnectCablesMiniGame.h"
#include "world/minigames/LockpickingMiniGame.h"
#include "world/minigames/SafeMiniGame.h"

namespace app {

// The player argument goes unread, since the controllers are found by searching the scenes. An
// entry without a controller keeps its none, which tells an unknown need from one that stands at
// 0.
NeedsReading ReadNeeds(const PlayerManager&) {
  // The need controllers sit in the game scene beside the player.
  NeedsReading reading;
  for (const NeedController* controller : engine::FindAll<NeedController>()) {
    const Need* need = controller->GetNeed();
    // The need type's numeric value is the index, so its enum order has to match kNeedNames: type
    // 2 lands under "Thirst". A controller without a need gets index 4, the array's size, and the
    // bound check drops it along with any type outside 0 to 3.
    const auto index = need ? static_cast<size_t>(need->Type()) : reading.normalised.size();
    if (index < reading.normalised.size()) reading.normalised[index] = controller->Value();
  }
  return reading;
}

// None means the player has no health controller, so a missing part is never mistaken for a health
// of 0.
std::optional<float> ReadHealth(const PlayerManager& player) {
  if (const HealthController* health = player.Health()) return health->GetNormalizedHealth();
  return std::nullopt;
}

bool ReadAlive(const PlayerManager& player) {
  // The player lives while health is above 0.
  const HealthController* health = player.Health();
  // A missing health controller reads as not alive here, while ReadHealth gives none for it. A
  // caller that has to tell the two apart needs ReadHealth as well.
  return health != nullptr && health->CurrentValue() > 0.0f;
}

std::optional<WeightReading> ReadWeight(const PlayerManager& player) {
  const InventoryManager* inventory = player.Inventory();
  const WeightHandler* weight = inventory ? inventory->Weight() : nullptr;
  // A missing inventory and an inventory without a weight handler both end here, as none rather
  // than as a weight of 0 out of 0.
  if (weight == nullptr) return std::nullopt;
  return WeightReading{weight->CurrentWeight(), weight->MaxWeight()};
}

namespace {

// The item is dereferenced without a test, so the slot passed in must hold one.
SlotReading ReadSlot(const Slot& slot) {
  return SlotReading{slot.GetItem()->Name(), slot.Quantity(), static_cast<float>(slot.Condition())};
}

}  // namespace

std::vector<SlotReading> ReadInventory(const PlayerManager& player) {
  std::vector<SlotReading> out;
  const InventoryManager* inventory = player.Inventory();
  if (inventory == nullptr) return out;
  for (const auto& slot : inventory->Items()) {
    // Empty cells are skipped, so an entry's index is not its slot's index: filled, empty, filled
    // gives two entries, and the third slot is entry 1.
    if (slot && !slot->IsEmpty()) out.push_back(ReadSlot(*slot));
  }
  return out;
}

// Unlike ReadInventory this keeps a none for an empty or null slot, so the index stays the hotbar
// position: filled, empty, filled gives three entries. A result of length 0 can also mean that
// there is no inventory.
std::vector<std::optional<SlotReading>> ReadHotbar(const PlayerManager& player) {
  std::vector<std::optional<SlotReading>> out;
  const InventoryManager* inventory = player.Inventory();
  if (inventory == nullptr) return out;
  for (const auto& slot : inventory->HotbarItems()) {
    if (slot && !slot->IsEmpty()) out.emplace_back(ReadSlot(*slot));
    else out.emplace_back(std::nullopt);
  }
  return out;
}

std::optional<std::string> ReadHeld(const PlayerManager& player) {
  const InventoryManager* inventory = player.Inventory();
  const Slot* held = inventory ? inventory->ActiveSlot() : nullptr;
  // No inventory, no active slot and an active slot with nothing in it all read as none.
  if (held == nullptr || held->IsEmpty()) return std::nullopt;
  return held->GetItem()->Name();
}

std::string PathOf(const engine::SceneObject& object) {
  std::string path = object.Name();
  // Walks up from the object and puts each parent's name in front: "Lock" becomes "Door/Lock" and
  // then "House/Door/Lock". A root object gives just its name, and siblings of the same name share
  // one path.
  for (const engine::Transform* t = object.transform().Parent(); t != nullptr; t = t->Parent()) {
    path = t->sceneObject().Name() + "/" + path;
  }
  return path;
}

std::vector<MiniGameReading> ReadMiniGames() {
  std::vector<MiniGameReading> out;
  for (const MiniGame* game : engine::FindAll<MiniGame>(true)) {
    // The first cast that succeeds names the kind, so a class derived from one of these four takes
    // that one's name. A puzzle of another class falls through to "MiniGame", and a new kind needs
    // its own line here.
    const char* kind = dynamic_cast<const SafeMiniGame*>(game)          ? "Safe"
                       : dynamic_cast<const LockpickingMiniGame*>(game) ? "Lockpicking"
                       : dynamic_cast<const BatteryMiniGame*>(game)     ? "Battery"
                       : dynamic_cast<const ConnectCablesMiniGame*>(game) ? "Cables"
                                                                          : "MiniGame";
    out.push_back({PathOf(game->sceneObject()), kind, game->IsPlaying(), game->IsSolved(), game->Progress()});
  }
  // Sorting by path keeps the report from depending on the order of the search. Puzzles with equal
  // paths may come out either way round, as std::sort is not stable.
  std::sort(out.begin(), out.end(),
            [](const MiniGameReading& a, const MiniGameReading& b) { return a.object < b.object; });
  return out;
}

std::vector<ContainerReading> ReadContainers() {
  const PlayerManager* player = PlayerManager::Instance();
  InventoryManager* inventory = player != nullptr ? player->Inventory() : nullptr;
  const ContainerItemsManager* bridge = inventory != nullptr ? inventory->ContainerBridge() : nullptr;
  // Stays null while no container is open, so the comparison in the loop then matches nothing and
  // every container is read from its own slots.
  const ItemsContainer* open =
      bridge != nullptr && bridge->IsContainerOpen() ? bridge->CurrentContainer() : nullptr;
  std::vector<ContainerReading> out;
  for (const ItemsContainer* container : engine::FindAll<ItemsContainer>()) {
    const engine::Vec3 p = container->transform().Position();
    ContainerReading reading{container->Name(), {p.x, p.y, p.z}, {}};
    // While a container is open the inventory holds its current cells, so they are read from
    // there. The inventory can't be null on this branch, because a non-null `open` was reached
    // through it.
    if (container == open) {
      for (const auto& slot : inventory->GetContainerSlots()) reading.items.push_back(ReadSlot(*slot));
    } else {
      for (const auto& slot : container->ContainerSlots()) {
        if (slot && !slot->IsEmpty()) reading.items.push_back(ReadSlot(*slot));
      }
    }
    out.push_back(std::move(reading));
  }
  // Names repeat among containers, so position breaks the tie, by x, then y, then z: of two called
  // "Box" at x 1 and x 3, the one at 1 comes first.
  std::sort(out.begin(), out.end(), [](const ContainerReading& a, const ContainerReading& b) {
    return std::tie(a.name, a.position) < std::tie(b.name, b.position);
  });
  return out;
}

std::optional<LookReading> ReadLookingAt(const PlayerManager& player) {
  const Vision* vision = player.GetVision();
  if (vision == nullptr) return std::nullopt;
  // The order is the priority, as the loop returns at the first kind with a target. An object held
  // as both Pickup and Outline is reported as Pickup.
  constexpr VisionTypes kOrder[] = {
      VisionTypes::Pickup,   VisionTypes::Breakable, VisionTypes::Fight,     VisionTypes::Container,
      VisionTypes::Shelter,  VisionTypes::Bonfire,   VisionTypes::Workbench, VisionTypes::Note,
      VisionTypes::MiniGame, VisionTypes::Press,     VisionTypes::Aim,       VisionTypes::Outline,
  };
  for (VisionTypes kind : kOrder) {
    const engine::SceneObject* target = vision->Target(kind);
    if (target == nullptr) continue;
    LookReading reading{PathOf(*target), std::string(engine::NameOf(kind)), ""};
    const InteractionHandler* interaction = player.GetInteraction();
    // The caption comes from the one interaction view, whichever kind was found above. Without a
    // handler or a view the action stays empty, and the object is still reported.
    if (const InteractionView* view = interaction ? interaction->View() : nullptr) {
      reading.action = view->Caption();
    }
    return reading;
  }
  return std::nullopt;
}

std::optional<std::string> ReadHands(const PlayerManager& player) {
  const PlayerHandsView* hands = player.GetHandsView();
  const engine::SceneObject* model = hands ? hands->CurrentObjectInHands() : nullptr;
  // A model that is set but switched off counts as nothing shown.
  if (model == nullptr || !model->ActiveSelf()) return std::nullopt;
  return model->Name();
}

std::array<std::optional<SlotReading>, 4> ReadWorn(const PlayerManager& player) {
  std::array<std::optional<SlotReading>, 4> out;
  const InventoryManager* inventory = player.Inventory();
  if (inventory == nullptr) return out;
  // The order has to match kWornNames, since the index is all that links the two: index 3 is read
  // from ClothTypes::Shoes and reported as "Feet". The list also needs as many entries as the
  // result, whose size bounds the loop.
  const ClothTypes positions[] = {ClothTypes::Head, ClothTypes::Body, ClothTypes::Legs,
                                  ClothTypes::Shoes};
  for (size_t i = 0; i < out.size(); ++i) {
    const ClothSlot* worn = inventory->ClothesAt(positions[i]);
    if (worn != nullptr && !worn->IsEmpty()) out[i] = ReadSlot(*worn);
  }
  return out;
}

}  // namespace app
