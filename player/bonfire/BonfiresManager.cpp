#include "player/bonfire/BonfiresManager.h"

#include <algorithm>

void BonfiresManager::Preload(Bonfire& bonfire, BonfireData& data) {
  data.CurrentHealth = std::max(data.CurrentHealth, 0);  // the fuel's maximum clamps the rest
  bonfire.OnPreloadBonfire(data);
}
