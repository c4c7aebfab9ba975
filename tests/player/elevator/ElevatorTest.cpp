#include "player/elevator/Elevator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/containers/ItemsContainer.h"
#include "player/elevator/ElevatorControlPanel.h"
#include "player/elevator/ElevatorDangerZoneCheck.h"
#include "player/elevator/ElevatorRigidbodiesCheck.h"
#include "tests/player/PlayerTestScene.h"

namespace {

using Type = ElevatorControlMovementType;

// The game's lookout elevator (template world/LookoutElevator) on the flat
// test ground beside the player, its pad's top level with the ground: the
// platform rides 6 m up over (10, 0, 10) at a fifth of its travel a second;
// a reverse panel on it, a down and an up panel beside it, its danger zone
// under it (armed above 0.3 of the travel) and its loose crate on it.
class ElevatorTest : public testsupport::PlayerTestScene {
 protected:
  static constexpr float kTravel = 6.0f;
  static constexpr float kLowY = 0.0f;  // the platform's centre at the lower stop
  static constexpr float kFloor = 0.1f;  // its floor above its centre

  void SetUp() override {
    PlayerTestScene::SetUp();
    engine::SceneObject* root = world.Build(R"({"template": "LookoutElevator", "name": "Elevator",
      "position": [10, -1.15, 10], "overrides": [{"type": "Elevator", "fields": {"SaveName": "Elevator_Test"}}]})");
    ASSERT_NE(root, nullptr);
    elevator = root->GetComponent<Elevator>();
    ASSERT_NE(elevator, nullptr);
    ASSERT_EQ(elevator->ControlPanels().size(), 3u);
    reverse = elevator->ControlPanels()[0].Get();
    down = elevator->ControlPanels()[1].Get();
    up = elevator->ControlPanels()[2].Get();
    ASSERT_EQ(reverse->Type(), Type::Reverse);
    ASSERT_EQ(down->Type(), Type::Down);
    ASSERT_EQ(up->Type(), Type::Up);
    crate = root->FindChild("Tower Crate")->GetComponent<engine::Rigidbody>();
    Frames(1);
  }

  engine::SaveStore& Store() { return world.Saves(); }
  float PlatformY() const { return elevator->MovingPlatform()->transform().Position().y; }
  // Runs until the platform stops (at most `seconds`).
  void RideFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && elevator->Data().IsMoving; ++i) Frames(1);
  }
  void ExpectAllReleased() {
    for (const ElevatorControlPanel* p : {reverse, up, down}) {
      EXPECT_FALSE(p->IsPressed()) << p->sceneObject().Name();
      EXPECT_TRUE(p->GetComponent<engine::BoxCollider>()->Enabled()) << p->sceneObject().Name();
    }
  }
  // The player stands under the platform's middle.
  void StandUnder() { PlaceAt(engine::Vec3(10, 0.9f, 10)); }
  // The player stands on the platform at its lower stop.
  void StandOnPlatform() { PlaceAt(engine::Vec3(10, kLowY + kFloor + 0.9f, 10.4f)); }

  Elevator* elevator = nullptr;
  ElevatorControlPanel* reverse = nullptr;
  ElevatorControlPanel* up = nullptr;
  ElevatorControlPanel* down = nullptr;
  engine::Rigidbody* crate = nullptr;
};

TEST_F(ElevatorTest, ARideEndsExactlyAtItsStopWithEveryPanelReleased) {
  elevator->Load();
  up->Press();
  EXPECT_TRUE(up->IsPressed());
  EXPECT_FALSE(up->GetComponent<engine::BoxCollider>()->Enabled()) << "a pressed panel takes no press";
  EXPECT_TRUE(elevator->Data().IsMoving);
  EXPECT_TRUE(elevator->Data().MovingUp);
  Frames(60);
  EXPECT_NEAR(elevator->CurrentValue(), 0.2f, 0.01f);
  EXPECT_NEAR(PlatformY(), kLowY + 0.2f * kTravel, 0.1f);
  RideFor(6.0f);
  EXPECT_FALSE(elevator->Data().IsMoving);
  EXPECT_EQ(elevator->CurrentValue(), 1.0f);
  Frames(2);
  EXPECT_NEAR(PlatformY(), kLowY + kTravel, 1e-3f);
  ExpectAllReleased();
  down->Press();
  RideFor(6.0f);
  EXPECT_EQ(elevator->CurrentValue(), 0.0f);
  Frames(2);
  EXPECT_NEAR(PlatformY(), kLowY, 1e-3f);
  ExpectAllReleased();
}

