/*
 * Plays trees and rocks through their whole course in a running scene: the hit, the fall or burst,
 * settling, sinking, vanishing and coming back. Place builds an object from its template and hooks
 * up its events, GetHit or FellBy breaks it, and Seconds runs the simulation through the timed
 * steps that follow. Restoring depends on game hours instead, which At sets directly before
 * CheckToRestore is called. The two can overlap, so some tests restore an object while steps of
 * its break are still to come. Others follow the loot into the backpack and the hit to the health
 * bar and the sound.
 */
#include "world/breaking/Tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/TimeSystem.h"
#include "core/sound/SoundSystem.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/vision/Outline.h"
#include "tests/player/LookTestScene.h"
#include "world/breaking/BreakHandler.h"
#include "world/breaking/BreakableView.h"
#include "world/breaking/Rock.h"

namespace {

using engine::Vec3;
using testsupport::Listener;

// Exceeds whatever health the template's settings give, so one hit breaks the object without the
// test knowing that number.
constexpr float kInfinite = std::numeric_limits<float>::infinity();

// The game's pine and rock templates on the flat test ground, the player at
// the origin facing north (+z).
class TreeTest : public testsupport::LookTestScene {
 protected:
  // Runs before the base scene is torn down, so the placed objects are still there to have their
  // events cleared.
  ~TreeTest() override {
    for (BreakableObject* b : built) {
      if (b != nullptr) b->ClearEvents();
    }
  }

  // T has to be the breakable component that the template carries, since it is looked up on the
  // built object and used at once.
  template <class T>
  T* Place(const std::string& templ, const Vec3& at) {
    engine::SceneObject* o = world.Build(R"({"template": ")" + templ + R"(", "position": [)" + std::to_string(at.x) +
                                         "," + std::to_string(at.y) + "," + std::to_string(at.z) + "]}");
    auto* b = o->GetComponent<T>();
    b->SetEvents();
    built.push_back(b);
    return b;
  }
  Tree* PlaceTree(const Vec3& at) { return Place<Tree>("Tree", at); }
  Rock* PlaceRock(const Vec3& at) { return Place<Rock>("Rock", at); }
  // The clock `hours` game hours after the start of the game.
  void At(int hours) {
    TimeSystem* clock = TimeSystem::Instance();
    // The clock jumps without a frame being run, so a trunk in mid-fall stays where it is until
    // the test goes on.
    clock->SetTimeData(TimeData{static_cast<float>((clock->StartHour() + hours) * 60)});
  }
  static engine::Transform& TrunkOf(Tree* t) { return t->Trunk()->transform(); }
  // How far the trunk leans from upright, in degrees.
  static float Lean(Tree* t) {
    // The y part of the turned up vector is the cosine of the lean: 1 is upright, 0.5 is 60
    // degrees, 0 is flat. Rounding can push it slightly past 1, where acos would give NaN, hence
    // the clamp.
    const Vec3 up = TrunkOf(t).Rotation() * Vec3(0.0f, 1.0f, 0.0f);
    return std::acos(std::clamp(up.y, -1.0f, 1.0f)) * 180.0f / engine::math::kPi;
  }

