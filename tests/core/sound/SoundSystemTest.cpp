#include "core/sound/SoundSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "core/ui/SleepUI.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "inventory/InventoryManager.h"
#include "inventory/ui/InventoryDragHandler.h"
#include "inventory/usage/ItemUsageController.h"
#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "tests/support/GameWorld.h"
#include "world/combat/Arrow.h"
#include "world/combat/ShootHandler.h"
#include "world/persistence/CollectableResource.h"
#include "player/bonfire/Bonfire.h"
#include "player/hands/PlayerHandsView.h"
#include "player/interaction/InteractionHandler.h"
#include "tests/support/TempFolder.h"

namespace {

// The booted game's sound system (its authored clips), subscribed as the
// game's start subscribes it, with the audio record emptied.
class SoundSystemTest : public ::testing::Test {
 protected:
  SoundSystemTest() : world({folder.Path()}) {
    world.Boot();
    sound = SoundSystem::Instance();
    if (sound != nullptr) sound->SetEvents();
    Record().Clear();
  }
  ~SoundSystemTest() override {
    if (sound != nullptr) sound->ClearEvents();
  }
  void SetUp() override {
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(Settings::Instance(), nullptr);
  }
  engine::HeadlessAudioBackend& Record() {
    return *world.Engine().GetModule<engine::AudioModule>()->Recorder();
  }
  std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (const auto& r : Record().Played()) names.push_back(r.clip);
    return names;
  }
  void SetSound(bool on) { Settings::Instance()->Data.Sound = on; }

  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  SoundSystem* sound = nullptr;
};

