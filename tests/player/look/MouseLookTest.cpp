/*
 * Runs a MouseLook on a bare body and camera in a hand-stepped engine and checks drag, target
 * assistance, smoothing and cursor locking. Tests write LookAxis or a target on the driver, step
 * frames, and read two layers of state: the look's target rotations, which take the input
 * directly, and the transforms, which follow them smoothly. LookAxis keeps its value between
 * frames, so a test must zero it to end a drag. The sensitivity level needs the Settings instance,
 * so it is tested in the full player scene instead.
 */
#include "player/look/MouseLook.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/Settings.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/modules/PlatformModules.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/scene/SceneObject.h"
#include "tests/player/PlayerTestScene.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using testsupport::Listener;
namespace math = engine::math;

// Calls the look every frame, as the mover does.
struct LookDriver : engine::Component {
  LookDriver(MouseLook* look, Transform* body, Transform* camera)
      : look(look), body(body), camera(camera) {}
  // The targets are read again each frame, so a test can set or clear one between steps; null
  // means no target of that kind.
  void Update() override {
    look->LookRotation(*body, *camera, breakTarget, shotTarget, tutorialTarget);
  }
  MouseLook* look;
  Transform* body;
  Transform* camera;
  Transform* breakTarget = nullptr;
  Transform* shotTarget = nullptr;
  Transform* tutorialTarget = nullptr;
};

// A body with a camera, level and facing +z, and its look.
class MouseLookTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // The camera is placed before the look is built from the two transforms. The driver gets the
  // address of the `look` member, which the assignment fills in place, so the pointer stays valid
  // for the whole test.
  MouseLookTest() {
    engine::InstallPlatformModules(engine);
    body = &SceneObject::Create("Body", &world->transform())->transform();
    camera = &SceneObject::Create("Camera", body)->transform();
    camera->SetLocalPosition(Vec3(0.0f, 0.7f, 0.0f));
    look = MouseLook(&settings, *body, *camera);
    driver = body->sceneObject().AddComponent<LookDriver>(&look, body, camera);
  }
  void Frames(int n) { run.StepFrames(n, kFrame); }
  Transform* Point(const char* name, const Vec3& at) {
    Transform* t = &SceneObject::Create(name, &world->transform())->transform();
    t->SetPosition(at);
    return t;
  }
  // Gives a signed angle around zero, so a turn to the left reads as -45 and not 315, and the
  // comparisons below can use plain less and greater.
  static float Yaw(const Transform& t) { return math::DeltaAngle(0.0f, t.EulerAngles().y); }
  static float Pitch(const Transform& t) { return math::DeltaAngle(0.0f, t.EulerAngles().x); }

  // Declared first so that it exists before the runner, which refers to it, and before the World
  // object is created. The member does not hide the namespace in names such as
  // engine::ManualRunner, since only namespaces and types are looked up before the double colon.
  engine::Engine engine;
  engine::ManualRunner run{engine};
  CameraControlSettings settings;  // the defaults on creation
  SceneObject* world = SceneObject::Create("World");
  Transform* body = nullptr;
  Transform* camera = nullptr;
  MouseLook look;
  LookDriver* driver = nullptr;
};

TEST_F(MouseLookTest, CreatesItsHelperPointBesideTheBody) {
  ASSERT_NE(look.LookHelperPoint(), nullptr);
  EXPECT_EQ(look.LookHelperPoint()->sceneObject().Name(), "Look Helper Point");
  // A sibling and not a child, so turning the body does not carry the point along.
  EXPECT_EQ(look.LookHelperPoint()->Parent(), body->Parent());
  // Without a settings record the middle sensitivity level applies.
  EXPECT_FLOAT_EQ(look.Sensivity(), settings.Sensivity);
}

TEST_F(MouseLookTest, TheDragTurnsTheBodyAndPitchesTheCamera) {
  look.LookAxis = Vec2(10.0f, 5.0f);  // pixels this frame
  Frames(10);
  // 0.2 degrees per pixel: 2 degrees of yaw and 1 of pitch a frame.
  EXPECT_NEAR(math::DeltaAngle(0.0f, look.CharacterTargetRotation().y), 20.0f, 0.01f);
  // An upward drag lowers the x angle: 5 pixels at 0.2 degrees over 10 frames give -10.
  EXPECT_NEAR(math::DeltaAngle(0.0f, look.CameraTargetRotation().x), -10.0f, 0.01f);
  // The transforms follow smoothly, behind their targets.
  EXPECT_GT(Yaw(*body), 5.0f);
  EXPECT_LT(Yaw(*body), 20.0f);
  look.LookAxis = Vec2(0.0f, 0.0f);
  // Two seconds without input let the transforms catch up with their targets.
  Frames(120);
  EXPECT_NEAR(Yaw(*body), 20.0f, 0.05f);
  EXPECT_NEAR(Pitch(*camera), -10.0f, 0.05f);
  // The body turns only about up; the camera only pitches.
  EXPECT_NEAR(body->EulerAngles().x, 0.0f, 0.01f);
  EXPECT_NEAR(math::DeltaAngle(0.0f, camera->LocalEulerAngles().y), 0.0f, 0.01f);
}

