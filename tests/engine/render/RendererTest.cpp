/*
 * Checks how renderers hold materials, property blocks and blend shape weights. Several renderers
 * can refer to one shared material; asking a renderer for its own makes a copy, and edits to that
 * copy leave the shared one alone. Blend shape indices are checked against the mesh, with errors
 * logged for those out of range.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

TEST(RendererTest, SharedMaterialsStaySharedUntilARendererAsksForItsOwn) {
  Engine engine;
  auto bark = std::make_shared<Material>("Bark");
  bark->SetColor("_EmissionColor", Color::Black());
  auto* a = SceneObject::Create("a")->AddComponent<MeshRenderer>();
  auto* b = SceneObject::Create("b")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(bark);
  b->SetSharedMaterials({bark, bark});
  EXPECT_EQ(a->SharedMaterial(), b->SharedMaterial());

  std::shared_ptr<Material> own = a->Material();
  EXPECT_NE(own, bark);
  EXPECT_EQ(own->Name(), "Bark (Instance)");
  EXPECT_EQ(a->Material(), own);  // made once
  own->SetMainColor(Color::Red());
  own->SetColor("_EmissionColor", Color::Red());
  EXPECT_EQ(bark->MainColor(), Color::White());  // the shared one is untouched
  EXPECT_EQ(b->SharedMaterial()->GetColor("_EmissionColor"), Color::Black());
  EXPECT_EQ(b->Materials().size(), 2u);
  EXPECT_NE(b->Materials()[0], b->Materials()[1]);  // one copy per slot

  // Appending materials (an outline) and a property block.
  auto outline = std::make_shared<Material>("OutlineFill");
  // This is a copy of the list, so it has to be set back to take effect. The outline lands in slot
  // 2, which has no copy of its own because nobody has asked for one since.
  auto list = b->SharedMaterials();
  list.push_back(outline);
  b->SetSharedMaterials(list);
  EXPECT_FALSE(b->IsOwnMaterial(2));
  MaterialPropertyBlock block;
  block.SetFloat("_Outline", 0.25f);
  b->SetPropertyBlock(block);
  EXPECT_FLOAT_EQ(b->PropertyBlock().GetFloat("_Outline"), 0.25f);
  // A missing property reads as 0, so only HasProperty can tell it from one that was set to 0.
  EXPECT_EQ(b->PropertyBlock().GetFloat("_Missing"), 0.0f);
  EXPECT_FALSE(b->PropertyBlock().HasProperty("_Missing"));
}

TEST(SkinnedMeshRendererTest, BlendShapeWeightsFollowTheMesh) {
  Engine engine;
  auto mesh = std::make_shared<Mesh>();
  mesh->blendShapeNames = {"Burnt"};
  auto* r = SceneObject::Create("log")->AddComponent<SkinnedMeshRenderer>();
  LogCapture capture;
  // The capture must already exist at this point, or the error would go unseen.
  r->SetBlendShapeWeight(0, 50);  // no mesh yet
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Blend shape 0 is out of range on 'log'"));
  r->SetMesh(mesh);
  r->SetBlendShapeWeight(0, 75);
  EXPECT_EQ(r->GetBlendShapeWeight(0), 75.0f);
  EXPECT_EQ(r->GetBlendShapeWeight(1), 0.0f);
  // One error came from the set without a mesh, the other from reading index 1 of a mesh with a
  // single shape.
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine
