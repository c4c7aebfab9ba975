/*
 * Runs the Bullet-backed PhysicsWorld through small scenes and checks bodies, queries and
 * contacts. Tests build objects with colliders and bodies, advance the world by fixed steps, and
 * then read transforms, velocities, query results or the callbacks that ContactLog recorded. Most
 * call world.Step directly; those that need whole engine frames, for FixedUpdate or for
 * end-of-frame destruction, go through the ManualRunner. Many expected values follow from sizes
 * and positions in the scene, so changing one means working out the other again.
 */
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// 50 steps make one second, which is how the step counts below turn into times.
constexpr float kStep = 0.02f;

// Records the contact callbacks its object receives, as "Enter:name".
struct ContactLog : Component {
  std::vector<std::string> events;
  // Copies, so that a test can read normals and impulses after the callback has returned.
  std::vector<Collision> collisions;
  void OnTriggerEnter(Collider& other) override {
    events.push_back("TriggerEnter:" + other.Name());
  }
  void OnTriggerStay(Collider& other) override { ++stays; }
  void OnTriggerExit(Collider& other) override { events.push_back("TriggerExit:" + other.Name()); }
  void OnCollisionEnter(const Collision& c) override {
    events.push_back("CollisionEnter:" + c.collider->Name());
    collisions.push_back(c);
  }
  void OnCollisionStay(const Collision& c) override { ++stays; }
  void OnCollisionExit(const Collision& c) override {
    // The other collider may be gone when an exit arrives, so its name is read only while the
    // handle still holds.
    events.push_back("CollisionExit:" + (c.collider ? c.collider->Name() : std::string("?")));
  }
  // Counts trigger and collision stays together; a test that needs to tell them apart must not
  // have both.
  int stays = 0;
  int Count(const std::string& e) const {
    return static_cast<int>(std::count(events.begin(), events.end(), e));
  }
};

class PhysicsWorldTest : public ::testing::Test {
 protected:
  PhysicsWorldTest() : world(engine.AddModule<PhysicsWorld>()), run(engine) {}

  // y is the height of the top face: the box is 1 m thick, so its centre goes half a metre lower.
  SceneObject* Ground(float y = 0.0f) {
    SceneObject* g = SceneObject::Create("Ground");
    g->transform().SetPosition(Vec3(0, y - 0.5f, 0));
    g->AddComponent<BoxCollider>()->SetSize(Vec3(100, 1, 100));
    return g;
  }
  // With the default radius a ball at y = 0.5 just touches ground whose top is at 0.
  SceneObject* Ball(const std::string& name, const Vec3& at, float radius = 0.5f) {
    SceneObject* o = SceneObject::Create(name);
    o->transform().SetPosition(at);
    o->AddComponent<SphereCollider>()->SetRadius(radius);
    o->AddComponent<Rigidbody>();
    return o;
  }
  // Advances physics alone, without an engine frame, so objects passed to Destroy are not removed
  // by this.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step(kStep);
  }

  // Must stay declared before world and run: members are built in this order, and both are made
  // from the engine.
  Engine engine;
  PhysicsWorld& world;
  ManualRunner run;
};

// ---------------------------------------------------------------------------
// Bodies

TEST_F(PhysicsWorldTest, BodyFallsAndRestsOnAHeightField) {
  // A 20 m x 20 m slope rising 0.1 m per metre along +X.
  SceneObject* terrain = SceneObject::Create("Terrain");
  // The field extends from its corner towards +X and +Z, so this puts its middle at the world's
  // origin, under the crate.
  terrain->transform().SetPosition(Vec3(-10, 0, -10));
  auto* field = terrain->AddComponent<HeightFieldCollider>();
  std::vector<float> heights;
  for (int r = 0; r < 21; ++r) {
    // 21 points over 20 m lie 1 m apart, so column c is also the local x in metres and the heights
    // run from 0 to 2.
    for (int c = 0; c < 21; ++c) heights.push_back(0.1f * c);
  }
  field->SetHeights(21, 21, heights);
  field->SetSize(20, 20);

  SceneObject* box = SceneObject::Create("Crate");
  box->transform().SetPosition(Vec3(0, 5, 0));
  box->AddComponent<BoxCollider>()->SetSize(Vec3(1, 1, 1));
  auto* body = box->AddComponent<Rigidbody>();
  body->SetMass(10);
  // Three seconds: the fall of about 3.5 m takes less than one, the rest is for coming to rest on
  // the slope.
  Steps(150);

  // Ground under the crate's centre: local x = 10 -> height 1.0; the crate
  // sits on the slope (about 6 degrees), its centre about half a metre up.
  const float ground = field->HeightAt(box->transform().Position().x + 10, 10);
  EXPECT_NEAR(box->transform().Position().y - ground, 0.5f, 0.08f);
  EXPECT_LT(math::Magnitude(body->Velocity()), 0.05f);
  // Rest has to last for the sleep time before the body may sleep, hence two more seconds.
  Steps(100);
  EXPECT_TRUE(body->IsSleeping());
}

TEST_F(PhysicsWorldTest, DragScalesVelocityEachStep) {
  // Without gravity, drag is the only thing that changes the velocity.
  world.SetGravity(Vec3(0));
  SceneObject* o = Ball("Ball", Vec3(0, 10, 0));
  auto* body = o->GetComponent<Rigidbody>();
  body->SetDrag(5);
  body->SetVelocity(Vec3(10, 0, 0));
  world.Step(kStep);
  // 10 * (1 - 5 * 0.02) = 9
  EXPECT_NEAR(body->Velocity().x, 9.0f, 1e-4f);
  body->SetDrag(100);  // 1 - 100 * 0.02 < 0: the body stops
  world.Step(kStep);
  // Without a floor at zero the factor would be -1 and the ball would fly back at 9 m/s.
  EXPECT_NEAR(body->Velocity().x, 0.0f, 1e-6f);
}

