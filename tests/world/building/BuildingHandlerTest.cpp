/*
 * Takes building mode from its start to a placed structure or a cancel, with the player looking
 * down at flat ground. The hub starts the mode and the handler keeps a preview where the view
 * meets the ground. The preview counts the colliders it touches and tests its tilt; together these
 * decide whether building is allowed, and its material shows the answer. OnBuild puts the
 * structure in the preview's place, while the other ways out leave nothing behind. Frames have to
 * run between the steps, since placing, contacts and removal take effect over them.
 */
#include "world/building/BuildingHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/ui/InventoryView.h"
#include "player/interaction/InteractionHandler.h"
#include "player/vision/Vision.h"
#include "progression/shop/ShopUI.h"
#include "tests/player/PlayerTestScene.h"
#include "world/building/BuildingControlView.h"
#include "world/building/BuildingDummy.h"

namespace {

// The player of the flat test ground at the origin, facing north and looking
// 40 degrees down: the view meets the ground about 1.9 m ahead.
class BuildingHandlerTest : public testsupport::PlayerTestScene {
 protected:
  // The base SetUp has to come first, as it provides the hub and the mover used here. A failed
  // ASSERT in SetUp keeps the test body from running with null pointers.
  void SetUp() override {
    PlayerTestScene::SetUp();
    building = hub->GetBuildingHandler();
    ASSERT_NE(building, nullptr);
    view = building->View();
    ASSERT_NE(view, nullptr) << "the hub hands the HUD's buttons to the handler";
    mover->PlaceAt(engine::Vec3(0.0f, 0.9f, 0.0f), 0.0f, 40.0f);
    Frames(2);
  }

  // Six frames let the preview follow the view and find its first contacts. The result is null
  // when no preview was made, so callers check it first.
  BuildingDummy* Start(BuildingTypes type) {
    hub->OnStartBuilding(type);
    Frames(6);
    return building->CurrentDummy();
  }
  // A static box of 0.4 m on the ground at (x, z).
  engine::SceneObject* Box(float x, float z, const std::string& extra = "") {
    // At a height of 0.2, half its size, the box rests on the ground. Text passed as extra lands
    // behind the collider in the component list, so it has to begin with a comma.
    return world.Build(R"({"name": "Box", "position": [)" + std::to_string(x) + ", 0.2, " + std::to_string(z) +
                       R"(], "components": [{"type": "BoxCollider", "fields": {"size": [0.4, 0.4, 0.4]}})" + extra +
                       "]}");
  }
  static std::string MaterialOf(const BuildingDummy* dummy) {
    const auto* renderer = dummy->GetComponentInChildren<engine::Renderer>(true);
    return renderer != nullptr && renderer->SharedMaterial() ? renderer->SharedMaterial()->Name() : "";
  }

