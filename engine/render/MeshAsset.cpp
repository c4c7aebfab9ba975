/*
 * Turns an authored shape into mesh geometry in three steps. Fields reads the settings,
 * OnFieldsSet reports sizes that the chosen shape can't use, and OnLoad builds the mesh into the
 * asset's value. Sizes that the shape doesn't use are left unchecked.
 */
#include "engine/render/MeshAsset.h"

#include <algorithm>

#include "engine/data/FieldCodec.h"
#include "engine/render/HeightFieldAsset.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

void MeshAsset::Fields(FieldVisitor& v) {
  v.Field("shape", shape_);
  v.Field("size", size_);
  v.Field("width", width_);
  v.Field("depth", depth_);
  v.Field("radius", radius_);
  v.Field("height", height_);
  v.Field("segments", segments_);
  v.Field("rings", rings_);
  v.Field("heightField", heightField_);
  v.Field("blendShapes", blendShapes_);
}

void MeshAsset::OnFieldsSet(FieldContext& ctx) {
  // NaN is reported too, since it fails value > 0.
  auto above0 = [&](const char* field, float value) {
    if (value > 0.0f) return;
    auto scope = ctx.Enter(field);
    ctx.Error("must be above 0");
  };
  switch (shape_) {
    case Shape::Box:
      // The smallest side stands for all three: (1, 0, 2) gives 0 and a single error.
      above0("size", std::min({size_.x, size_.y, size_.z}));
      break;
    case Shape::Plane:
      above0("width", width_);
      above0("depth", depth_);
      break;
    case Shape::Sphere:
      above0("radius", radius_);
      break;
    case Shape::Capsule:
    case Shape::Cylinder:
    case Shape::Cone:
      above0("radius", radius_);
      above0("height", height_);
      break;
    case Shape::Terrain:
      if (heightField_ == nullptr) ctx.Error("a terrain mesh names its \"heightField\"");
      break;
    case Shape::Empty:
      break;
  }
  if (segments_ < 0 || rings_ < 0) ctx.Error("segments and rings are not negative");
  // Each name is compared with those before it, so a pair is reported once. Names must differ
  // because Mesh::BlendShapeIndex returns the first match, which would hide a second one.
  for (size_t i = 0; i < blendShapes_.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (blendShapes_[i] == blendShapes_[j]) {
        auto scope = ctx.Enter("blendShapes");
        ctx.Error("the blend shape '" + blendShapes_[i] + "' is listed twice");
      }
    }
  }
}

void MeshAsset::OnLoad() {
  // An authored 0 picks the usual count: a sphere with segments 0 and rings 8 is built with 24 and
  // 8.
  auto count = [](int authored, int usual) { return authored > 0 ? authored : usual; };
  Mesh mesh;
  switch (shape_) {
    case Shape::Empty:
      break;
    case Shape::Box:
      mesh = PrimitiveMesh::Box(size_);
      break;
    case Shape::Plane:
      mesh = PrimitiveMesh::Plane(width_, depth_, count(segments_, 10));
      break;
    case Shape::Sphere:
      mesh = PrimitiveMesh::Sphere(radius_, count(segments_, 24), count(rings_, 16));
      break;
    case Shape::Capsule:
      mesh = PrimitiveMesh::Capsule(radius_, height_, count(segments_, 24), count(rings_, 8));
      break;
    case Shape::Cylinder:
      mesh = PrimitiveMesh::Cylinder(radius_, height_, count(segments_, 24));
      break;
    case Shape::Cone:
      mesh = PrimitiveMesh::Cone(radius_, height_, count(segments_, 24));
      break;
    case Shape::Terrain:
      if (heightField_) mesh = PrimitiveMesh::Terrain(*heightField_);
      break;
  }
  // The name and blend shapes are set after the switch because a builder's result replaces the
  // whole mesh.
  mesh.name = Name();
  mesh.blendShapeNames = blendShapes_;
  Value() = std::move(mesh);
}

}  // namespace engine