TEST_F(PhysicsWorldTest, ForcesAndImpulsesApplyAtTheNextStep) {
  world.SetGravity(Vec3(0));
  auto* body = Ball("Ball", Vec3(0, 10, 0))->GetComponent<Rigidbody>();
  body->SetMass(2);
  // Otherwise angular drag would scale down the spin that is expected to be 1 at the end.
  body->SetAngularDrag(0);
  body->AddForce(Vec3(4, 0, 0), ForceMode::Impulse);  // dv = 2
  EXPECT_EQ(body->Velocity(), Vec3(0));               // not before the step
  body->AddForce(Vec3(0, 100, 0));                    // dv = 100 / 2 * 0.02 = 1
  // A velocity change ignores the mass: 3 stays 3 although the body weighs 2.
  body->AddForce(Vec3(0, 0, 3), ForceMode::VelocityChange);
  world.Step(kStep);
  EXPECT_NEAR(body->Velocity().x, 2.0f, 1e-4f);
  EXPECT_NEAR(body->Velocity().y, 1.0f, 1e-4f);
  EXPECT_NEAR(body->Velocity().z, 3.0f, 1e-4f);
  // The impulse and the velocity change were used up as well; y stays at 1 and does not grow to 2.
  world.Step(kStep);  // a force lasts one step
  EXPECT_NEAR(body->Velocity().y, 1.0f, 1e-4f);
  // As with the linear case, this mode sets the spin directly and the body's inertia plays no
  // part.
  body->AddTorque(Vec3(0, 1, 0), ForceMode::VelocityChange);
  world.Step(kStep);
  EXPECT_NEAR(body->AngularVelocity().y, 1.0f, 1e-4f);
}

TEST_F(PhysicsWorldTest, FrozenRotationKeepsACapsuleUpright) {
  Ground();
  SceneObject* o = SceneObject::Create("Player");
  // Half the height is 1, so the capsule starts 0.1 m above the ground.
  o->transform().SetPosition(Vec3(0, 1.1f, 0));
  auto* capsule = o->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.4f);
  capsule->SetHeight(2);
  auto* body = o->AddComponent<Rigidbody>();
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  // The push lands 0.9 m above the capsule's centre and would tip it over if rotation were free.
  // The x check below makes sure that it did move the body.
  body->AddForceAtPosition(Vec3(50, 0, 0), Vec3(0, 2, 0), ForceMode::Impulse);
  Steps(20);
  EXPECT_GT(o->transform().Position().x, 0.5f);
  EXPECT_LT(math::Angle(o->transform().Rotation(), IdentityQuat()), 0.01f);
}

TEST_F(PhysicsWorldTest, KinematicPlatformCarriesABoxStandingOnIt) {
  SceneObject* platform = SceneObject::Create("Platform");
  platform->transform().SetPosition(Vec3(0, 0, 0));
  platform->AddComponent<BoxCollider>()->SetSize(Vec3(6, 0.5f, 6));
  platform->AddComponent<Rigidbody>()->SetKinematic(true);
  SceneObject* crate = SceneObject::Create("Crate");
  // The platform's top is at 0.25 and the crate's half height is 0.5, so it starts 0.01 m above
  // its resting place.
  crate->transform().SetPosition(Vec3(0, 0.76f, 0));
  crate->AddComponent<BoxCollider>()->SetSize(Vec3(1, 1, 1));
  crate->AddComponent<Rigidbody>();
  Steps(25);  // settle
  // Taken after settling, so the small drop does not count in the comparison.
  const Vec3 start = crate->transform().Position();
  // Move the platform 1 m along +X over one second by transform writes.
  for (int i = 0; i < 50; ++i) {
    // 0.02 m per step of 0.02 s is 1 m/s. No velocity is set, so the world has to derive it from
    // the move; friction then takes the crate along.
    platform->transform().Translate(Vec3(0.02f, 0, 0), Space::World);
    world.Step(kStep);
  }
  EXPECT_NEAR(crate->transform().Position().x - start.x, 1.0f, 0.15f);
  EXPECT_NEAR(crate->transform().Position().y, start.y, 0.05f);
  // The bound is half the real speed of 1 m/s: the point is that a body moved by its transform
  // reports a velocity at all.
  EXPECT_GT(platform->GetComponent<Rigidbody>()->Velocity().x, 0.5f);
}

TEST_F(PhysicsWorldTest, TurningDynamicKeepsTheTorqueGivenRightAfter) {
  // A felled trunk: kinematic, then dynamic with a torque added at once.
  Ground();
  SceneObject* trunk = SceneObject::Create("Trunk");
  trunk->transform().SetPosition(Vec3(0, 0.01f, 0));
  auto* capsule = trunk->AddComponent<CapsuleCollider>();
  // With a height of 8 this puts the lower end at the object's origin, so the trunk stands on its
  // foot.
  capsule->SetCenter(Vec3(0, 4, 0));
  capsule->SetRadius(0.3f);
  capsule->SetHeight(8);
  auto* body = trunk->AddComponent<Rigidbody>();
  body->SetKinematic(true);
  body->SetUseGravity(false);
  body->SetMass(200);
  Steps(5);
  // While kinematic, the trunk must stay exactly where it was put, touching the ground or not.
  EXPECT_NEAR(trunk->transform().Position().y, 0.01f, 1e-5f);
  body->SetKinematic(false);
  body->SetUseGravity(true);
  // No step runs between the switch and this call, so applying the switch must not drop the torque
  // queued after it. A negative turn about Z tips the top towards +X.
  body->AddTorque(Vec3(0, 0, -18000));
  Steps(150);
  // It fell over towards +X, its centre of mass near the ground.
  EXPECT_LT(body->WorldCenterOfMass().y, 1.0f);
  // Standing, the centre is at x = 0 and 4 m up; lying along +X it would be about 4 m out, so 2 m
  // rules out a trunk that merely slid.
  EXPECT_GT(body->WorldCenterOfMass().x, 2.0f);
}