TEST_F(ElevatorTest, ReverseTurnsARideAndAtRestGoesAgainstTheLastDirection) {
  elevator->Load();
  reverse->Press();  // the first direction is down: reverse goes up
  EXPECT_TRUE(elevator->Data().MovingUp);
  Frames(90);
  const float partway = elevator->CurrentValue();
  up->Press();  // another panel releases the pressed one
  EXPECT_FALSE(reverse->IsPressed());
  reverse->Press();
  EXPECT_FALSE(elevator->Data().MovingUp) << "reverse on the way up goes down";
  EXPECT_FALSE(up->IsPressed());
  Frames(12);
  EXPECT_LT(elevator->CurrentValue(), partway);
  RideFor(3.0f);
  EXPECT_EQ(elevator->CurrentValue(), 0.0f);
  reverse->Press();
  EXPECT_TRUE(elevator->Data().MovingUp) << "at rest after going down, reverse goes up";
}

TEST_F(ElevatorTest, TheDangerZoneStopsADescentFromAboveItsLimitWhereThePlayerIs) {
  Store().Save("Elevator_Test", ElevatorData{false, true, 1.0f});
  elevator->Load();
  Frames(2);
  down->Press();
  EXPECT_TRUE(elevator->DangerZone()->IsArmed());
  Frames(20);
  StandUnder();
  // The zone's floor (2.15 m under the platform's middle) comes down to his head.
  for (int i = 0; i < 240 && elevator->Data().IsMoving; ++i) Frames(1);
  EXPECT_FALSE(elevator->Data().IsMoving) << "the player under the platform stops it";
  const float stoppedAt = elevator->CurrentValue();
  EXPECT_GT(stoppedAt, 0.5f);
  EXPECT_LT(stoppedAt, 0.75f);
  ExpectAllReleased();
  EXPECT_FALSE(elevator->MovingPlatform()->GetComponent<engine::AudioSource>()->IsPlaying());
  Frames(30);
  EXPECT_EQ(elevator->CurrentValue(), stoppedAt) << "it stays where it stopped";
  EXPECT_GT(PlatformY(), Position().y + 1.0f) << "above the player's head";
}

TEST_F(ElevatorTest, ArmingCatchesAPlayerAlreadyUnderThePlatform) {
  Store().Save("Elevator_Test", ElevatorData{false, true, 0.6f});
  elevator->Load();
  StandUnder();
  down->Press();
  EXPECT_FALSE(elevator->Data().IsMoving) << "the ride is refused at once";
  EXPECT_FLOAT_EQ(elevator->CurrentValue(), 0.6f);
  ExpectAllReleased();
  Frames(10);
  EXPECT_FLOAT_EQ(elevator->CurrentValue(), 0.6f);
}

TEST_F(ElevatorTest, BelowItsLimitOrGoingUpTheZoneIsNotArmed) {
  Store().Save("Elevator_Test", ElevatorData{false, true, 0.25f});
  elevator->Load();
  down->Press();
  EXPECT_FALSE(elevator->DangerZone()->IsArmed());
  RideFor(2.0f);
  EXPECT_EQ(elevator->CurrentValue(), 0.0f);
  StandOnPlatform();
  up->Press();
  EXPECT_FALSE(elevator->DangerZone()->IsArmed());
  Frames(10);
  EXPECT_TRUE(elevator->Data().IsMoving) << "the player on the platform does not stop it going up";
}

