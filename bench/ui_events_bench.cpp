// Cost of the UI pass of one frame (layout and pointer hit tests) for a HUD
// of 600 widgets in three canvases, with a grid layout of 200 cells, inside
// a scene of 5,000 other objects, while a finger drags over the HUD and the
// mouse hovers.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/modules/PlatformModules.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"

namespace {

using namespace engine;

SceneObject* Widget(SceneObject* parent, float x, float y) {
  SceneObject* o = SceneObject::Create("w", &parent->transform(), SceneObject::TransformKind::Ui);
  auto& r = static_cast<UiRect&>(o->transform());
  r.SetAnchors(Vec2(0), Vec2(0));
  r.SetPivot(Vec2(0));
  r.SetSizeDelta(Vec2(40, 40));
  r.SetAnchoredPosition(Vec2(x, y));
  o->AddComponent<Image>();
  return o;
}

void BM_UiFrame(benchmark::State& state) {
  Log::SetEnabled(false);
  Engine engine;
  InstallPlatformModules(engine);
  ManualRunner run(engine);
  Screen::SetSize(1920, 1080);
  for (int i = 0; i < 5000; ++i) SceneObject::Create("tree");
  for (int c = 0; c < 3; ++c) {
    SceneObject* canvas = SceneObject::Create("HUD", nullptr, SceneObject::TransformKind::Ui);
    canvas->AddComponent<Canvas>()->SetSortOrder(c);
    canvas->AddComponent<GraphicRaycaster>();
    SceneObject* grid = Widget(canvas, 0, 0);
    static_cast<UiRect&>(grid->transform()).SetSizeDelta(Vec2(1000, 1000));
    grid->AddComponent<GridLayoutGroup>()->SetCellSize(Vec2(48, 48));
    for (int i = 0; i < 200; ++i) Widget(grid, 0, 0)->AddComponent<Button>();
  }
  InputInjector in(engine);
  in.TouchDown(0, Vec2(10, 10));
  in.MouseMove(Vec2(500, 500));
  run.Step(0.016f);
  float x = 10.0f;
  for (auto _ : state) {
    x = x > 900.0f ? 10.0f : x + 7.0f;
    in.TouchMove(0, Vec2(x, 300));
    run.Step(0.016f);
  }
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
