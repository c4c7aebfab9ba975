#include "player/movement/RigidbodyFirstPersonController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "inventory/InventoryManager.h"
#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "player/interaction/InteractionView.h"
#include "tests/player/PlayerTestScene.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using testsupport::Listener;

float HorizontalSpeed(const engine::Rigidbody& body) {
  const Vec3 v = body.Velocity();
  return std::sqrt(v.x * v.x + v.z * v.z);
}

// The mover driven directly: the touch controls are switched off so that the
// tests write the run input themselves.
class MoverTest : public testsupport::PlayerTestScene {
 protected:
  explicit MoverTest(const std::string& scene = "PlayerTestFlat") : PlayerTestScene(scene) {}
  void SetUp() override {
    PlayerTestScene::SetUp();
    mobile->SetEnabled(false);
    settings = mover->Settings();
    ASSERT_NE(settings, nullptr);
  }
  // Walks with `input` for `seconds`; the horizontal speed at the end.
  float Walk(Vec2 input, float seconds) {
    mover->RunAxis = input;
    Frames(static_cast<int>(seconds / kFrame));
    return HorizontalSpeed(*mover->Body());
  }
  HealthController& Health() { return *hub->Health(); }

  const MovementControlSettings* settings = nullptr;
};

class MoverTerrainTest : public MoverTest {
 protected:
  MoverTerrainTest() : MoverTest("PlayerTestTerrain") {}
};

TEST_F(MoverTest, StandsOnTheGroundAndWalksForwardAtItsSpeedWithFootsteps) {
  EXPECT_TRUE(mover->IsGrounded());
  EXPECT_FALSE(mover->Walking());
  std::vector<Vec3> steps;
  Listener<Vec3> footsteps(RigidbodyFirstPersonController::OnFootstep,
                           [&](Vec3 p) { steps.push_back(p); });
  const Vec3 start = Position();

  const float speed = Walk(Vec2(0.0f, 1.0f), 3.0f);
  EXPECT_TRUE(mover->Walking());
  EXPECT_TRUE(mover->IsGrounded());
  // The start inventory's carried-weight factor (1.5 empty-handed).
  const float expected = settings->DefaultSpeed * std::sqrt(mover->WeightMoveSpeedKoefficient());
  EXPECT_NEAR(speed, expected, 0.25f * expected);
  const Vec3 moved = Position() - start;
  EXPECT_GT(moved.z, 6.0f);
  EXPECT_NEAR(moved.x, 0.0f, 0.1f);
  EXPECT_NEAR(Position().y, start.y, 0.05f);

  // A footstep every sqrt(6) m or so, each at the body's position then.
  ASSERT_GE(steps.size(), 2u);
  EXPECT_LE(steps.size(), static_cast<size_t>(moved.z / std::sqrt(6.0f)) + 1);
  for (size_t i = 1; i < steps.size(); ++i) {
    EXPECT_NEAR(engine::math::Magnitude(steps[i] - steps[i - 1]), std::sqrt(6.0f), 0.15f);
  }

  // Letting go: the body stops and sleeps, and is no longer walking.
  Walk(Vec2(0.0f, 0.0f), 1.0f);
  EXPECT_FALSE(mover->Walking());
  EXPECT_LT(HorizontalSpeed(*mover->Body()), 0.05f);
}

TEST_F(MoverTest, TheHeadBobsWhileWalking) {
  engine::Transform* head = mover->transform().Find("Head");
  ASSERT_NE(head, nullptr);
  const Vec3 rest = head->LocalPosition();
  float low = rest.y, high = rest.y;
  mover->RunAxis = Vec2(0.0f, 1.0f);
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    low = std::min(low, head->LocalPosition().y);
    high = std::max(high, head->LocalPosition().y);
    ASSERT_FLOAT_EQ(head->LocalPosition().x, rest.x);
    ASSERT_FLOAT_EQ(head->LocalPosition().z, rest.z);
  }
  // The authored curve takes the head 1.5 % up and down.
  EXPECT_NEAR(high, rest.y * 1.015f, 0.003f);
  EXPECT_NEAR(low, rest.y * 0.985f, 0.003f);
}

