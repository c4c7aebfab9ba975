/*
 * Plays a lock whose levels each have a hole to turn to a hidden zone, and checks which releases
 * count, how levels are won and lost, and how fast holding turns the hole. Each test builds its
 * own lock from JSON with chosen zone angles, enters it and then releases either at an exact angle
 * through ReleaseAt or after real holding by pointer or key. ReleaseAt works on the level being
 * played, so the order of the releases decides which zone each is judged against. Levels run from
 * 0, and the one reached survives leaving the lock unsolved.
 */
#include "world/minigames/LockpickingMiniGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "tests/world/minigames/MiniGameScene.h"

namespace {

using testsupport::Listener;

class LockpickingMiniGameTest : public testsupport::MiniGameScene {
 protected:
  // A lock of three levels with its zones at `zones` degrees, turned a quarter round (as it
  // stands on the shed's table), so that the zones' angles are read in the world.
  LockpickingMiniGame* Lock(std::vector<int> zones, bool continueOnLess = false) {
    std::string holes, points, zoneList;
    for (size_t i = 0; i < zones.size(); ++i) {
      // The levels stand 0.2 apart along x, so hole, point and zone 2 are at 0.4.
      const std::string n = std::to_string(i), x = std::to_string(0.2 * static_cast<double>(i));
      holes += R"({"id": "hole)" + n + R"(", "name": "Hole )" + n + R"(", "position": [)" + x + R"(, 0, 0]},)";
      points += R"({"id": "point)" + n + R"(", "name": "Point )" + n + R"(", "position": [)" + x + R"(, 0, 0.02]},)";
      zoneList += R"({"id": "zone)" + n + R"(", "name": "Zone )" + n + R"(", "active": false, "position": [)" + x +
                  R"(, 0, 0], "rotation": [0, 0, )" + std::to_string(zones[i]) + "]},";
    }
    // Joins the ids for a JSON list: three zones and the prefix "hole" give "hole0", "hole1",
    // "hole2".
    const auto ids = [&](const char* prefix) {
      std::string out;
      for (size_t i = 0; i < zones.size(); ++i) out += std::string(i ? ", " : "") + "\"" + prefix + std::to_string(i) + "\"";
      return out;
    };
    std::string children = holes + points + zoneList;
    // Each child ends in a comma, and the last one would break the JSON array. One removal is
    // enough because the three lists are joined first; it needs at least one zone, or there is no
    // character to remove.
    children.pop_back();
    lock = BuildGame<LockpickingMiniGame>(std::string(R"({"name": "Lock", "rotation": [0, -90, 0], "layer": 20,
      "components": [
        {"type": "BoxCollider", "id": "collider", "fields": {"size": [0.5, 0.3, 0.3]}},
        {"type": "LockpickingMiniGame", "fields": {"_interactionCollider": "collider", "_knife": "knife",
          "_continueOnLess": )") + (continueOnLess ? "true" : "false") + R"(, "Offset": [0, 0, 0.05],
          "_holes": [)" + ids("hole") + R"(], "_knifePoints": [)" + ids("point") + R"(],
          "_holeZones": [)" + ids("zone") + R"(], "_unlockedObject": "opened"}}],
      "children": [{"id": "knife", "name": "Knife", "active": false},
                   {"id": "opened", "name": "Opened", "active": false}, )" + children + "]}");
    return lock;
  }
  engine::Transform* Hole(int i) const { return Child(*lock, ("Hole " + std::to_string(i)).c_str()); }
  engine::Transform* Knife() const { return Child(*lock, "Knife"); }
  // A release with the current hole at `angle`.
  void ReleaseAt(float angle) {
    // The hole is set by hand, and turning starts and stops without a frame between, so the
    // release is judged at the given angle. The wait after it gives the hole time to lift or turn
    // back.
    engine::Transform* hole = Hole(lock->CurrentLevel());
    hole->SetLocalEulerAngles({0.0f, 0.0f, angle});
    lock->StartTurning();
    lock->StopTurning();
    Seconds(0.4f);
  }

