#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// Triangle geometry: vertices with normals and texture coordinates, three
// indices per triangle (clockwise seen from the front, left-handed), and the
// names of its blend shapes.
struct Mesh {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> triangles;
  std::vector<std::string> blendShapeNames;
  Vec3 boundsMin{0.0f};
  Vec3 boundsMax{0.0f};

  int VertexCount() const { return static_cast<int>(vertices.size()); }
  int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
  int BlendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }
  // Index of a blend shape by name, -1 when there is none.
  int BlendShapeIndex(const std::string& shapeName) const;
  void RecalculateBounds();
};

}  // namespace engine