TEST_F(MoverTest, EachDirectionHasItsOwnSpeedAndDiagonalForwardUsesTheForwardOne) {
  struct Case {
    Vec2 input;
    float expected;
  };
  const Case cases[] = {
      {Vec2(0.0f, -1.0f), settings->BackSpeed},
      {Vec2(1.0f, 0.0f), settings->StrafeSpeed},
      {Vec2(0.7f, 0.7f), settings->DefaultSpeed},
      {Vec2(-0.7f, -0.7f), settings->BackSpeed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "input " << c.input.x << ", " << c.input.y);
    PlaceAt(Vec3(0.0f, 0.9f, 0.0f));
    Walk(c.input, 2.0f);
    EXPECT_FLOAT_EQ(mover->CurrentTargetSpeed(), c.expected);
    const float speed = HorizontalSpeed(*mover->Body());
    const float limit = c.expected * std::sqrt(mover->SpeedKoefficient());
    EXPECT_NEAR(speed, limit, 0.25f * limit);
    Walk(Vec2(0.0f, 0.0f), 0.5f);
  }
}

TEST_F(MoverTest, SprintAndCarriedWeightScaleTheSpeed) {
  const float base = Walk(Vec2(0.0f, 1.0f), 2.0f);
  mover->SetRunAcceleration();
  const float sprint = Walk(Vec2(0.0f, 1.0f), 2.0f);
  EXPECT_NEAR(sprint / base, std::sqrt(settings->RunMultiplier), 0.15f);
  mover->SetWalkAcceleration();

  // The load is the carried weight over the maximum.
  struct Case {
    float load;
    float factor;
  };
  for (const Case c : {Case{0.0f, 1.5f}, Case{1.0f, 1.0f}, Case{2.0f, 0.5f}}) {
    InventoryManager::OnChangeWeight.Invoke(c.load);
    EXPECT_FLOAT_EQ(mover->WeightMoveSpeedKoefficient(), c.factor) << "load " << c.load;
  }
  const float loaded = Walk(Vec2(0.0f, 1.0f), 2.0f);
  EXPECT_LT(loaded, 0.8f * base);
}

TEST_F(MoverTest, TheLoadOfTheSavedInventoryCountsFromTheFirstStep) {
  // The inventory announced its load while the save was loading, before the
  // mover subscribed: the mover took it when the game started. A new game
  // carries the start inventory.
  const float first = mover->WeightMoveSpeedKoefficient();
  const float load = PlayerManager::Instance()->Inventory()->Weight()->WeightLoad();
  EXPECT_GT(load, 0.0f);
  EXPECT_LT(first, 1.5f);
  InventoryManager::OnChangeWeight.Invoke(load);
  EXPECT_FLOAT_EQ(mover->WeightMoveSpeedKoefficient(), first);
}

TEST_F(MoverTest, AutorunGoesForwardWhateverTheSidewaysInputAndIsNoMoveAction) {
  int moves = 0;
  Listener<PlayerActionsTypes> actions(RigidbodyFirstPersonController::OnMovement,
                                       [&](PlayerActionsTypes) { ++moves; });
  mover->IsAutorun = true;
  const Vec3 start = Position();
  Walk(Vec2(0.0f, 0.0f), 2.0f);
  EXPECT_EQ(moves, 0);
  EXPECT_GT(Position().z - start.z, 3.0f);
  EXPECT_NEAR(Position().x, start.x, 0.05f);

  Walk(Vec2(0.9f, 0.0f), 1.0f);  // a deliberate move, but autorun stays forward
  EXPECT_GT(moves, 0);
  EXPECT_NEAR(Position().x, start.x, 0.05f);

  mover->DisableMovement();
  EXPECT_FALSE(mover->IsAutorun);
  const Vec3 stopped = Position();
  Walk(Vec2(0.0f, 1.0f), 1.0f);
  EXPECT_FALSE(mover->Walking());
  EXPECT_LT(engine::math::Magnitude(Position() - stopped), 0.6f);  // only the coasting
}

TEST_F(MoverTest, ATapOnTheActionButtonFreezesTheViewOnlyForHitsMinesAndFuel) {
  struct Case {
    InteractionTypes type;
    bool freezes;
  };
  const Case cases[] = {{InteractionTypes::Hit, true},
                        {InteractionTypes::Mine, true},
                        {InteractionTypes::BonfireFuel, true},
                        {InteractionTypes::Take, false},
                        {InteractionTypes::Open, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.type));
    InteractionView::OnInteractionButtonPressed.Invoke(c.type);
    EXPECT_EQ(mover->Look.IsRotationInputEnabled(), !c.freezes);
    world.Run().Step(0.1f);
    EXPECT_EQ(mover->Look.IsRotationInputEnabled(), !c.freezes);
    world.Run().Step(0.1f);  // past 0.15 s
    EXPECT_TRUE(mover->Look.IsRotationInputEnabled());
  }
}

