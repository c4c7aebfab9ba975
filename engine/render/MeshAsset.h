#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/EnumNames.h"
#include "engine/data/SharedAsset.h"
#include "engine/math/Math.h"
#include "engine/render/HeightField.h"
#include "engine/render/Mesh.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// A mesh authored in data (type "Mesh"), named after the asset: one of the
// basic shapes (PrimitiveMesh), a terrain from a HeightField asset, or an
// empty mesh whose geometry a drawn model brings later. Its blend shape
// names are authored with it (skinned renderers weight them).
//
//   {"type": "Mesh", "name": "Log", "fields": {
//     "shape": "Cylinder", "radius": 0.2, "height": 1.5}}
//   {"type": "Mesh", "name": "Hands", "fields": {
//     "shape": "Empty", "blendShapes": ["Fist", "Grip"]}}
//
// Sizes: "size" (Box), "width" and "depth" (Plane), "radius" and "height"
// (Sphere: radius only; Capsule, Cylinder, Cone), all above 0; "segments"
// and "rings" (0: the shape's usual count); "heightField" (Terrain). The
// geometry is built once every asset has loaded.
//
// Errors: bad data: authoring faults are located load errors of its file.
class MeshAsset : public SharedAsset<Mesh> {
 public:
  enum class Shape { Empty, Box, Plane, Sphere, Capsule, Cylinder, Cone, Terrain };

  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);
  void OnLoad() override;

 private:
  Shape shape_ = Shape::Box;
  Vec3 size_{1.0f};
  float width_ = 10.0f;
  float depth_ = 10.0f;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int segments_ = 0;
  int rings_ = 0;
  std::shared_ptr<const HeightField> heightField_;
  std::vector<std::string> blendShapes_;
};

ENGINE_ENUM_NAMES(MeshAsset::Shape, Empty, Box, Plane, Sphere, Capsule, Cylinder, Cone, Terrain)

template <>
struct AssetFor<Mesh> {
  using type = MeshAsset;
};

}  // namespace engine
