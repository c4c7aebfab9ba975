/*
 * Works out how much a fire warms the player from his distance, the fuel share and whether the
 * fire is alive. Init ties the zone to a bonfire and its fuel and sizes it; after that the fuel's
 * OnAlive and OnDeath events switch aliveKoef_, which GetTemperature multiplies in last.
 */
#include "player/bonfire/BonfireWarmZone.h"

#include <algorithm>

#include "engine/data/FieldCodec.h"
#include "engine/scene/Transform.h"
#include "player/bonfire/BonfireSettings.h"

void BonfireWarmZone::Init(Bonfire* bonfire, BonfireHealth* health) {
  // Has to run before health_ is replaced, so that a repeated Init takes the handlers off the old
  // fuel.
  Unsubscribe();
  bonfire_ = bonfire;
  health_ = health;
  if (health != nullptr) {
    health->OnAlive.Add(this, &BonfireWarmZone::OnAlive);
    health->OnDeath.Add(this, &BonfireWarmZone::OnDeath);
  }
  const BonfireSettings* settings = bonfire != nullptr ? bonfire->Setting() : nullptr;
  radius_ = settings != nullptr ? settings->WarmSphereRadius : 0.0f;
  transform().SetLocalScale(engine::Vec3(radius_ * ScalePerRadius));
  // Read from the fuel directly, since OnAlive may have been raised before the handlers were
  // added.
  aliveKoef_ = health != nullptr && health->CurrentHealth() > 0 ? 1.0f : 0.0f;
}

void BonfireWarmZone::Unsubscribe() {
  if (BonfireHealth* health = health_.Get()) {
    health->OnAlive.Remove(this, &BonfireWarmZone::OnAlive);
    health->OnDeath.Remove(this, &BonfireWarmZone::OnDeath);
  }
}

void BonfireWarmZone::OnDestroy() { Unsubscribe(); }

float BonfireWarmZone::GetTemperature(const engine::Vec3& playerPosition) const {
  const Bonfire* bonfire = bonfire_.Get();
  const BonfireSettings* s = bonfire != nullptr ? bonfire->Setting() : nullptr;
  const BonfireHealth* health = health_.Get();
  if (s == nullptr || health == nullptr) return 0.0f;
  const engine::Vec3 offset = transform().Position() - playerPosition;
  const float d2 = glm::dot(offset, offset);  // square metres, against the thresholds as they are
  float a = 1.0f;
  // With thresholds of 4 and 10, a d2 of 7 gives a = 0.5. From 10 on a stays 0, and the result
  // then starts from MinTemperature, not from zero.
  if (d2 > s->WarmSphereRadiusWithMaxValue) {
    a = 1.0f - (d2 - s->WarmSphereRadiusWithMaxValue) / (s->WarmSphereRadius - s->WarmSphereRadiusWithMaxValue);
    a = std::clamp(a, 0.0f, 1.0f);
  }
  float t = engine::math::Lerp(s->MinTemperature, s->MaxTemperature, a);
  const float share = health->HealthPercent();
  // With a TemperatureKoefShare of 0.2 the low factor applies below 0.2 and the high one above
  // 0.8; between them t stays as it is.
  if (share < s->TemperatureKoefShare) {
    t *= s->TemperatureKoefOnLowTime;
  } else if (share > 1.0f - s->TemperatureKoefShare) {
    t *= s->TemperatureKoefOnMaxTime;
  }
  return t * aliveKoef_;
}

int BonfireWarmZone::ActiveMinutes() const {
  const BonfireHealth* health = health_.Get();
  return health != nullptr ? health->CurrentHealth() : 0;
}

void BonfireWarmZone::Fields(engine::FieldVisitor& v) {
  v.Field("_bonfire", bonfire_);
  v.Field("_health", health_);
}
