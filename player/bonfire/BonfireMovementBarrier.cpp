/*
 * Turns a bonfire's fuel into a barrier radius. Init subscribes to the health and evaluates it
 * once; each later fuel change picks the radius again and passes it to the navigation obstacle if
 * it differs.
 */
#include "player/bonfire/BonfireMovementBarrier.h"

#include "engine/data/FieldCodec.h"
#include "player/bonfire/BonfireHealth.h"

namespace AI {

void BonfireMovementBarrier::Init(BonfireHealth* health) {
  // Drops the previous subscription first, so a second Init does not leave two.
  Unsubscribe();
  bonfireHealth_ = health;
  if (health != nullptr) health->OnChangeHealth.Add(this, &BonfireMovementBarrier::OnChangeHealth);
  OnChangeHealth();
}

void BonfireMovementBarrier::OnChangeHealth() {
  const BonfireHealth* health = bonfireHealth_.Get();
  // A missing health counts as out. With the default radii, fuel going from 2 to 1 keeps 3.0 and
  // from 1 to 0 gives 0.5.
  currentRadius_ = health != nullptr && health->CurrentHealth() > 0 ? activeRadius_ : inactiveRadius_;
  // Only a change carves the navigation mesh again (the fuel changes every minute).
  engine::NavMeshObstacle* obstacle = navMeshObstacle_.Get();
  if (obstacle != nullptr && obstacle->Radius() != currentRadius_) obstacle->SetRadius(currentRadius_);
}

void BonfireMovementBarrier::Unsubscribe() {
  if (BonfireHealth* health = bonfireHealth_.Get()) {
    health->OnChangeHealth.Remove(this, &BonfireMovementBarrier::OnChangeHealth);
  }
}

void BonfireMovementBarrier::OnDestroy() { Unsubscribe(); }

void BonfireMovementBarrier::Fields(engine::FieldVisitor& v) {
  v.Field("_activeRadius", activeRadius_);
  v.Field("_inactiveRadius", inactiveRadius_);
  v.Field("_navMeshObstacle", navMeshObstacle_);
}

}  // namespace AI
