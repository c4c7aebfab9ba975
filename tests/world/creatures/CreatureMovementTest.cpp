// Creatures on a real navigation mesh (the small fixture floor): walking a route, fleeing where
// the mesh lets them, standing when they have no route, and turning to what they attack.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "tests/world/creatures/CreatureWorld.h"
#include "world/creatures/AIMovementController.h"
#include "world/creatures/AIRouteController.h"
#include "world/creatures/AIVision.h"
#include "world/creatures/CombatVision.h"
#include "world/creatures/Route.h"
#include "world/creatures/RouteAssigner.h"

namespace {

using engine::Vec3;

float Flat(const Vec3& a, const Vec3& b) { return engine::math::Distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }

class CreatureMovementTest : public testsupport::CreatureWorld {
 protected:
  // The scene's route assigner with the given routes (each a list of waypoints).
  AI::RouteAssigner* Routes(const std::vector<std::vector<Vec3>>& routes) {
    std::string children, ids;
    for (size_t r = 0; r < routes.size(); ++r) {
      std::string points;
      for (size_t i = 0; i < routes[r].size(); ++i) {
        points += std::string(i ? ", " : "") + R"({"name": "Waypoint", "position": )" + Vec(routes[r][i]) + "}";
      }
      const std::string id = "route" + std::to_string(r);
      children += std::string(r ? ", " : "") + R"({"id": ")" + id + R"(", "name": "Route", "components": [
          {"type": "AI.Route"}], "children": [)" + points + "]}";
      ids += std::string(r ? ", " : "") + "\"" + id + "\"";
    }
    engine::SceneObject* o = world.Build(R"({"name": "Routes", "components": [{"type": "AI.RouteAssigner",
        "fields": {"_routes": [)" + ids + R"(]}}], "children": [)" + children + "]}");
    eventful.emplace_back(o);
    return o->GetComponent<AI::RouteAssigner>();
  }
  static AIMovementController* Movement(AnimalController* a) { return a->GetComponent<AIMovementController>(); }
  static engine::NavMeshAgent* Agent(AnimalController* a) { return a->GetComponent<engine::NavMeshAgent>(); }
};

TEST_F(CreatureMovementTest, APatrolWalksTheRouteRoundAndRound) {
  Ground();
  engine::LogCapture log;
  // The wolf's species lists routes 0 to 2; only one exists here.
  Routes({{Vec3(-6, 0, -6), Vec3(6, 0, -6), Vec3(0, 0, 5)}});
  AnimalController* wolf = Creature("Wolf", Vec3(10, 0, 10));
  Frames(2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Route index 1 of Wolf is outside the 1 routes"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Route index 2 of Wolf is outside the 1 routes"), 1);
  SetEvents();
  // Placed at the route's first waypoint.
  EXPECT_LT(Flat(wolf->transform().Position(), Vec3(-6, 0, -6)), 0.2f);
  auto* route = wolf->GetComponent<AIRouteController>();
  std::vector<int> walked{route->CurrentIndex()};
  for (int frame = 0; frame < 60 * 30 && walked.size() < 6; ++frame) {
    Frames(1);
    if (route->CurrentIndex() != walked.back()) walked.push_back(route->CurrentIndex());
  }
  EXPECT_EQ(walked, (std::vector<int>{0, 1, 2, 0, 1, 2})) << "at " << wolf->transform().Position().x << ", "
      << wolf->transform().Position().z << " remaining " << Agent(wolf)->RemainingDistance() << " pending "
      << Agent(wolf)->PathPending() << " has path " << Agent(wolf)->HasPath() << " dest "
      << Agent(wolf)->Destination().x << ", " << Agent(wolf)->Destination().z;
  EXPECT_EQ(Movement(wolf)->GetMovementState(), MovementState::Walk);
  EXPECT_FLOAT_EQ(Agent(wolf)->Speed(), 1.4f);
}

