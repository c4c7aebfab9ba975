// A shelter's note of the bonfires burning by it: the most fuel minutes among the warm zones
// that entered its trigger.
#include "player/shelter/ShelterBonfiresHandler.h"

#include <gtest/gtest.h>

#include "core/TimeSystem.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/bonfire/Bonfire.h"
#include "player/bonfire/BonfireFuelTypes.h"
#include "player/bonfire/BonfireHealth.h"
#include "player/bonfire/BonfireSaveSystem.h"
#include "player/bonfire/BonfireWarmZone.h"
#include "tests/player/PlayerTestScene.h"

namespace {

// Hands colliders to the shelter's trigger method directly, so that a test decides what comes in,
// in which order and how often. The fires are real ones made from the game's template, with their
// own fuel.
class ShelterBonfiresHandlerTest : public testsupport::PlayerTestScene {
 protected:
  void SetUp() override {
    PlayerTestScene::SetUp();
    world.Build(R"({"name": "Bonfire Records", "components": [
        {"type": "BonfireSaveSystem", "fields": {"_bonfireTemplate": "Bonfire"}}]})");
    handler = world.Build(R"({"name": "Shelter", "position": [0, 0, 8], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [8, 3, 8]}},
        {"type": "ShelterBonfiresHandler"}]})")
                  ->GetComponent<ShelterBonfiresHandler>();
  }
  // The instance is static and would outlive this test's world, so it is cleared before the next
  // test builds its own.
  void TearDown() override { BonfireSaveSystem::ClearInstance(); }

  // Creates a fire from the template, moves it into place and runs one frame before handing it
  // out. The scene owns it; the caller just gets a pointer.
  Bonfire* Place(const engine::Vec3& at) {
    engine::SceneObject* fire =
        engine::Instantiate(*engine::DataLibrary::Current().FindTemplate("Bonfire"), nullptr);
    fire->transform().SetPosition(at);
    Frames(1);
    return fire->GetComponent<Bonfire>();
  }
  static engine::Collider& ZoneCollider(const Bonfire& fire) {
    return *fire.WarmZone()->GetComponent<engine::Collider>();
  }

  ShelterBonfiresHandler* handler = nullptr;
};

TEST_F(ShelterBonfiresHandlerTest, ReportsTheMostFuelAmongTheFiresThatCameInAndForgetsOnesGone) {
  EXPECT_EQ(handler->GetMaxWarmTime(), 0);
  EXPECT_FALSE(handler->IsReadyToUse());

  Bonfire* small = Place(engine::Vec3(-2, 0, 8));
  Bonfire* fed = Place(engine::Vec3(2, 0, 8));
  ASSERT_TRUE(fed->TryAddHealth(BonfireFuelTypes::Wood));
  const int fedMinutes = fed->Health()->CurrentHealth();
  // The amounts have to differ, or the maximum could not tell which of the two fires it came from.
  ASSERT_GT(fedMinutes, small->Health()->CurrentHealth());
  // Something else that comes in (the player's body) counts nothing.
  handler->OnTriggerEnter(*hub->GetComponent<engine::Collider>());
  EXPECT_EQ(handler->GetMaxWarmTime(), 0);

  handler->OnTriggerEnter(ZoneCollider(*small));
  handler->OnTriggerEnter(ZoneCollider(*fed));
  // The same zone comes in a second time. The repeat must neither add to the minutes nor keep the
  // fire in the note once it is destroyed.
  handler->OnTriggerEnter(ZoneCollider(*fed));
  EXPECT_EQ(handler->GetMaxWarmTime(), fedMinutes);
  EXPECT_TRUE(handler->IsReadyToUse());

  // The fed fire goes: the other one's minutes are the most.
  const int smallMinutes = small->Health()->CurrentHealth();
  engine::Destroy(&fed->sceneObject());
  // Gives the destruction a frame to complete before the shelter is asked again.
  Frames(1);
  EXPECT_EQ(handler->GetMaxWarmTime(), smallMinutes);
  // Burnt out, it leaves the shelter with no warm time.
  for (int i = 0; i <= smallMinutes; ++i) TimeSystem::NewMinute.Invoke(i % 60);
  // The loop raised one minute event more than the fire had minutes, wrapping at 60 as a clock
  // does. The result follows the fuel as it burns down and is not the amount noted on entry.
  EXPECT_EQ(handler->GetMaxWarmTime(), 0);
  EXPECT_FALSE(handler->IsReadyToUse());
}

}  // namespace