  LockpickingMiniGame* lock = nullptr;
};

TEST_F(LockpickingMiniGameTest, AReleaseCountsWithinTwentyDegreesOfTheZoneTheShortWayRound) {
  struct Case {
    int zone;
    float hole;
    bool correct;
  };
  // The 0.05 keeps the edge cases clear of rounding at exactly 20 degrees. Across zero the short
  // way counts: zone 10 and hole 350.05 are 19.95 apart, not 340.05, and so a hit, while zone 355
  // and hole 20 are 25 apart and a miss.
  const Case cases[] = {
      {250, 250.0f, true},  {250, 230.05f, true}, {250, 269.95f, true}, {250, 229.0f, false},
      {250, 271.0f, false}, {10, 350.05f, true},  {350, 5.0f, true},    {10, 335.0f, false},
      {0, 355.0f, true},    {355, 20.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "zone " << c.zone << ", hole " << c.hole);
    // The first level alone is played here, so the other two zones can be anything.
    ASSERT_NE(Lock({c.zone, 0, 0}), nullptr);
    ASSERT_TRUE(lock->TryToEnterMiniGame());
    ReleaseAt(c.hole);
    EXPECT_EQ(lock->CurrentLevel(), c.correct ? 1 : 0);
    lock->TryToExitMiniGame();
    // Each case gets a fresh lock; the old one goes first, with a frame run before the next is
    // built.
    engine::Destroy(&lock->sceneObject());
    Frames(1);
  }
}

TEST_F(LockpickingMiniGameTest, AMissSendsThePlayerBackALevelAndOnlyTheLastLevelSolvesTheLock) {
  std::vector<QuestActionTypes> reports;
  Listener<QuestActionTypes> onComplete{LockpickingMiniGame::OnCompleteMiniGame,
                                        [&](QuestActionTypes t) { reports.push_back(t); }};
  ASSERT_NE(Lock({250, 200, 300}), nullptr);
  const engine::Vec3 home = Hole(0)->LocalPosition();
  ASSERT_TRUE(lock->TryToEnterMiniGame());
  // Gives the entry time to play out; the knife is built inactive and must be showing afterwards.
  Seconds(1.5f);
  EXPECT_TRUE(Knife()->sceneObject().ActiveSelf());
  EXPECT_TRUE(Child(*lock, "Zone 0")->sceneObject().ActiveSelf());

  // A miss on the first level only turns the hole back.
  ReleaseAt(100.0f);
  // There is no level below the first, so a miss here stays at 0.
  EXPECT_EQ(lock->CurrentLevel(), 0);
  // Compared by DeltaAngle, because a hole turned back may read 359.9 as well as 0.1.
  EXPECT_NEAR(engine::math::DeltaAngle(0.0f, LocalZ(Hole(0))), 0.0f, 0.5f);

  // Two hits and a miss: back on the second level, the first hole still lifted.
  ReleaseAt(250.0f);
  ReleaseAt(200.0f);
  EXPECT_EQ(lock->CurrentLevel(), 2);
  ReleaseAt(10.0f);
  EXPECT_EQ(lock->CurrentLevel(), 1);
  // A won hole is moved by the lock's Offset, 0.05 along z, and a miss on a later level leaves it
  // there.
  EXPECT_NEAR(Hole(0)->LocalPosition().z, home.z + 0.05f, 1e-4f);
  // Hole 2 was never won, so its z serves as the unlifted height.
  EXPECT_NEAR(Hole(1)->LocalPosition().z, Hole(2)->LocalPosition().z, 1e-4f) << "the second hole went back";
  EXPECT_TRUE(Child(*lock, "Zone 1")->sceneObject().ActiveSelf());
  EXPECT_FALSE(Child(*lock, "Zone 2")->sceneObject().ActiveSelf()) << "only the level played shows its zone";

  // Leaving before the end reports nothing and keeps the level for the next try.
  lock->TryToExitMiniGame();
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(lock->sceneObject().GetComponent<engine::Collider>()->Enabled());
  ASSERT_TRUE(lock->TryToEnterMiniGame());
  EXPECT_EQ(lock->CurrentLevel(), 1);
  // Taken up on level 1, the lock needs just its zones at 200 and 300.
  ReleaseAt(200.0f);
  ReleaseAt(300.0f);
  EXPECT_TRUE(lock->IsSolved());
  EXPECT_FALSE(lock->IsPlaying());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], QuestActionTypes::InsertItems);
  EXPECT_TRUE(Child(*lock, "Opened")->sceneObject().ActiveSelf());
  EXPECT_FALSE(lock->sceneObject().GetComponent<engine::Collider>()->Enabled());
  EXPECT_FALSE(lock->TryToEnterMiniGame());
  lock->TryToExitMiniGame();
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(LockpickingMiniGameTest, HoldingThePointerTurnsKnifeAndHoleAtSixtyDegreesASecond) {
  ASSERT_NE(Lock({180, 200, 300}), nullptr);
  ASSERT_TRUE(lock->TryToEnterMiniGame());
  Seconds(1.5f);
  in.MouseMove({400.0f, 300.0f});
  in.MouseDown();
  Frames(1);
  Seconds(3.0f);
  // At 60 degrees a second, 3 s make half a turn, which may read as 180 or -180, hence the
  // absolute value. The 2 degrees allowed are the turn of a thirtieth of a second.
  EXPECT_NEAR(std::fabs(engine::math::DeltaAngle(0.0f, LocalZ(Knife()))), 180.0f, 2.0f);
  // Knife and hole must turn as one, so they are held to a much finer tolerance than the speed.
  EXPECT_NEAR(engine::math::DeltaAngle(LocalZ(Knife()), LocalZ(Hole(0))), 0.0f, 0.01f);
  // The release lands in the zone at 180.
  in.MouseUp();
  Frames(2);
  EXPECT_FALSE(lock->IsTurning());
  EXPECT_EQ(lock->CurrentLevel(), 1);
  // Space holds as the pointer does.
  in.KeyDown(engine::Key::Space);
  Frames(1);
  Seconds(1.0f);
  EXPECT_TRUE(lock->IsTurning());
  in.KeyUp(engine::Key::Space);
  Frames(2);
  EXPECT_FALSE(lock->IsTurning());
  // One second turns the hole about 60 degrees, some 140 short of its zone, and the miss costs the
  // level just won.
  EXPECT_EQ(lock->CurrentLevel(), 0) << "60 degrees is far from the zone at 200";
  lock->TryToExitMiniGame();
}

