/*
 * Boots the whole game through the test scene and checks what the player's hub builds, how it
 * wires the player's parts, and when it takes input away and gives it back. The tests act as the
 * rest of the game would: they raise static events or call the hub, then read the result from the
 * mover, the vision, the break and building handlers and the windows. Nearly all of that state is
 * shared, so a test that closes what it opened also shows that the hub restores it. The thought
 * test builds a world of its own, because it depends on how long play has lasted.
 */
#include "player/PlayerManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/CharacterThought.h"
#include "core/ui/MessagesUI.h"
#include "engine/ui/Text.h"
#include "core/ui/TimeSkipUI.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/ui/InventoryView.h"
#include "player/controls/ControllerSettingsUI.h"
#include "player/hands/PlayerHandsView.h"
#include "player/health/HealthController.h"
#include "player/interaction/InteractionHandler.h"
#include "player/vision/Vision.h"
#include "progression/shop/ShopUI.h"
#include "progression/ui/GameOverUI.h"
#include "progression/ui/GameUI.h"
#include "world/breaking/BreakHandler.h"
#include "world/building/BuildingHandler.h"
#include "world/combat/ShootPanelUI.h"
#include "tests/player/PlayerTestScene.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

// Keeps the scene's own order, which the caller compares by position.
std::vector<std::string> RootNames() {
  std::vector<std::string> names;
  for (const auto& root : engine::Engine::Current().ActiveScene().Roots()) {
    names.push_back(root->Name());
  }
  return names;
}

std::vector<std::string> ChildNames(const SceneObject& parent) {
  std::vector<std::string> names;
  for (const auto& child : parent.Children()) names.push_back(child->Name());
  return names;
}

// A craft window whose crafts always start (the real one needs receipts).
struct ReadyCraftWindow : CraftWindow {
  // Stands in for a successful craft and counts the calls, so a test can tell one approval from
  // two.
  bool TryCraftItem() override {
    ++crafts;
    return true;
  }
  int crafts = 0;
};

// The accessors go through the hub on each call, so they hold only while the hub lives; the test
// that destroys it must not use them afterwards.
class PlayerManagerTest : public testsupport::PlayerTestScene {
 protected:
  Vision& Look() { return *hub->GetVision(); }
  BuildingHandler& Building() { return *hub->GetBuildingHandler(); }
  InventoryView& Inventory() { return *hub->GetInventoryView(); }
};

TEST_F(PlayerManagerTest, BuildsTheInventoryAndTheUIAndNamesThem) {
  // The UI first, then the player, then the inventory, among the scene's
  // roots (the game controller has left for the persistent scene).
  const std::vector<std::string> roots = RootNames();
  // A missing name gives the number of roots, one past the last index. With "Inventory" asserted
  // below that number, the two comparisons after it also prove that "UI" and "Player" exist.
  const auto at = [&](const char* name) {
    return std::find(roots.begin(), roots.end(), name) - roots.begin();
  };
  ASSERT_LT(at("Inventory"), static_cast<long>(roots.size()));
  EXPECT_LT(at("UI"), at("Player"));
  EXPECT_LT(at("Player"), at("Inventory"));
  ASSERT_NE(hub->UIHolder(), nullptr);
  // Compares the whole list, so an extra, missing or reordered screen fails here; adding a screen
  // to the UI means adding it to this list.
  EXPECT_EQ(ChildNames(*hub->UIHolder()),
            (std::vector<std::string>{"Inventory Window", "Hotbar Panel", "Weight Panel", "Control UI", "Game UI",
                                      "Information UI",
                                      "Pause UI", "Game Over UI", "Sleep UI", "Shop UI",
                                      "Skipping Time UI"}));
  // The inventory keeps its model; its window and hotbar went to the UI.
  ASSERT_NE(hub->Inventory(), nullptr);
  const std::vector<std::string> inventoryChildren = ChildNames(hub->Inventory()->sceneObject());
  // Together with the list above, a count of zero proves the two screens were moved and not
  // copied.
  for (const char* screen : {"Inventory Window", "Hotbar Panel"}) {
    EXPECT_EQ(std::count(inventoryChildren.begin(), inventoryChildren.end(), screen), 0) << screen;
  }
  EXPECT_NE(hub->GetInventoryView(), nullptr);
  EXPECT_NE(hub->ControlUI(), nullptr);
  EXPECT_NE(hub->GameUI(), nullptr);
  EXPECT_NE(hub->MessageUI(), nullptr);
  EXPECT_NE(hub->PauseUI(), nullptr);
  EXPECT_NE(hub->ShopUI(), nullptr);
  EXPECT_NE(hub->SleepUI(), nullptr);
  EXPECT_NE(hub->GameOverView(), nullptr);
  EXPECT_EQ(hub->TimeSkipUI(), TimeSkipUI::Instance());
  EXPECT_NE(hub->Health(), nullptr);
  EXPECT_NE(hub->Temperature(), nullptr);
  EXPECT_NE(hub->Sleep(), nullptr);
  EXPECT_NE(hub->BreakView(), nullptr);
  EXPECT_FALSE(hub->IsUnderAttack());
}

