/*
 * Checks transforms in a live engine: how world values follow the parent chain, what reparenting
 * keeps, how rotations act and which listeners are told of a change. Each step sets local or world
 * values on one transform and reads the derived ones from it or from a relative, so a cached value
 * that was not refreshed shows up as a wrong number. The last test does the same for rectangles
 * laid out by anchors, pivot and size within a parent rectangle.
 */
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
  // The yaw of 90 turns the child's +Z offset into +X and the scale doubles it: 10 + 2 * 1 = 12.
  ExpectVecNear(child.Position(), Vec3(12, 0, 0));  // forward of a right-facing parent, scaled
  ExpectVecNear(child.Forward(), vec3::right);
  parent.SetLocalPosition(Vec3(0, 5, 0));  // must invalidate the child's cached world
  ExpectVecNear(child.Position(), Vec3(2, 5, 0));
  child.SetPosition(Vec3(0, 5, 4));
  // The world offset from the parent is (0, 0, 4); undoing the turn gives -4 on X, and undoing the
  // scale of 2 gives -2.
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
  // Without keeping the world pose the local (-4, 1, 1) stays and, with no parent, becomes the
  // world position.
  other.SetParent(nullptr, false);
  ExpectVecNear(other.Position(), Vec3(-4, 1, 1));
}

TEST_F(TransformTest, RotateAroundAndLookAt) {
  Transform& t = SceneObject::Create("t")->transform();
  t.SetPosition(Vec3(1, 0, 0));
  t.RotateAround(Vec3(0.0f), vec3::up, 90);
  ExpectVecNear(t.Position(), Vec3(0, 0, -1));  // +90 about Y turns +X to -Z
  // The turn applies to the orientation too, taking forward from +Z to +X.
  ExpectVecNear(t.Forward(), vec3::right);
  t.LookAt(Vec3(0, 0, 5));
  ExpectVecNear(t.Forward(), vec3::forward);
  t.LookAt(t.Position());  // no direction: rotation unchanged
  ExpectVecNear(t.Forward(), vec3::forward);
}

// Listeners hear of changes to their transform and to its parents (with the
// transform that changed), of moves to another parent and of layer changes;
// a subtree that moved away takes its listeners with it.
TEST_F(TransformTest, ListenersHearWhatMovedThem) {
  // Logs "watched<origin": the transform listened to, then the one whose change caused the call.
  struct Heard : TransformListener {
    std::vector<std::string> log;
    void OnTransformChanged(Transform& watched, const Transform& origin) override {
      log.push_back(watched.sceneObject().Name() + "<" + origin.sceneObject().Name());
    }
  } heard;
  SceneObject* cart = SceneObject::Create("cart");
  SceneObject* crate = SceneObject::Create("crate", &cart->transform());
  SceneObject* lid = SceneObject::Create("lid", &crate->transform());
  SceneObject* shed = SceneObject::Create("shed");
  lid->transform().AddListener(heard);
  lid->transform().AddListener(heard);  // once is enough
  crate->transform().AddListener(heard);
  cart->transform().SetPosition(Vec3(1, 0, 0));
  lid->transform().SetLocalRotation(math::Euler(Vec3(0, 90, 0)));
  lid->SetLayer(3);
  shed->transform().SetLocalScale(Vec3(2.0f));  // nobody listens there
  // Moving the cart reaches the crate before the lid below it. The rotation and the layer change
  // each add one "lid<lid", and the second AddListener adds nothing.
  EXPECT_EQ(heard.log, (std::vector<std::string>{"crate<cart", "lid<cart", "lid<lid", "lid<lid"}));
  heard.log.clear();
  crate->transform().SetParent(&shed->transform());
  ASSERT_FALSE(heard.log.empty());
  // Only the first entry is pinned down; how many more follow the move is left open.
  EXPECT_EQ(heard.log.front(), "crate<crate");
  heard.log.clear();
  cart->transform().SetPosition(Vec3(5, 0, 0));  // no longer above them
  shed->transform().SetPosition(Vec3(0, 0, 9));
  crate->transform().RemoveListener(heard);
  shed->transform().SetPosition(Vec3(0, 0, 8));
  // The cart's move adds nothing, the shed's first move reaches both, and its second only the lid,
  // since the crate's listener was removed in between.
  EXPECT_EQ(heard.log, (std::vector<std::string>{"crate<shed", "lid<shed", "lid<shed"}));
  // One removal is enough although the listener was added twice.
  lid->transform().RemoveListener(heard);
  heard.log.clear();
  shed->transform().SetPosition(Vec3(0, 0, 7));
  EXPECT_TRUE(heard.log.empty());
}

TEST(UiRectTest, AnchoredPositionAndSizeFollowTheParentRect) {
  Engine engine;
  // The Ui kind is what makes the casts to UiRect below valid.
  auto* canvas = SceneObject::Create("canvas", nullptr, SceneObject::TransformKind::Ui);
  auto& root = static_cast<UiRect&>(canvas->transform());
  root.SetRootSize(Vec2(1000, 500));
  auto* panel = SceneObject::Create("panel", &root, SceneObject::TransformKind::Ui);
  auto& rect = static_cast<UiRect&>(panel->transform());
  rect.SetAnchors(Vec2(0, 0), Vec2(1, 1));  // stretch
  rect.SetSizeDelta(Vec2(-100, -50));
  // With anchors at opposite corners the delta is added to the parent's size: 1000 - 100 and 500 -
  // 50.
  EXPECT_EQ(rect.Size(), Vec2(900, 450));
  auto* button = SceneObject::Create("button", &root, SceneObject::TransformKind::Ui);
  auto& b = static_cast<UiRect&>(button->transform());
  b.SetAnchors(Vec2(1, 0), Vec2(1, 0));  // bottom right corner
  b.SetPivot(Vec2(1, 0));
  b.SetSizeDelta(Vec2(80, 40));
  b.SetAnchoredPosition(Vec2(-10, 10));
  // The root is centred on the origin, so its bottom right corner is (500, -250). The offset puts
  // the pivot at (490, -240), and as the pivot is the button's own bottom right corner, its left
  // edge is 80 further left, at 410.
  EXPECT_EQ(b.WorldRect(), (Rect{1000 / 2 - 90, -250 + 10, 80, 40}));
  root.SetRootSize(Vec2(800, 500));  // children follow a resize
  // Half the new width is 400, which moves the left edge to 310.
  EXPECT_EQ(b.WorldRect().x, 400 - 90);
}

}  // namespace
}  // namespace engine
