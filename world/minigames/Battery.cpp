/*
 * Handles one battery's own part of the puzzle: its resting position, whether it can be taken up,
 * and the effect that plays before it is counted.
 */
#include "world/minigames/Battery.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "world/minigames/BatteryMiniGame.h"

void Battery::Fields(engine::FieldVisitor& v) {
  v.Field("_miniGame", miniGame_);
  v.Field("_dragCollider", dragCollider_);
  v.Field("_fxOnPlacing", fxOnPlacing_);
  v.Field("_batteryNum", batteryNum_);
}

// Kept in the parent's space, the same space the return movement after a missed drop works in.
void Battery::Start() { defaultPos_ = transform().LocalPosition(); }

void Battery::SetDraggable(bool draggable) {
  draggable_ = draggable;
  if (engine::Collider* collider = dragCollider_.Get()) collider->SetEnabled(draggable);
}

void Battery::Place() {
  if (engine::ParticleSystem* fx = fxOnPlacing_.Get()) fx->Play();
}

// BatteryMiniGame::Check schedules this by name, so the name must match the one in DeclareCalls.
void Battery::PlaceEffect() {
  Place();
  StartRoutine(ZeltLibrary::PopScale(&transform(), PopTime, true));
  if (BatteryMiniGame* game = miniGame_.Get()) game->OnBatteryPlaced(*this);
}