TEST_F(PlayerManagerTest, WiresThePlayersParts) {
  // The touch controls found their canvas, the hands the sprint controller.
  EXPECT_EQ(mobile->MoveController(), mover);
  EXPECT_EQ(run, hub->ControlUI()->GetComponentInChildren<RunController>(true));
  auto* hands = mover->GetComponentInChildren<PlayerHandsView>(true);
  ASSERT_NE(hands, nullptr);
  EXPECT_EQ(hands->GetRunController(), run);
  auto* interaction = mover->GetComponent<InteractionHandler>();
  ASSERT_NE(interaction, nullptr);
  EXPECT_NE(interaction->View(), nullptr);
  EXPECT_NE(Building().View(), nullptr);
  // Only aiming casts the aim ray.
  EXPECT_FALSE(Look().IsVisionEnabled(VisionTypes::Aim));
  EXPECT_TRUE(Look().IsVisionEnabled(VisionTypes::Breakable));
}

// The same thought is sent twice, before and after the first second, so only the time of play can
// explain the different outcome.
TEST(PlayerManagerThoughtTest, ThoughtsInTheFirstSecondOfPlayAreDropped) {
  // A fresh game: less than a second of play.
  testsupport::TempFolder folder;
  testsupport::GameWorld fresh({folder.Path()});
  fresh.LoadScene("PlayerTestFlat");
  PlayerManager* player = PlayerManager::Instance();
  ASSERT_NE(player, nullptr);
  ASSERT_LT(engine::Time::TimeSinceStart(), 1.0);
  auto* bubble = player->MessageUI()->GetComponentInChildren<CharacterThought>(true);
  ASSERT_NE(bubble, nullptr);
  player->Thought("Холодно");
  // One frame gives the bubble its chance to appear; without it the check would pass even for an
  // accepted thought.
  fresh.Run().Step(1.0f / 60.0f);
  EXPECT_FALSE(bubble->sceneObject().ActiveSelf());
  // Sixty frames of a sixtieth are one second; with the frame already run, the clock is past 1.0.
  fresh.Run().StepFrames(60, 1.0f / 60.0f);
  ASSERT_GT(engine::Time::TimeSinceStart(), 1.0);
  player->Thought("Холодно");
  fresh.Run().Step(1.0f / 60.0f);
  EXPECT_TRUE(bubble->sceneObject().ActiveSelf());
  EXPECT_EQ(bubble->MessageText()->GetText(), "Холодно");
}

// Both windows must have the same effect on movement, look rotation, breaking and vision, so one
// loop runs them. The second case starts from what the first close left behind.
TEST_F(PlayerManagerTest, TheInventoryAndTheShopStopTheActivity) {
  struct Case {
    engine::Event<>* open;
    engine::Event<>* close;
  };
  for (const Case c : {Case{&InventoryView::OnOpenInventory, &InventoryView::OnCloseInventory},
                       Case{&ShopUI::OnOpenShop, &ShopUI::OnCloseShop}}) {
    c.open->Invoke();
    EXPECT_FALSE(mover->Movement());
    EXPECT_FALSE(mover->Look.IsRotationInputEnabled());
    EXPECT_TRUE(hub->GetBreakHandler()->IsStopped());
    EXPECT_FALSE(Look().IsActive());
    c.close->Invoke();
    EXPECT_TRUE(mover->Movement());
    EXPECT_TRUE(mover->Look.IsRotationInputEnabled());
    EXPECT_FALSE(hub->GetBreakHandler()->IsStopped());
    EXPECT_TRUE(Look().IsActive());
  }
}

