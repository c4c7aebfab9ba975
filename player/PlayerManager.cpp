#include "player/PlayerManager.h"

#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "core/ui/MessagesUI.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "inventory/InventoryManager.h"
#include "player/health/HealthController.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "player/temperature/PlayerTemperature.h"

void PlayerManager::AfterInit() {
  inventory_ = engine::FindFirst<InventoryManager>(true);
  controller_ = GetComponent<RigidbodyFirstPersonController>();
  health_ = GetComponentInChildren<HealthController>(true);
  temperature_ = GetComponent<PlayerTemperature>();
  messages_ = engine::FindFirst<MessagesUI>(true);
  if (HealthController* health = health_.Get()) health->Init();
}

void PlayerManager::Start() {
  if (TimeSystem* time = TimeSystem::Instance()) time->OnGameStarted();
  if (SaveSystem* save = SaveSystem::Instance()) save->OnLoadScene(Inventory(), TimeSystem::Instance());
}

void PlayerManager::Thought(const std::string& message) {
  if (engine::Time::TimeSinceStart() <= 1.0) return;
  if (MessagesUI* messages = messages_.Get()) messages->CallThought(message);
}

void PlayerManager::MoneyThought(int count) {}
