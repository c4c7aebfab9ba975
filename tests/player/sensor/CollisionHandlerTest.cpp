/*
 * Moves the player in and out of trigger volumes and checks what the sensor remembers and raises.
 * The volumes are built from JSON inside the tests, so their sizes and positions decide which ones
 * the player touches. Three things are followed: the bonfire zone the player is in and whether its
 * fire burns, the workbench nearby, and the return to the start after a fall out of the level.
 */
#include "player/sensor/CollisionHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "player/bonfire/BonfireHealth.h"
#include "player/bonfire/BonfireWarmZone.h"
#include "tests/player/PlayerTestScene.h"

namespace {

using engine::Vec3;
using testsupport::Listener;

// The player's sensor on the flat test ground, beside trigger volumes built
// for each test (the ground's start point is at (0, 0.9, 2)).
class CollisionHandlerTest : public testsupport::PlayerTestScene {
 protected:
  CollisionHandlerTest() { sensor = CollisionHandler::Instance(); }
  void SetUp() override {
    PlayerTestScene::SetUp();
    // Checked here and not in the constructor, because a fatal GoogleTest assertion returns from
    // its function and cannot be used in a constructor.
    ASSERT_NE(sensor, nullptr);
  }

  // A bonfire's warm zone: a trigger sphere of radius 3 at `at`, its fuel
  // `minutes`.
  BonfireWarmZone* WarmZone(const std::string& name, const Vec3& at, int minutes) {
    // The zone finds its fuel through the id "fuel", which the BonfireHealth on the parent
    // carries. The fire stands at height 0 whatever at.y says.
    engine::SceneObject* fire = world.Build(R"({"name": ")" + name + R"(", "position": [)" +
                                            std::to_string(at.x) + ", 0, " + std::to_string(at.z) +
                                            R"(], "components": [
        {"type": "BonfireHealth", "id": "fuel", "fields": {"_currentHealth": )" + std::to_string(minutes) +
                                            R"(, "_maxHealth": 600}}],
      "children": [{"name": "Warm Zone", "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 3}},
        {"type": "BonfireWarmZone", "fields": {"_health": "fuel"}}]}]})");
    return fire != nullptr ? fire->GetComponentInChildren<BonfireWarmZone>() : nullptr;
  }
  // Uses the height of the ground's start point, so a test gives just the place on the ground.
  void StandAt(float x, float z) { PlaceAt(Vec3(x, 0.9f, z)); }

  CollisionHandler* sensor = nullptr;
};

TEST_F(CollisionHandlerTest, OverlappingWarmZonesLeaveTheLastEnteredOneTheyAreStillIn) {
  // The centres are 4 apart with radius 3, so the zones overlap between x = -1 and x = 1. At x =
  // -4 the player is 2 from the west fire and 6 from the east one.
  BonfireWarmZone* west = WarmZone("West Fire", Vec3(-2.0f, 0.0f, 10.0f), 60);
  BonfireWarmZone* east = WarmZone("East Fire", Vec3(2.0f, 0.0f, 10.0f), 60);
  StandAt(-4.0f, 10.0f);  // in the west zone only
  EXPECT_EQ(sensor->BonfireZone(), west);
  EXPECT_TRUE(sensor->Bonfire());
  StandAt(0.0f, 10.0f);  // in both: the east one came last
  EXPECT_EQ(sensor->BonfireZone(), east);
  StandAt(-4.0f, 10.0f);  // out of the east one, still in the west one
  EXPECT_EQ(sensor->BonfireZone(), west);
  EXPECT_TRUE(sensor->Bonfire());
  StandAt(-10.0f, 10.0f);
  EXPECT_EQ(sensor->BonfireZone(), nullptr);
  EXPECT_FALSE(sensor->Bonfire());
}

TEST_F(CollisionHandlerTest, InAZoneEverySecondSaysWhetherItsFireBurns) {
  BonfireWarmZone* zone = WarmZone("Fire", Vec3(0.0f, 0.0f, 10.0f), 5);
  int revived = 0;
  int lost = 0;
  Listener<> onRevive{sensor->OnReviveBonfire, [&] { ++revived; }};
  Listener<> onLose{sensor->OnLosingBonfire, [&] { ++lost; }};
  StandAt(0.0f, 9.0f);
  // A little over two seconds of frames, so that two of the once-a-second signals fit in with room
  // to spare.
  Frames(125);
  EXPECT_GE(revived, 2);
  EXPECT_EQ(lost, 0);
  // Takes away all 5 minutes while the player stays where they are, so what changes next comes
  // from the fire and not from leaving the zone.
  zone->Health()->AddHealth(-5);  // burnt out
  revived = 0;
  Frames(65);
  EXPECT_GE(lost, 1);
  // Being in a zone is not enough: this turns false as soon as a signal has found the fire out.
  EXPECT_FALSE(sensor->Bonfire());
  Frames(60);
  EXPECT_GE(lost, 2);
  EXPECT_EQ(revived, 0);
  StandAt(0.0f, -10.0f);  // away: neither
  // Reset after the move, so that a signal raised on the way out is not counted against the two
  // seconds that follow.
  lost = 0;
  Frames(125);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(revived, 0);
}

TEST_F(CollisionHandlerTest, EntersAndExitsAreRaisedAgainAndAWorkbenchIsNoted) {
  std::vector<std::string> log;
  Listener<engine::Collider&> onEnter{sensor->OnCollisionEnter, [&](engine::Collider& c) {
                                        log.push_back("enter " + c.sceneObject().Name());
                                      }};
  Listener<engine::Collider&> onExit{sensor->OnCollisionExit, [&](engine::Collider& c) {
                                       log.push_back("exit " + c.sceneObject().Name());
                                     }};
  world.Build(R"({"name": "Bench Area", "position": [0, 1, 12], "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [3, 2, 3]}},
      {"type": "Workbench"}]})");
  // The box reaches from z = 10.5 to 13.5, so z = 12 is inside it and z = 20 is well outside.
  StandAt(0.0f, 12.0f);
  EXPECT_TRUE(sensor->Workbench());
  StandAt(0.0f, 20.0f);
  EXPECT_FALSE(sensor->Workbench());
  // Comparing the whole log also shows that the stay raised one enter and one exit, with nothing
  // repeated in between.
  EXPECT_EQ(log, (std::vector<std::string>{"enter Bench Area", "exit Bench Area"}));
}

TEST_F(CollisionHandlerTest, FallingOutOfTheLevelPutsThePlayerBackAtTheStart) {
  world.Build(R"({"name": "Below", "position": [60, -20, 60], "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [10, 2, 10]}},
      {"type": "OutOfLevelDefender"}]})");
  // Beyond the edge of the ground: the body falls into the volume.
  PlaceAt(Vec3(60.0f, 5.0f, 60.0f));
  // The fall is straight down, so x stays near 60 until the player is put back at x = 0. The frame
  // limit ends the test if that never happens.
  for (int i = 0; i < 240 && Position().x > 1.0f; ++i) Frames(1);
  EXPECT_NEAR(Position().x, 0.0f, 0.01f);
  EXPECT_NEAR(Position().z, 2.0f, 0.01f);
  // The speed gathered in the fall must be gone as well; otherwise the player would arrive at the
  // start still dropping fast.
  EXPECT_LT(mover->Body()->Velocity().y, 1.0f);
  EXPECT_GT(mover->Body()->Velocity().y, -1.0f);
}

}  // namespace
