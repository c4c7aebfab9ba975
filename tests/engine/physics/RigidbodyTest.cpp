#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

TEST(Rigidbody, SleepStopsABodyUntilWokenUp) {
  Engine e;
  PhysicsWorld& world = e.AddModule<PhysicsWorld>();
  SceneObject* o = SceneObject::Create("Ball");
  o->transform().SetPosition(Vec3(0, 10, 0));
  o->AddComponent<SphereCollider>();
  auto* body = o->AddComponent<Rigidbody>();
  for (int i = 0; i < 10; ++i) world.Step(0.02f);
  ASSERT_LT(body->Velocity().y, -1.0f);
  body->Sleep();
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_EQ(body->Velocity(), Vec3(0));
  const float y = o->transform().Position().y;
  for (int i = 0; i < 10; ++i) world.Step(0.02f);
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_FLOAT_EQ(o->transform().Position().y, y);
  body->WakeUp();
  EXPECT_FALSE(body->IsSleeping());
  world.Step(0.02f);
  EXPECT_LT(o->transform().Position().y, y);
  body->Sleep();
  body->AddForce(Vec3(0, 0, 10), ForceMode::Impulse);  // a force wakes it
  world.Step(0.02f);
  EXPECT_FALSE(body->IsSleeping());
  EXPECT_GT(body->Velocity().z, 1.0f);
}

TEST(Rigidbody, OutsideAWorldItKeepsWhatWasSet) {
  Engine e;  // no physics module
  SceneObject* o = SceneObject::Create("Body");
  auto* body = o->AddComponent<Rigidbody>();
  body->SetVelocity(Vec3(1, 2, 3));
  body->SetAngularVelocity(Vec3(0, 1, 0));
  EXPECT_EQ(body->Velocity(), Vec3(1, 2, 3));
  EXPECT_EQ(body->AngularVelocity(), Vec3(0, 1, 0));
  EXPECT_EQ(body->WorldCenterOfMass(), o->transform().Position());
  EXPECT_FALSE(body->IsSleeping());
  LogCapture log;
  body->SetMass(-2);
  body->SetMass(0);
  EXPECT_EQ(log.Count(LogLevel::Error, "mass must be a positive number"), 2);
  EXPECT_FLOAT_EQ(body->Mass(), 1.0f);
}

TEST(Rigidbody, DisabledBodiesReportTheirLastVelocityAndRestartAtRest) {
  Engine e;
  PhysicsWorld& world = e.AddModule<PhysicsWorld>();
  world.SetGravity(Vec3(0));
  SceneObject* o = SceneObject::Create("Ball");
  o->AddComponent<SphereCollider>();
  auto* body = o->AddComponent<Rigidbody>();
  body->SetVelocity(Vec3(2, 0, 0));
  world.Step(0.02f);
  body->SetEnabled(false);
  EXPECT_EQ(world.BodyCount(), 0);
  EXPECT_NEAR(body->Velocity().x, 2.0f, 1e-4f);
  world.Step(0.02f);  // the collider alone is static now
  const float x = o->transform().Position().x;
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(o->transform().Position().x, x);
  // Back in the world it starts at rest, unless given a velocity meanwhile.
  body->SetEnabled(true);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(o->transform().Position().x, x);
  body->SetEnabled(false);
  body->SetVelocity(Vec3(1, 0, 0));
  body->SetEnabled(true);
  world.Step(0.02f);
  EXPECT_GT(o->transform().Position().x, x);
}

TEST(Rigidbody, CopyToCarriesTheAuthoredFields) {
  Engine e;
  SceneObject* a = SceneObject::Create("A");
  auto* source = a->AddComponent<Rigidbody>();
  source->SetMass(12);
  source->SetDrag(3);
  source->SetKinematic(true);
  source->SetUseGravity(false);
  source->SetConstraints(RigidbodyConstraints::FreezeRotationX |
                         RigidbodyConstraints::FreezePositionY);
  auto* box = a->AddComponent<BoxCollider>();
  box->SetSize(Vec3(1, 2, 3));
  box->SetTrigger(true);
  box->SetNavigationArea(4);

  SceneObject* b = SceneObject::Create("B");
  auto* copy = b->AddComponent<Rigidbody>();
  auto* boxCopy = b->AddComponent<BoxCollider>();
  source->CopyTo(*copy);
  box->CopyTo(*boxCopy);
  EXPECT_FLOAT_EQ(copy->Mass(), 12);
  EXPECT_FLOAT_EQ(copy->Drag(), 3);
  EXPECT_TRUE(copy->IsKinematic());
  EXPECT_FALSE(copy->UseGravity());
  EXPECT_EQ(copy->Constraints(), source->Constraints());
  EXPECT_EQ(boxCopy->Size(), Vec3(1, 2, 3));
  EXPECT_TRUE(boxCopy->IsTrigger());
  EXPECT_EQ(boxCopy->NavigationArea(), 4);
}

}  // namespace
}  // namespace engine
