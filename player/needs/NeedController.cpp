/*
 * Connects one need to the clock, to item use, to its effects and to the player's health. The
 * minute step, eating and refilling all go through Need::Change, whose ValueChanged event comes
 * back to OnNeedValueChanged. That handler switches the effects, takes health at zero and passes
 * the value on through OnChangeNeed. Start has to run before the first minute, because it works
 * out the drain rate and fetches the player that the effects act on.
 */
#include "player/needs/NeedController.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/TimeSystem.h"
#include "engine/data/FieldCodec.h"
#include "inventory/slots/Slot.h"
#include "inventory/usage/ItemUsageController.h"
#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "player/needs/NeedsView.h"
#include "progression/ui/GameOverUI.h"

float NeedController::Value() const {
  const Need* need = need_.Get();
  return need ? need->GetNormalizedValue() : 0.0f;
}

void NeedController::Refill() {
  if (Need* need = need_.Get()) need->Change(FLT_MAX);
}

void NeedController::Start() {
  // The rate is negative and drains one whole unit over the given hours: 24 hours of 60 minutes
  // give -1/1440, about -0.0007 a minute.
  needChangePerMinute_ = -1.0f / (hoursToEmpty_ * TimeSystem::MinutesInHour);
  playerManager_ = PlayerManager::Instance();
  if (Need* need = need_.Get(); need && !need->IsValueLoaded()) need->Set(need->BaseValue());
  for (NeedEffectList* list : {effectsWithMoreCondition_.Get(), effectsWithLessCondition_.Get()}) {
    if (!list) continue;
    // Effects are switched in list order, so this makes them go by rising threshold; equal
    // thresholds keep their authored order.
    std::stable_sort(list->Effects.begin(), list->Effects.end(),
                     [](const NeedEffectConfig& a, const NeedEffectConfig& b) {
                       return a.NormalizedValue < b.NormalizedValue;
                     });
    // The lists are assets and can still carry marks from an earlier use. Cleared marks let the
    // next value change apply the effects to the current player.
    for (NeedEffectConfig& config : list->Effects) config.IsApplied = false;
  }
}

int NeedController::MinutesSincePrevious(int minute) {
  // Minute 0 follows 59, so the previous minute is taken as -1 and the result is 1, not -59. The
  // INT_MIN start value is replaced before the subtraction, which would overflow with it.
  if (minute == 0 || previousHandledMinute_ == INT_MIN) previousHandledMinute_ = minute == 0 ? -1 : minute;
  return minute - previousHandledMinute_;
}

void NeedController::OnNewMinute(int minute) {
  const int minutes = MinutesSincePrevious(minute);
  if (Need* need = need_.Get()) {
    // Only the base rate grows with the minutes passed. With multiplier 2, additional change
    // -0.01, rate -0.001 and 3 minutes, the change is 2 * (-0.01 - 0.003) = -0.026.
    need->Change(multiplierKoef_ * (additionalChangePerMinute_ + needChangePerMinute_ * static_cast<float>(minutes)));
  }
  FinishMinute(minute);
}

void NeedController::OnConsume(Slot* slot, std::function<void(ConsumeResult)> callback) {
  Need* need = need_.Get();
  // Without a callback nobody could learn the result, so the need is left unchanged as well.
  if (!need || !callback) return;
  ConsumeResult result = ConsumeResult::NotTarget;
  // Tested before the item is looked at, so a nearly full need answers Full even for an item that
  // would not restore it.
  if (need->GetNormalizedValue() >= HighUsageLimit) {
    result = ConsumeResult::Full;
  } else {
    const float restore = slot ? slot->GetRestoreValue(need->Type()) : 0.0f;
    if (restore > 0.0f) {
      need->Change(restore);
      result = ConsumeResult::Apply;
    }
  }
  callback(result);
}

void NeedController::OnNeedValueChanged(float value) {
  SwitchEffects(effectsWithMoreCondition_.Get(), false);
  SwitchEffects(effectsWithLessCondition_.Get(), true);
  // The exact comparison works because Change clamps to the minimum, so a need with minimum 0
  // lands on 0 itself.
  if (value == 0.0f) {
    if (PlayerManager* player = PlayerManager::Instance()) {
      if (HealthController* health = player->Health()) health->DecreaseHealth(healthLossPerMinute_);
    }
  }
  if (Need* need = need_.Get()) OnChangeNeed.Invoke(need->Type(), value);
}

void NeedController::SwitchEffects(NeedEffectList* list, bool lessSense) {
  Need* need = need_.Get();
  PlayerManager* player = playerManager_.Get();
  if (!list || !need || !player) return;
  const float normalized = need->GetNormalizedValue();
  for (NeedEffectConfig& config : list->Effects) {
    Effect* effect = config.Effect.Get();
    if (!effect) continue;
    // A value right on the threshold counts as below: at 0.25 with threshold 0.25 the "less"
    // effect is on and the "more" effect is off.
    const bool below = normalized <= config.NormalizedValue;
    const bool on = lessSense ? below : !below;
    // IsApplied makes Apply and Revert alternate. Without it an effect would be applied again on
    // every value change on the same side.
    if (on && !config.IsApplied) {
      effect->Apply(*player);
      config.IsApplied = true;
    } else if (!on && config.IsApplied) {
      effect->Revert(*player);
      config.IsApplied = false;
    }
  }
}

void NeedController::SetEvents() {
  if (Need* need = need_.Get()) need->ValueChanged.Add(this, &NeedController::OnNeedValueChanged);
  TimeSystem::NewMinute.Add(this, &NeedController::OnNewMinute);
  GameOverUI::OnRevive.Add(this, &NeedController::Refill);
  NeedsView::OnRefill.Add(this, &NeedController::Refill);
  ItemUsageController::OnConsume.Add(this, &NeedController::OnConsume);
}

void NeedController::ClearEvents() {
  // The need is a shared asset, so this handler must not stay behind on it. Effects that are on
  // are not reverted here.
  if (Need* need = need_.Get()) need->ValueChanged.Remove(this, &NeedController::OnNeedValueChanged);
  TimeSystem::NewMinute.Remove(this, &NeedController::OnNewMinute);
  GameOverUI::OnRevive.Remove(this, &NeedController::Refill);
  NeedsView::OnRefill.Remove(this, &NeedController::Refill);
  ItemUsageController::OnConsume.Remove(this, &NeedController::OnConsume);
}

void NeedController::Fields(engine::FieldVisitor& v) {
  v.Field("_need", need_);
  v.Field("_effectsWithMoreCondition", effectsWithMoreCondition_);
  v.Field("_effectsWithLessCondition", effectsWithLessCondition_);
  v.Field("_additionalChangePerMinute", additionalChangePerMinute_);
  v.NonZero("_hoursToEmpty", hoursToEmpty_);
  v.Field("_healthLossPerMinute", healthLossPerMinute_);
}

void NeedController::OnFieldsSet(engine::FieldContext& ctx) {
  if (!need_) ctx.Error("_need names no need");
  // Start divides by the hours, and a negative number would make the need fill up over time.
  if (!std::isfinite(hoursToEmpty_) || hoursToEmpty_ <= 0.0f) ctx.Error("_hoursToEmpty must be a number above 0");
  if (!std::isfinite(healthLossPerMinute_) || healthLossPerMinute_ < 0.0f) {
    ctx.Error("_healthLossPerMinute must be a number of at least 0");
  }
  if (!std::isfinite(additionalChangePerMinute_)) ctx.Error("_additionalChangePerMinute is not a number");
}