  std::vector<BreakableObject*> built;
};

TEST_F(TreeTest, AFelledTreeFallsAwayFromThePlayerSettlesSinksAndIsGone) {
  Tree* tree = PlaceTree(Vec3(0.0f, 0.0f, 3.0f));
  int started = 0;
  Listener<> onFall{Tree::OnBreakTree, [&] { ++started; }};
  EXPECT_FALSE(tree->Trunk()->Enabled());  // standing: only the static collider
  EXPECT_TRUE(tree->NavObstacle()->Enabled());
  At(5);
  tree->GetHit(Vec3(0.0f, 1.3f, 2.7f), kInfinite);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(tree->IsAlive());
  EXPECT_EQ(tree->Data().HourOfDestroy, 5);
  EXPECT_FALSE(tree->RaycastCollider()->Enabled());
  EXPECT_FALSE(tree->NavObstacle()->Enabled());
  // The trunk leaves its parent and turns from kinematic to a body under gravity, so physics moves
  // it while the tree object stays in place.
  EXPECT_EQ(TrunkOf(tree).Parent(), nullptr);
  EXPECT_FALSE(tree->Trunk()->IsKinematic());
  EXPECT_TRUE(tree->Trunk()->UseGravity());
  // The sound source is looked up below the tree, not below the trunk that has just been detached.
  auto* fall = tree->sceneObject().transform().Find("Fall Sound")->sceneObject().GetComponent<engine::AudioSource>();
  EXPECT_TRUE(fall->Enabled());

  Seconds(4.0f);
  EXPECT_GT(Lean(tree), 60.0f);
  // Its crown came down away from the player.
  const Vec3 crown = TrunkOf(tree).Position() + TrunkOf(tree).Rotation() * Vec3(0.0f, 6.0f, 0.0f);
  // The crown is taken 6 m up the trunk. Lying flat away from the player it would be near z = 3 +
  // 6 = 9; falling towards him it would end near -3.
  EXPECT_GT(crown.z, 7.0f);
  EXPECT_NEAR(crown.x, 0.0f, 1.0f);
  EXPECT_FALSE(fall->Enabled());                // 2.5 s of it
  Seconds(8.0f);                                // 12 s: settled
  EXPECT_TRUE(tree->Trunk()->IsKinematic());
  EXPECT_FALSE(tree->Trunk()->UseGravity());
  // Once settled, the trunk is frozen and moved to the Breakable layer; a restore puts it back on
  // Default.
  EXPECT_EQ(tree->Trunk()->sceneObject().Layer(), engine::Physics::NameToLayer("Breakable"));
  const Vec3 lying = TrunkOf(tree).Position();
  Seconds(53.0f);  // 65 s: sinking
  // The trunk has no gravity and is kinematic by now, so this drop of more than 5 m is the timed
  // sinking and not a fall.
  EXPECT_LT(TrunkOf(tree).Position().y, lying.y - 5.0f);
  EXPECT_TRUE(tree->Trunk()->sceneObject().ActiveSelf());
  Seconds(7.0f);  // 72 s
  EXPECT_FALSE(tree->Trunk()->sceneObject().ActiveSelf());
}

TEST_F(TreeTest, ARestoredTreeStandsAtItsPlaceAndNoStepOfItsFallIsLeft) {
  Tree* tree = PlaceTree(Vec3(2.0f, 0.0f, 4.0f));
  // Place and parent are noted before the hit, because felling detaches the trunk and the restore
  // has to bring both back.
  const Vec3 standing = TrunkOf(tree).Position();
  engine::Transform* parent = TrunkOf(tree).Parent();
  At(0);
  tree->GetHit(Vec3(0.0f), kInfinite);
  Seconds(3.0f);  // falling, its settling and sinking still to come
  // Broken at hour 0, so hour 48 is the first one that restores.
  At(48);         // a time skip starts after its restore hours
  tree->CheckToRestore();
  EXPECT_TRUE(tree->IsAlive());
  EXPECT_TRUE(tree->RaycastCollider()->Enabled());
  EXPECT_TRUE(tree->NavObstacle()->Enabled());
  EXPECT_EQ(TrunkOf(tree).Parent(), parent);
  EXPECT_NEAR(engine::math::Magnitude(TrunkOf(tree).Position() - standing), 0.0f, 1e-4f);
  EXPECT_NEAR(Lean(tree), 0.0f, 0.01f);
  EXPECT_FALSE(tree->Trunk()->Enabled());
  // The settling, sinking and hiding still waiting from the fall have to be cancelled by the
  // restore. Left pending, they would sink and hide a tree that stands again.
  EXPECT_FALSE(tree->IsCallPending());
  // 3 + 75 = 78 seconds after the hit, beyond the 72 at which a felled trunk is gone.
  Seconds(75.0f);  // past where it would have settled, sunk and gone
  EXPECT_TRUE(tree->Trunk()->sceneObject().ActiveSelf());
  EXPECT_NEAR(engine::math::Magnitude(TrunkOf(tree).Position() - standing), 0.0f, 1e-4f);
  EXPECT_EQ(tree->Trunk()->sceneObject().Layer(), engine::Physics::NameToLayer("Default"));
}

TEST_F(TreeTest, ATreeLoadedBrokenShowsNoTrunkAndNoObstacleUntilItComesBack) {
  Tree* tree = PlaceTree(Vec3(0.0f, 0.0f, 6.0f));
  // CurrentHealth is left at its default, which has to be zero: a record marked broken with health
  // left is loaded as a whole object.
  BreakableObject::BreakableObjectData broken;
  broken.MaxHealth = 10.0f;
  broken.HourOfDestroy = 2;
  broken.IsBroken = true;
  // Only 8 of the 48 hours have passed since hour 2, so the load keeps it broken; hour 50 below is
  // the first that restores it.
  At(10);
  tree->InitializeData(broken);
  EXPECT_FALSE(tree->IsAlive());
  EXPECT_FALSE(tree->Trunk()->sceneObject().ActiveSelf());
  EXPECT_FALSE(tree->NavObstacle()->Enabled());
  EXPECT_FALSE(tree->RaycastCollider()->Enabled());
  // A falling trunk does not fell it again.
  const int wood = Count("Wood");
  // A tree that is already broken must ignore the strike, otherwise it would pay out its loot a
  // second time.
  tree->FellBy(Vec3(0.0f));
  EXPECT_EQ(Count("Wood"), wood);

  At(50);
  tree->CheckToRestore();
  EXPECT_TRUE(tree->IsAlive());
  EXPECT_TRUE(tree->Trunk()->sceneObject().ActiveSelf());
  EXPECT_TRUE(tree->NavObstacle()->Enabled());
}

TEST_F(TreeTest, AFallingTrunkFellsTheTreeItStrikesAndGivesItsWholeLoot) {
  Tree* first = PlaceTree(Vec3(0.0f, 0.0f, 3.0f));
  // 4.5 m behind the first tree and straight in its line of fall, so the trunk comes down on it.
  Tree* second = PlaceTree(Vec3(0.0f, 0.0f, 7.5f));
  int announced = 0, hits = 0, falls = 0;
  Listener<Item*, int> onGain{BreakHandler::OnGetResources, [&](Item*, int) { ++announced; }};
  Listener<engine::SceneObject*, IBreakableObject*> onBreak{BreakHandler::OnBreak,
                                                          [&](engine::SceneObject*, IBreakableObject*) { ++hits; }};
  Listener<> onFall{Tree::OnBreakTree, [&] { ++falls; }};
  const int wood = Count("Wood");
  const int branches = Count("Branch");
  // The first tree is hit directly and brings no loot by itself, so the whole gain counted below
  // comes from the second one.
  first->GetHit(Vec3(0.0f, 1.3f, 2.7f), kInfinite);
  Seconds(5.0f);
  EXPECT_FALSE(second->IsAlive());
  EXPECT_EQ(falls, 2);
  // Health 10 over two table entries: 5 of each, once, and nothing announced.
  EXPECT_EQ(Count("Wood"), wood + 5);
  EXPECT_EQ(Count("Branch"), branches + 5);
  // Loot from a struck tree goes to the backpack without the BreakHandler events, so listeners
  // waiting for the player's own hits hear nothing.
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(hits, 0);
}

TEST_F(TreeTest, FellingLootIsOnlyGivenWhereTheBackpackHasRoom) {
  Tree* tree = PlaceTree(Vec3(0.0f, 0.0f, 5.0f));
  // Loaded to just under the hard cap: 5 branches (1.5 kg) fit, 5 wood (5 kg) do not.
  const float room = 50.0f - inventory->Weight()->CurrentWeight();
  // Fills the backpack with stones up to 2 kg below the cap. The cast rounds the count down, so at
  // least those 2 kg stay free, enough for the branches.
  inventory->Add(FindItem("Stone"), static_cast<int>((room - 2.0f) / FindItem("Stone")->Weight), 100);
  const int wood = Count("Wood");
  const int branches = Count("Branch");
  tree->FellBy(Vec3(0.0f, 2.0f, 4.0f));
  EXPECT_FALSE(tree->IsAlive());
  EXPECT_EQ(Count("Wood"), wood);
  EXPECT_EQ(Count("Branch"), branches + 5);
}

TEST_F(TreeTest, HitsShowTheBarLiftTheTrunkAndPlayTheAxe) {
  Tree* tree = PlaceTree(Vec3(0.0f, 0.0f, 2.0f));
  BreakableView* bar = hub->BreakView();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->IsShown());
  tree->InitFocus();
  EXPECT_TRUE(bar->IsShown());
  EXPECT_EQ(bar->ObjectName(), Localize(LocalizationIDs::Breakable_Tree));
  EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
  const float y = TrunkOf(tree).LocalPosition().y;
  // 10 - 2 leaves 8 of 10, which the bar shows as 0.8. The lift of the trunk is read before a
  // frame runs, as it is there straight after the hit.
  tree->GetHit(Vec3(0.0f, 1.3f, 1.7f), 2.0f);
  EXPECT_FLOAT_EQ(bar->Fill(), 0.8f);
  EXPECT_FLOAT_EQ(TrunkOf(tree).LocalPosition().y, y + Tree::HitOffset);
  // The sound needs frames to run before the audio recorder has it.
  Frames(2);
  EXPECT_GE(world.Engine().GetModule<engine::AudioModule>()->Recorder()->CountOf("Axe Hit"), 1);
  tree->ClearFocus();
  EXPECT_FALSE(bar->IsShown());
}

