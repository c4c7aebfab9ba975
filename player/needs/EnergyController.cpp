/*
 * Turns activity, load, breaks and sleep into changes of the energy need. The handlers for
 * activity, weight and sleep only store a rate, a multiplier and a refill; OnNewMinute later
 * combines the three into one change. Breaks and a full recovery bypass that step and change the
 * need at once. TimeToRecovery forecasts with the same terms, so a change to the minute formula
 * has to be made in both places.
 */
#include "player/needs/EnergyController.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/TimeSystem.h"
#include "core/sleep/SleepHandler.h"
#include "engine/data/FieldCodec.h"
#include "inventory/InventoryManager.h"
#include "inventory/weight/WeightHandler.h"
#include "player/PlayerManager.h"
#include "player/run/RunController.h"
#include "world/breaking/BreakHandler.h"

namespace {

// Above this the load multiplier stops growing.
constexpr float MaxLoadMultiplier = 1.25f;
// Below half load the player tires a little slower.
constexpr float LightLoadLimit = 0.5f;
constexpr float LightLoadMultiplier = 0.9f;
constexpr int MinutesInDay = TimeSystem::HoursInDay * TimeSystem::MinutesInHour;
// Well inside what an int holds.
constexpr float MaxRecoveryQuotient = 1e9f;

}  // namespace

// Divides the missing share by the net gain of a sleeping minute, at the activity rate and load in
// force now. With a maximum of 1, a value of 0.5 and a net gain of 0.003 give 166.67, so 167
// minutes; full energy still gives 1.
int EnergyController::TimeToRecovery() const {
  const float denominator = changeOnSleep_ + (needChangePerMinute_ + additionalChangePerMinute_) * multiplierKoef_;
  const float quotient = (1.0f - Value()) / denominator;
  // A sleep that never fills (or a quotient no int can hold) is capped.
  if (!(denominator > 0.0f) || !std::isfinite(quotient) || quotient >= MaxRecoveryQuotient) return MinutesInDay;
  return static_cast<int>(quotient) + 1;
}

void EnergyController::OnNewMinute(int minute) {
  MinutesSincePrevious(minute);
  if (Need* need = need_.Get()) {
    // One minute's change is applied however many have passed, as the count returned above is not
    // used. The refill stands outside the product, so load scales the drain but not the sleep.
    need->Change((needChangePerMinute_ + additionalChangePerMinute_) * multiplierKoef_ + currentRefillValue_);
  }
  FinishMinute(minute);
}

void EnergyController::OnBreak(engine::SceneObject*, IBreakableObject*) {
  if (Need* need = need_.Get()) need->Change(changeOnBreak_);
}

// A load of 0.4 gives 0.9, 0.5 gives 1, 1.1 gives 1.1, and 1.5 is held at 1.25.
void EnergyController::OnChangeWeight(float load) {
  if (load < LightLoadLimit) {
    multiplierKoef_ = LightLoadMultiplier;
  } else if (load <= 1.0f) {
    multiplierKoef_ = 1.0f;
  } else {
    multiplierKoef_ = std::min(load, MaxLoadMultiplier);
  }
}

void EnergyController::OnFullRecovery() {
  if (Need* need = need_.Get()) need->Change(FLT_MAX);
}

void EnergyController::SetEvents() {
  // The base subscribes its virtual OnNewMinute, and a call through that member pointer reaches
  // the override here, so the minute event must not be added again.
  NeedController::SetEvents();
  RunController::OnWalk.Add(this, &EnergyController::OnWalk);
  RunController::OnRun.Add(this, &EnergyController::OnRun);
  RunController::OnIdle.Add(this, &EnergyController::OnIdle);
  BreakHandler::OnBreak.Add(this, &EnergyController::OnBreak);
  InventoryManager::OnChangeWeight.Add(this, &EnergyController::OnChangeWeight);
  SleepHandler::OnSleep.Add(this, &EnergyController::OnSleep);
  SleepHandler::OnFullRecovery.Add(this, &EnergyController::OnFullRecovery);
  // The load raised while the save loaded came before this subscription.
  if (PlayerManager* player = PlayerManager::Instance()) {
    if (InventoryManager* inventory = player->Inventory()) {
      if (WeightHandler* weight = inventory->Weight()) OnChangeWeight(weight->WeightLoad());
    }
  }
}

void EnergyController::ClearEvents() {
  NeedController::ClearEvents();
  RunController::OnWalk.Remove(this, &EnergyController::OnWalk);
  RunController::OnRun.Remove(this, &EnergyController::OnRun);
  RunController::OnIdle.Remove(this, &EnergyController::OnIdle);
  BreakHandler::OnBreak.Remove(this, &EnergyController::OnBreak);
  InventoryManager::OnChangeWeight.Remove(this, &EnergyController::OnChangeWeight);
  SleepHandler::OnSleep.Remove(this, &EnergyController::OnSleep);
  SleepHandler::OnFullRecovery.Remove(this, &EnergyController::OnFullRecovery);
}

void EnergyController::Fields(engine::FieldVisitor& v) {
  NeedController::Fields(v);
  v.Field("_changeOnIdle", changeOnIdle_);
  v.Field("_changeOnWalk", changeOnWalk_);
  v.Field("_changeOnRun", changeOnRun_);
  v.Field("_changeOnBreak", changeOnBreak_);
  v.Field("_changeOnSleep", changeOnSleep_);
}

void EnergyController::OnFieldsSet(engine::FieldContext& ctx) {
  NeedController::OnFieldsSet(ctx);
  // Signs are not checked: these values are added to the need, so a cost has to be authored as a
  // negative number.
  for (float value : {changeOnIdle_, changeOnWalk_, changeOnRun_, changeOnBreak_, changeOnSleep_}) {
    if (!std::isfinite(value)) {
      ctx.Error("the energy change rates must be numbers");
      break;
    }
  }
}
