/*
 * Drives the player's look rays through real frames and checks what they find and what follows:
 * pick-ups, breaking targets, captions, outlines and spoken thoughts. Most tests turn the player
 * with FaceFrom, let some seconds pass so that the timed rays can fire, and then read the outcome.
 * The waits are part of the checks: 0.6 s is enough for a ray to notice something but too short to
 * complete a pick-up. Two tests build a separate Vision with its own camera, so that its timing
 * starts from a known moment.
 */
#include "player/vision/Vision.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "player/bonfire/BonfireHealth.h"
#include "player/vision/Outline.h"
#include "player/vision/PickupView.h"
#include "progression/ui/GameUI.h"
#include "world/breaking/BreakHandler.h"
#include "world/breaking/IBreakableObject.h"
#include "world/persistence/CollectableResource.h"
#include "tests/player/LookTestScene.h"

namespace {

using engine::Vec3;
using testsupport::Listener;

// A breakable that counts how often it gains and loses the player's focus.
class CountingBreakable : public engine::Component, public IBreakableObject {
 public:
  // No settings and always alive: these tests concern only who holds the focus, and nothing is
  // ever really broken.
  BreakableObjectSettings* GetSettings() override { return nullptr; }
  void GetHit(const Vec3&, float) override {}
  bool IsAlive() override { return true; }
  engine::Transform* GetBreakPoint() override { return &transform(); }
  void InitFocus() override { ++focused; }
  void ClearFocus() override { ++unfocused; }
  engine::SceneObject* GetGameObject() override { return &sceneObject(); }
  int focused = 0;
  int unfocused = 0;
};

// Adds builders for look targets to the look scene. Objects are made from JSON text, so positions
// and sizes are written into the string, and the layer decides which kind of ray can hit them.
class VisionTest : public testsupport::LookTestScene {
 protected:
  // A box of `size` on `layer` with its centre at `at`.
  engine::SceneObject* Box(const std::string& name, int layer, const Vec3& at, float size = 0.6f,
                           const std::string& components = "") {
    // One edge length for all three axes. The box is centred on its position, so its near face
    // lies half a size closer to the viewer.
    const std::string s = std::to_string(size);
    return world.Build(R"({"name": ")" + name + R"(", "layer": )" + std::to_string(layer) +
                       R"(, "position": [)" + std::to_string(at.x) + "," + std::to_string(at.y) + "," +
                       std::to_string(at.z) + R"(], "components": [{"type": "BoxCollider", "fields": {"size": [)" +
                       s + "," + s + "," + s + "]}}" + components + "]}");
  }
  CountingBreakable* Breakable(const std::string& name, const Vec3& at) {
    engine::SceneObject* o = Box(name, kBreakableLayer, at);
    // A box that failed to build gives null here, which the callers can assert on.
    return o != nullptr ? o->AddComponent<CountingBreakable>() : nullptr;
  }
  engine::SceneObject* Pickup(const std::string& templ, const Vec3& at) {
    return world.Build(R"({"template": ")" + templ + R"(", "position": [)" + std::to_string(at.x) + "," +
                       std::to_string(at.y) + "," + std::to_string(at.z) + "]}");
  }
  std::string Caption() const { return view->Caption(); }
  BreakHandler& Breaking() const { return *hub->GetBreakHandler(); }
  PickupView& Filler() const { return *engine::FindFirst<PickupView>(true); }