// Two things hold the input here, the skip and the open inventory. The end of one must not release
// what the other still holds.
TEST_F(PlayerManagerTest, ASkipEndingWhileTheInventoryIsOpenLeavesInputOff) {
  TimeSkipUI::OnStartSkip.Invoke();
  EXPECT_FALSE(mover->Movement());
  EXPECT_FALSE(mover->Look.IsCursorLockEnabled());
  hub->TryOpenInventory();
  ASSERT_TRUE(Inventory().IsOpen());
  TimeSkipUI::OnFinishSkip.Invoke();
  EXPECT_FALSE(mover->Movement());
  EXPECT_FALSE(mover->Look.IsRotationInputEnabled());

  hub->TryCloseInventory();
  // A full skip with nothing open is the counterpart: the same finishing event now does give the
  // input back.
  TimeSkipUI::OnStartSkip.Invoke();
  TimeSkipUI::OnFinishSkip.Invoke();
  EXPECT_TRUE(mover->Movement());
  EXPECT_TRUE(mover->Look.IsRotationInputEnabled());
  EXPECT_TRUE(mover->Look.IsCursorLockEnabled());
}

TEST_F(PlayerManagerTest, AimingStopsWalkingKeepsTheLookFreeAndCastsOnlyTheAimRay) {
  mobile->SetEnabled(false);
  // The axis is set once and never touched again. Walking resumes at the end because aiming only
  // suspends the movement and keeps the requested direction.
  mover->RunAxis = Vec2(0.0f, 1.0f);
  Frames(10);
  ASSERT_TRUE(mover->Walking());
  ShootPanelUI::OnStartAimPressed.Invoke();
  Frames(2);
  EXPECT_FALSE(mover->Walking());
  EXPECT_TRUE(mover->Look.IsRotationInputEnabled());
  EXPECT_TRUE(Look().IsVisionEnabled(VisionTypes::Aim));
  EXPECT_FALSE(Look().IsVisionEnabled(VisionTypes::Breakable));
  EXPECT_FALSE(Look().IsVisionEnabled(VisionTypes::Pickup));
  ShootPanelUI::OnFinishAimPressed.Invoke();
  Frames(2);
  EXPECT_TRUE(mover->Walking());
  // After aiming, the aim ray stays enabled beside the others, although it is off at the start of
  // play.
  EXPECT_TRUE(Look().IsVisionEnabled(VisionTypes::Aim));
  EXPECT_TRUE(Look().IsVisionEnabled(VisionTypes::Breakable));
}

TEST_F(PlayerManagerTest, AFailedBuildingCraftBuildsNothingThenOrLater) {
  hub->OnStartBuilding(BuildingTypes::Shelter);
  EXPECT_TRUE(Building().IsBuildingModeActive());
  EXPECT_FALSE(hub->GameUI()->IsInventoryButtonShown());
  EXPECT_FALSE(Look().IsVisionEnabled(VisionTypes::Breakable));
  EXPECT_TRUE(Look().IsVisionEnabled(VisionTypes::Building));
  // The craft window of the inventory has no receipts: the craft fails.
  EXPECT_FALSE(hub->OnApproveBuilding());
  // The failed craft gives back the button and the breakable ray at once, while the building mode
  // stays on for another try or a cancel.
  EXPECT_TRUE(hub->GameUI()->IsInventoryButtonShown());
  EXPECT_TRUE(Look().IsVisionEnabled(VisionTypes::Breakable));
  // A skip ending for some other reason must not complete a build whose craft failed.
  TimeSkipUI::OnFinishSkip.Invoke();
  EXPECT_TRUE(Building().IsBuildingModeActive());  // nothing was built

  // Drops the earlier pulses, so the one counted below can only come from the cancel.
  fakes.haptics->Clear();
  hub->OnCancelBuilding();
  EXPECT_EQ(fakes.haptics->Pulses().size(), 1u);
}

