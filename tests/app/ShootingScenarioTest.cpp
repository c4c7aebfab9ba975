// Hunting with the bow, through the game executable's loop and its input script: a new game
// picks up the bow and a bundle of arrows in the cabin's north-west corner, takes the bow into
// the hands through the inventory window's menu, is placed in the clearing with a rabbit
// brought 6 m before him (held there until it is struck), aims with the right mouse button,
// shoots with the left one, leaves aim mode and looks at the meat and the skin the rabbit
// leaves to pick them up; the rabbit's blood has stained the ground around it. Where the loot
// comes to rest is learnt from a first run of the same seed and script up to the kill; the
// second run adds the looks at it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "engine/math/Math.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/items/Item.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"
#include "world/creatures/AIMovementController.h"
#include "world/creatures/AnimalController.h"
#include "world/persistence/CollectableResource.h"

namespace {

using app::GameApp;
using app::GameState;
using engine::Vec3;
using testsupport::ScriptLine;
using testsupport::ScriptLook;

constexpr double kFrame = 1.0 / 30.0;
constexpr uint64_t kSeed = 33;
// The player's body centre in the clearing, facing east, and the rabbit 6 m before him.
const Vec3 kHunter(-6.0f, 0.9f, 11.0f);
const Vec3 kRabbitSpot(0.0f, 0.0f, 11.0f);
// Seconds: the shot is fired at kShot; the loot is read (first run) at kLootRead; the looks
// start at kLooks, 1.6 s each.
constexpr double kShot = 11.2;
constexpr double kLootRead = 14.0;
constexpr double kLooks = 14.5;
constexpr double kLookTime = 1.6;

std::string Key(double t, const char* key) {
  return ScriptLine(t, "\"type\": \"key_down\", \"key\": \"" + std::string(key) + "\"") +
         ScriptLine(t + 0.3, "\"type\": \"key_up\", \"key\": \"" + std::string(key) + "\"");
}
std::string Mouse(double t, const char* button) {
  return ScriptLine(t, "\"type\": \"mouse_down\", \"button\": \"" + std::string(button) + "\"") +
         ScriptLine(t + 0.1, "\"type\": \"mouse_up\", \"button\": \"" + std::string(button) + "\"");
}
std::string Tap(double t, const std::string& widget) {
  return ScriptLine(t, "\"type\": \"tap\", \"widget\": \"" + widget + "\"");
}
// The bow (cabin floor, x 6, z 2.4) and the arrows (x 5.95, z 2.1) looked at from the room, the
// bow used from its backpack cell through the menu, and the hunt.
std::string Hunt(int bowCell) {
  const std::string cell = "UI/Inventory Window/Window/Backpack Panel/Backpack/Backpack Slot " + std::to_string(bowCell);
  return ScriptLook(0.5, Vec3(6.0f, 1.0f, 1.0f), Vec3(6.0f, 0.15f, 2.4f)) +
         ScriptLook(2.5, Vec3(5.95f, 1.0f, 0.8f), Vec3(5.95f, 0.13f, 2.1f)) +
         Key(4.5, "Tab") + Tap(5.5, cell) + Tap(7.0, "UI/Inventory Window/Context Menu/Menu Panel/Use") +
         Key(8.0, "Tab") +
         ScriptLook(9.5, kHunter, kRabbitSpot + Vec3(0.0f, 0.15f, 0.0f)) +
         Mouse(10.4, "right") + Mouse(kShot, "left") + Mouse(12.6, "right");
}

struct Hunted {
  GameState end;
  std::vector<Vec3> loot;  // where the meat and the skin lay at kLootRead
  std::vector<std::string> lootItems;
  bool rabbitDied = false;
  std::string err;
};

AnimalController* FindRabbit(GameApp& game) {
  for (AnimalController* c : game.Engine().FindAll<AnimalController>()) {
    if (!c->IsDead() && c->Config() != nullptr && c->Config()->Name().find("Rabbit") != std::string::npos) return c;
  }
  return nullptr;
}

Hunted Play(const std::filesystem::path& folder, const std::string& name, const std::string& script, double seconds) {
  Hunted r;
  std::filesystem::create_directories(folder);
  app::Options o = testsupport::ScriptedNewGame(folder, name, script, kSeed, kFrame);
  o.frames = static_cast<long long>(std::llround(seconds / kFrame));
  std::ostringstream out, err;
  GameApp game(o, out, err);
  if (!game.Start()) {
    r.err = err.str();
    return r;
  }
  engine::Ref<AnimalController> rabbit;
  while (true) {
    const double t = game.GameSceneFrames() * kFrame;
    if (t >= 9.0 && !r.rabbitDied) {
      if (rabbit.Get() == nullptr) rabbit = FindRabbit(game);
      AnimalController* held = rabbit.Get();
      if (held != nullptr && held->IsDead()) {
        r.rabbitDied = true;
      } else if (held != nullptr) {
        // Held on its spot, facing the hunter, until it is struck.
        held->GetComponent<AIMovementController>()->SetPosition(kRabbitSpot);
        held->transform().LookAt(Vec3(kHunter.x, 0.0f, kHunter.z));
      }
    }
    if (r.loot.empty() && t >= kLootRead) {
      for (CollectableResource* c : game.Engine().FindAll<CollectableResource>()) {
        const std::string& n = c->sceneObject().Name();
        if (n.find("Loot") == std::string::npos || c->IsCollected()) continue;
        r.loot.push_back(c->transform().Position());
        r.lootItems.push_back(c->CollectableItem.Get() != nullptr ? c->CollectableItem.Get()->Name() : "");
      }
    }
    if (!game.Step()) break;
  }
  game.Finish();
  r.err = err.str();
  r.end = game.FinalState();
  return r;
}

int CountOf(const GameState& s, const std::string& item) {
  int n = 0;
  for (const app::SlotReading& slot : s.inventory) n += slot.item == item ? slot.count : 0;
  return n;
}

TEST(ShootingScenarioTest, ThePlayerShootsARabbitWithTheBowAndPicksUpWhatItLeaves) {
  testsupport::TempFolder folder;
  // The backpack cell the bow lands in: after the new game's start things (the story note
  // among them is not shown under the first tab).
  constexpr int kBowCell = 12;
  const Hunted first = Play(folder.Path() / "first", "first", Hunt(kBowCell), kLootRead + 0.5);
  ASSERT_TRUE(first.rabbitDied) << first.err;
  ASSERT_EQ(first.loot.size(), 2u) << "the meat and the skin";
  EXPECT_EQ(CountOf(first.end, "Bow"), 1);
  EXPECT_EQ(CountOf(first.end, "Arrow"), 7) << "one of the bundle's eight shot";
  ASSERT_TRUE(first.end.aim);
  EXPECT_FALSE(first.end.aim->aiming);
  EXPECT_EQ(first.end.aim->weapon, "Bow");
  EXPECT_EQ(first.end.aim->ammunition, 7);
  EXPECT_EQ(first.end.held, "Bow");

  std::string script = Hunt(kBowCell);
  double t = kLooks;
  for (size_t i = 0; i < first.loot.size(); ++i) {
    // Both came to rest on the clearing's ground (about 0 m high there), not in or under it.
    const Vec3& at = first.loot[i];
    EXPECT_GT(at.y, -0.2f) << first.lootItems[i];
    EXPECT_LT(at.y, 0.4f) << first.lootItems[i];
    script += ScriptLook(t, Vec3(at.x, 0.9f, at.z - 0.7f), at);
    t += kLookTime;
  }
  const Hunted second = Play(folder.Path() / "second", "second", script, t + 0.5);
  ASSERT_TRUE(second.rabbitDied) << second.err;
  EXPECT_EQ(CountOf(second.end, "RawMeat"), 1);
  EXPECT_EQ(CountOf(second.end, "Skin"), 1);
  bool deadRabbit = false;
  for (const GameState::CreatureReading& c : second.end.creatures) deadRabbit |= c.species == "Rabbit" && !c.alive;
  EXPECT_TRUE(deadRabbit);
  // Its blood flew out and left its stamps on the ground around it.
  EXPECT_EQ(second.end.bloodStamps.size(), 4u);
  for (const Vec3& stamp : second.end.bloodStamps) {
    EXPECT_LT(engine::math::Magnitude(Vec3(stamp.x - kRabbitSpot.x, 0.0f, stamp.z - kRabbitSpot.z)), 6.0f);
    EXPECT_GT(stamp.y, -1.0f) << "on the ground, not fallen through it";
  }
  // The arrow hangs in the rabbit's body until it goes back to the pool.
  ASSERT_EQ(second.end.arrows.size(), 1u);
  EXPECT_EQ(second.end.arrows[0].state, "stuck");
  ASSERT_TRUE(second.end.arrows[0].stuckIn);
  EXPECT_NE(second.end.arrows[0].stuckIn->find("Rabbit"), std::string::npos) << *second.end.arrows[0].stuckIn;
}

}  // namespace
