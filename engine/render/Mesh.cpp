/*
 * Finds blend shapes by name and fits the bounding box to the vertices.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

int Mesh::BlendShapeIndex(const std::string& shapeName) const {
  for (size_t i = 0; i < blendShapeNames.size(); ++i) {
    if (blendShapeNames[i] == shapeName) return static_cast<int>(i);
  }
  return -1;
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    boundsMin = boundsMax = Vec3(0.0f);
    return;
  }
  // Starting from a real vertex keeps the origin out of the box when the vertices all lie
  // elsewhere.
  boundsMin = boundsMax = vertices.front();
  for (const Vec3& v : vertices) {
    boundsMin = glm::min(boundsMin, v);
    boundsMax = glm::max(boundsMax, v);
  }
}

}  // namespace engine
