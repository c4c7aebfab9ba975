/*
 * Binds the filter's mesh to its authored field name.
 */
#include "engine/render/MeshFilter.h"

#include "engine/data/FieldCodec.h"
#include "engine/render/MeshAsset.h"

namespace engine {

void MeshFilter::Fields(FieldVisitor& v) {
  v.Field("mesh", mesh_);
}

}  // namespace engine