// Approval and building are separate steps: the craft runs at approval, the building appears when
// the time skip finishes, and that finish uses the approval up.
TEST_F(PlayerManagerTest, AnApprovedBuildingIsBuiltOnceWhenItsSkipEnds) {
  CraftWindow* shipped = hub->UIHolder()->GetComponentInChildren<CraftWindow>(true);
  ASSERT_NE(shipped, nullptr);
  // The object is fetched before its component is destroyed, since `shipped` dangles from the next
  // line on. The replacement goes on the same object, where the hub's search finds it; the craft
  // count of one confirms that.
  SceneObject& window = shipped->sceneObject();
  engine::Engine::Current().DestroyImmediate(shipped);
  auto* craft = window.AddComponent<ReadyCraftWindow>();

  hub->OnStartBuilding(BuildingTypes::Bonfire);
  EXPECT_TRUE(hub->OnApproveBuilding());
  EXPECT_EQ(craft->crafts, 1);
  EXPECT_TRUE(Building().IsBuildingModeActive());  // built only after the skip
  TimeSkipUI::OnFinishSkip.Invoke();
  EXPECT_FALSE(Building().IsBuildingModeActive());
  // A later skip builds nothing more.
  hub->OnStartBuilding(BuildingTypes::Bonfire);
  // This second building was started but never approved, so the mode must still be active after
  // the skip.
  TimeSkipUI::OnFinishSkip.Invoke();
  EXPECT_TRUE(Building().IsBuildingModeActive());
}

// Approval leaves a build waiting for a static event, which outlives the hub.
TEST_F(PlayerManagerTest, APendingBuildDiesWithThePlayer) {
  CraftWindow* shipped = hub->UIHolder()->GetComponentInChildren<CraftWindow>(true);
  SceneObject& window = shipped->sceneObject();
  engine::Engine::Current().DestroyImmediate(shipped);
  window.AddComponent<ReadyCraftWindow>();
  hub->OnStartBuilding(BuildingTypes::Bonfire);
  ASSERT_TRUE(hub->OnApproveBuilding());
  engine::Destroy(&hub->sceneObject());
  // The destruction is carried out during this frame; only then is the instance gone.
  Frames(1);
  ASSERT_EQ(PlayerManager::Instance(), nullptr);
  TimeSkipUI::OnFinishSkip.Invoke();  // reaches no destroyed hub
  Frames(1);
}

TEST_F(PlayerManagerTest, ThePauseAndDialogsTakeTheInputAndDeathOpensTheGameOver) {
  hub->Pause();
  EXPECT_FALSE(mover->Movement());
  EXPECT_TRUE(hub->GetBreakHandler()->IsStopped());
  hub->Resume();
  EXPECT_TRUE(mover->Movement());
  EXPECT_FALSE(hub->GetBreakHandler()->IsStopped());

  hub->OnOpenConfirmationWindow();
  EXPECT_FALSE(mover->Movement());
  EXPECT_FALSE(mover->Look.IsCursorLockEnabled());
  hub->OnCloseConfirmationWindow();
  EXPECT_TRUE(mover->Movement());
  EXPECT_TRUE(mover->Look.IsCursorLockEnabled());

  EXPECT_FALSE(hub->GameOverView()->IsActive());
  // Raised directly, so the test covers the hub's answer to a death and not how health runs out.
  HealthController::OnDie.Invoke();
  EXPECT_TRUE(hub->GameOverView()->IsActive());
}

TEST_F(PlayerManagerTest, AContainerOpensWithTheInventory) {
  // A bare object with just the container is enough, as the hub is handed the container itself.
  auto* chest = SceneObject::Create("Chest")->AddComponent<ItemsContainer>();
  hub->TryToOpenContainer(chest);
  EXPECT_TRUE(Inventory().IsOpen());
  EXPECT_EQ(Inventory().Container(), chest);
  EXPECT_FALSE(mover->Movement());
}

}  // namespace
