/*
 * Finds the listed bone closest to a position by one linear pass over references that may have
 * gone null.
 */
#include "world/creatures/AnimalRigHandler.h"

#include <limits>

#include "engine/data/FieldCodec.h"
#include "engine/scene/Transform.h"

void AnimalRigHandler::Fields(engine::FieldVisitor& v) { v.Field("_rigPoints", rigPoints_); }

engine::Transform* AnimalRigHandler::GetClosestPoint(const engine::Vec3& pos) const {
  engine::Transform* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const engine::Ref<engine::Transform>& ref : rigPoints_) {
    engine::Transform* point = ref.Get();
    if (point == nullptr) continue;
    // Squared distances sort in the same order as true ones, so no square root is needed.
    const float d = engine::math::SqrMagnitude(point->Position() - pos);
    if (d < bestDistance) {
      bestDistance = d;
      best = point;
    }
  }
  return best;
}