// Walks forward like the first-person mover: a set horizontal speed and a
// lift while a low ray meets a step that a high ray clears.
struct Walker : Component {
  float speed = 3.0f;
  float height = 1.8f;
  void FixedUpdate() override {
    auto* body = GetComponent<Rigidbody>();
    const Vec3 p = transform().Position();
    const Vec3 forward = transform().Forward();
    Vec3 v = body->Velocity();
    // Only x and z are replaced; y is kept so that gravity and the lift below can build up over
    // steps.
    v.x = forward.x * speed;
    v.z = forward.z * speed;
    // For a centre at 0.91 m the low ray runs at 0.91 - 0.72 = 0.19 m, under the 0.3 m top of the
    // step, while the high ray at 0.91 m passes over it.
    const bool low = Physics::Raycast(Ray{p - Vec3(0, 0.4f * height, 0), forward}, 1.0f, -1,
                                      QueryTriggers::Ignore)
                         .has_value();
    const bool high =
        Physics::Raycast(Ray{p, forward}, 3.0f, -1, QueryTriggers::Ignore).has_value();
    // Each fixed step adds 1 m/s upwards until 6 m/s, so a long contact with the step cannot speed
    // the lift without end.
    if (low && !high && v.y < 6.0f) v = Vec3(v.x * 1.05f, v.y + 1.0f, v.z * 1.05f);
    body->SetVelocity(v);
  }
};

TEST_F(PhysicsWorldTest, CapsuleWalksUpAStep) {
  Ground();
  SceneObject* step = SceneObject::Create("Step");
  // The step covers z from 3 to 9 and its top is at 0.3 m.
  step->transform().SetPosition(Vec3(0, 0.15f, 6));
  step->AddComponent<BoxCollider>()->SetSize(Vec3(6, 0.3f, 6));
  SceneObject* wall = SceneObject::Create("Wall");
  wall->transform().SetPosition(Vec3(10, 1.5f, 0));
  wall->AddComponent<BoxCollider>()->SetSize(Vec3(1, 3, 4));

  SceneObject* player = SceneObject::Create("Player");
  player->transform().SetPosition(Vec3(0, 0.91f, 0));
  auto* capsule = player->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.4f);
  capsule->SetHeight(1.8f);
  auto* body = player->AddComponent<Rigidbody>();
  body->SetMass(70);
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  player->AddComponent<Walker>();
  // Goes through the runner because Walker works in FixedUpdate. 2.5 s at 3 m/s is about 7.5 m,
  // past the near edge and short of the far one.
  run.StepSeconds(2.5, kStep);
  // On top of the 0.3 m step, well past its edge at z = 3.
  EXPECT_GT(player->transform().Position().z, 5.0f);
  EXPECT_NEAR(player->transform().Position().y, 0.3f + 0.9f, 0.1f);

  // A wall (both rays hit) gives no lift: the walker stays on the ground.
  SceneObject* other = SceneObject::Create("Other");
  // The wall's face is at x = 9.5, 2.5 m away and so within the 3 m of the high ray from the
  // start, before the low ray can reach it.
  other->transform().SetPosition(Vec3(7, 0.91f, 0));
  other->transform().SetRotation(math::Euler(0, 90, 0));  // facing +X, the wall
  auto* c2 = other->AddComponent<CapsuleCollider>();
  c2->SetRadius(0.4f);
  c2->SetHeight(1.8f);
  other->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeRotation);
  other->AddComponent<Walker>();
  // The first player keeps walking during this time; its position was checked before and no longer
  // matters.
  run.StepSeconds(2.0, kStep);
  EXPECT_NEAR(other->transform().Position().y, 0.9f, 0.1f);
  // The capsule should stop with its centre near 9.5 - 0.4 = 9.1; the bound leaves room but rules
  // out passing through the wall.
  EXPECT_LT(other->transform().Position().x, 9.6f);
}

TEST_F(PhysicsWorldTest, ExternalTransformWritesTeleportDynamicBodies) {
  world.SetGravity(Vec3(0));
  SceneObject* o = Ball("Ball", Vec3(0, 0, 0));
  auto* body = o->GetComponent<Rigidbody>();
  body->SetVelocity(Vec3(1, 0, 0));
  world.Step(kStep);
  o->transform().SetPosition(Vec3(50, 0, 0));
  world.Step(kStep);
  // 50 plus one step at 1 m/s is 50.02: the jump is taken as the new start and motion goes on from
  // there.
  EXPECT_NEAR(o->transform().Position().x, 50.02f, 1e-3f);
  // The 49.98 m jump must not be turned into speed, as a move of a kinematic body would be.
  EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsWorldTest, ComponentsEnabledBeforeTheModuleJoinIt) {
  // A second engine beside the fixture's; the objects below belong to it, as the counts at the end
  // show.
  Engine other;
  SceneObject* o = SceneObject::Create("Early");
  o->AddComponent<SphereCollider>();
  o->AddComponent<Rigidbody>();
  // Added after the components are already enabled, so the module has to look for them itself.
  PhysicsWorld& late = other.AddModule<PhysicsWorld>();
  EXPECT_EQ(late.ColliderCount(), 1);
  EXPECT_EQ(late.BodyCount(), 1);
  late.Step(kStep);
  EXPECT_LT(o->transform().Position().y, 0.0f);
}

