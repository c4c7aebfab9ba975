/*
 * Checks rigid bodies by building a small scene in a fresh engine, advancing the physics world by
 * hand in 0.02 s steps, and reading the outcome from the body and its object's transform. The
 * tests cover sleeping and waking, use with no physics world, leaving and re-entering the world,
 * fast bodies against thin colliders, and copying settings. Where a world is needed, it is added
 * before the scene objects are created.
 */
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
  // Ten steps make 0.2 s of falling, so passing -1 m/s takes a downward pull of more than 5 m/s².
  // The body must really be moving here, or the zero velocity after Sleep would prove nothing.
  for (int i = 0; i < 10; ++i) world.Step(0.02f);
  ASSERT_LT(body->Velocity().y, -1.0f);
  body->Sleep();
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_EQ(body->Velocity(), Vec3(0));
  // Sampled after Sleep, so the height is the one the body must hold through the next ten steps
  // and then drop below once woken.
  const float y = o->transform().Position().y;
  for (int i = 0; i < 10; ++i) world.Step(0.02f);
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_FLOAT_EQ(o->transform().Position().y, y);
  body->WakeUp();
  EXPECT_FALSE(body->IsSleeping());
  world.Step(0.02f);
  EXPECT_LT(o->transform().Position().y, y);
  body->Sleep();
  // At the default mass of 1, an impulse of 10 adds about 10 m/s along z, well over the 1 m/s
  // checked below.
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
  // With no simulated body to ask, the centre of mass falls back to the object's position.
  EXPECT_EQ(body->WorldCenterOfMass(), o->transform().Position());
  EXPECT_FALSE(body->IsSleeping());
  // The capture has to exist before the bad calls, since it counts what is logged during its
  // lifetime.
  LogCapture log;
  body->SetMass(-2);
  body->SetMass(0);
  // Negative and zero masses are both refused, with one error each, and the default of 1 stays in
  // place.
  EXPECT_EQ(log.Count(LogLevel::Error, "mass must be a positive number"), 2);
  EXPECT_FLOAT_EQ(body->Mass(), 1.0f);
}

TEST(Rigidbody, DisabledBodiesReportTheirLastVelocityAndRestartAtRest) {
  Engine e;
  PhysicsWorld& world = e.AddModule<PhysicsWorld>();
  // Without gravity, the set velocity is the only source of motion, so x alone tells whether the
  // body moves.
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
  // Taken while the body is disabled; it is the baseline for every later position check in this
  // test.
  const float x = o->transform().Position().x;
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(o->transform().Position().x, x);
  // Back in the world it starts at rest, unless given a velocity meanwhile.
  body->SetEnabled(true);
  // The 2 m/s still reported while disabled is not carried back in, so this step leaves x
  // unchanged.
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(o->transform().Position().x, x);
  body->SetEnabled(false);
  body->SetVelocity(Vec3(1, 0, 0));
  body->SetEnabled(true);
  world.Step(0.02f);
  EXPECT_GT(o->transform().Position().x, x);
}

TEST(Rigidbody, AContinuousBodyStopsAtWhatItWouldPassBetweenTwoSteps) {
  // A small box thrown down at 30 m/s (0.6 m a step) at a floor 5 cm thick, with a trigger
  // zone on the way that stops nothing.
  struct Case {
    // Passed to the body before its velocity is set; it is the only setting that differs between
    // the two runs.
    CollisionDetectionMode mode;
    bool landsOnTheFloor;
  };
  for (const Case c : {Case{CollisionDetectionMode::Discrete, false}, Case{CollisionDetectionMode::Continuous, true}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Engine e;
    PhysicsWorld& world = e.AddModule<PhysicsWorld>();
    SceneObject* floor = SceneObject::Create("Floor");
    // Half the thickness below zero puts the floor's top face at y = 0.
    floor->transform().SetPosition(Vec3(0, -0.025f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vec3(4, 0.05f, 4));
    SceneObject* zone = SceneObject::Create("Zone");
    zone->transform().SetPosition(Vec3(0, 1, 0));
    auto* trigger = zone->AddComponent<BoxCollider>();
    trigger->SetSize(Vec3(4, 0.5f, 4));
    trigger->SetTrigger(true);
    SceneObject* o = SceneObject::Create("Box");
    // Unhindered, the centre goes 2.05, 1.45, 0.85, 0.25, -0.35. At 0.25 the box is still 0.15
    // above the floor and at -0.35 it is wholly below it, so no step ends in contact. At 0.85 it
    // does overlap the zone, which spans 0.75 to 1.25.
    o->transform().SetPosition(Vec3(0, 2.05f, 0));
    o->AddComponent<BoxCollider>()->SetSize(Vec3(0.2f, 0.2f, 0.2f));
    auto* body = o->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetCollisionDetection(c.mode);
    body->SetVelocity(Vec3(0, -30, 0));
    for (int i = 0; i < 10; ++i) world.Step(0.02f);
    const float y = o->transform().Position().y;
    if (c.landsOnTheFloor) {
      // A box 0.2 high resting on y = 0 has its centre at 0.1.
      EXPECT_NEAR(y, 0.1f, 0.05f);
      EXPECT_NEAR(body->Velocity().y, 0.0f, 0.5f);
    } else {
      // Ten free steps cover 6 m, ending near -3.95.
      EXPECT_LT(y, -1.0f);
    }
  }
}

TEST(Rigidbody, CopyToCarriesTheAuthoredFields) {
  Engine e;
  SceneObject* a = SceneObject::Create("A");
  auto* source = a->AddComponent<Rigidbody>();
  source->SetMass(12);
  source->SetDrag(3);
  source->SetKinematic(true);
  source->SetUseGravity(false);
  // Two flags are combined so that the whole mask has to survive the copy.
  source->SetConstraints(RigidbodyConstraints::FreezeRotationX |
                         RigidbodyConstraints::FreezePositionY);
  source->SetCollisionDetection(CollisionDetectionMode::Continuous);
  auto* box = a->AddComponent<BoxCollider>();
  box->SetSize(Vec3(1, 2, 3));
  box->SetTrigger(true);
  box->SetNavigationArea(4);

  SceneObject* b = SceneObject::Create("B");
  auto* copy = b->AddComponent<Rigidbody>();
  auto* boxCopy = b->AddComponent<BoxCollider>();
  // CopyTo writes into a component that already exists, so both targets are added to the second
  // object first.
  source->CopyTo(*copy);
  box->CopyTo(*boxCopy);
  EXPECT_FLOAT_EQ(copy->Mass(), 12);
  EXPECT_FLOAT_EQ(copy->Drag(), 3);
  EXPECT_TRUE(copy->IsKinematic());
  EXPECT_FALSE(copy->UseGravity());
  EXPECT_EQ(copy->Constraints(), source->Constraints());
  EXPECT_EQ(copy->CollisionDetection(), CollisionDetectionMode::Continuous);
  EXPECT_EQ(boxCopy->Size(), Vec3(1, 2, 3));
  EXPECT_TRUE(boxCopy->IsTrigger());
  EXPECT_EQ(boxCopy->NavigationArea(), 4);
}

}  // namespace
}  // namespace engine
