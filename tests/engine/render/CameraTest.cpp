/*
 * Checks the camera's conversions between world points, screen pixels and rays, in perspective and
 * orthographic views. The fixture fixes an 800 by 400 screen and a camera at (1, 2, 3), so each
 * expected value can be worked out by hand from the 2:1 aspect.
 */
#include <gtest/gtest.h>

#include "engine/modules/PlatformModules.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "tests/support/ExpectMath.h"

namespace engine {
namespace {

using testsupport::ExpectVecNear;

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    InstallPlatformModules(engine);
    Screen::SetSize(800, 400);
    object = SceneObject::Create("camera");
    object->SetTag("MainCamera");
    camera = object->AddComponent<Camera>();
    camera->SetFieldOfView(90.0f);
    object->transform().SetPosition(Vec3(1, 2, 3));
  }
  Engine engine;
  // Plain pointers that the fixture never deletes; they are used only while the engine member is
  // alive.
  SceneObject* object;
  Camera* camera;
};

TEST_F(CameraTest, ProjectsWorldPointsToScreenPixelsAndBack) {
  // Straight ahead lands in the middle, at its distance.
  ExpectVecNear(camera->WorldToScreenPoint(Vec3(1, 2, 13)), Vec3(400, 200, 10));
  // 90 degrees vertically: at distance 10 the top edge is 10 up, the right edge 20 across.
  ExpectVecNear(camera->WorldToScreenPoint(Vec3(21, 12, 13)), Vec3(800, 400, 10));
  // Pixel (0, 0) is the bottom left corner: 20 left, 10 down and 10 ahead of the camera.
  ExpectVecNear(camera->ScreenToWorldPoint(Vec3(0, 0, 10)), Vec3(-19, -8, 13));
  object->transform().SetEulerAngles(Vec3(0, 90, 0));  // looking along +X
  const Vec3 p(5, -1, 7);
  // The round trip works because the screen point's z keeps the depth, here 5 - 1 = 4 along +X.
  ExpectVecNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);
  const Ray ray = camera->ScreenPointToRay(Vec3(400, 200, 0));
  ExpectVecNear(ray.origin, Vec3(1, 2, 3));
  ExpectVecNear(ray.direction, vec3::right);
  EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(CameraTest, OrthographicViewsAreParallel) {
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  // Size 5 is half the view's height, so half its width is 10: the top right corner is (1 + 10, 2
  // + 5), and the depth is 50 - 3 = 47.
  ExpectVecNear(camera->WorldToScreenPoint(Vec3(11, 7, 50)), Vec3(800, 400, 47));
  const Ray a = camera->ScreenPointToRay(Vec3(0, 0, 0));
  const Ray b = camera->ScreenPointToRay(Vec3(800, 400, 0));
  ExpectVecNear(a.direction, b.direction);
  ExpectVecNear(b.origin - a.origin, Vec3(20, 10, 0));
  camera->SetFieldOfView(500.0f);
  // Too wide an angle is clamped to 179, even while the camera is orthographic.
  EXPECT_EQ(camera->FieldOfView(), 179.0f);
}

}  // namespace
}  // namespace engine