  BuildingHandler* building = nullptr;
  BuildingControlView* view = nullptr;
};

TEST_F(BuildingHandlerTest, ThePreviewStandsWhereTheViewMeetsTheGroundAndBareGroundIsFree) {
  BuildingDummy* dummy = Start(BuildingTypes::Bonfire);
  ASSERT_NE(dummy, nullptr);
  EXPECT_TRUE(building->IsBuildingModeActive());
  EXPECT_TRUE(view->IsActive()) << "the buttons show";
  EXPECT_TRUE(hub->GetVision()->IsVisionEnabled(VisionTypes::Building));
  const engine::Vec3 p = dummy->transform().Position();
  EXPECT_NEAR(p.x, 0.0f, 0.05f);
  EXPECT_NEAR(p.y, 0.0f, 0.05f);
  // With the eye 1.6 m above the ground and looking 40 degrees down, the distance is 1.6 / tan 40,
  // about 1.91 m.
  EXPECT_NEAR(p.z, 1.6f / std::tan(40.0f * engine::math::kDeg2Rad), 0.1f);
  EXPECT_EQ(dummy->TouchedCount(), 1) << "the ground";
  EXPECT_TRUE(building->IsReadyToBuild());
  EXPECT_EQ(MaterialOf(dummy), "Preview Correct");
  // Looking further ahead moves it along.
  mover->PlaceAt(engine::Vec3(0.0f, 0.9f, 0.0f), 90.0f, 30.0f);
  Frames(6);
  // Turned by 90 degrees the view runs along x, and the flatter 30 degrees reach 1.6 / tan 30,
  // about 2.77 m.
  EXPECT_NEAR(dummy->transform().Position().x, 1.6f / std::tan(30.0f * engine::math::kDeg2Rad), 0.1f);
}

TEST_F(BuildingHandlerTest, TheGroundAndOneMoreThingAllowItAThirdMakesItWrongUntilOneGoes) {
  BuildingDummy* dummy = Start(BuildingTypes::Bonfire);
  ASSERT_NE(dummy, nullptr);
  const engine::Vec3 at = dummy->transform().Position();
  // The boxes go 0.3 m to either side of the preview, so both touch it at once.
  engine::SceneObject* rock = Box(at.x - 0.3f, at.z);
  Frames(3);
  EXPECT_EQ(dummy->TouchedCount(), 2);
  EXPECT_TRUE(building->IsReadyToBuild());
  engine::SceneObject* log = Box(at.x + 0.3f, at.z);
  Frames(3);
  EXPECT_EQ(dummy->TouchedCount(), 3);
  EXPECT_FALSE(building->IsReadyToBuild());
  EXPECT_EQ(MaterialOf(dummy), "Preview Wrong");
  // A collider switched off inside stops counting; so does one destroyed.
  log->GetComponent<engine::Collider>()->SetEnabled(false);
  Frames(2);
  EXPECT_TRUE(building->IsReadyToBuild());
  EXPECT_EQ(MaterialOf(dummy), "Preview Correct");
  log->GetComponent<engine::Collider>()->SetEnabled(true);
  Frames(3);
  EXPECT_FALSE(building->IsReadyToBuild());
  // With the second box counted again, taking away the first brings 3 back to 2; switching off the
  // second then leaves just the ground.
  engine::Destroy(rock);
  Frames(2);
  EXPECT_TRUE(building->IsReadyToBuild());
  log->SetActive(false);
  Frames(2);
  EXPECT_EQ(dummy->TouchedCount(), 1);
}

TEST_F(BuildingHandlerTest, NeitherThePlayerNorABonfiresWarmZoneBlocksIt) {
  BuildingDummy* dummy = Start(BuildingTypes::Bonfire);
  ASSERT_NE(dummy, nullptr);
  const engine::Vec3 at = dummy->transform().Position();
  // Together with the ground this box uses up the two contacts allowed, so one more counted by
  // mistake, be it the player or the warm zone, would block the preview.
  Box(at.x, at.z + 0.3f);
  world.Build(R"({"name": "Warm Zone", "position": [)" + std::to_string(at.x) + ", 0.5, " + std::to_string(at.z) +
              R"(], "components": [{"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 2}},
                                  {"type": "BonfireWarmZone"}]})");
  Frames(3);
  // Every collider of the player's own, his body's and the volumes he carries.
  for (engine::Collider* own : hub->GetComponentsInChildren<engine::Collider>(true)) dummy->OnTriggerEnter(*own);
  EXPECT_EQ(dummy->TouchedCount(), 2) << "the ground and the box";
  EXPECT_TRUE(building->IsReadyToBuild());
}

TEST_F(BuildingHandlerTest, TheGroundMayTiltUpTo25DegreesEitherWay) {
  BuildingDummy* dummy = Start(BuildingTypes::Shelter);
  ASSERT_NE(dummy, nullptr);
  struct Case {
    engine::Vec3 euler;
    bool level;
  };
  // Angles read from 0 to 360, so 335 stands for -25 and 334 for -26. The limit of 25 is inclusive
  // and applies to x and z; the turn about y does not matter, as in {10, 200, 350}, which is a
  // tilt of 10 and -10.
  const Case cases[] = {
      {{335, 0, 0}, true}, {{334, 0, 0}, false}, {{25, 0, 0}, true},   {{26, 0, 0}, false},
      {{0, 0, 335}, true}, {{0, 0, 26}, false},  {{0, 90, 0}, true},   {{10, 200, 350}, true},
  };
  for (const Case& c : cases) {
    dummy->transform().SetEulerAngles(c.euler);
    // Called directly after the angle is set, with no frame in between that could move the preview
    // back to the ground's own tilt.
    dummy->TestAngle();
    EXPECT_EQ(dummy->AngleCondition(), c.level) << c.euler.x << " " << c.euler.y << " " << c.euler.z;
    // The preview touches only the ground here, so the angle alone decides the whole condition.
    EXPECT_EQ(dummy->Condition(), c.level);
    EXPECT_EQ(MaterialOf(dummy), c.level ? "Preview Correct" : "Preview Wrong");
  }
}

TEST_F(BuildingHandlerTest, HoldingRotateTurnsItEightDegreesAFrame) {
  BuildingDummy* dummy = Start(BuildingTypes::Shelter);
  ASSERT_NE(dummy, nullptr);
  // The rotation goes to the first child and not to the preview's root.
  engine::Transform* turned = dummy->transform().GetChild(0);
  view->OnRotateButtonPressed();
  Frames(45);
  view->OnRotateButtonUnpressed();
  // Frames after the release show that the turning has stopped; the angle must still be 45 x 8 =
  // 360.
  Frames(3);
  EXPECT_NEAR(building->CurrentAngle(), 360.0f, 1e-3f) << "45 frames make a whole turn";
  // A whole turn may read as 0 or as just under 360. Adding 0.01 first brings both close to 0.01:
  // 359.999 becomes 360.009 and then 0.009.
  EXPECT_NEAR(std::fmod(turned->LocalEulerAngles().y + 0.01f, 360.0f), 0.01f, 0.02f);
  // The R key held turns it as well.
  in.KeyDown(engine::Key::R);
  Frames(5);
  in.KeyUp(engine::Key::R);
  Frames(3);
  // The angle is not wrapped at 360 but goes on to about 400. One step of 8 is tolerated, as the
  // key may count for a frame more or less.
  EXPECT_NEAR(building->CurrentAngle(), 360.0f + 5 * 8.0f, 8.0f + 1e-3f);
  EXPECT_FALSE(building->IsRotating());
}

