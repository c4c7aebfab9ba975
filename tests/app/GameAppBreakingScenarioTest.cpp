// Chopping a pine in the forest through the game executable's loop and its
// input script: the player is placed before the first pine of the ring
// facing it, takes the axe with the hotbar's first key, and the hands swing
// by themselves until the pine falls. The wood is in the backpack, the axe
// has worn, and the state file counts the pine among the broken.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/StateReport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/player/PlayerTestScene.h"
#include "tests/support/DataSettings.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"
#include "world/breaking/BreakHandler.h"
#include "world/breaking/Tree.h"

namespace {

using app::GameApp;
using app::GameState;

// The first pine of the ring ("Pine 001"): its foot (0.15 m under the ground)
// in the scene's data, and the player's body centre 1.6 m south of it.
constexpr float kPineX = -41.02f;
constexpr float kPineZ = 53.9f;
constexpr float kGround = 0.86f + 0.15f;

int CountOf(const GameState& state, const std::string& item) {
  int n = 0;
  for (const app::SlotReading& slot : state.inventory) n += slot.item == item ? slot.count : 0;
  return n;
}

TEST(GameAppBreakingScenarioTest, ThePlayerChopsAPineUntilItFallsAndCarriesItsWood) {
  testsupport::TempFolder folder;
  const auto script = folder.Path() / "chop.jsonl";
  std::ofstream(script, std::ios::binary)
      << "{\"t\": 0.5, \"type\": \"place\", \"position\": [" << kPineX << ", " << kGround + 0.95f << ", "
      << kPineZ - 1.6f << "], \"yaw\": 0, \"pitch\": 15}\n"
      << "{\"t\": 1, \"type\": \"key_down\", \"key\": \"Alpha1\"}\n"
      << "{\"t\": 1.2, \"type\": \"key_up\", \"key\": \"Alpha1\"}\n";
  app::Options o = testsupport::HeadlessGame(folder.Path() / "save", 21, 1.0 / 60.0);
  o.newGame = true;
  o.frames = 30 * 60;
  o.script = script;
  o.internetProbe = testsupport::kUnansweredProbeUrl;
  o.stateOut = folder.Path() / "state.json";
  std::ostringstream out, err;
  GameApp game(o, out, err);
  ASSERT_TRUE(game.Start()) << err.str();
  while (game.GameSceneFrames() == 0) ASSERT_TRUE(game.Step()) << err.str();
  const GameState start = app::CaptureState();
  engine::SceneObject* pine = game.Engine().FindObject("Pine 001");
  ASSERT_NE(pine, nullptr);
  Tree* tree = pine->GetComponent<Tree>();
  ASSERT_NE(tree, nullptr);
  int hits = 0;
  testsupport::Listener<engine::SceneObject*, IBreakableObject*> onBreak{
      BreakHandler::OnBreak, [&](engine::SceneObject*, IBreakableObject* target) { hits += target == tree; }};
  // The pine's fall: its falling sound half a second after it breaks, and
  // four seconds after it has fallen over, away from the player (north).
  engine::AudioSource* fallSound =
      pine->transform().Find("Fall Sound")->sceneObject().GetComponent<engine::AudioSource>();
  bool fallHeard = false;
  int afterBreak = 0;
  while (game.Step()) {
    if (tree->IsAlive()) continue;
    ++afterBreak;
    if (afterBreak == 30) fallHeard = fallSound->IsPlaying() && fallSound->Clip()->name == "Tree Fall";
    if (afterBreak == 240) break;
  }
  const engine::Transform& trunk = tree->Trunk()->transform();
  const engine::Vec3 up = trunk.Rotation() * engine::Vec3(0.0f, 1.0f, 0.0f);
  const bool fell = trunk.Parent() == nullptr && up.y < 0.7f && up.z > 0.7f;
  game.Finish();
  ASSERT_EQ(game.ExitCode(), 0) << err.str();
  const GameState& end = game.FinalState();

  EXPECT_TRUE(fell);
  EXPECT_EQ(end.held, "Axe");
  // Five axe hits fell a pine; each drew once from its table.
  EXPECT_EQ(hits, 5);
  EXPECT_TRUE(fallHeard);
  EXPECT_GT(CountOf(end, "Wood"), CountOf(start, "Wood"));
  ASSERT_FALSE(end.hotbar.empty());
  ASSERT_TRUE(end.hotbar[0].has_value());
  EXPECT_EQ(end.hotbar[0]->item, "Axe");
  EXPECT_FLOAT_EQ(end.hotbar[0]->condition, 95.0f);
  ASSERT_TRUE(end.breakables.has_value());
  EXPECT_GE(end.breakables->broken, 1);
  EXPECT_EQ(end.breakables->alive + end.breakables->broken, 620);
}

}  // namespace