  // A layer number, whereas the "Layer" fields in the Vision JSON are bit masks: 2097152 is 1 <<
  // 21, 65536 is 1 << 16 and 8192 is 1 << 13.
  static constexpr int kBreakableLayer = 9;
  static constexpr int kBonfireLayer = 18;
  const Vec3 body{0.0f, kBodyHeight, 0.0f};
};

TEST_F(VisionTest, EachKindCastsOnItsOwnIntervalAndOnlyWhileItIsOn) {
  // A look ray of its own, just started: two kinds, one often (every 0.1 s)
  // and one at medium rate (0.25 s), each on its own layer along its view.
  engine::SceneObject* eye = world.Build(R"({"name": "Eye", "position": [20, 1.5, 0], "components": [
      {"type": "Vision", "fields": {"_visionCamera": "cam", "_visions": [
        {"Type": "Press", "Layer": 2097152, "UpdateType": "Often", "Length": 6},
        {"Type": "Note", "Layer": 65536, "UpdateType": "Medium", "Length": 6}]}}],
    "children": [{"id": "cam", "name": "Cam", "components": [{"type": "Camera"}]}]})");
  ASSERT_NE(eye, nullptr);
  Vision* look = eye->GetComponent<Vision>();
  // The letter stands in front of the lever on the same line. Both are found all the same, because
  // each ray sees only its own layer.
  engine::SceneObject* note = Box("Letter", 16, Vec3(20.0f, 1.5f, 2.0f));
  engine::SceneObject* lever = Box("Lever", 21, Vec3(20.0f, 1.5f, 3.0f));
  Frames(1);  // its first frame: each rate's first ray comes after twice its interval
  // The press ray, with its 0.1 s interval, is first due at 0.2 s and the note ray, with 0.25 s,
  // at 0.5 s. The checks at 0.15, 0.25 and 0.55 s lie on either side of those moments.
  Seconds(0.15f);
  EXPECT_EQ(look->Target(VisionTypes::Press), nullptr);
  Seconds(0.1f);  // 0.25 s
  EXPECT_EQ(look->Target(VisionTypes::Press), lever);
  EXPECT_EQ(look->Target(VisionTypes::Note), nullptr);
  Seconds(0.3f);  // 0.55 s
  EXPECT_EQ(look->Target(VisionTypes::Note), note);

  // Only the press kind on: the note is neither looked for nor let go.
  look->DisableAllExcept(VisionTypes::Press);
  EXPECT_FALSE(look->IsVisionEnabled(VisionTypes::Note));
  // Both objects leave the line of sight, but only the kind still switched on may notice it.
  note->transform().SetPosition(Vec3(40.0f, 1.5f, 2.0f));
  lever->transform().SetPosition(Vec3(40.0f, 1.5f, 3.0f));
  // Longer than both intervals, so the note's target is kept because its kind is off and not
  // because its turn has not come.
  Seconds(0.6f);
  EXPECT_EQ(look->Target(VisionTypes::Press), nullptr);
  EXPECT_EQ(look->Target(VisionTypes::Note), note);
  look->Enable();
  // Also longer than the 0.5 s a medium ray needs when it starts afresh.
  Seconds(0.6f);
  EXPECT_EQ(look->Target(VisionTypes::Note), nullptr);
}