TEST_F(PhysicsWorldTest, EngineFixedStepsDriveTheWorld) {
  SceneObject* o = Ball("Ball", Vec3(0, 10, 0));
  // Each frame of 0.05 s holds two and a half fixed steps, so the remainder must carry over to
  // reach 25 steps in ten frames.
  run.StepSeconds(0.5, 0.05f);  // 25 fixed steps of 0.02 s
  // Free fall for 0.5 s: 10 - 9.81 * 0.5^2 / 2 = 8.77 (semi-implicit Euler a bit lower).
  EXPECT_NEAR(o->transform().Position().y, 8.77f, 0.15f);
}

// ---------------------------------------------------------------------------
// Queries

TEST_F(PhysicsWorldTest, RayWithAMaskSkipsALayer) {
  world.MutableLayers().SetLayerName(8, "Glass");
  SceneObject* glass = SceneObject::Create("Glass");
  glass->SetLayer(8);
  glass->transform().SetPosition(Vec3(0, 0, 5));
  // The near face is at 5 - 0.1 = 4.9, the distance expected below.
  glass->AddComponent<BoxCollider>()->SetSize(Vec3(4, 4, 0.2f));
  SceneObject* wall = SceneObject::Create("Wall");
  wall->transform().SetPosition(Vec3(0, 0, 10));
  wall->AddComponent<BoxCollider>()->SetSize(Vec3(4, 4, 1));

  const Ray ray{Vec3(0), Vec3(0, 0, 1)};
  auto all = Physics::Raycast(ray, 100, PhysicsLayers::kAllLayers, QueryTriggers::Ignore);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->collider->Name(), "Glass");
  EXPECT_NEAR(all->distance, 4.9f, 1e-3f);
  EXPECT_NEAR(all->normal.z, -1.0f, 1e-4f);

  // Inverting the mask keeps every layer but this one, unnamed layers included.
  const int withoutGlass = ~world.Layers().GetMask({"Glass"});
  auto past = Physics::Raycast(ray, 100, withoutGlass, QueryTriggers::Ignore);
  ASSERT_TRUE(past);
  EXPECT_EQ(past->collider->Name(), "Wall");
  EXPECT_NEAR(past->point.z, 9.5f, 1e-3f);
  // The wall's face is at 9.5, so a ray of length 9 ends short of it.
  EXPECT_FALSE(Physics::Raycast(ray, 9.0f, withoutGlass, QueryTriggers::Ignore));

  auto hits = Physics::RaycastAll(ray, 100, PhysicsLayers::kAllLayers, QueryTriggers::Ignore);
  // The order is part of the check: nearest hit first.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->Name(), "Glass");
  EXPECT_EQ(hits[1].collider->Name(), "Wall");
}

TEST_F(PhysicsWorldTest, QueriesHitTriggersOnlyWhenAsked) {
  SceneObject* zone = SceneObject::Create("Zone");
  zone->transform().SetPosition(Vec3(0, 0, 5));
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize(Vec3(2, 2, 2));
  box->SetTrigger(true);
  const Ray ray{Vec3(0), Vec3(0, 0, 1)};
  // These calls go to the world directly, but take the same trigger option as the static Physics
  // calls.
  EXPECT_FALSE(world.Raycast(ray, 20, -1, QueryTriggers::Ignore));
  EXPECT_TRUE(world.Raycast(ray, 20, -1, QueryTriggers::Collide));
  EXPECT_TRUE(world.OverlapSphere(Vec3(0, 0, 5), 0.5f, -1, QueryTriggers::Ignore).empty());
  EXPECT_EQ(world.OverlapSphere(Vec3(0, 0, 5), 0.5f, -1, QueryTriggers::Collide).size(), 1u);
}

TEST_F(PhysicsWorldTest, RayStartingInsideAColliderSkipsIt) {
  // The ray starts at the centre of this ball and leaves it at z = 1, ahead of the wall, yet must
  // not report it.
  Ball("Shell", Vec3(0), 1.0f);
  SceneObject* wall = SceneObject::Create("Wall");
  wall->transform().SetPosition(Vec3(0, 0, 5));
  wall->AddComponent<BoxCollider>();
  auto hit = world.Raycast(Ray{Vec3(0), Vec3(0, 0, 1)}, 10, -1, QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Name(), "Wall");
}

TEST_F(PhysicsWorldTest, SphereCastFromInsideTheBodyFindsTheGround) {
  // The first-person ground check: from the capsule's centre straight down.
  Ground();
  SceneObject* player = SceneObject::Create("Player");
  player->transform().SetPosition(Vec3(0, 1.0f, 0));
  auto* capsule = player->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(2);
  player->AddComponent<Rigidbody>();
  // A little thinner than the capsule, so the sphere lies wholly inside it and the cast has to
  // pass over the player's own collider.
  const float radius = 0.9f * 0.5f;
  // Half height less radius plus 0.1 m of slack: 0.6 m. The sphere touches the ground after 0.55
  // m, so it hits; from 0.3 m higher it would need 0.85 m.
  const float length = 2.0f / 2 - 0.5f + 0.1f;
  auto hit = world.SphereCast(Ray{Vec3(0, 1, 0), Vec3(0, -1, 0)}, radius, length, -1,
                              QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Name(), "Ground");
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
  // The distance is how far the sphere's centre travels, not how far the ground is: 1 - 0.45 =
  // 0.55.
  EXPECT_NEAR(hit->distance, 1.0f - radius, 0.02f);
  // Lifted 0.3 m, the cast no longer reaches.
  EXPECT_FALSE(world.SphereCast(Ray{Vec3(0, 1.3f, 0), Vec3(0, -1, 0)}, radius, length, -1,
                                QueryTriggers::Ignore));
}

