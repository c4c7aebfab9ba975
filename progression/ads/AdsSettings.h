#pragma once

#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"

// The authored tuning of advertising: the pacing of interstitials and the
// sizes of the rewards that the offers give (an asset, read only). Seconds
// are the engine's scaled seconds since the application started.
class AdsSettings : public engine::Asset {
 public:
  int InventoryAdditionalWeightTime = 0;  // game hours of the rewarded weight bonus
  int InventoryAdditionalWeightSize = 0;  // kg the bonus adds
  int DisabledAdsRVMinutes = 0;           // not read
  float StartDelayBeforeShowingInter = 0.0f;  // no interstitial before this
  float MinDelayBetweenShowAdsInter = 0.0f;   // between two interstitials
  float InterPauseAfterAnyRewarded = 0.0f;    // from a rewarded video's reward to an interstitial
  float MinDelayForRegularInter = 0.0f;       // the regular interstitial's timer
  float AFKInterTime = 0.0f;                  // without input before the idle interstitial
  int MoneyForRV = 0;          // coins of the first coin video
  int AdditiveMoneyForRV = 0;  // coins added per coin video already watched
  int MoneyRVCount = 0;        // coin videos offered per run
  int ArrowsForRV = 0;
  int BulletsForRV = 0;
  int TaskCounter = 0;             // an interstitial after every this many completed tasks
  float NeedsRefillMinValue = 0.0f;  // normalised need level below which the refill is offered
  int NeedsRefillCooldown = 0;       // seconds between two needs-refill offers
  float HealthRefillMinValue = 0.0f;
  int HealthRefillCooldown = 0;

  void Fields(engine::FieldVisitor& v);
};