// The building mode's ray looks only while the mode asks for it: switching every kind on
// (after a window, after building) leaves it off, and asking for it finds the spot at once.
TEST_F(VisionTest, TheBuildingRayLooksOnlyWhileTheBuildingModeAsks) {
  engine::SceneObject* eye = world.Build(R"({"name": "Eye", "position": [20, 1.5, 0], "components": [
      {"type": "Vision", "fields": {"_visionCamera": "cam", "_visions": [
        {"Type": "Press", "Layer": 2097152, "UpdateType": "Often", "Length": 6},
        {"Type": "Building", "Layer": 8192, "UpdateType": "Often", "Length": 6}]}}],
    "children": [{"id": "cam", "name": "Cam", "components": [{"type": "Camera"}]}]})");
  ASSERT_NE(eye, nullptr);
  Vision* look = eye->GetComponent<Vision>();
  engine::SceneObject* ground = Box("Ground", 13, Vec3(20.0f, 1.5f, 3.0f));
  engine::SceneObject* lever = Box("Lever", 21, Vec3(20.0f, 1.5f, 4.0f));
  Frames(1);
  Seconds(0.5f);
  EXPECT_EQ(look->Target(VisionTypes::Press), lever);
  EXPECT_FALSE(look->IsVisionEnabled(VisionTypes::Building));
  // The zero vector here means that no spot has been found, although the ground box has stood in
  // the ray's path for half a second.
  EXPECT_EQ(look->Position(), Vec3(0.0f));
  look->Disable();
  look->Enable();
  // Together with the plain Enable above, this covers the calls that switch on many kinds at once.
  // Neither may wake the building ray.
  look->EnableAllExcept(VisionTypes::Press);
  Seconds(0.5f);
  EXPECT_FALSE(look->IsVisionEnabled(VisionTypes::Building));
  EXPECT_EQ(look->Position(), Vec3(0.0f));

  // The mode starts: the spot is found with no frame in between, and followed.
  look->DisableAllExcept(VisionTypes::Building);
  // The ground box is centred at z = 3 with an edge of 0.6, so the ray meets its near face at 3 -
  // 0.3 = 2.7. After the move to z = 2 the spot is at 1.7.
  EXPECT_NEAR(look->Position().z, 2.7f, 1e-3f);
  ground->transform().SetPosition(Vec3(20.0f, 1.5f, 2.0f));
  Seconds(0.3f);
  EXPECT_NEAR(look->Position().z, 1.7f, 1e-3f);
  // A window over it and gone: still looking.
  look->Disable();
  // Enable restores the building ray here because the mode is still asking for it. After
  // DisableVision below, the same call leaves it off.
  look->Enable();
  EXPECT_TRUE(look->IsVisionEnabled(VisionTypes::Building));

  // The mode ends; the rest comes back on, the building ray stays off.
  look->DisableVision(VisionTypes::Building);
  look->Enable();
  EXPECT_FALSE(look->IsVisionEnabled(VisionTypes::Building));
  ground->transform().SetPosition(Vec3(20.0f, 1.5f, 3.0f));
  Seconds(0.5f);
  // The ground has moved back to z = 3, yet the last spot stays at 1.7: a ray that is off neither
  // updates nor clears its position.
  EXPECT_NEAR(look->Position().z, 1.7f, 1e-3f);
  EXPECT_TRUE(look->IsVisionEnabled(VisionTypes::Press));
  // Asking for this one kind looks at once as well, again with no frame in between.
  look->EnableVision(VisionTypes::Building);
  EXPECT_NEAR(look->Position().z, 2.7f, 1e-3f);
}

TEST_F(VisionTest, LookingAtAResourcePicksItUpOnceTheFillerIsFull) {
  engine::SceneObject* branches = Pickup("BranchPickup", Vec3(0.0f, 0.0f, 2.0f));
  ASSERT_NE(branches, nullptr);
  auto* resource = branches->GetComponent<CollectableResource>();
  int collected = 0;
  // The event must carry the very resource that was looked at, and the counter shows that it is
  // raised once.
  Listener<CollectableResource*> onCollect{Vision::OnCollect, [&](CollectableResource* r) {
                                             EXPECT_EQ(r, resource);
                                             ++collected;
                                           }};
  // The amount is compared with this starting value, so the check does not depend on what the
  // inventory holds at first.
  const int before = Count("Branch");
  FaceFrom(body, Vec3(0.0f, 0.07f, 2.0f));
  Seconds(0.6f);
  EXPECT_EQ(vision->LookedAtPickup(), branches);
  // Partly filled after 0.6 s: the look has been noticed but is not complete, so nothing may have
  // been added yet.
  EXPECT_GT(Filler().Fill(), 0.2f);
  EXPECT_LT(Filler().Fill(), 1.0f);
  EXPECT_EQ(Count("Branch"), before);
  // Brings the look to 1.3 s, by which time the filler has completed and the pick-up has happened.
  Seconds(0.7f);
  EXPECT_EQ(Count("Branch"), before + 2);
  EXPECT_EQ(collected, 1);
  EXPECT_TRUE(resource->IsCollected());
  // The pick-up itself remains; its model is hidden and its collider switched off, so later rays
  // no longer hit it.
  EXPECT_FALSE(branches->transform().Find("Model")->sceneObject().ActiveSelf());
  EXPECT_FALSE(branches->GetComponent<engine::Collider>()->Enabled());
  EXPECT_FLOAT_EQ(Filler().Fill(), 0.0f);
  Seconds(2.0f);
  EXPECT_EQ(Count("Branch"), before + 2);  // once only
}