// A forest of static colliders costs a step nothing: only what moved or
// changed is looked at, and a body's Sleep or drag marks that body alone.
TEST_F(PhysicsWorldTest, StaticCollidersCostAStepNothing) {
  Ground();
  std::vector<SceneObject*> trees;
  for (int i = 0; i < 600; ++i) {
    SceneObject* tree = SceneObject::Create("Tree");
    // Rows of 30 trees, 2.5 m apart, from z = 10 on, which keeps them clear of the ball at the
    // origin.
    tree->transform().SetPosition(Vec3(-40.0f + (i % 30) * 2.5f, 1, 10.0f + (i / 30) * 2.5f));
    tree->AddComponent<CapsuleCollider>()->SetRadius(0.3f);
    trees.push_back(tree);
  }
  SceneObject* ball = Ball("Ball", Vec3(0, 3, 0));
  auto* body = ball->GetComponent<Rigidbody>();
  Steps(1);
  // 600 trees, the ground and the ball.
  EXPECT_EQ(world.LastStepCounts().changedColliders, 602);  // all of them, once
  Steps(5);
  const PhysicsWorld::StepCounts& counts = world.LastStepCounts();
  EXPECT_EQ(counts.changedColliders, 0);
  EXPECT_EQ(counts.changedBodies, 0);
  EXPECT_EQ(counts.movedColliders, 0);  // the ball's sphere moves as part of its body
  EXPECT_EQ(counts.movedBodies, 0);     // its own write-back is no move
  body->SetDrag(0.5f);
  // Two changes to the same body before one step still count as one changed body.
  body->Sleep();
  Steps(1);
  EXPECT_EQ(world.LastStepCounts().changedBodies, 1);
  EXPECT_EQ(world.LastStepCounts().changedColliders, 0);
  // One tree moved by hand: that tree alone, and rays see it at once.
  trees[0]->transform().SetPosition(Vec3(0, 1, -5));
  auto hit = world.Raycast(Ray{Vec3(-3, 1, -5), Vec3(1, 0, 0)}, 10, -1, QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->sceneObject().Name(), "Tree");
  // The tree's radius is 0.3 and the ray comes from -X, so it meets the trunk at x = -0.3.
  EXPECT_NEAR(hit->point.x, -0.3f, 0.02f);
  // Left to the step, with no query in between, so this is the one move that the step itself
  // finds.
  trees[1]->transform().SetPosition(Vec3(0, 1, -10));
  Steps(1);
  EXPECT_EQ(world.LastStepCounts().movedColliders, 1);  // the ray brought the first one in
}

// A kinematic body moved in code is where rays look for it before the next
// step, and still carries its speed into that step.
TEST_F(PhysicsWorldTest, RaysSeeMovesMadeEarlierInTheFrame) {
  SceneObject* door = SceneObject::Create("Door");
  door->AddComponent<BoxCollider>()->SetSize(Vec3(1, 2, 0.2f));
  door->AddComponent<Rigidbody>()->SetKinematic(true);
  Steps(1);
  const Ray ray{Vec3(5, 1, -3), Vec3(-1, 0, 0)};
  // The door still stands at the origin, well beside the line of the ray at z = -3.
  EXPECT_FALSE(world.Raycast(ray, 10, -1, QueryTriggers::Ignore));
  door->transform().SetPosition(Vec3(0, 1, -3));
  // No step has run since the move, so the query itself has to bring the new position in.
  auto hit = world.Raycast(ray, 10, -1, QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Name(), "Door");
  // The ray comes from +X and meets the side of the 1 m wide door.
  EXPECT_NEAR(hit->point.x, 0.5f, 0.02f);
}

// Each world keeps its own sleep time and surface rules; Bullet's process-wide
// settings are left as they are.
TEST(PhysicsWorlds, KeepTheirRulesToThemselves) {
  // Bullet keeps these as globals shared by all worlds in the process, so their values are noted
  // here and compared at the end.
  const btScalar deactivation = gDeactivationTime;
  auto* const friction = gCalculateCombinedFrictionCallback;
  auto* const restitution = gCalculateCombinedRestitutionCallback;
  std::vector<float> slept;
  for (float sleepTime : {0.2f, 1.0f}) {
    // A new engine for each pass, gone before the next one starts, so that nothing but the
    // settings differs.
    Engine engine;
    PhysicsSettings settings;
    settings.sleepTime = sleepTime;
    PhysicsWorld& world = engine.AddModule<PhysicsWorld>(settings);
    SceneObject* ground = SceneObject::Create("Ground");
    ground->transform().SetPosition(Vec3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>()->SetSize(Vec3(20, 1, 20));
    SceneObject* box = SceneObject::Create("Box");
    // Placed exactly at its resting height, so the measured time is almost all sleep time and not
    // falling.
    box->transform().SetPosition(Vec3(0, 0.5f, 0));
    box->AddComponent<BoxCollider>();
    auto* body = box->AddComponent<Rigidbody>();
    float t = 0.0f;
    // The limit ends the loop if the box never sleeps; t would then be about 5 and fail the upper
    // bounds.
    while (!body->IsSleeping() && t < 5.0f) {
      world.Step(kStep);
      t += kStep;
    }
    slept.push_back(t);
  }
  // The ranges do not overlap, so one sleep time used for both worlds would fail on one side or
  // the other.
  EXPECT_LT(slept[0], 0.6f);
  EXPECT_GT(slept[1], 0.9f);
  EXPECT_LT(slept[1], 1.6f);
  EXPECT_EQ(gDeactivationTime, deactivation);
  EXPECT_EQ(gCalculateCombinedFrictionCallback, friction);
  EXPECT_EQ(gCalculateCombinedRestitutionCallback, restitution);
}

TEST_F(PhysicsWorldTest, OverlapsFindTheCollidersOfABody) {
  SceneObject* animal = SceneObject::Create("Animal");
  animal->AddComponent<Rigidbody>()->SetKinematic(true);
  animal->AddComponent<SphereCollider>()->SetRadius(0.5f);
  // The head has no Rigidbody of its own, so its collider belongs to the body of the animal.
  SceneObject* head = SceneObject::Create("Head", &animal->transform());
  head->transform().SetLocalPosition(Vec3(0, 0, 2));
  head->AddComponent<SphereCollider>()->SetRadius(0.3f);

  auto near =
      world.OverlapBox(Vec3(0, 0, 2), Vec3(0.5f), IdentityQuat(), -1, QueryTriggers::Ignore);
  // The box starts at z = 1.5 and the animal's own sphere ends at 0.5, so only the head is inside.
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near[0]->Name(), "Head");
  // The sphere spans z from 0 to 2 and touches both. One body gives two results, as overlaps list
  // colliders and not bodies.
  EXPECT_EQ(world.OverlapSphere(Vec3(0, 0, 1), 1.0f, -1, QueryTriggers::Ignore).size(), 2u);
  auto hit = world.Raycast(Ray{Vec3(0, 0, 5), Vec3(0, 0, -1)}, 10, -1, QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Name(), "Head");
  // The hit names the child's collider, but leads to the body on the parent.
  EXPECT_EQ(hit->AttachedRigidbody(), animal->GetComponent<Rigidbody>());
}