TEST_F(CreatureMovementTest, ACreatureWithoutARouteStandsWhereItWas) {
  Ground();
  AI::RouteAssigner* assigner = Routes({{Vec3(-6, 0, -6), Vec3(6, 0, -6)}});
  AnimalController* first = Creature("Wolf", Vec3(8, 0, 8));
  AnimalController* second = Creature("Wolf", Vec3(-8, 0, 8));
  Frames(2);
  SetEvents();
  Seconds(2.0f);
  // One route, taken by one of them: the other keeps its place and stands, with no walk to
  // the world's origin.
  AnimalController* routed = first->GetComponent<AIRouteController>()->Route() ? first : second;
  AnimalController* standing = routed == first ? second : first;
  const Vec3 placed = standing == first ? Vec3(8, 0, 8) : Vec3(-8, 0, 8);
  EXPECT_EQ(standing->GetComponent<AIRouteController>()->Route(), nullptr);
  EXPECT_FALSE(assigner->IsFree(routed->GetComponent<AIRouteController>()->Route()));
  EXPECT_LT(Flat(standing->transform().Position(), placed), 0.05f);
  EXPECT_EQ(Movement(standing)->GetMovementState(), MovementState::Idle);
  EXPECT_EQ(Movement(routed)->GetMovementState(), MovementState::Walk);
  // Its death frees the route.
  routed->Body()->Hit(1000.0f, nullptr, nullptr);
  EXPECT_TRUE(assigner->IsFree(routed->GetComponent<AIRouteController>()->Route()));
}

TEST_F(CreatureMovementTest, AFleeingCreatureTurnsAsideWhereTheMeshEndsBehindIt) {
  Ground();
  // A wolf near the floor's north edge facing south, a stronger actor 5 m south of it:
  // 15 m further north is off the mesh, 15 m east (the first side tried) is on it.
  AnimalController* wolf = Creature("Wolf", Vec3(0, 0, 17), 180.0f);
  CombatActor* bear = Player(Vec3(0, 0.9f, 12));
  bear->SetCombatActorData(CombatActorData{20.0f, 0.0f, 0.0f});
  Frames(2);
  SetEvents();
  Vec3 to(0.0f);
  float speed = 0.0f;
  Movement(wolf)->StateChanged.Listen(this, [&](MovementState s) {
    if (s != MovementState::Run) return;
    to = Agent(wolf)->Destination();
    speed = Agent(wolf)->Speed();
  });
  for (int frame = 0; frame < 30 && wolf->Goal() != AITarget::Hide; ++frame) Frames(1);
  ASSERT_EQ(wolf->Goal(), AITarget::Hide);
  EXPECT_FLOAT_EQ(speed, 5.0f);
  EXPECT_LT(Flat(to, Vec3(15, 0, 17)), 1.0f) << to.x << ", " << to.z;
  // It runs that way (and, its back to the threat and out of hearing, soon forgets it).
  Seconds(0.5f);
  EXPECT_GT(wolf->transform().Position().x, 0.5f);
  EXPECT_GT(Flat(wolf->transform().Position(), bear->transform().Position()), 5.0f);
}

TEST_F(CreatureMovementTest, AFollowerRunsToItsVictimAndTurnsToItWhenItAttacks) {
  Ground();
  AnimalController* wolf = Creature("Wolf", Vec3(0, 0, -10));
  CombatActor* player = Player(Vec3(0, 0.9f, 5));
  Frames(2);
  SetEvents();
  Seconds(0.7f);
  ASSERT_EQ(wolf->Goal(), AITarget::Follow);
  EXPECT_EQ(Movement(wolf)->GetMovementState(), MovementState::Run);
  for (int frame = 0; frame < 30 * 10 && wolf->Goal() != AITarget::Attack; ++frame) Frames(1);
  ASSERT_EQ(wolf->Goal(), AITarget::Attack);
  EXPECT_EQ(Movement(wolf)->GetMovementState(), MovementState::Attack);
  EXPECT_LT(Flat(wolf->transform().Position(), player->transform().Position()), 2.1f);
  // The player steps aside; the wolf turns to face him.
  player->transform().SetPosition(wolf->transform().Position() + Vec3(1.5f, 0.9f, 0.0f));
  Seconds(1.5f);
  const Vec3 forward = wolf->transform().Forward();
  EXPECT_GT(forward.x, 0.9f);
  // Standing right on top of it (no direction to turn to): nothing turns, nothing breaks.
  player->transform().SetPosition(wolf->transform().Position() + Vec3(0.0f, 0.9f, 0.0f));
  const engine::Quat before = wolf->transform().Rotation();
  Seconds(0.5f);
  const engine::Quat after = wolf->transform().Rotation();
  EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z) && std::isfinite(after.w));
  EXPECT_LT(engine::math::Angle(before, after), 0.01f);
}

}  // namespace