TEST_F(VisionTest, ALookShorterThanTheDelayPicksNothingUp) {
  engine::SceneObject* stone = Pickup("StonePickup", Vec3(0.0f, 0.0f, 2.0f));
  ASSERT_NE(stone, nullptr);
  FaceFrom(body, Vec3(0.0f, 0.08f, 2.0f));
  Seconds(0.6f);
  EXPECT_GT(Filler().Fill(), 0.0f);
  // Looking away must drop the progress and not just pause it. The 0.6 s before and the 1.5 s
  // after would together be enough for a pick-up.
  FaceFrom(body, Vec3(0.0f, 3.0f, 10.0f));  // away, at the sky
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(Filler().Fill(), 0.0f);
  EXPECT_EQ(vision->LookedAtPickup(), nullptr);
  Seconds(1.5f);
  EXPECT_EQ(Count("Stone"), 0);
  EXPECT_FALSE(stone->GetComponent<CollectableResource>()->IsCollected());
}

TEST_F(VisionTest, WithoutRoomTheResourceStaysAndTheLookStartsOver) {
  // Loaded beyond the hard cap.
  inventory->Add(FindItem("Wood"), 200, 100);
  // Makes sure the load really leaves no room, since the refusal is what this test is about.
  ASSERT_FALSE(inventory->HasFreeWeightToAdd(FindItem("Stone"), 1));
  Seconds(4.0f);  // the test's own refusal is off the screen
  texts.clear();
  engine::SceneObject* stone = Pickup("StonePickup", Vec3(0.0f, 0.0f, 2.0f));
  FaceFrom(body, Vec3(0.0f, 0.08f, 2.0f));
  // Long enough for one full filler and the start of a second, so exactly one refusal is expected
  // and the fill is above zero again.
  Seconds(1.45f);
  EXPECT_EQ(Count("Stone"), 0);
  EXPECT_FALSE(stone->GetComponent<CollectableResource>()->IsCollected());
  EXPECT_EQ(Shown(LocalizationIDs::Thought_NotEnoughSpaceInInventory), 1);
  // The filler runs again for the next try.
  EXPECT_EQ(vision->LookedAtPickup(), stone);
  EXPECT_GT(Filler().Fill(), 0.0f);
  Seconds(5.0f);
  EXPECT_EQ(Count("Stone"), 0);
  // At least two, because how many tries fit into the five seconds depends on timing.
  EXPECT_GE(Shown(LocalizationIDs::Thought_NotEnoughSpaceInInventory), 2);
}

// The collider sits on the child while the resource sits on its parent, so the hit has to be
// followed upwards to be collected.
TEST_F(VisionTest, RaysPassTriggersAndFindTheResourceOnAParent) {
  world.Build(R"({"name": "Pile", "position": [0, 0, 2], "components": [
      {"type": "CollectableResource", "fields": {"CollectableItem": "Stone", "Quantity": 3}}],
    "children": [{"name": "Body", "layer": 10, "position": [0, 0.1, 0], "components": [
      {"type": "SphereCollider", "fields": {"radius": 0.2}}]}]})");
  // A trigger on the same layer, standing between the player and the pile. A ray that stopped at
  // triggers would find this one, which has no resource.
  world.Build(R"({"name": "Mist", "layer": 10, "position": [0, 0.5, 1.4], "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [3, 1, 0.2]}}]})");
  FaceFrom(body, Vec3(0.0f, 0.1f, 2.0f));
  Seconds(1.5f);
  EXPECT_EQ(Count("Stone"), 3);
}