TEST_F(PhysicsWorldTest, HitsOfDestroyedCollidersReadEmpty) {
  SceneObject* wall = SceneObject::Create("Wall");
  wall->transform().SetPosition(Vec3(0, 0, 5));
  wall->AddComponent<BoxCollider>();
  auto hit = world.Raycast(Ray{Vec3(0), Vec3(0, 0, 1)}, 10, -1, QueryTriggers::Ignore);
  ASSERT_TRUE(hit && hit->collider);
  Destroy(wall);
  // Destroy takes effect at the end of a frame, so a frame has to run before the handle can read
  // empty.
  run.Step(0.01f);
  // The hit outlives the wall: its handle turns empty and HitTransform gives null, so a stored hit
  // can still be asked.
  EXPECT_FALSE(hit->collider);
  EXPECT_EQ(hit->HitTransform(), nullptr);
  EXPECT_FALSE(world.Raycast(Ray{Vec3(0), Vec3(0, 0, 1)}, 10, -1, QueryTriggers::Ignore));
}

// ---------------------------------------------------------------------------
// Contacts

TEST_F(PhysicsWorldTest, TriggerReportsEnterThenExit) {
  SceneObject* zone = SceneObject::Create("Zone");
  zone->transform().SetPosition(Vec3(0, 0, 0));
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize(Vec3(2, 2, 2));
  box->SetTrigger(true);
  auto* zoneLog = zone->AddComponent<ContactLog>();

  world.SetGravity(Vec3(0));
  // The zone's faces are at x = -1 and 1, so with a radius of 0.25 the ball starts well outside.
  SceneObject* ball = Ball("Ball", Vec3(-3, 0, 0), 0.25f);
  auto* ballLog = ball->AddComponent<ContactLog>();
  ball->GetComponent<Rigidbody>()->SetVelocity(Vec3(5, 0, 0));
  Steps(20);  // 2 m: inside
  // Comparing the whole list also proves that the enter came once, though the contact lasts for
  // more than one step.
  EXPECT_EQ(zoneLog->events, std::vector<std::string>{"TriggerEnter:Ball"});
  EXPECT_EQ(ballLog->events, std::vector<std::string>{"TriggerEnter:Zone"});
  // The ball's front meets the zone after 1.75 m of the 2 m, so only the last few steps can bring
  // stays.
  EXPECT_GT(zoneLog->stays, 0);
  Steps(50);  // 5 m more: out on the far side
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
  EXPECT_EQ(ballLog->Count("TriggerExit:Zone"), 1);
}

TEST_F(PhysicsWorldTest, TriggerSwitchedOnAroundABodyReportsEnter) {
  Ground();
  SceneObject* crate = SceneObject::Create("Crate");
  crate->transform().SetPosition(Vec3(0, 0.5f, 0));
  crate->AddComponent<BoxCollider>();
  crate->AddComponent<Rigidbody>();
  Steps(120);  // settles and sleeps
  // The test depends on this: a sleeping body does not move, so only the trigger's own change can
  // bring the contact up.
  ASSERT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping());

  SceneObject* zone = SceneObject::Create("Zone");
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize(Vec3(4, 4, 4));
  box->SetTrigger(true);
  box->SetEnabled(false);
  auto* log = zone->AddComponent<ContactLog>();
  // Nothing may arrive while the collider is off; an early enter would show as a second entry in
  // the list below.
  Steps(2);
  box->SetEnabled(true);
  world.Step(kStep);
  EXPECT_EQ(log->events, std::vector<std::string>{"TriggerEnter:Crate"});
}

TEST_F(PhysicsWorldTest, DisablingOrDestroyingAColliderReportsExit) {
  SceneObject* zone = SceneObject::Create("Zone");
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize(Vec3(4, 4, 4));
  box->SetTrigger(true);
  auto* log = zone->AddComponent<ContactLog>();
  world.SetGravity(Vec3(0));
  SceneObject* a = Ball("A", Vec3(0.5f, 0, 0));
  SceneObject* b = Ball("B", Vec3(-0.5f, 0, 0));
  world.Step(kStep);
  // Counted and not compared as a list, because the order of A and B within one step does not
  // matter here.
  ASSERT_EQ(log->Count("TriggerEnter:A") + log->Count("TriggerEnter:B"), 2);

  a->GetComponent<SphereCollider>()->SetEnabled(false);
  EXPECT_EQ(log->Count("TriggerExit:A"), 0);  // delivered after the next step
  world.Step(kStep);
  EXPECT_EQ(log->Count("TriggerExit:A"), 1);

  Destroy(b);
  // The frame is shorter than a fixed step, so the exit has to come from the destruction itself.
  run.Step(0.001f);  // end-of-frame destruction; no physics step in this frame
  EXPECT_EQ(log->Count("TriggerExit:B"), 1);
  world.Step(kStep);
  // The next step must not report the same exit a second time.
  EXPECT_EQ(log->Count("TriggerExit:B"), 1);

  // Deactivating the trigger's own object: its behaviours are off too, the
  // other side still hears of it.
  SceneObject* c = Ball("C", Vec3(0, 0, 0));
  auto* cLog = c->AddComponent<ContactLog>();
  world.Step(kStep);
  ASSERT_EQ(cLog->Count("TriggerEnter:Zone"), 1);
  // Switches off the zone's collider and its log together, so the exit can be seen only from C's
  // side.
  zone->SetActive(false);
  world.Step(kStep);
  EXPECT_EQ(cLog->Count("TriggerExit:Zone"), 1);
}

