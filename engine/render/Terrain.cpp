/*
 * Exposes the height field to data and answers ground height queries by moving them into the
 * field's space.
 */
#include "engine/render/Terrain.h"

#include "engine/data/FieldCodec.h"
#include "engine/render/HeightFieldAsset.h"
#include "engine/scene/Transform.h"

namespace engine {

void Terrain::Fields(FieldVisitor& v) {
  v.Field("heightField", field_);
}

float Terrain::SampleHeight(const Vec3& worldPosition) const {
  const Vec3 origin = transform().Position();
  if (!field_) return origin.y;
  // With the origin at (10, 5, 20), world x 13 and z 24 sample the field at (3, 4) and add 5.
  return origin.y + field_->SampleHeight(worldPosition.x - origin.x, worldPosition.z - origin.z);
}

}  // namespace engine