TEST_F(VisionTest, TheActionButtonNamesWhatIsFacedWithWhatIsHeld) {
  engine::SceneObject* stone = Pickup("StonePickup", Vec3(0.0f, 0.0f, 2.0f));
  ASSERT_NE(stone, nullptr);
  ASSERT_NE(Breakable("Tree", Vec3(4.0f, 1.2f, 2.0f)), nullptr);
  const Vec3 pickup(0.0f, 0.08f, 2.0f);
  const Vec3 tree(4.0f, 1.2f, 2.0f);
  const Vec3 sky(0.0f, 3.0f, 10.0f);
  // Straight in front of the tree, so that turning to it also moves the player 4 m to the side,
  // away from the stone.
  const Vec3 beforeTree(4.0f, kBodyHeight, 0.0f);
  struct Row {
    const char* holds;  // taken into the hands before the row ("" keeps what is held)
    const char* faces;
    Vec3 from, at;
    LocalizationIDs caption;
  };
  // The order matters, because what is held carries over from row to row. The first three rows
  // have empty hands, the next three the axe and the last three the knife. A tree offers a hit
  // only with a tool, while a pick-up can be taken with or without one.
  const Row rows[] = {
      {"", "nothing", body, sky, LocalizationIDs::Interaction_Empty},
      {"", "a pick-up", body, pickup, LocalizationIDs::Interaction_Take},
      {"", "a tree", beforeTree, tree, LocalizationIDs::Interaction_Empty},
      {"Axe", "nothing", body, sky, LocalizationIDs::Interaction_Empty},
      {"", "a pick-up", body, pickup, LocalizationIDs::Interaction_Take},
      {"", "a tree", beforeTree, tree, LocalizationIDs::Interaction_Hit},
      {"Knife", "nothing", body, sky, LocalizationIDs::Interaction_Empty},
      {"", "a pick-up", body, pickup, LocalizationIDs::Interaction_Take},
      {"", "a tree", beforeTree, tree, LocalizationIDs::Interaction_Hit},
  };
  std::string held = "nothing";
  for (const Row& row : rows) {
    // Each row from a look at the sky, so that no look lasts long enough to pick the stone up.
    FaceFrom(body, sky);
    // Gives the previous row's caption time to go, so a stale one cannot satisfy the check.
    Seconds(0.6f);
    if (*row.holds != 0) {
      Take(row.holds);
      held = row.holds;
    }
    // Names the row in a failure message; `held` exists only for this and drives nothing.
    SCOPED_TRACE(std::string("holding ") + held + ", facing " + row.faces);
    FaceFrom(row.from, row.at);
    Seconds(0.6f);  // shorter than a pick-up takes
    EXPECT_EQ(Caption(), Localize(row.caption));
  }
  // Straight from the stone to the tree and back, and once the stone is taken nothing is there
  // to take.
  FaceFrom(body, sky);
  Seconds(0.6f);
  FaceFrom(body, pickup);
  Seconds(0.6f);
  FaceFrom(beforeTree, tree);
  Seconds(0.6f);
  // The knife from the last row is still in hand, which is why the tree offers a hit.
  EXPECT_EQ(Caption(), Localize(LocalizationIDs::Interaction_Hit));
  FaceFrom(body, pickup);
  // This time the look is long enough to take the stone, and the caption must go although the
  // player still faces the same spot.
  Seconds(1.5f);
  ASSERT_TRUE(stone->GetComponent<CollectableResource>()->IsCollected());
  EXPECT_EQ(Caption(), Localize(LocalizationIDs::Interaction_Empty));
}

