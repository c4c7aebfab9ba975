// Cost of building one frame's draw lists (the work the window does on the
// CPU before any OpenGL call) for a forest of 2,000 pines (two meshes each)
// with 3,000 snow particles, and for a HUD of 600 widgets (images, filled
// bars and texts) in three canvases. The budget of a 60 fps frame is 16.7 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/gfx/SceneDrawList.h"
#include "engine/gfx/UiDrawList.h"
#include "engine/modules/PlatformModules.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Places one mesh as a child of the parent, offset in the parent's space. Mesh and material are
// shared pointers, so the 4,000 parts of the forest use just two of each.
void Part(SceneObject* parent, const std::shared_ptr<const Mesh>& mesh,
          const std::shared_ptr<Material>& material, const Vec3& at) {
  SceneObject* o = SceneObject::Create("part", &parent->transform());
  o->transform().SetLocalPosition(at);
  o->AddComponent<MeshFilter>()->SetMesh(mesh);
  o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
}

// The scene is set up once outside the timing, and nothing in the loop steps the engine, so the
// iterations build their lists from the same scene.
void BM_SceneDrawList(benchmark::State& state) {
  Log::SetEnabled(false);
  Engine engine;
  InstallPlatformModules(engine);
  Screen::SetSize(1920, 1080);
  SceneObject::Create("camera")->AddComponent<Camera>();
  auto trunk = std::make_shared<const Mesh>(PrimitiveMesh::Cylinder(0.2f, 2.0f));
  auto crown = std::make_shared<const Mesh>(PrimitiveMesh::Cone(1.4f, 3.6f));
  auto bark = std::make_shared<Material>("Bark");
  auto needles = std::make_shared<Material>("Needles");
  for (int i = 0; i < 2000; ++i) {
    SceneObject* pine = SceneObject::Create("pine");
    // Pines stand 4 apart in rows of 50: i = 51 gives x = 4, z = 4, and the last, i = 1999, gives
    // x = 196, z = 156.
    pine->transform().SetPosition(Vec3(static_cast<float>(i % 50) * 4, 0, static_cast<float>(i / 50) * 4));
    Part(pine, trunk, bark, Vec3(0, 1, 0));
    Part(pine, crown, needles, Vec3(0, 3.4f, 0));
  }
  auto* snow = SceneObject::Create("snow")->AddComponent<ParticleSystem>();
  // The limit is raised before emitting so that it has room for all 3,000 particles.
  snow->SetMaxParticles(3000);
  snow->Emit(3000);
  for (auto _ : state) {
    // The list is a new object each time, so creating and destroying it is part of the measured
    // time.
    SceneDrawList list = BuildSceneDrawList(engine);
    benchmark::DoNotOptimize(list.meshes.data());
  }
}
BENCHMARK(BM_SceneDrawList)->Unit(benchmark::kMillisecond);

SceneObject* Widget(SceneObject* parent, float x, float y) {
  SceneObject* o = SceneObject::Create("w", &parent->transform(), SceneObject::TransformKind::Ui);
  // The cast is valid because the object was created just above with the Ui transform kind.
  auto& r = static_cast<UiRect&>(o->transform());
  // With anchors and pivot all at zero, the position is the offset between the parent's zero
  // corner and the widget's own, whatever the parent's size.
  r.SetAnchors(Vec2(0), Vec2(0));
  r.SetPivot(Vec2(0));
  r.SetSizeDelta(Vec2(40, 40));
  r.SetAnchoredPosition(Vec2(x, y));
  return o;
}

void BM_UiDrawList(benchmark::State& state) {
  Log::SetEnabled(false);
  Engine engine;
  InstallPlatformModules(engine);
  Screen::SetSize(1920, 1080);
  for (int c = 0; c < 3; ++c) {
    SceneObject* canvas = SceneObject::Create("HUD", nullptr, SceneObject::TransformKind::Ui);
    canvas->AddComponent<Canvas>()->SetSortOrder(c);
    for (int i = 0; i < 200; ++i) {
      // Forty columns and five rows, 45 apart, leave a gap of 5 between widgets 40 wide. The last
      // one, i = 199, is at (1755, 180). The three canvases use the same positions and differ in
      // sort order.
      SceneObject* w = Widget(canvas, static_cast<float>(i % 40) * 45, static_cast<float>(i / 40) * 45);
      // The kinds repeat in threes: remainder 0 is a plain image, 1 a filled image and 2 a text.
      // Of 200 widgets that makes 67, 67 and 66 per canvas.
      if (i % 3 == 2) {
        w->AddComponent<Text>()->SetText("Day 12");
      } else {
        auto* image = w->AddComponent<Image>();
        if (i % 3 == 1) {
          image->SetType(Image::Type::Filled);
          image->SetFillAmount(0.6f);
        }
      }
    }
  }
  for (auto _ : state) {
    std::vector<UiDrawItem> items = BuildUiDrawList(engine);
    size_t vertices = 0;
    for (const UiDrawItem& item : items) {
      // Triangles are generated for images only; texts count in the list building but not in this
      // step. The sum gives the generated geometry a use, so the compiler cannot drop the work.
      if (item.kind == UiDrawItem::Kind::Image) vertices += ImageTriangles(item).size();
    }
    benchmark::DoNotOptimize(vertices);
  }
}
BENCHMARK(BM_UiDrawList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