TEST_F(BuildingHandlerTest, ApprovedTheStructureStandsWhereThePreviewStoodTurnedAsItWas) {
  BuildingDummy* dummy = Start(BuildingTypes::Shelter);
  ASSERT_NE(dummy, nullptr);
  view->OnRotateButtonPressed();
  Frames(10);
  view->OnRotateButtonUnpressed();
  Frames(1);
  // Copied before OnBuild, because the preview is destroyed by it and must not be read afterwards.
  const engine::Vec3 at = dummy->transform().Position();
  const engine::Vec3 euler = dummy->transform().EulerAngles();
  const float turn = dummy->transform().GetChild(0)->LocalEulerAngles().y;
  EXPECT_NEAR(turn, 80.0f, 1e-3f);
  building->OnBuild();
  engine::SceneObject* built = building->LastBuilt();
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->Name(), "Shelter");
  EXPECT_NEAR(glm::distance(built->transform().Position(), at), 0.0f, 1e-4f);
  EXPECT_NEAR(built->transform().EulerAngles().y, euler.y, 1e-3f);
  // Both rotations have to carry over, the root's and the child's 80 degrees from ten frames of
  // turning.
  EXPECT_NEAR(built->transform().GetChild(0)->LocalEulerAngles().y, turn, 1e-3f);
  EXPECT_FALSE(building->IsBuildingModeActive());
  // The preview is removed within the next frame, not at the moment of building.
  Frames(1);
  EXPECT_EQ(building->CurrentDummy(), nullptr);
  EXPECT_EQ(engine::FindFirst<BuildingDummy>(true), nullptr) << "the preview is gone";
  EXPECT_FALSE(view->IsActive());
  EXPECT_EQ(hub->GetInteraction()->CurrentInteractionType(), InteractionTypes::Empty);
  building->OnBuild();  // with the mode off nothing more
  EXPECT_EQ(building->LastBuilt(), built);
}

TEST_F(BuildingHandlerTest, TheCancelButtonKeyInventoryShopAndPauseLeaveTheModeWithNothingBuilt) {
  // The cases share one scene, so each start also shows that the mode can be entered again after
  // the cancel before it. Inventory and shop are closed again at once to leave free play for the
  // next case. The key case runs its own frames, since a key press is only noticed in a frame; the
  // others must act immediately.
  const std::pair<const char*, std::function<void()>> cancels[] = {
      {"cancel button", [&] { view->CancelButtonClick(); }},
      {"Q key", [&] { in.KeyPress(engine::Key::Q); Frames(2); }},
      {"inventory", [] {
         InventoryView::OnOpenInventory.Invoke();
         InventoryView::OnCloseInventory.Invoke();
       }},
      {"shop", [] {
         ShopUI::OnOpenShop.Invoke();
         ShopUI::OnCloseShop.Invoke();
       }},
      {"pause", [&] { building->Pause(); }},
  };
  for (const auto& [what, cancel] : cancels) {
    SCOPED_TRACE(what);
    ASSERT_NE(Start(BuildingTypes::Bonfire), nullptr);
    cancel();
    EXPECT_FALSE(building->IsBuildingModeActive());
    EXPECT_FALSE(view->IsActive());
    // The mode ends at once, but the preview object needs frames to be gone.
    Frames(2);
    EXPECT_EQ(engine::FindFirst<BuildingDummy>(true), nullptr);
    EXPECT_EQ(building->LastBuilt(), nullptr);
    EXPECT_TRUE(hub->GetVision()->IsVisionEnabled(VisionTypes::Breakable)) << "the look ray is back to free play";
    EXPECT_EQ(hub->GetInteraction()->CurrentInteractionType(), InteractionTypes::Empty);
  }
  // A second start while on keeps one preview.
  Start(BuildingTypes::Bonfire);
  Start(BuildingTypes::Shelter);
  Frames(1);
  // Starting again replaces the preview instead of adding one, and the later type wins.
  EXPECT_EQ(engine::FindAll<BuildingDummy>(true).size(), 1u);
  EXPECT_EQ(building->CurrentBuildingType(), BuildingTypes::Shelter);
}

}  // namespace