TEST_F(VisionTest, TurningStraightToAnotherBreakableLetsTheFirstGo) {
  Take("Axe");
  // The trees span x from -1.0 to -0.4 and from 0.4 to 1.0, so they do not overlap and each look
  // meets just one of them.
  CountingBreakable* a = Breakable("Tree A", Vec3(-0.7f, 1.2f, 2.0f));
  CountingBreakable* b = Breakable("Tree B", Vec3(0.7f, 1.2f, 2.0f));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  FaceFrom(body, Vec3(-0.7f, 1.2f, 2.0f));
  Seconds(0.6f);
  EXPECT_EQ(Breaking().Target(), a);
  EXPECT_EQ(a->focused, 1);
  EXPECT_EQ(Caption(), Localize(LocalizationIDs::Interaction_Hit));
  FaceFrom(body, Vec3(0.7f, 1.2f, 2.0f));
  Seconds(0.6f);
  // The first tree must be let go although no ray hit empty space in between: finding another
  // target has to release the old one.
  EXPECT_EQ(a->unfocused, 1);
  EXPECT_EQ(b->focused, 1);
  EXPECT_EQ(Breaking().Target(), b);
  EXPECT_EQ(Caption(), Localize(LocalizationIDs::Interaction_Hit));
  // A change of target while holding the axe must not be mistaken for empty hands.
  EXPECT_EQ(Shown(LocalizationIDs::Thought_EmptyHandsToMine), 0);
  // Away from both: the target goes, the caption too.
  FaceFrom(body, Vec3(0.0f, 3.0f, 10.0f));
  Seconds(0.6f);
  EXPECT_EQ(b->unfocused, 1);
  EXPECT_EQ(Breaking().Target(), nullptr);
  EXPECT_EQ(Caption(), Localize(LocalizationIDs::Interaction_Empty));
}

// The counters show each release and each fresh take as a separate step. A tree that merely stayed
// the target would leave `focused` at 1.
TEST_F(VisionTest, ABreakableIsTakenAfreshAfterAPauseAndWithANewTool) {
  Take("Axe");
  CountingBreakable* tree = Breakable("Tree", Vec3(0.0f, 1.2f, 2.0f));
  FaceFrom(body, Vec3(0.0f, 1.2f, 2.0f));
  Seconds(0.6f);
  ASSERT_EQ(tree->focused, 1);
  vision->Pause();
  vision->Resume();
  // Checked with no time passing, so the release happens within Pause or Resume and does not wait
  // for a ray.
  EXPECT_EQ(tree->unfocused, 1);
  Seconds(0.6f);
  EXPECT_EQ(tree->focused, 2);
  EXPECT_EQ(Breaking().Target(), tree);
  Take("Knife");
  // Changing the tool also lets the tree go at once; the next ray then takes it again for the new
  // tool.
  EXPECT_EQ(tree->unfocused, 2);
  Seconds(0.6f);
  EXPECT_EQ(tree->focused, 3);
  EXPECT_EQ(Breaking().Target(), tree);
}

TEST_F(VisionTest, EmptyHandsAndTooBigTreesAreSaidOncePerObject) {
  CountingBreakable* tree = Breakable("Tree", Vec3(0.0f, 1.2f, 2.0f));
  FaceFrom(body, Vec3(0.0f, 1.2f, 2.0f));
  Seconds(5.0f);  // longer than a thought stays: a repeat would show
  EXPECT_EQ(Shown(LocalizationIDs::Thought_EmptyHandsToMine), 1);
  // Without a tool the tree is only remarked upon and never gets the focus.
  EXPECT_EQ(tree->focused, 0);
  // Clears the spot, so that the next box is what the ray meets there.
  engine::Destroy(&tree->sceneObject());
  // A breakable-layer object without the breakable: too big for the axe.
  Take("Axe");
  Box("Giant", kBreakableLayer, Vec3(0.0f, 1.2f, 2.0f));
  Seconds(5.0f);
  EXPECT_EQ(Shown(LocalizationIDs::Thought_TreeIsTooBig), 1);
  // Its near face is at z = 1.3 against 1.7 for the first giant, so the ray now hits this one.
  // Being a new object, it earns the remark again, while five seconds on the first one gave it
  // only once.
  Box("Giant Two", kBreakableLayer, Vec3(0.0f, 1.2f, 1.6f));
  Seconds(1.0f);
  EXPECT_EQ(Shown(LocalizationIDs::Thought_TreeIsTooBig), 2);
}