TEST_F(MouseLookTest, ALargeTurnInOneFrameIsARotateAction) {
  struct Case {
    Vec2 drag;
    int rotates, turns;
  };
  // 6 degrees is 30 pixels.
  const Case cases[] = {{Vec2(31.0f, 0.0f), 1, 1}, {Vec2(0.0f, -31.0f), 1, 1},
                        {Vec2(29.0f, 29.0f), 0, 1}, {Vec2(0.0f, 0.0f), 0, 0}};
  // The limit applies to each axis alone: 31 pixels make 6.2 degrees and count, while 29 on both
  // axes do not, though the diagonal is about 41 pixels or 8.2 degrees. Even a small drag is a
  // camera turn; a zero drag is neither.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "drag " << c.drag.x << ", " << c.drag.y);
    int rotates = 0, turns = 0;
    Listener<PlayerActionsTypes> onRotate(MouseLook::OnRotate, [&](PlayerActionsTypes type) {
      EXPECT_EQ(type, PlayerActionsTypes::Rotate);
      ++rotates;
    });
    Listener<> onTurn(MouseLook::OnRotateCamera, [&] { ++turns; });
    look.LookAxis = c.drag;
    Frames(1);
    EXPECT_EQ(rotates, c.rotates);
    EXPECT_EQ(turns, c.turns);
  }
}

TEST_F(MouseLookTest, ThePlayersOwnInputNeverPitchesBeyondStraightUpOrDown) {
  for (float drag : {40.0f, -40.0f}) {
    SCOPED_TRACE(drag);
    look.LookAxis = Vec2(0.0f, drag);  // 8 degrees a frame
    // Straight up is reached after 12 frames of 8 degrees. The second pass starts there and needs
    // 23 frames for the 180 degrees down, so in both passes the remaining frames push against the
    // limit.
    for (int i = 0; i < 40; ++i) {
      Frames(1);
      ASSERT_LE(std::fabs(math::DeltaAngle(0.0f, look.CameraTargetRotation().x)), 90.01f);
    }
    EXPECT_NEAR(std::fabs(math::DeltaAngle(0.0f, look.CameraTargetRotation().x)), 90.0f, 0.01f);
  }
}

TEST_F(MouseLookTest, WithRotationInputOffTheDragDoesNothing) {
  look.ChangeRotationInput(false);
  look.LookAxis = Vec2(50.0f, 50.0f);
  int turns = 0;
  Listener<> onTurn(MouseLook::OnRotateCamera, [&] { ++turns; });
  Frames(30);
  EXPECT_EQ(turns, 0);
  EXPECT_NEAR(Yaw(*body), 0.0f, 0.001f);
  EXPECT_NEAR(Pitch(*camera), 0.0f, 0.001f);
}

TEST_F(MouseLookTest, TheBreakTargetPullsOnlyTheYawAndNothingPullsWithoutATarget) {
  driver->breakTarget = Point("Tree", Vec3(10.0f, 5.0f, 0.0f));  // to the right, above
  Frames(120);
  const float turned = Yaw(*body);
  EXPECT_GT(turned, 5.0f);
  EXPECT_LT(turned, 90.0f);
  // The tree stands well above the camera, so a pull on the pitch would show here.
  EXPECT_NEAR(Pitch(*camera), 0.0f, 0.001f);  // the pitch is not assisted

  // The target gone, nothing pulls any more: the view settles where the
  // player's own (no) input left it.
  driver->breakTarget = nullptr;
  // The target rotation is compared with itself later, because the body may still lag behind it
  // when the pull ends.
  const float target = math::DeltaAngle(0.0f, look.CharacterTargetRotation().y);
  Frames(120);
  EXPECT_NEAR(math::DeltaAngle(0.0f, look.CharacterTargetRotation().y), target, 0.001f);
  EXPECT_NEAR(Yaw(*body), target, 0.01f);
}

// The two targets lie on opposite sides, so the sign of the yaw tells which one won: +90 for the
// tutorial point, -90 for the wolf.
TEST_F(MouseLookTest, TheTutorialTargetComesFirstAndPullsWhileInputIsOff) {
  look.ChangeRotationInput(false);
  driver->tutorialTarget = Point("Look Point", Vec3(10.0f, 0.7f, 0.0f));  // +x
  driver->shotTarget = Point("Wolf", Vec3(-10.0f, 0.7f, 0.0f));           // -x
  Frames(600);
  EXPECT_NEAR(Yaw(*body), 90.0f, 3.0f);
}