TEST_F(MoverTest, ARestoredLookTurnsTheBodyAndLeavesTheCameraLevel) {
  mover->LoadRotation(Vec3(0.0f, 90.0f, 0.0f), Vec3(35.0f, 0.0f, 0.0f));
  EXPECT_NEAR(mover->transform().EulerAngles().y, 90.0f, 0.01f);
  EXPECT_NEAR(engine::math::DeltaAngle(0.0f, mover->CameraTransform()->LocalEulerAngles().x), 0.0f,
              0.01f);
  EXPECT_NEAR(mover->Look.CharacterTargetRotation().y, 90.0f, 0.01f);
  // Momentum follows the view: walking forward now goes along +x.
  const Vec3 start = Position();
  Walk(Vec2(0.0f, 1.0f), 1.0f);
  EXPECT_GT(Position().x - start.x, 1.5f);
  EXPECT_NEAR(Position().z, start.z, 0.1f);
}

TEST_F(MoverTest, TriggersAreNeitherGroundNorStairs) {
  // A trigger slab right under the feet and a trigger step in front.
  ASSERT_NE(world.Build(R"({"name": "Trigger Slab", "position": [0, 5.0, 0], "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [3, 0.4, 3]}}]})"),
            nullptr);
  ASSERT_NE(world.Build(R"({"name": "Trigger Step", "position": [20, 0.15, 1.5], "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [3, 0.3, 1]}}]})"),
            nullptr);
  PlaceAt(Vec3(0.0f, 6.1f, 0.0f));
  EXPECT_FALSE(mover->IsGrounded());
  Frames(60);
  EXPECT_TRUE(mover->IsGrounded());
  EXPECT_NEAR(Position().y, 0.9f, 0.05f);  // fell through the slab onto the ground

  PlaceAt(Vec3(20.0f, 0.9f, 0.0f));
  mover->RunAxis = Vec2(0.0f, 1.0f);
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    ASSERT_FALSE(mover->HasStair()) << "frame " << i;
  }
  EXPECT_NEAR(Position().y, 0.9f, 0.05f);
}

TEST_F(MoverTerrainTest, ClimbsTheStairsButNotAWall) {
  mover->RunAxis = Vec2(0.0f, 1.0f);
  bool stair = false;
  for (int i = 0; i < 360 && Position().z < 7.5f; ++i) {
    Frames(1);
    stair = stair || mover->HasStair();
  }
  EXPECT_TRUE(stair);
  // On the landing, 1 m up (the body's centre 0.9 m above its feet).
  ASSERT_GE(Position().z, 7.5f);
  EXPECT_NEAR(Position().y, 1.9f, 0.15f);

  // The platform's side is a wall: the low and the high ray both meet it.
  PlaceAt(Vec3(0.0f, 0.9f, -8.0f));
  mover->LoadRotation(Vec3(0.0f, 180.0f, 0.0f), Vec3(0.0f));
  mover->RunAxis = Vec2(0.0f, 1.0f);
  stair = false;
  for (int i = 0; i < 180; ++i) {
    Frames(1);
    stair = stair || mover->HasStair();
  }
  EXPECT_FALSE(stair);
  EXPECT_NEAR(Position().y, 0.9f, 0.1f);
  EXPECT_GT(Position().z, -10.0f);
}

TEST_F(MoverTerrainTest, WalkingDownTheStairsKeepsToTheSteps) {
  PlaceAt(Vec3(0.0f, 1.9f, 7.5f));
  mover->LoadRotation(Vec3(0.0f, 180.0f, 0.0f), Vec3(0.0f));
  mover->RunAxis = Vec2(0.0f, 1.0f);
  int airborne = 0, longest = 0;
  float fastestDown = 0.0f;
  for (int i = 0; i < 150 && Position().z > 2.0f; ++i) {
    Frames(1);
    airborne = mover->IsGrounded() ? 0 : airborne + 1;
    longest = std::max(longest, airborne);
    fastestDown = std::min(fastestDown, mover->Body()->Velocity().y);
  }
  ASSERT_LE(Position().z, 2.0f);
  EXPECT_NEAR(Position().y, 0.9f, 0.05f);
  // Stuck to each lower step after a few frames, not flying off them.
  EXPECT_LE(longest, 6);
  EXPECT_GT(fastestDown, -4.0f);
}

