#include "player/temperature/PlayerTemperature.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/data/DataLibrary.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "player/bonfire/Bonfire.h"
#include "player/bonfire/BonfireHealth.h"
#include "player/bonfire/BonfireWarmZone.h"
#include "player/sensor/CollisionHandler.h"
#include "player/temperature/TemperatureZone.h"
#include "tests/player/PlayerTestScene.h"

namespace {

using engine::Vec3;
using testsupport::Listener;

// The player's warmth on the flat test ground (nothing worn), with zones and
// bonfires built for each test.
class PlayerTemperatureTest : public testsupport::PlayerTestScene {
 protected:
  void SetUp() override {
    PlayerTestScene::SetUp();
    body = hub->Temperature();
    sensor = CollisionHandler::Instance();
    ASSERT_TRUE(body && sensor);
  }
  // A zone of `degrees`: a trigger box 6 m wide centred on (x, z).
  TemperatureZone* Zone(const std::string& name, float x, float z, float degrees) {
    engine::SceneObject* zone = world.Build(R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
                                            ", 1, " + std::to_string(z) + R"(], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [6, 3, 6]}},
        {"type": "TemperatureZone", "fields": {"_temperature": )" +
                                            std::to_string(degrees) + "}}]}");
    return zone != nullptr ? zone->GetComponent<TemperatureZone>() : nullptr;
  }
  Bonfire* Fire(float x, float z) {
    engine::SceneObject* fire = engine::Instantiate(*engine::DataLibrary::Current().FindTemplate("Bonfire"), nullptr);
    fire->transform().SetPosition(Vec3(x, 0.0f, z));
    Frames(1);
    return fire->GetComponent<Bonfire>();
  }
  void StandAt(float x, float z) { PlaceAt(Vec3(x, 0.9f, z)); }

  PlayerTemperature* body = nullptr;
  CollisionHandler* sensor = nullptr;
};

TEST_F(PlayerTemperatureTest, ZonesAddUpOnceEachAndOnlyColdOnesAreFreezeZones) {
  EXPECT_EQ(body->Temperature(), 0.0f) << "nothing worn, no fire, no zone";
  Zone("Warm", 0.0f, 12.0f, 8.0f);
  TemperatureZone* cold = Zone("Cold", 4.0f, 12.0f, -20.0f);
  Zone("Mild", 0.0f, 30.0f, 0.0f);
  int entered = 0, left = 0;
  Listener<> onEnter{PlayerTemperature::OnEnterFreezeZone, [&] { ++entered; }};
  Listener<> onExit{PlayerTemperature::OnExitFreezeZone, [&] { ++left; }};

  StandAt(-2.0f, 12.0f);
  EXPECT_FLOAT_EQ(body->Temperature(), 8.0f);
  StandAt(2.0f, 12.0f);  // where both overlap
  EXPECT_FLOAT_EQ(body->Temperature(), -12.0f);
  EXPECT_EQ(entered, 1);
  sensor->OnTriggerEnter(*cold->GetComponent<engine::Collider>());  // told twice
  EXPECT_FLOAT_EQ(body->Temperature(), -12.0f) << "a zone counts once";
  EXPECT_EQ(entered, 1);
  StandAt(-2.0f, 12.0f);
  EXPECT_FLOAT_EQ(body->Temperature(), 8.0f);
  EXPECT_EQ(left, 1);
  StandAt(0.0f, 30.0f);
  EXPECT_FLOAT_EQ(body->Temperature(), 0.0f);
  StandAt(0.0f, 50.0f);
  EXPECT_EQ(entered, 1) << "a zone of 0 degrees is no freeze zone";
  EXPECT_EQ(left, 1);
}

// A loaded game puts the player inside a zone before the game-start
// broadcast sets the events: the sensor is heard from the hub's set-up on.
TEST_F(PlayerTemperatureTest, AZoneEnteredBeforeTheGameStartsCountsOnce) {
  Zone("Cabin", 0.0f, 20.0f, 22.0f);
  body->ClearEvents();
  body->Init(body->Inventory());  // the hub's set-up
  StandAt(0.0f, 20.0f);
  EXPECT_FLOAT_EQ(body->Temperature(), 22.0f);
  body->SetEvents();  // the broadcast 0.2 s later
  StandAt(1.0f, 20.5f);
  EXPECT_FLOAT_EQ(body->Temperature(), 22.0f);
  StandAt(0.0f, 40.0f);
  EXPECT_FLOAT_EQ(body->Temperature(), 0.0f);
}

TEST_F(PlayerTemperatureTest, TheLastEnteredFireWarmsByDistanceAndLeavingAnotherKeepsIt) {
  Bonfire* west = Fire(-3.0f, 15.0f);
  Bonfire* east = Fire(3.0f, 15.0f);
  StandAt(-5.0f, 15.0f);  // by the west fire only
  Frames(1);
  ASSERT_EQ(body->CurrentWarmZone(), west->WarmZone());
  const float near = body->WarmZoneTemperature();
  EXPECT_GT(near, 0.0f);
  EXPECT_FLOAT_EQ(body->Temperature(), near);
  StandAt(-0.5f, 15.0f);  // in both, the east one entered last
  Frames(1);
  EXPECT_EQ(body->CurrentWarmZone(), east->WarmZone());
  StandAt(3.5f, 15.0f);  // out of the west one only
  Frames(1);
  EXPECT_EQ(body->CurrentWarmZone(), east->WarmZone());
  EXPECT_NEAR(body->WarmZoneTemperature(), east->WarmZone()->GetTemperature(body->transform().Position()), 1e-4f);
  StandAt(3.0f, 40.0f);
  Frames(1);
  EXPECT_EQ(body->CurrentWarmZone(), nullptr);
  EXPECT_EQ(body->Temperature(), 0.0f);
}

}  // namespace
