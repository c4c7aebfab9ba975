#pragma once

#include <string>

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

// The rewarded weight bonus on the HUD: while the player is overloaded (the
// inventory's weight view says so) a button offers extra carrying capacity
// for some game hours in exchange for a rewarded video. Once the video is
// watched the inventory's maximum rises by the bonus (a second video while
// one runs adds to it and starts the hours again), a panel counts the hours
// left, and the ads record keeps the bonus across restarts. The size and the
// length come from the ads settings (kg, game hours).
//
// A saved bonus is taken up again once the game is loaded (at SetEvents,
// when the clock and the inventory hold the loaded values), so its hours
// count against the loaded clock.
class AdditionalWeightBonus : public engine::Component, public IEventable {
 public:
  // The bonus's kilograms, each time it starts or grows.
  static inline engine::Event<float> OnAddAdditionalWeight;
  static inline engine::Event<> OnRemoveAdditionalWeight;

  int WeightBonus() const { return currentWeightBonus_; }
  // Game hours until the bonus ends (0 in its last hour).
  int TimeToEndBonus() const;
  bool IsActive() const { return isBonusActive_; }
  bool IsOfferShown() const;

  // Bound to the offer's button: asks for the rewarded video.
  void OnAdditionalWeightButtonClick();

  void Start() override;
  void SetEvents() override;
  void ClearEvents() override;
  void OnDestroy() override { ClearEvents(); }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnAdditionalWeightButtonClick", &AdditionalWeightBonus::OnAdditionalWeightButtonClick);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  static int CurrentHour();
  // Takes up the bonus of the ads record, or announces that none runs.
  void ResumeSavedBonus();
  void OnReward();
  void OnNewHour(int);
  void OnOverheadWeight();
  void OnNormalWeight();
  void EndBonus();
  void ShowButton(bool shown);
  void ShowTimer(bool shown);
  void RefreshTimer();
  // The bonus's state into the ads record (saved by the caller, or with the game).
  void WriteRecord();

  engine::Ref<engine::SceneObject> additionalWeightBonusRVButton_;
  engine::Ref<engine::Text> additionalWeightButtonText_;
  engine::Ref<engine::SceneObject> weightBonusInfoPanel_;
  engine::Ref<engine::Text> weightBonusTimeText_;
  int currentWeightBonus_ = 0;
  int startBonusHour_ = 0;
  int bonusHoursLength_ = 0;
  int weightBonus_ = 0;
  bool isBonusActive_ = false;
  bool subscribed_ = false;
  bool resumed_ = false;
};
