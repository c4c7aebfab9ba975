/*
 * Shows that the static Physics calls are answered by FakePhysics once it is added as an engine
 * module. Casts take queued answers first and then ask the script, and each is recorded for later
 * checks. Contacts are injected by hand and reach the Seen components, which log them as text so
 * that order and content can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/FakePhysics.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

struct Seen : Component {
  std::vector<std::string> log;
  void OnTriggerEnter(Collider& other) override { log.push_back("enter " + other.Name()); }
  void OnTriggerExit(Collider& other) override { log.push_back("exit " + other.Name()); }
  void OnCollisionEnter(const Collision& c) override {
    // The cast truncates the normal to a short "1" or "-1"; at(0) throws if a collision arrives
    // without contacts.
    log.push_back("hit " + c.collider->Name() +
                  " n.y=" + std::to_string(int(c.contacts.at(0).normal.y)));
  }
};

TEST(FakePhysics, AnswersCastsFromTheQueueThenTheScriptAndRecordsThem) {
  Engine e;
  FakePhysics& fake = e.AddModule<FakePhysics>();
  SceneObject* tree = SceneObject::Create("Tree");
  auto* collider = tree->AddComponent<BoxCollider>();

  fake.QueueCast(FakePhysics::MakeHit(*collider, Vec3(0, 0, 3), Vec3(0, 0, -1), 3));
  // A queued nullopt is an answer too: a miss that uses up its place in the queue.
  fake.QueueCast(std::nullopt);
  // Reached by the third and fourth cast only: the third has bit 9 in its mask and hits, the
  // fourth has mask 1 and misses.
  fake.SetCastScript([&](const FakePhysics::Query& q) -> std::optional<RaycastHit> {
    if (q.layerMask & (1 << 9)) return FakePhysics::MakeHit(*collider, Vec3(1), Vec3(0, 1, 0), 1);
    return std::nullopt;
  });
  const Ray ray{Vec3(0), Vec3(0, 0, 1)};
  auto first = Physics::Raycast(ray, 5, 1, QueryTriggers::Ignore);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->collider.Get(), collider);
  // The script would hit for this mask, so the miss proves that the queue goes first.
  EXPECT_FALSE(Physics::Raycast(ray, 5, 1 << 9, QueryTriggers::Ignore));  // queued miss
  EXPECT_TRUE(Physics::SphereCast(ray, 0.5f, 5, 1 << 9, QueryTriggers::Collide));
  EXPECT_FALSE(Physics::Raycast(ray, 5, 1, QueryTriggers::Ignore));
  ASSERT_EQ(fake.Queries().size(), 4u);
  EXPECT_EQ(fake.Queries()[2].kind, FakePhysics::QueryKind::SphereCast);
  EXPECT_FLOAT_EQ(fake.Queries()[2].radius, 0.5f);
  EXPECT_EQ(fake.Queries()[2].triggers, QueryTriggers::Collide);
  EXPECT_TRUE(Physics::OverlapSphere(Vec3(0), 1, -1, QueryTriggers::Ignore).empty());
}

TEST(FakePhysics, InjectedContactsReachBothSidesAndTheBodysObject) {
  Engine e;
  FakePhysics& fake = e.AddModule<FakePhysics>();
  SceneObject* player = SceneObject::Create("Player");
  player->AddComponent<Rigidbody>();
  auto* playerSeen = player->AddComponent<Seen>();
  // The sensor has neither a Rigidbody nor a Seen of its own, so whatever playerSeen logs came
  // through the parent's body.
  SceneObject* sensor = SceneObject::Create("Sensor", &player->transform());
  auto* sensorCollider = sensor->AddComponent<BoxCollider>();
  SceneObject* zone = SceneObject::Create("Zone");
  auto* zoneCollider = zone->AddComponent<BoxCollider>();
  auto* zoneSeen = zone->AddComponent<Seen>();

  fake.InjectTrigger(ContactPhase::Enter, *sensorCollider, *zoneCollider);
  fake.InjectTrigger(ContactPhase::Exit, *sensorCollider, *zoneCollider);
  EXPECT_EQ(playerSeen->log, (std::vector<std::string>{"enter Zone", "exit Zone"}));
  EXPECT_EQ(zoneSeen->log, (std::vector<std::string>{"enter Sensor", "exit Sensor"}));

  ContactPoint p;
  p.normal = Vec3(0, 1, 0);
  // The normal is given for the first collider; the second gets it turned round, so y = 1 reads -1
  // in the zone's log.
  fake.InjectCollision(ContactPhase::Enter, *sensorCollider, *zoneCollider, {p});
  EXPECT_EQ(playerSeen->log.back(), "hit Zone n.y=1");
  EXPECT_EQ(zoneSeen->log.back(), "hit Sensor n.y=-1");
}

}  // namespace
}  // namespace engine
