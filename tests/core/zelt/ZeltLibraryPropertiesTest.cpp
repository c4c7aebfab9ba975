/*
 * Checks the ZeltLibrary routines that change values other than a transform: camera lenses,
 * material colours, blend shapes, speeds, volume, a bare float and a body's velocities. A test
 * sets a known value, starts the routine, which takes its first step at once unless it is delayed,
 * and compares later readings with numbers worked out from the frame time. Some routines must end
 * exactly on their target and others only within a tolerance, so the kind of comparison is part of
 * what is checked. Routines started side by side advance together, so running one to its end also
 * drives the other.
 */
#include <cmath>
#include <memory>

#include "core/zelt/ZeltLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/core/zelt/ZeltFixture.h"
#include "tests/support/ExpectMath.h"

namespace zelttest {
namespace {

using engine::Color;
using engine::SceneObject;

class ZeltPropertiesTest : public ZeltTest {};

TEST_F(ZeltPropertiesTest, CameraLensesEndWithinTheirTolerance) {
  auto* camera = SceneObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->SetFieldOfView(60.0f);
  auto h = Start(ZeltLibrary::SmoothCameraFOWDelay(camera, 40.0f, 0.5f, 0.0f));
  EXPECT_EQ(camera->FieldOfView(), 60.0f);  // after its delay
  EXPECT_GT(FramesToEnd(h, 0.03f), 0);
  // The lens is held to within 0.01 of its target, not to the exact value.
  EXPECT_NEAR(camera->FieldOfView(), 40.0f, 0.01f);

  camera->SetOrthographicSize(5.0f);
  auto h2 = Start(ZeltLibrary::SmoothCameraOrthoSize(camera, 8.0f, 0.5f));
  EXPECT_GT(FramesToEnd(h2, 0.03f), 0);
  EXPECT_NEAR(camera->OrthographicSize(), 8.0f, 0.01f);
}

// Both renderers share one white material and are tinted differently. Each must end up with its
// own colour while the shared material stays white, so a routine that wrote to the shared one
// would fail here.
TEST_F(ZeltPropertiesTest, MaterialTintChangesOnlyTheRenderersOwnMaterialAndItsEmission) {
  auto shared = std::make_shared<engine::Material>("Wolf");
  shared->SetMainColor(Color::White());
  auto* skinned = SceneObject::Create("Wolf")->AddComponent<engine::SkinnedMeshRenderer>();
  skinned->SetSharedMaterial(shared);
  auto* mesh = SceneObject::Create("Rock")->AddComponent<engine::MeshRenderer>();
  mesh->SetSharedMaterial(shared);
  auto h1 = Start(ZeltLibrary::ChangeMaterialColor(&skinned->sceneObject(), Color::Red(), 0.5f));
  auto h2 = Start(ZeltLibrary::ChangeMaterialMeshColor(&mesh->sceneObject(), Color::Black(), 0.5f));
  // The first 0.25 s is half of the 0.5 s tint, so green and blue have gone from 1 to 0.5 while
  // red stays at 1.
  EXPECT_EQ(skinned->Material()->MainColor(), Color(1, 0.5f, 0.5f, 1));
  EXPECT_GT(FramesToEnd(h1), 0);
  // The second tint has the same length and was stepped by the same frames, so it is over as well.
  EXPECT_FALSE(h2.IsRunning());
  EXPECT_EQ(skinned->Material()->MainColor(), Color::Red());
  EXPECT_EQ(skinned->Material()->GetColor("_EmissionColor"), Color::Red());
  EXPECT_EQ(mesh->Material()->MainColor(), Color::Black());
  EXPECT_EQ(shared->MainColor(), Color::White());

  // An object without a renderer, or a renderer without a material: nothing.
  EXPECT_TRUE(Start(ZeltLibrary::ChangeMaterialColor(SceneObject::Create("Bare"), Color::Red(), 1))
                  .Empty());
  // This renderer is given no material, so there is nothing to tint and the routine ends in the
  // starting call.
  auto* plain = SceneObject::Create("Plain")->AddComponent<engine::MeshRenderer>();
  EXPECT_TRUE(
      Start(ZeltLibrary::ChangeMaterialMeshColor(&plain->sceneObject(), Color::Red(), 1)).Empty());
}

TEST_F(ZeltPropertiesTest, BlendShapeStartsFromItsFromValueAfterTheDelay) {
  auto mesh = std::make_shared<engine::Mesh>();
  // One name gives the mesh one blend shape, at index 0, which the weights below refer to.
  mesh->blendShapeNames = {"Breath"};
  auto* face = SceneObject::Create("Face")->AddComponent<engine::SkinnedMeshRenderer>();
  face->SetMesh(mesh);
  // A weight that differs from both ends of the change shows whether the routine reads it: going
  // from 50 to 0, the first write would be 37.5.
  face->SetBlendShapeWeight(0, 50.0f);
  auto h = Start(ZeltLibrary::ChangeBlendshape(face, 100.0f, 0.0f, 1.0f, 0.25f));
  EXPECT_EQ(face->GetBlendShapeWeight(0), 50.0f);
  run.Step(kFrame);
  // The frame that completes the 0.25 s delay also makes the first write, a quarter of the way
  // from 100 to 0.
  EXPECT_EQ(face->GetBlendShapeWeight(0), 75.0f);
  EXPECT_GT(FramesToEnd(h), 0);
  EXPECT_EQ(face->GetBlendShapeWeight(0), 0.0f);

  // A mesh without blend shapes has nothing to change (and nothing to log).
  engine::LogCapture log;
  auto* flat = SceneObject::Create("Flat")->AddComponent<engine::SkinnedMeshRenderer>();
  auto h2 = Start(ZeltLibrary::ChangeBlendshape(flat, 0.0f, 100.0f, 1.0f, 0.0f));
  run.Step(kFrame);
  EXPECT_FALSE(h2.IsRunning());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ZeltPropertiesTest, SpeedsEndExactlyOnTheirTarget) {
  auto* animator = SceneObject::Create("Bear")->AddComponent<engine::Animator>();
  auto* agent = animator->sceneObject().AddComponent<engine::NavMeshAgent>();
  agent->SetSpeed(2.0f);
  auto h1 = Start(ZeltLibrary::SmoothAnimatorSpeed(&animator->sceneObject(), 3.0f, 1.0f));
  auto h2 = Start(ZeltLibrary::SmoothNavAgentSpeed(agent, 6.0f, 1.0f));
  // A new animator runs at speed 1, so a quarter of the way to 3 is 1 + 0.25 * 2 = 1.5. The agent
  // goes from 2 to 2 + 0.25 * 4 = 3.
  EXPECT_EQ(animator->Speed(), 1.5f);
  EXPECT_EQ(agent->Speed(), 3.0f);
  // t > 1: at a 0.25 s frame t lands on 1, so one more step writes it again.
  EXPECT_EQ(FramesToEnd(h1), 5);
  EXPECT_FALSE(h2.IsRunning());
  EXPECT_EQ(animator->Speed(), 3.0f);
  EXPECT_EQ(agent->Speed(), 6.0f);
}

TEST_F(ZeltPropertiesTest, VolumeAndPrivateFloatEndWithinTheirTolerance) {
  auto* audio = SceneObject::Create("Fire")->AddComponent<engine::AudioSource>();
  audio->SetVolume(1.0f);
  auto h = Start(ZeltLibrary::smoothAudioFloat(audio, 0.2f, 0.4f));
  EXPECT_GT(FramesToEnd(h, 0.03f), 0);
  EXPECT_NEAR(audio->Volume(), 0.2f, 0.01f);

  // 0.25, 0.5, 0.75 and 1: only the write of 1 comes within 0.01; the step
  // after it ends the routine.
  run.Step(kFrame);
  // This routine has no target object to read, so its length is what can be checked. The kFrame
  // step above matters: after the 0.03 s frames it makes the first step a quarter again.
  auto counting = Start(ZeltLibrary::smoothFloat(0.0f, 1.0f, 1.0f));
  EXPECT_EQ(FramesToEnd(counting), 4);
}

TEST_F(ZeltPropertiesTest, BodyDampingRunsAHundredStepsAndSwitchesNothingOff) {
  auto* body = SceneObject::Create("Log")->AddComponent<engine::Rigidbody>();
  body->SetVelocity(engine::Vec3(10, 0, 0));
  body->SetAngularVelocity(engine::Vec3(0, 2, 0));
  auto h = Start(ZeltLibrary::SmoothDisableRigidbody(body));
  // Each step multiplies both velocities by 0.95, and the starting call makes the first of the
  // hundred steps.
  EXPECT_FLOAT_EQ(body->Velocity().x, 9.5f);
  // With the step inside Start this makes 99, one short of the end.
  run.StepFrames(98, kFrame);
  EXPECT_TRUE(h.IsRunning());
  run.Step(kFrame);  // the 100th step
  EXPECT_FALSE(h.IsRunning());
  // About 0.059 is left of the 10. A hundred multiplications in a row gather rounding errors,
  // hence the tolerance.
  EXPECT_NEAR(body->Velocity().x, 10.0f * std::pow(0.95f, 100.0f), 1e-4f);
  EXPECT_NEAR(body->AngularVelocity().y, 2.0f * std::pow(0.95f, 100.0f), 1e-5f);
  EXPECT_FALSE(body->IsKinematic());
}

}  // namespace
}  // namespace zelttest