// Every event answered on its own: with sound on its clip plays once on the
// sound system's own source, with sound off nothing plays.
TEST_F(SoundSystemTest, EachEventPlaysItsClipOnlyWhileSoundIsOn) {
  struct Case {
    const char* event;
    std::function<void()> raise;
    std::string clip;
  };
  const std::vector<Case> cases = {
      {"a footstep", [] { RigidbodyFirstPersonController::OnFootstep.Invoke(engine::Vec3(0.0f)); },
       ""},  // a footstep clip: rotation is tested below
      {"outside damage", [] { HealthController::OnGettingOutsideDamage.Invoke(); }, ""},
      {"drag start", [] { InventoryDragHandler::OnStartDrag.Invoke(); }, "Inventory Start Drag"},
      {"drag end", [] { InventoryDragHandler::OnFinishDrag.Invoke(); }, "Inventory Finish Drag"},
      {"tool repair", [] { InventoryDragHandler::OnRepair.Invoke(ItemFilterType::Instrument); },
       "Inventory Repair Tool"},
      {"weapon repair", [] { InventoryDragHandler::OnRepair.Invoke(ItemFilterType::Weapon); },
       "Inventory Repair Weapon"},
      {"cloth repair", [] { InventoryDragHandler::OnRepair.Invoke(ItemFilterType::Cloth); },
       "Inventory Repair Cloth"},
      {"trash", [] { InventoryManager::OnAddToTrash.Invoke(); }, "Inventory Trash Item"},
      {"wearing", [] { InventoryManager::OnWearCloth.Invoke(); }, "Wear Cloth"},
      {"lying down", [] { SleepUI::OnSleepButtonClicked.Invoke(); }, "Lie Down"},
      {"eating", [] { ItemUsageController::OnConsumeFood.Invoke(); }, "Consume Food"},
      {"drinking", [] { ItemUsageController::OnConsumeDrink.Invoke(); }, "Consume Drink"},
      {"a swing", [] { PlayerHandsView::OnStartHitSignal.Invoke(); }, "Whoosh"},
      {"fuel", [] { Bonfire::OnAddingFuel.Invoke(); }, ""},  // one of the fuel clips
      {"a container", [] { InteractionHandler::OnOpenContainer.Invoke(); }, "Open Container"},
      {"building", [] { InteractionHandler::OnBuilding.Invoke(); }, "Building"},
      {"a common pick-up", [] { CollectableResource::OnCollectSound.Invoke(false, nullptr); }, "Collect"},
      {"a pick-up of its own",
       [] {
         auto own = std::make_shared<engine::AudioClip>();
         own->name = "Own Pick-up";
         own->length = 0.2f;
         CollectableResource::OnCollectSound.Invoke(true, own);
       },
       "Own Pick-up"},
      {"a reload", [] { ShootHandler::OnRifleReload.Invoke(); }, "Rifle Reload"},
      {"a click", [this] { sound->TryToClick(); }, "Click"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    SetSound(false);
    Record().Clear();
    c.raise();
    EXPECT_TRUE(Played().empty());
    SetSound(true);
    c.raise();
    ASSERT_EQ(Played().size(), 1u);
    if (!c.clip.empty()) {
      EXPECT_EQ(Played()[0], c.clip);
    }
    EXPECT_EQ(Record().Played()[0].object, "Sound System");
    EXPECT_TRUE(Record().Played()[0].oneShot);
  }
  // A repair of anything else is silent.
  Record().Clear();
  InventoryDragHandler::OnRepair.Invoke(ItemFilterType::Food);
  EXPECT_TRUE(Played().empty());
}

TEST_F(SoundSystemTest, FootstepsAndHurtsTakeTurnsStartingWithTheSecondClipAtHalfVolume) {
  for (int i = 0; i < 5; ++i) RigidbodyFirstPersonController::OnFootstep.Invoke(engine::Vec3(0.0f));
  for (int i = 0; i < 3; ++i) HealthController::OnGettingOutsideDamage.Invoke();
  EXPECT_EQ(Played(), (std::vector<std::string>{"Footstep Snow 2", "Footstep Snow 3", "Footstep Snow 4",
                                                "Footstep Snow 1", "Footstep Snow 2", "Hurt 2", "Hurt 1",
                                                "Hurt 2"}));
  for (const auto& r : Record().Played()) EXPECT_FLOAT_EQ(r.volume, 0.5f) << r.clip;

  // A step with sound off does not advance the turn.
  SetSound(false);
  RigidbodyFirstPersonController::OnFootstep.Invoke(engine::Vec3(0.0f));
  SetSound(true);
  Record().Clear();
  RigidbodyFirstPersonController::OnFootstep.Invoke(engine::Vec3(0.0f));
  EXPECT_EQ(Played(), std::vector<std::string>{"Footstep Snow 3"});
}

// 100 / squared distance, the squared distance floored at 1 m^2 and the
// volume capped at 4 (the authored limits): a hit at the player's feet (or a
// distance that is not a number) is loud, never infinite.
TEST_F(SoundSystemTest, HitVolumeFallsWithTheSquaredDistanceFlooredAndCapped) {
  const std::pair<float, float> cases[] = {
      {25.0f, 4.0f}, {400.0f, 0.25f}, {100.0f, 1.0f}, {4.0f, 4.0f}, {0.0f, 4.0f}, {-3.0f, 4.0f},
      {std::numeric_limits<float>::quiet_NaN(), 4.0f}, {std::numeric_limits<float>::infinity(), 0.0f}};
  for (const auto& [sqrDistance, volume] : cases) {
    EXPECT_FLOAT_EQ(sound->HitVolume(sqrDistance), volume) << sqrDistance;
  }
}

// A rifle bullet's and an arrow's hit, heard by the player in the game scene
// at 100 / squared distance.
TEST_F(SoundSystemTest, BulletAndArrowHitsSoundByTheirDistanceFromThePlayer) {
  world.LoadScene("SCENE_05");
  world.Run().Step(0.3f);  // the game has started and subscribed the sounds again
  const PlayerManager* player = PlayerManager::Instance();
  ASSERT_NE(player, nullptr);
  const engine::Vec3 at = player->transform().Position();
  Record().Clear();
  ShootHandler::OnRifleBulletHit.Invoke(at + engine::Vec3(20.0f, 0.0f, 0.0f));
  Arrow::OnHit.Invoke(at + engine::Vec3(0.0f, 0.0f, 10.0f));
  ASSERT_EQ(Played(), (std::vector<std::string>{"Rifle Bullet Hit", "Bow Bullet Hit"}));
  EXPECT_NEAR(Record().Played()[0].volume, 0.25f, 1e-4f);
  EXPECT_NEAR(Record().Played()[1].volume, 1.0f, 1e-4f);
}

TEST_F(SoundSystemTest, UnsubscribedItAnswersNothing) {
  sound->ClearEvents();
  RigidbodyFirstPersonController::OnFootstep.Invoke(engine::Vec3(0.0f));
  InventoryManager::OnWearCloth.Invoke();
  EXPECT_TRUE(Played().empty());
  sound->SetEvents();
}

}  // namespace
