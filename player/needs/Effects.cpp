/*
 * Turns a need's effects into changes of the player's stamina, look smoothing, speed and weight
 * bonus. Apply hands an authored amount to the component concerned and Revert hands over the same
 * amount negated, except that RunChanger can switch stamina off and on instead. For this to cancel
 * out, every Apply needs one Revert with the values unchanged in between. If the component is not
 * found, the call does nothing.
 */
#include "player/needs/Effects.h"

#include "engine/data/FieldCodec.h"
#include "engine/runtime/Engine.h"
#include "inventory/InventoryManager.h"
#include "inventory/weight/WeightHandler.h"
#include "player/PlayerManager.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "player/run/RunController.h"

Effect::~Effect() = default;

namespace Systems::Needs {

namespace {

// The run controller sits on the control canvas beside the player.
StaminaCalculations* PlayerStamina(PlayerManager&) {
  // Looked up in the scene on each call rather than through the player, which is why the parameter
  // is unnamed.
  RunController* run = engine::FindFirst<RunController>(true);
  return run ? &run->Stamina() : nullptr;
}

WeightHandler* PlayerWeight(PlayerManager& player) {
  InventoryManager* inventory = player.Inventory();
  return inventory ? inventory->Weight() : nullptr;
}

}  // namespace

void RunChanger::Apply(PlayerManager& player) {
  StaminaCalculations* stamina = PlayerStamina(player);
  if (!stamina) return;
  if (isRunDisable_) {
    stamina->DisableStamina();
  } else {
    stamina->ChangeStaminaKoefficient(staminaKoefficient_);
  }
}

void RunChanger::Revert(PlayerManager& player) {
  StaminaCalculations* stamina = PlayerStamina(player);
  if (!stamina) return;
  // Has to take the same branch as Apply did, or a stamina switched off would never be switched on
  // again by this effect.
  if (isRunDisable_) {
    stamina->EnableStamina();
  } else {
    stamina->ChangeStaminaKoefficient(-staminaKoefficient_);
  }
}

void LookRotationChanger::Apply(PlayerManager& player) {
  if (auto* mover = player.Controller()) mover->Look.ChangeAdditionalSmoothKoefficient(changeLookSmoothKoefficientValue_);
}

void LookRotationChanger::Revert(PlayerManager& player) {
  if (auto* mover = player.Controller()) mover->Look.ChangeAdditionalSmoothKoefficient(-changeLookSmoothKoefficientValue_);
}

void SpeedChanger::Apply(PlayerManager& player) {
  if (auto* mover = player.Controller()) mover->AddSpeedKoefficient(speedKoefficient_);
}

void SpeedChanger::Revert(PlayerManager& player) {
  if (auto* mover = player.Controller()) mover->AddSpeedKoefficient(-speedKoefficient_);
}

void WeightChanger::Apply(PlayerManager& player) {
  if (WeightHandler* weight = PlayerWeight(player)) weight->ChangeWeightBonus(weightChangeValue_);
}

void WeightChanger::Revert(PlayerManager& player) {
  if (WeightHandler* weight = PlayerWeight(player)) weight->ChangeWeightBonus(-weightChangeValue_);
}

}  // namespace Systems::Needs

void Systems::Needs::RunChanger::Fields(engine::FieldVisitor& v) {
  v.Field("_staminaKoefficient", staminaKoefficient_);
  // When this is set, _staminaKoefficient is not used at all.
  v.Field("_isRunDisable", isRunDisable_);
}

void Systems::Needs::LookRotationChanger::Fields(engine::FieldVisitor& v) {
  v.Field("_changeLookSmoothKoefficientValue", changeLookSmoothKoefficientValue_);
}

void Systems::Needs::SpeedChanger::Fields(engine::FieldVisitor& v) {
  // An amount added to the mover's factor, not a replacement for it: 0.2 turns 1 into 1.2, and
  // -0.2 turns it into 0.8.
  v.Field("_speedKoefficient", speedKoefficient_);
}

void Systems::Needs::WeightChanger::Fields(engine::FieldVisitor& v) {
  v.Field("_weightChangeValue", weightChangeValue_);
}

void Systems::Needs::ShootChanger::Fields(engine::FieldVisitor& v) {
  v.Field("_isShootDisable", isShootDisable_);
}
