// The readers of the player's parts. Each goes through the part's class as it
// is today: where that class does not yet hold the value (needs, weight, the
// backpack, the hotbar and the held item), the reader says "unknown" and is
// the one place to change when the class grows it.
#include "app/PlayerReadings.h"

#include "inventory/InventoryManager.h"
#include "player/PlayerManager.h"
#include "player/health/HealthController.h"

namespace app {

NeedsReading ReadNeeds(const PlayerManager& player) {
  // The needs model has no values yet.
  return NeedsReading{};
}

std::optional<float> ReadHealth(const PlayerManager& player) {
  if (const HealthController* health = player.Health()) return health->CurrentValue();
  return std::nullopt;
}

bool ReadAlive(const PlayerManager& player) {
  // The health has no death yet: the player lives while health is above 0.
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
