#include "player/PlayerManager.h"

#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "engine/runtime/Engine.h"
#include "inventory/InventoryManager.h"
#include "player/health/HealthController.h"
#include "player/movement/RigidbodyFirstPersonController.h"

void PlayerManager::AfterInit() {
  inventory_ = engine::FindFirst<InventoryManager>(true);
  controller_ = GetComponent<RigidbodyFirstPersonController>();
  health_ = GetComponentInChildren<HealthController>(true);
}

void PlayerManager::Start() {
  if (TimeSystem* time = TimeSystem::Instance()) time->OnGameStarted();
  if (SaveSystem* save = SaveSystem::Instance()) save->OnLoadScene(Inventory(), TimeSystem::Instance());
}

void PlayerManager::Thought(const std::string& message) {}

void PlayerManager::MoneyThought(int count) {}

void PlayerManager::ResourceThought(std::shared_ptr<engine::Sprite> icon, int count) {}
