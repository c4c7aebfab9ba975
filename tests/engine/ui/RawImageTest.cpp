#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/RawImage.h"

namespace engine {
namespace {

TEST(RawImageTest, ShowsTheWholeTextureUntilToldOtherwise) {
  // Its rect type is the engine's Rect, not the graphic's Rect() accessor.
  Engine world;
  auto* raw = SceneObject::Create("Photo", nullptr, SceneObject::TransformKind::Ui)
                  ->AddComponent<RawImage>();
  EXPECT_EQ(raw->UvRect(), (engine::Rect{0, 0, 1, 1}));
  raw->SetUvRect({0.25f, 0.5f, 0.5f, 0.5f});
  EXPECT_EQ(raw->UvRect(), (engine::Rect{0.25f, 0.5f, 0.5f, 0.5f}));
  EXPECT_NE(raw->Rect(), nullptr);
}

}  // namespace
}  // namespace engine