TEST_F(MoverTerrainTest, UphillGainsSpeedMoreSlowlyThanOnFlatGround) {
  // The same short push from rest, facing +x: on flat ground, then on the
  // 20 degree slope (whose top surface rises from x = 4).
  mover->LoadRotation(Vec3(0.0f, 90.0f, 0.0f), Vec3(0.0f));
  const float flat = Walk(Vec2(0.0f, 1.0f), 0.2f);
  Walk(Vec2(0.0f, 0.0f), 1.0f);

  const float tan20 = std::tan(20.0f * engine::math::kDeg2Rad);
  const float surfaceY = 3.51f + (9.0f - 13.37f) * tan20;
  PlaceAt(Vec3(9.0f, surfaceY + 1.0f, 0.0f));
  Frames(30);  // settles onto the slope
  ASSERT_TRUE(mover->IsGrounded());
  const float startY = Position().y;
  Walk(Vec2(0.0f, 1.0f), 0.2f);
  const Vec3 v = mover->Body()->Velocity();
  const float uphill = engine::math::Magnitude(v);
  EXPECT_GT(v.y, 0.0f);
  EXPECT_LT(uphill, 0.95f * flat);
  EXPECT_GT(uphill, 0.5f * flat);
  Walk(Vec2(0.0f, 1.0f), 1.0f);
  EXPECT_GT(Position().y, startY + 1.0f);
}

TEST_F(MoverTerrainTest, AFallHurtsOnceAndNeverKillsOrHeals) {
  struct Case {
    float health;
    float low, high;  // the health after the fall
  };
  // A 6 m fall lands at about 10.8 m/s: 3 health per m/s.
  const Case cases[] = {{100.0f, 62.0f, 72.0f}, {10.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "health " << c.health);
    Health().LoadHealth(c.health);
    PlaceAt(Vec3(30.0f, 6.9f, 30.0f));
    Frames(120);
    ASSERT_TRUE(mover->IsGrounded());
    const float after = Health().CurrentValue();
    EXPECT_GE(after, c.low);
    EXPECT_LE(after, c.high);
    Frames(30);  // only the landing step hurts
    EXPECT_FLOAT_EQ(Health().CurrentValue(), after);
  }
}

TEST_F(MoverTerrainTest, AFallHeldInTheAirCountsOnlyFromItsRelease) {
  Health().LoadHealth(100.0f);
  PlaceAt(Vec3(30.0f, 6.9f, 30.0f));  // 6 m up
  Frames(49);                          // about 3.5 m down, past the hurting speed
  ASSERT_FALSE(mover->IsGrounded());
  ASSERT_LT(mover->Body()->Velocity().y, -settings->MinForceToFalling);
  mover->DisableMovement();  // the inventory opens: the body hangs where it is
  Frames(60);
  mover->EnableMovement();
  mover->Body()->WakeUp();
  Frames(90);  // the last 2.5 m from rest land slower than the hurting speed
  ASSERT_TRUE(mover->IsGrounded());
  EXPECT_FLOAT_EQ(Health().CurrentValue(), 100.0f);
}

TEST_F(MoverTerrainTest, WalkingOffThePlatformHurtsButAShortDropDoesNot) {
  Health().LoadHealth(100.0f);
  // Off the platform's edge, 6 m down.
  PlaceAt(Vec3(0.0f, 6.9f, -12.0f));
  ASSERT_TRUE(mover->IsGrounded());
  Walk(Vec2(0.0f, 1.0f), 2.0f);
  EXPECT_GT(Position().z, -9.0f);
  EXPECT_NEAR(Position().y, 0.9f, 0.1f);
  EXPECT_LT(Health().CurrentValue(), 80.0f);

  // A drop of 1 m: too short and too slow to hurt.
  Health().LoadHealth(100.0f);
  PlaceAt(Vec3(30.0f, 1.9f, 30.0f));
  Frames(60);
  EXPECT_FLOAT_EQ(Health().CurrentValue(), 100.0f);
}

}  // namespace