TEST_F(ElevatorTest, TheCrateOnThePlatformTakesToPhysicsAndRidesUp) {
  elevator->Load();
  ASSERT_TRUE(crate->IsKinematic());
  up->Press();
  EXPECT_FALSE(crate->IsKinematic());
  EXPECT_TRUE(crate->UseGravity());
  EXPECT_TRUE(elevator->RigidbodyCheck()->IsActive());
  Frames(70);
  EXPECT_FALSE(elevator->RigidbodyCheck()->IsActive()) << "on for one second";
  RideFor(6.0f);
  Frames(120);  // it settles on the platform
  const engine::Vec3 p = crate->transform().Position();
  // Its root is its bottom's middle: lying on a side or an end after its tumble, a little higher.
  EXPECT_GT(p.y, kLowY + kTravel) << "it rode up on the platform";
  EXPECT_LT(p.y, kLowY + kTravel + kFloor + 0.6f);
  EXPECT_LT(std::abs(p.x - 10.0f), 1.2f);
  EXPECT_LT(std::abs(p.z - 10.0f), 1.2f);
}

TEST_F(ElevatorTest, ThePlayerOnThePlatformRidesToTheTop) {
  elevator->Load();
  StandOnPlatform();
  reverse->Press();
  RideFor(6.0f);
  Frames(30);
  EXPECT_NEAR(Position().y, kLowY + kTravel + kFloor + 0.9f, 0.1f);
  EXPECT_NEAR(Position().x, 10.0f, 0.3f);
}

TEST_F(ElevatorTest, AFirstLoadWritesARecordAtRestAtTheLowerStop) {
  elevator->Save();
  EXPECT_FALSE(Store().Exists("Elevator_Test")) << "nothing is written before the load";
  elevator->Load();
  ASSERT_TRUE(Store().Exists("Elevator_Test"));
  const ElevatorData stored = Store().Load<ElevatorData>("Elevator_Test");
  EXPECT_FALSE(stored.IsMoving);
  EXPECT_FALSE(stored.MovingUp);
  EXPECT_EQ(stored.MovingValue, 0.0f);
  EXPECT_TRUE(elevator->IsInitialized());
}

TEST_F(ElevatorTest, ALoadPutsThePlatformWhereTheRecordLeftIt) {
  struct Case {
    ElevatorData record;
    float valueAfterHalfASecond;
  };
  const Case cases[] = {
      {{false, true, 1.0f}, 1.0f},  // stopped at the top: stays there
      {{true, false, 0.8f}, 0.7f},  // riding down: goes on down
      {{true, true, 0.2f}, 0.3f},   // riding up: goes on up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.MovingValue);
    Store().Save("Elevator_Test", c.record);
    elevator->Load();
    EXPECT_NEAR(PlatformY(), kLowY + c.record.MovingValue * kTravel, 1e-3f) << "placed at once";
    EXPECT_EQ(elevator->MoveDirection(), c.record.IsMoving ? (c.record.MovingUp ? Type::Up : Type::Down)
                                                           : Type::Down);
    Frames(30);
    EXPECT_NEAR(elevator->CurrentValue(), c.valueAfterHalfASecond, 0.01f);
    elevator->Save();
    EXPECT_NEAR(Store().Load<ElevatorData>("Elevator_Test").MovingValue, c.valueAfterHalfASecond, 0.01f);
    elevator->OnPlayerInDangerZone();  // stop, for the next case
  }
}

TEST_F(ElevatorTest, ARecordWithAPlaceOffTheTravelLoadsAtTheLowerStop) {
  Store().Save("Elevator_Test", ElevatorData{false, true, 7.0f});
  elevator->Load();
  EXPECT_EQ(elevator->CurrentValue(), 0.0f);
  EXPECT_NEAR(PlatformY(), kLowY, 1e-3f);
}

}  // namespace
