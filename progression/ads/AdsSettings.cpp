/*
 * Lists the advertising tuning values for a field visitor, each under a key that equals its
 * member's name.
 */
#include "progression/ads/AdsSettings.h"

#include "engine/data/FieldCodec.h"

// The strings are the keys the authored data is matched by, so renaming a member here means
// changing the data too. A value that is not listed keeps its default from the header.
void AdsSettings::Fields(engine::FieldVisitor& v) {
  v.Field("InventoryAdditionalWeightTime", InventoryAdditionalWeightTime);
  v.Field("InventoryAdditionalWeightSize", InventoryAdditionalWeightSize);
  v.Field("DisabledAdsRVMinutes", DisabledAdsRVMinutes);
  v.Field("StartDelayBeforeShowingInter", StartDelayBeforeShowingInter);
  v.Field("MinDelayBetweenShowAdsInter", MinDelayBetweenShowAdsInter);
  v.Field("InterPauseAfterAnyRewarded", InterPauseAfterAnyRewarded);
  v.Field("MinDelayForRegularInter", MinDelayForRegularInter);
  v.Field("AFKInterTime", AFKInterTime);
  v.Field("MoneyForRV", MoneyForRV);
  v.Field("AdditiveMoneyForRV", AdditiveMoneyForRV);
  v.Field("MoneyRVCount", MoneyRVCount);
  v.Field("ArrowsForRV", ArrowsForRV);
  v.Field("BulletsForRV", BulletsForRV);
  v.Field("TaskCounter", TaskCounter);
  v.Field("NeedsRefillMinValue", NeedsRefillMinValue);
  v.Field("NeedsRefillCooldown", NeedsRefillCooldown);
  v.Field("HealthRefillMinValue", HealthRefillMinValue);
  v.Field("HealthRefillCooldown", HealthRefillCooldown);
}
