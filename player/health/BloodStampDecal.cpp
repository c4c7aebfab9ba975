/*
 * Settles a stamp's decal on the surface by one ray cast at start, using distances that are
 * checked when the fields are set.
 */
#include "player/health/BloodStampDecal.h"

#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

void BloodStampDecal::Fields(engine::FieldVisitor& v) {
  v.Field("_decal", decal_);
  v.Field("_surfaceLayers", surfaceLayers_);
  v.Field("_reach", reach_);
  v.Field("_lift", lift_);
}

void BloodStampDecal::OnFieldsSet(engine::FieldContext& ctx) {
  if (!std::isfinite(reach_) || reach_ <= 0.0f) ctx.ErrorAt("_reach", "must be above 0 metres");
  if (!std::isfinite(lift_) || lift_ < 0.0f) ctx.ErrorAt("_lift", "must be 0 metres or more");
}

void BloodStampDecal::Start() {
  engine::Transform* decal = decal_.Get();
  if (decal == nullptr) return;
  const engine::Vec3 up = transform().Up();
  const engine::Ray down{transform().Position() + up * reach_, -up};
  // With the default reach of 0.3 the ray starts 0.3 m above the stamp and runs 0.6 m, so it also
  // finds a surface the stamp has sunk beneath.
  const auto hit = engine::Physics::Raycast(down, 2.0f * reach_, surfaceLayers_, engine::QueryTriggers::Ignore);
  if (hit) decal->SetPosition(hit->point + up * lift_);
}
