// The readers of the player's parts. Each goes through the part's class as it
// is today: where that class does not yet hold the value (needs, weight, the
// backpack, the hotbar and the held item), the reader says "unknown" and is
// the one place to change when the class grows it.
#include "app/PlayerReadings.h"

#include "engine/runtime/Engine.h"
#include "inventory/InventoryManager.h"
#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "player/needs/NeedController.h"

namespace app {

NeedsReading ReadNeeds(const PlayerManager&) {
  // The need controllers sit in the game scene beside the player.
  NeedsReading reading;
  for (const NeedController* controller : engine::FindAll<NeedController>()) {
    const Need* need = controller->GetNeed();
    const auto index = need ? static_cast<size_t>(need->Type()) : reading.normalised.size();
    if (index < reading.normalised.size()) reading.normalised[index] = controller->Value();
  }
  return reading;
}

std::optional<float> ReadHealth(const PlayerManager& player) {
  if (const HealthController* health = player.Health()) return health->GetNormalizedHealth();
  return std::nullopt;
}

bool ReadAlive(const PlayerManager& player) {
  // The player lives while health is above 0.
  const HealthController* health = player.Health();
  return health != nullptr && health->CurrentValue() > 0.0f;
}

std::optional<WeightReading> ReadWeight(const PlayerManager& player) {
  // The inventory has no carried weight yet.
  return std::nullopt;
}

std::vector<SlotReading> ReadInventory(const PlayerManager& player) {
  // The inventory has no backpack slots yet.
  return {};
}

std::vector<std::optional<SlotReading>> ReadHotbar(const PlayerManager& player) {
  // The inventory has no hotbar yet.
  return {};
}

std::optional<std::string> ReadHeld(const PlayerManager& player) {
  // Nothing is held before the hotbar exists.
  return std::nullopt;
}

}  // namespace app