TEST_F(MouseLookTest, AShotTargetPullsBothYawAndPitch) {
  Transform* wolf = Point("Wolf", Vec3(-6.0f, 6.0f, 6.0f));  // left, up, ahead
  look.OnStartAiming(wolf->LocalPosition());
  driver->shotTarget = wolf;
  Frames(300);
  EXPECT_LT(Yaw(*body), -20.0f);
  EXPECT_LT(Pitch(*camera), -10.0f);  // looking up
  // Towards the target: the camera's forward points at it.
  const Vec3 toTarget = math::Normalized(wolf->Position() - camera->Position());
  // A dot product of 0.97 allows about 14 degrees between the view and the line to the wolf. The
  // exact aim is 45 degrees left and about 32 up.
  EXPECT_GT(glm::dot(camera->Forward(), toTarget), 0.97f);
  look.OnClearAiming();
}

TEST_F(MouseLookTest, ARestoredLookStartsWithTheCameraLevel) {
  // The yaw applies at once, before any frame, while the saved camera pitch of 30 degrees is
  // dropped.
  look.LoadRotation(*body, *camera, Vec3(0.0f, -45.0f, 0.0f), Vec3(30.0f, 0.0f, 0.0f));
  EXPECT_NEAR(Yaw(*body), -45.0f, 0.01f);
  EXPECT_NEAR(Pitch(*camera), 0.0f, 0.01f);
  EXPECT_NEAR(math::DeltaAngle(0.0f, look.CameraTargetRotation().x), 0.0f, 0.01f);
  Frames(30);  // the targets hold
  EXPECT_NEAR(Yaw(*body), -45.0f, 0.01f);
}

TEST_F(MouseLookTest, TheNeedEffectsFactorSlowsTheSmoothing) {
  look.ChangeAdditionalSmoothKoefficient(-0.8f);
  look.LookAxis = Vec2(100.0f, 0.0f);  // 20 degrees
  Frames(1);
  look.LookAxis = Vec2(0.0f, 0.0f);
  Frames(5);
  const float slow = Yaw(*body);
  look.ChangeAdditionalSmoothKoefficient(0.8f);
  // Resets body and targets to zero, or the 20 degrees of the slow run would add to the second
  // one. Both runs are read after the same six frames, so only the factor differs.
  look.LoadRotation(*body, *camera, Vec3(0.0f), Vec3(0.0f));
  look.LookAxis = Vec2(100.0f, 0.0f);
  Frames(1);
  look.LookAxis = Vec2(0.0f, 0.0f);
  Frames(5);
  EXPECT_LT(slow, 0.5f * Yaw(*body));
}

TEST_F(MouseLookTest, EscapeFreesTheCursorAndALeftClickLocksItAgain) {
  engine::InputInjector in(engine);
  Frames(1);
  EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::Locked);
  EXPECT_FALSE(engine::Cursor::Visible());
  // Escape frees the cursor but leaves the lock flag set, which is why the later click can lock it
  // again.
  in.KeyPress(engine::Key::Escape);
  Frames(3);
  EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::None);
  EXPECT_TRUE(engine::Cursor::Visible());
  Frames(5);  // stays free
  EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::None);
  in.Click(Vec2(100.0f, 100.0f));
  Frames(3);
  EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::Locked);

  // Clearing the lock flag frees the cursor and keeps it free.
  look.SetCursorLock(false);
  // Checked without stepping a frame: clearing the flag takes effect at once.
  EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::None);
  in.Click(Vec2(100.0f, 100.0f));
  Frames(3);
  EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::None);
}

// The sensitivity level of the player's settings, read when the look is made.
class MouseLookSettingsTest : public testsupport::PlayerTestScene {};

TEST_F(MouseLookSettingsTest, EachLevelAwayFromTheMiddleChangesTheSensitivityByFivePercent) {
  ASSERT_NE(Settings::Instance(), nullptr);
  CameraControlSettings camera;
  struct Case {
    int level;
    float factor;
  };
  // The factor is 1 + 0.05 * (level - 5), so level 7 gives 1.1 and level 0 gives 0.75. The level
  // is read on construction, so each case makes a new look after setting it.
  for (const Case c : {Case{5, 1.0f}, Case{7, 1.1f}, Case{0, 0.75f}, Case{10, 1.25f}}) {
    Settings::Instance()->Data.SensivityLevel = c.level;
    MouseLook made(&camera, mover->transform(), *mover->CameraTransform());
    EXPECT_FLOAT_EQ(made.Sensivity(), camera.Sensivity * c.factor) << "level " << c.level;
  }
}

}  // namespace