// ---------------------------------------------------------------------------
// Rocks

TEST_F(TreeTest, ABrokenRockBurstsFromTheLastHitAndComesBackWhole) {
  Rock* rock = PlaceRock(Vec3(0.0f, 0.0f, 4.0f));
  ASSERT_EQ(rock->Cells().size(), 6u);
  const Vec3 hit(0.0f, 0.7f, 2.5f);
  std::vector<Vec3> places;
  // The places are noted while the rock is whole; they give the expected burst speeds and later
  // show that each cell went back.
  for (const auto& c : rock->Cells()) places.push_back(c->transform().Position());
  rock->GetHit(hit, kInfinite);
  EXPECT_FALSE(rock->RockModel()->ActiveSelf());
  EXPECT_TRUE(rock->CellsContainer()->ActiveSelf());
  EXPECT_FALSE(rock->NavObstacle()->Enabled());
  for (size_t i = 0; i < places.size(); ++i) {
    const Vec3 v = places[i] - hit;
    // The speed grows with the square of the distance from the hit: a cell 2 m away starts four
    // times as fast as one 1 m away. It is compared before a frame runs, since gravity would
    // change it.
    const Vec3 expected = engine::math::Normalized(v) * engine::math::SqrMagnitude(v) * Rock::BreakForcePower;
    engine::Rigidbody* cell = rock->Cells()[i].Get();
    EXPECT_FALSE(cell->IsKinematic());
    EXPECT_NEAR(engine::math::Magnitude(cell->Velocity() - expected), 0.0f, 1e-4f) << i;
  }
  Seconds(11.0f);
  for (const auto& c : rock->Cells()) EXPECT_TRUE(c->IsKinematic());
  Seconds(61.0f);  // 72 s
  EXPECT_FALSE(rock->CellsContainer()->ActiveSelf());

  // The break happened with the clock at its start, so exactly RestoreHours is the first hour that
  // counts.
  At(rock->Setting()->RestoreHours);
  rock->CheckToRestore();
  EXPECT_TRUE(rock->IsAlive());
  EXPECT_TRUE(rock->RockModel()->ActiveSelf());
  EXPECT_FALSE(rock->CellsContainer()->ActiveSelf());
  EXPECT_TRUE(rock->NavObstacle()->Enabled());
  for (size_t i = 0; i < places.size(); ++i) {
    // The cells return to their places and are kinematic again, so the next burst starts from a
    // whole rock.
    EXPECT_NEAR(engine::math::Magnitude(rock->Cells()[i]->transform().Position() - places[i]), 0.0f, 1e-4f);
    EXPECT_TRUE(rock->Cells()[i]->IsKinematic());
  }
}

TEST_F(TreeTest, ARockRestoredMidBurstStaysWhole) {
  Rock* rock = PlaceRock(Vec3(3.0f, 0.0f, 4.0f));
  rock->GetHit(Vec3(3.0f, 0.7f, 2.5f), kInfinite);
  // Two seconds in, the freezing of the cells and the hiding of their container are still to come;
  // the restore has to drop both, which the 75 seconds below would reveal.
  Seconds(2.0f);
  At(rock->Setting()->RestoreHours + 1);
  rock->CheckToRestore();
  Seconds(75.0f);
  EXPECT_TRUE(rock->RockModel()->ActiveSelf());
  EXPECT_FALSE(rock->CellsContainer()->ActiveSelf());
  EXPECT_FALSE(rock->IsCallPending());
}

}  // namespace