TEST_F(PhysicsWorldTest, CollisionCallbacksCarryTheOtherSideAndNormals) {
  SceneObject* ground = Ground();
  auto* groundLog = ground->AddComponent<ContactLog>();
  SceneObject* ball = Ball("Ball", Vec3(0, 1.0f, 0));
  auto* ballLog = ball->AddComponent<ContactLog>();
  // The 0.5 m drop takes about 0.32 s of these 0.8 s, so there is time for the enter and for
  // stays.
  Steps(40);
  ASSERT_EQ(ballLog->Count("CollisionEnter:Ground"), 1);
  ASSERT_EQ(groundLog->Count("CollisionEnter:Ball"), 1);
  // Refers into the log's vector, so it must not be used after further steps, which may add
  // entries and move them.
  const Collision& onBall = ballLog->collisions.front();
  ASSERT_FALSE(onBall.contacts.empty());
  EXPECT_GT(onBall.contacts[0].normal.y, 0.99f);  // from the ground towards the ball
  // The ground has no Rigidbody, so the handle is empty; the ground's own record names the ball's
  // body.
  EXPECT_EQ(onBall.rigidbody.Get(), nullptr);
  // The speed before the impact counts: a fall of 0.5 m gives about 3.1 m/s. Afterwards it would
  // be near zero.
  EXPECT_LT(onBall.relativeVelocity.y, -2.0f);  // falling onto the ground
  EXPECT_GT(onBall.impulse.y, 0.0f);
  const Collision& onGround = groundLog->collisions.front();
  // The same contact seen from the other side, with the normal turned round.
  EXPECT_LT(onGround.contacts[0].normal.y, -0.99f);
  EXPECT_EQ(onGround.rigidbody.Get(), ball->GetComponent<Rigidbody>());
  EXPECT_GT(ballLog->stays, 0);

  // At 8 m/s upwards the ball rises about 1.4 m in the ten steps, clear of the ground.
  ball->GetComponent<Rigidbody>()->SetVelocity(Vec3(0, 8, 0));
  Steps(10);
  EXPECT_EQ(ballLog->Count("CollisionExit:Ground"), 1);
}

TEST_F(PhysicsWorldTest, ContactsOfAChildColliderReachTheBodysObject) {
  SceneObject* player = SceneObject::Create("Player");
  player->AddComponent<Rigidbody>()->SetUseGravity(false);
  auto* bodyLog = player->AddComponent<ContactLog>();
  SceneObject* sensor = SceneObject::Create("Sensor", &player->transform());
  auto* sphere = sensor->AddComponent<SphereCollider>();
  // Both the sensor and the zone are triggers, so this also shows that two triggers report each
  // other.
  sphere->SetTrigger(true);
  auto* sensorLog = sensor->AddComponent<ContactLog>();

  SceneObject* zone = SceneObject::Create("WarmZone");
  zone->transform().SetPosition(Vec3(0, 0, 10));
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetTrigger(true);
  box->SetSize(Vec3(2));
  world.Step(kStep);
  // Sensor and zone are 10 m apart at first, so a contact here would be a false one.
  EXPECT_TRUE(bodyLog->events.empty());

  // Only the parent is moved; the child's collider has to follow it into the zone.
  player->transform().SetPosition(Vec3(0, 0, 10));
  world.Step(kStep);
  EXPECT_EQ(sensorLog->events, std::vector<std::string>{"TriggerEnter:WarmZone"});
  // One entry on each object: the contact is passed on to the body's object once, besides the
  // sensor's own.
  EXPECT_EQ(bodyLog->events, std::vector<std::string>{"TriggerEnter:WarmZone"});
}

// Destroys the other side's object when touched.
struct Breaker : Component {
  void OnTriggerEnter(Collider& other) override {
    // Takes effect at the end of the frame, so the ball still exists while the rest of this step's
    // contacts are delivered.
    Destroy(&other.sceneObject());
    ++hits;
  }
  void OnCollisionEnter(const Collision& c) override {
    if (c.collider) DestroyImmediateTarget = &c.collider->sceneObject();
  }
  int hits = 0;
  SceneObject* DestroyImmediateTarget = nullptr;
};

TEST_F(PhysicsWorldTest, HandlersMayDestroyObjectsDuringDispatch) {
  SceneObject* zone = SceneObject::Create("Zone");
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize(Vec3(6, 2, 2));
  box->SetTrigger(true);
  auto* breaker = zone->AddComponent<Breaker>();
  world.SetGravity(Vec3(0));
  std::vector<ContactLog*> logs;
  for (int i = 0; i < 3; ++i) {
    // Centres at x = -2, 0 and 2, all inside the zone, which spans -3 to 3, so all three enter in
    // the same step.
    SceneObject* b = Ball("Ball" + std::to_string(i), Vec3(-2.0f + 2.0f * i, 0, 0));
    logs.push_back(b->AddComponent<ContactLog>());
  }
  world.Step(kStep);
  EXPECT_EQ(breaker->hits, 3);
  run.Step(0.001f);  // the balls go; their exits reach the zone, not the dead balls
  // Only the zone is left as a root object.
  EXPECT_EQ(engine.ActiveScene().RootCount(), 1);
  // Contacts kept from the destroyed balls would come up again in these steps.
  world.Step(kStep);
  world.Step(kStep);
}

