#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include "tests/support/ExpectMath.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/UiRect.h"

namespace engine {
namespace {

using testsupport::ExpectVecNear;

class TransformTest : public ::testing::Test {
 protected:
  Engine engine;
  Transform& parent = SceneObject::Create("parent")->transform();
  Transform& child = SceneObject::Create("child", &parent)->transform();
};

TEST_F(TransformTest, WorldFollowsParentAndCachesAreRefreshed) {
  parent.SetLocalPosition(Vec3(10, 0, 0));
  parent.SetLocalEulerAngles(Vec3(0, 90, 0));
  parent.SetLocalScale(Vec3(2));
  child.SetLocalPosition(Vec3(0, 0, 1));
  ExpectVecNear(child.Position(), Vec3(12, 0, 0));  // forward of a right-facing parent, scaled
  ExpectVecNear(child.Forward(), vec3::right);
  parent.SetLocalPosition(Vec3(0, 5, 0));  // must invalidate the child's cached world
  ExpectVecNear(child.Position(), Vec3(2, 5, 0));
  child.SetPosition(Vec3(0, 5, 4));
  ExpectVecNear(child.LocalPosition(), Vec3(-2, 0, 0));  // world +Z is the parent's local -X
  ExpectVecNear(child.InverseTransformPoint(child.TransformPoint(Vec3(1, 2, 3))), Vec3(1, 2, 3));
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalValues) {
  parent.SetLocalPosition(Vec3(5, 0, 0));
  Transform& other = SceneObject::Create("other")->transform();
  other.SetLocalPosition(Vec3(1, 1, 1));
  other.SetLocalEulerAngles(Vec3(0, 45, 0));
  other.SetParent(&parent, true);
  ExpectVecNear(other.Position(), Vec3(1, 1, 1));
  ExpectVecNear(other.LocalPosition(), Vec3(-4, 1, 1));
  EXPECT_NEAR(other.EulerAngles().y, 45.0f, 1e-3f);
  other.SetParent(nullptr, false);
  ExpectVecNear(other.Position(), Vec3(-4, 1, 1));
}

TEST_F(TransformTest, RotateAroundAndLookAt) {
  Transform& t = SceneObject::Create("t")->transform();
  t.SetPosition(Vec3(1, 0, 0));
  t.RotateAround(Vec3(0.0f), vec3::up, 90);
  ExpectVecNear(t.Position(), Vec3(0, 0, -1));  // +90 about Y turns +X to -Z
  ExpectVecNear(t.Forward(), vec3::right);
  t.LookAt(Vec3(0, 0, 5));
  ExpectVecNear(t.Forward(), vec3::forward);
  t.LookAt(t.Position());  // no direction: rotation unchanged
  ExpectVecNear(t.Forward(), vec3::forward);
}

TEST(UiRectTest, AnchoredPositionAndSizeFollowTheParentRect) {
  Engine engine;
  auto* canvas = SceneObject::Create("canvas", nullptr, SceneObject::TransformKind::Ui);
  auto& root = static_cast<UiRect&>(canvas->transform());
  root.SetRootSize(Vec2(1000, 500));
  auto* panel = SceneObject::Create("panel", &root, SceneObject::TransformKind::Ui);
  auto& rect = static_cast<UiRect&>(panel->transform());
  rect.SetAnchors(Vec2(0, 0), Vec2(1, 1));  // stretch
  rect.SetSizeDelta(Vec2(-100, -50));
  EXPECT_EQ(rect.Size(), Vec2(900, 450));
  auto* button = SceneObject::Create("button", &root, SceneObject::TransformKind::Ui);
  auto& b = static_cast<UiRect&>(button->transform());
  b.SetAnchors(Vec2(1, 0), Vec2(1, 0));  // bottom right corner
  b.SetPivot(Vec2(1, 0));
  b.SetSizeDelta(Vec2(80, 40));
  b.SetAnchoredPosition(Vec2(-10, 10));
  EXPECT_EQ(b.WorldRect(), (Rect{1000 / 2 - 90, -250 + 10, 80, 40}));
  root.SetRootSize(Vec2(800, 500));  // children follow a resize
  EXPECT_EQ(b.WorldRect().x, 400 - 90);
}

}  // namespace
}  // namespace engine
