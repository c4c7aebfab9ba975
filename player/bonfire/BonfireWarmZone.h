#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "player/bonfire/Bonfire.h"
#include "player/bonfire/BonfireHealth.h"

// Stand-in: the warm trigger around a bonfire. So far it knows its bonfire
// and the bonfire's fuel (the player's sensor asks whether it burns); the
// warmth by distance comes with bonfires.
class BonfireWarmZone : public engine::Component {
 public:
  Bonfire* GetBonfire() const { return bonfire_.Get(); }
  BonfireHealth* Health() const { return health_.Get(); }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<Bonfire> bonfire_;
  engine::Ref<BonfireHealth> health_;
};
