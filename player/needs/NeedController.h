#pragma once

#include <climits>
#include <functional>

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "player/needs/ConsumeResult.h"
#include "player/needs/Need.h"
#include "player/needs/NeedEffectList.h"

class PlayerManager;
class Slot;

// Drives one need from the game clock: once per game minute it changes the
// need by its rate, it answers eating and drinking, switches the need's
// effects as the value crosses their thresholds and, while the need stands
// at zero, takes health away (once per minute, and once more for every other
// change that leaves it at zero).
//
// The base class's minute step serves thirst and hunger. The first minute a
// controller sees after it started applies only the additional change
// (unless it is minute 0 of an hour, which counts as one whole minute).
class NeedController : public engine::Component, public IEventable {
 public:
  // At this share of full or above a need takes no food.
  static constexpr float HighUsageLimit = 0.99f;

  engine::Event<NeedType, float> OnChangeNeed;  // the need's current value

  Need* GetNeed() const { return need_.Get(); }
  // current / maximum.
  float Value() const;
  float NeedChangePerMinute() const { return needChangePerMinute_; }
  float AdditionalChangePerMinute() const { return additionalChangePerMinute_; }
  float MultiplierKoef() const { return multiplierKoef_; }
  float HealthLossPerMinute() const { return healthLossPerMinute_; }
  int PreviousHandledMinute() const { return previousHandledMinute_; }

  // To the maximum (revival, the rewarded refill).
  void Refill();

  // The start-up step; subclasses run the base first.
  void Start() override;
  virtual void OnNewMinute(int minute);
  virtual void OnConsume(Slot* slot, std::function<void(ConsumeResult)> callback);
  void SetEvents() override;
  void ClearEvents() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 protected:
  // Whole minutes since the last handled one; the first minute seen counts
  // as none (minute 0 as one). Records `minute` as handled only through
  // FinishMinute.
  int MinutesSincePrevious(int minute);
  void FinishMinute(int minute) { previousHandledMinute_ = minute; }

  engine::Ref<Need> need_;
  engine::Ref<NeedEffectList> effectsWithMoreCondition_;
  engine::Ref<NeedEffectList> effectsWithLessCondition_;
  engine::Ref<PlayerManager> playerManager_;
  float needChangePerMinute_ = 0.0f;
  float additionalChangePerMinute_ = 0.0f;
  float multiplierKoef_ = 1.0f;
  float hoursToEmpty_ = 24.0f;
  float healthLossPerMinute_ = 0.0f;
  int previousHandledMinute_ = INT_MIN;

 private:
  void OnNeedValueChanged(float value);
  // `lessSense`: the effects are on at or below their thresholds; else above.
  void SwitchEffects(NeedEffectList* list, bool lessSense);
};