// Removes the other object inside the callback itself, so later contacts of the same step are
// delivered after objects and colliders have already gone.
struct ImmediateBreaker : Component {
  void OnCollisionEnter(const Collision& c) override {
    if (c.collider) Engine::Current().DestroyImmediate(&c.collider->sceneObject());
    ++hits;
  }
  int hits = 0;
};

TEST_F(PhysicsWorldTest, ImmediateDestructionInAHandlerIsSafe) {
  SceneObject* ground = Ground();
  auto* breaker = ground->AddComponent<ImmediateBreaker>();
  // The balls sit 0.01 m deep in the ground, so all three collisions begin in the first step.
  for (int i = 0; i < 3; ++i) Ball("Ball" + std::to_string(i), Vec3(2.0f * i, 0.49f, 0));
  world.Step(kStep);
  // Destroying one ball must not lose the contacts of the others still waiting in the same step.
  EXPECT_EQ(breaker->hits, 3);
  EXPECT_EQ(engine.ActiveScene().RootCount(), 1);
  Steps(3);
  // Only the ground's collider remains registered with the world.
  EXPECT_EQ(world.ColliderCount(), 1);
}

TEST_F(PhysicsWorldTest, ShapeAndTriggerChangesApplyAtOnce) {
  SceneObject* wall = SceneObject::Create("Wall");
  wall->transform().SetPosition(Vec3(0, 0, 5));
  auto* box = wall->AddComponent<BoxCollider>();
  const Ray ray{Vec3(0), Vec3(0, 0, 1)};
  EXPECT_NEAR(world.Raycast(ray, 10, -1, QueryTriggers::Ignore)->distance, 4.5f, 1e-3f);
  box->SetSize(Vec3(1, 1, 3));
  // Half the new depth is 1.5, so the face is at 5 - 1.5 = 3.5, with no step in between.
  EXPECT_NEAR(world.Raycast(ray, 10, -1, QueryTriggers::Ignore)->distance, 3.5f, 1e-3f);
  wall->transform().SetLocalScale(Vec3(1, 1, 2));  // transforms reach queries with a step
  world.SyncTransforms();
  // Scale 2 makes the box 6 m deep, so the face is at 5 - 3 = 2.
  EXPECT_NEAR(world.Raycast(ray, 10, -1, QueryTriggers::Ignore)->distance, 2.0f, 1e-3f);

  // A collider that turns into a trigger ends its collision and starts a trigger contact.
  Ground();
  SceneObject* pad = SceneObject::Create("Pad");
  pad->transform().SetPosition(Vec3(10, 0.1f, 0));
  auto* padBox = pad->AddComponent<BoxCollider>();
  padBox->SetSize(Vec3(2, 0.2f, 2));
  SceneObject* crate = SceneObject::Create("Crate");
  // The pad's top is at 0.2, so the crate starts at rest on it and the collision begins without a
  // fall.
  crate->transform().SetPosition(Vec3(10, 0.7f, 0));
  crate->AddComponent<BoxCollider>();
  crate->AddComponent<Rigidbody>();
  auto* log = crate->AddComponent<ContactLog>();
  Steps(10);
  ASSERT_EQ(log->Count("CollisionEnter:Pad"), 1);
  padBox->SetTrigger(true);
  // The crate now sinks towards the ground but still overlaps the pad, so the exit of one kind and
  // the enter of the other both come.
  Steps(2);
  EXPECT_EQ(log->Count("CollisionExit:Pad"), 1);
  EXPECT_EQ(log->Count("TriggerEnter:Pad"), 1);
}

TEST_F(PhysicsWorldTest, ChangingAnObjectsLayerRefilters) {
  PhysicsLayers& layers = world.MutableLayers();
  layers.SetLayerName(9, "Ghost");
  layers.SetCollision(0, 9, false);
  Ground();
  SceneObject* ball = Ball("Ball", Vec3(0, 0.5f, 0));
  Steps(10);
  // Shows that the ball rests on the ground first, so the fall below is due to the change of layer
  // alone.
  EXPECT_NEAR(ball->transform().Position().y, 0.5f, 0.02f);
  // Changed while the ball lies on the ground: the contact that already exists has to go, not just
  // new ones.
  ball->SetLayer(9);
  Steps(30);
  // In 0.6 s of free fall the ball drops about 1.8 m, well through the 1 m thick ground.
  EXPECT_LT(ball->transform().Position().y, -0.5f);
  // Queries look at each collider's own layer.
  auto hit = world.Raycast(Ray{ball->transform().Position() + Vec3(0, 5, 0), Vec3(0, -1, 0)}, 10,
                           1 << 9, QueryTriggers::Ignore);
  // The ray starts above the ground and passes through it, as the ground's layer is not in the
  // mask.
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Name(), "Ball");
}

TEST_F(PhysicsWorldTest, LayerMatrixLetsLayersPassThrough) {
  PhysicsLayers& layers = world.MutableLayers();
  layers.SetLayerName(9, "Ghost");
  layers.SetCollision(0, 9, false);
  Ground();
  SceneObject* ghost = Ball("Ghost", Vec3(0, 1, 0));
  // Set after the collider and body were added but before any step, unlike the test above.
  ghost->SetLayer(9);
  SceneObject* solid = Ball("Solid", Vec3(3, 1, 0));
  Steps(50);
  EXPECT_LT(ghost->transform().Position().y, -1.0f);
  // The ball on the default layer is the control: it shows that the ground is solid and that only
  // the matrix lets the ghost through.
  EXPECT_NEAR(solid->transform().Position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace engine
