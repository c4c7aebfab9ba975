#include "player/shelter/Shelter.h"

#include "core/LocalizationIDs.h"
#include "core/sleep/SleepHandler.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "player/PlayerManager.h"
#include "player/needs/EnergyController.h"

void Shelter::OnTriggerEnter(engine::Collider& other) {
  if (!offerSleepOnEnter_) return;
  PlayerManager* player = PlayerManager::Instance();
  if (player == nullptr || &other.sceneObject() != &player->sceneObject()) return;
  SleepHandler* sleep = player->Sleep();
  const EnergyController* energy = engine::FindFirst<EnergyController>();
  if (sleep == nullptr || energy == nullptr) return;
  const int recovery = energy->TimeToRecovery();
  if (recovery <= MinimumSleepTime) {
    player->Thought(Localize(LocalizationIDs::Thought_DontWantToSleep));
  } else if (player->IsUnderAttack()) {
    player->Thought(Localize(LocalizationIDs::Thought_CantSleepUnderAttack));
  } else {
    sleep->EnterSleepMode(this, recovery);
  }
}

void Shelter::Fields(engine::FieldVisitor& v) { v.Field("_offerSleepOnEnter", offerSleepOnEnter_); }