TEST_F(LockpickingMiniGameTest, AnEarlyReleaseCostsNoLevelWhenTheLockAllowsIt) {
  ASSERT_NE(Lock({250, 200, 300}, true), nullptr);
  ASSERT_TRUE(lock->TryToEnterMiniGame());
  ReleaseAt(250.0f);
  ASSERT_EQ(lock->CurrentLevel(), 1);
  // Released at 330 (30 degrees turned), long before the zone at 200.
  Knife()->SetLocalEulerAngles({0.0f, 0.0f, 330.0f});
  // Turning runs down from 360, so 330 is 30 degrees in and the zone at 200 comes after 160.
  // ReleaseAt sets the hole alone, so the knife is put at the same angle beforehand.
  ReleaseAt(330.0f);
  EXPECT_EQ(lock->CurrentLevel(), 1);
  // The level is kept, but the hole still goes back to its start.
  EXPECT_NEAR(engine::math::DeltaAngle(0.0f, LocalZ(Hole(1))), 0.0f, 0.5f);
  // Released past it: a miss.
  Knife()->SetLocalEulerAngles({0.0f, 0.0f, 150.0f});
  // At 150 the hole has turned 210 degrees, 50 past the zone and outside its 20, so even this lock
  // takes a level.
  ReleaseAt(150.0f);
  EXPECT_EQ(lock->CurrentLevel(), 0);
  lock->TryToExitMiniGame();
}

}  // namespace