TEST_F(VisionTest, TurningFromOneBonfireToAnotherMovesTheOutline) {
  // Box appends this text inside its component list straight after the collider, hence the leading
  // comma.
  const std::string fire = R"(, {"type": "Outline"}, {"type": "BonfireHealth", "fields": {"_currentHealth": 30, "_maxHealth": 600}})";
  engine::SceneObject* a = Box("Fire A", kBonfireLayer, Vec3(-0.7f, 0.3f, 2.0f), 0.6f, fire);
  engine::SceneObject* b = Box("Fire B", kBonfireLayer, Vec3(0.7f, 0.3f, 2.0f), 0.6f, fire);
  inventory->Add(FindItem("Wood"), 2, 100);  // with fuel the caption offers it
  FaceFrom(body, Vec3(-0.7f, 0.3f, 2.0f));
  Seconds(0.3f);
  EXPECT_EQ(Caption(), Localize(LocalizationIDs::Interaction_BonfireFuel));
  EXPECT_TRUE(a->GetComponent<Outline>()->IsEnabled());
  EXPECT_TRUE(hub->GameUI()->IsCookButtonShown());
  FaceFrom(body, Vec3(0.7f, 0.3f, 2.0f));
  Seconds(0.3f);
  EXPECT_EQ(Caption(), Localize(LocalizationIDs::Interaction_BonfireFuel));
  // The old outline must go off as the new one comes on, even though the ray passes from one
  // bonfire to the other.
  EXPECT_FALSE(a->GetComponent<Outline>()->IsEnabled());
  EXPECT_TRUE(b->GetComponent<Outline>()->IsEnabled());
  // Out: no cooking there.
  b->GetComponent<BonfireHealth>()->AddHealth(-30);
  // The health went from 30 to 0, so the fire is out. The look has not moved, which means the cook
  // button must follow the fire's state and not only a change of target.
  Seconds(0.3f);
  EXPECT_FALSE(hub->GameUI()->IsCookButtonShown());
  FaceFrom(body, Vec3(0.0f, 3.0f, 10.0f));
  Seconds(0.3f);
  // The outline ends with the look itself, while the caption needs the further wait below.
  EXPECT_FALSE(b->GetComponent<Outline>()->IsEnabled());
  Seconds(0.6f);  // the caption expires on the handler's timer
  EXPECT_EQ(Caption(), Localize(LocalizationIDs::Interaction_Empty));
}

// The player is never turned towards the pick-ups, so the glow depends on distance and not on a
// look.
TEST_F(VisionTest, NearbyResourcesGlowUntilCollectedOrLeftBehind) {
  engine::SceneObject* near = Pickup("StonePickup", Vec3(2.0f, 0.0f, 1.0f));
  engine::SceneObject* far = Pickup("WoodPickup", Vec3(0.0f, 0.0f, 20.0f));
  Seconds(0.2f);
  EXPECT_TRUE(near->GetComponent<Outline>()->IsEnabled());
  EXPECT_FALSE(far->GetComponent<Outline>()->IsEnabled());
  // Now 1.5 m from the wood and more than 17 m from the stone, so the two must swap.
  PlaceAt(Vec3(0.0f, kBodyHeight, 18.5f));
  Seconds(0.2f);
  EXPECT_FALSE(near->GetComponent<Outline>()->IsEnabled());
  EXPECT_TRUE(far->GetComponent<Outline>()->IsEnabled());
  far->GetComponent<CollectableResource>()->OnCollect(1);
  // No frame runs in between: collecting switches the glow off directly.
  EXPECT_FALSE(far->GetComponent<Outline>()->IsEnabled());
}

}  // namespace
