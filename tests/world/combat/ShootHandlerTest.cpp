// Aiming and shooting with the player of the flat test ground: the bow, the rifle and the
// pistol through the aim panel, the mouse and touch; what the shots hit and take, the wear,
// the arrows' flight, sticking and return to the pool, and running out of ammunition.
#include "world/combat/ShootHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/DataLibrary.h"
#include "engine/data/ObjectPool.h"
#include "engine/data/Template.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/input/Input.h"
#include "engine/services/FakeAdsService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/ads/AdsSettings.h"
#include "progression/ads/AdsSystem.h"
#include "progression/tutorial/TutorialUI.h"
#include "tests/player/LookTestScene.h"
#include "world/combat/Arrow.h"
#include "world/combat/ComplexHittableCollider.h"
#include "world/combat/ShootPanelUI.h"
#include "world/combat/ShotInteraction.h"
#include "world/creatures/DamageSenseTargetSupplier.h"

namespace {

using engine::Vec3;
using testsupport::Listener;

// The camera's height over the ground when the body stands on it.
constexpr float kEye = 1.6f;

// Adds the shooting pieces to the look test scene: the handler on the hub, the aim panel and the
// arrow template. Tests arm the player, turn the view, act through the panel or the input, then
// let time run before checking, because shots and camera moves take several frames.
class ShootHandlerTest : public testsupport::LookTestScene {
 protected:
  ShootHandlerTest() {
    shoot = hub->GetComponent<ShootHandler>();
    panel = engine::FindFirst<ShootPanelUI>(true);
    arrowTemplate = engine::DataLibrary::Current().FindTemplate("FlyingArrow");
  }
  // The lookups are checked here because a fatal assertion cannot stand in a constructor. A
  // failure in SetUp also keeps the test body from running with a null pointer.
  void SetUp() override {
    LookTestScene::SetUp();
    ASSERT_NE(shoot, nullptr);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(arrowTemplate, nullptr);
  }
  ~ShootHandlerTest() override {
    // A test may destroy a body together with its sense, which leaves the reference empty, so each
    // one is looked up again before its events are cleared.
    for (engine::Ref<AI::DamageSenseTargetSupplier>& s : senses) {
      if (AI::DamageSenseTargetSupplier* sense = s.Get()) sense->ClearEvents();
    }
  }

  // The cast is unchecked, so `name` has to be that of a weapon.
  Weapon* WeaponItem(const std::string& name) const { return static_cast<Weapon*>(FindItem(name)); }
  // Puts `weapon` at `condition` and `rounds` of its ammunition in the backpack (whatever of it
  // the start inventory gave taken out first) and takes the weapon into the hands.
  void Arm(const std::string& weapon, int rounds, int condition = 100) {
    inventory->Add(FindItem(weapon), 1, condition);
    Item* ammunition = WeaponItem(weapon)->Bullet.Get();
    // A weapon without ammunition counts as carrying none, so the removal is skipped. Call with
    // zero rounds for such a weapon, since the step after this adds the ammunition item as it is.
    if (const int carried = ammunition != nullptr ? inventory->GetItemCount(ammunition) : 0) {
      inventory->Remove(ammunition, carried, false);
    }
    if (rounds > 0) inventory->Add(ammunition, rounds, 100);
    Take(weapon);
  }
  // A body of `health` on the "Creature" layer that hears its hits (a damage sense), a box of
  // `size` centred at `at`.
  ComplexHittableCollider* Body(const Vec3& at, float health, const Vec3& size = Vec3(1.0f)) {
    engine::SceneObject* o = world.Build(R"({"name": "Dummy", "layer": 12, "position": )" + Vec(at) +
                                         R"(, "components": [
        {"type": "BoxCollider", "fields": {"size": )" + Vec(size) + R"(}},
        {"type": "ComplexHittableCollider", "fields": {"_sharedData": {"Health": )" +
                                         std::to_string(health) + R"(}}},
        {"type": "AI.DamageSenseTargetSupplier"}]})");
    Frames(2);
    auto* sense = o->GetComponent<AI::DamageSenseTargetSupplier>();
    sense->SetEvents();
    // Kept so that the destructor can undo SetEvents. The last entry belongs to the newest body,
    // which tests rely on when they read `senses.back()`.
    senses.emplace_back(sense);
    return o->GetComponent<ComplexHittableCollider>();
  }
  static std::string Vec(const Vec3& v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
  }
  // Aims (the panel's aim button) and pulls the trigger once the camera is up; the shot
  // signal comes a moment later.
  void AimAndShoot() {
    panel->OnStartAim();
    Seconds(0.3f);
    panel->OnShootButtonClick();
  }
  // Frames until `done` holds, at most `seconds`.
  template <class F>
  bool Until(F done, float seconds) {
    // `done` is asked before each frame, so nothing runs if it already holds, and once more at the
    // end for the result. It is therefore called again after it first holds and must not change
    // anything.
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) Frames(1);
    return done();
  }
  int Condition() const { return inventory->ActiveSlot()->Condition(); }
  engine::Transform* Camera() const { return mover->CameraTransform(); }

  ShootHandler* shoot = nullptr;
  ShootPanelUI* panel = nullptr;
  engine::Template* arrowTemplate = nullptr;
  std::vector<engine::Ref<AI::DamageSenseTargetSupplier>> senses;
  std::vector<HitData> hits;
};

TEST_F(ShootHandlerTest, BowAndRifleHitsTakeTheirWeaponsDamageAndTheBodyHearsWhoShot) {
  struct Case {
    const char* weapon;
    float damage;
    bool arrow;
  };
  for (const Case& c : {Case{"Bow", 35.0f, true}, Case{"Rifle", 60.0f, false}}) {
    SCOPED_TRACE(c.weapon);
    // The first body stays in the world during the second case. Six metres between the lanes keep
    // the one-metre boxes out of each other's line of fire.
    const float x = c.arrow ? -3.0f : 3.0f;
    ComplexHittableCollider* body = Body(Vec3(x, kEye, 10.0f), 100.0f);
    body->OnHit.Listen(this, [this](const HitData& h) { hits.push_back(h); });
    // The target's centre is at eye height, so the line of sight is level.
    FaceFrom(Vec3(x, kBodyHeight, 0.0f), Vec3(x, kEye, 10.0f));
    Arm(c.weapon, 3);
    int bulletHits = 0;
    Listener<engine::Vec3> bullet{ShootHandler::OnRifleBulletHit, [&](engine::Vec3) { ++bulletHits; }};
    AimAndShoot();
    // The hit comes after the trigger, once the shot signal has fired and, for the bow, the arrow
    // has covered the distance.
    ASSERT_TRUE(Until([&] { return !hits.empty(); }, 1.5f));
    const HitData hit = hits.back();
    EXPECT_EQ(hit.Weapon, WeaponItem(c.weapon));
    EXPECT_FLOAT_EQ(hit.Damage, c.damage);
    // 0.65 is left after the bow and 0.4 after the rifle.
    EXPECT_NEAR(body->GetNormalizedHealth(), 1.0f - c.damage / 100.0f, 1e-5f);
    EXPECT_EQ(hit.Attacker.Get(), &hub->sceneObject()) << "the player's combat actor shot";
    EXPECT_EQ(senses.back()->AttackerTarget(), &hub->sceneObject());
    if (c.arrow) {
      engine::SceneObject* arrow = shoot->CurrentArrow();
      ASSERT_NE(arrow, nullptr);
      EXPECT_EQ(arrow->transform().Parent(), &body->transform()) << "it sticks in what it hit";
      // An arrow gives its own transform as the hit point, while a rifle bullet, having no object
      // in the scene, gives that of the body it struck.
      EXPECT_EQ(hit.HitPoint.Get(), &arrow->transform());
      EXPECT_EQ(bulletHits, 0);
    } else {
      EXPECT_EQ(bulletHits, 1);
      EXPECT_EQ(hit.HitPoint.Get(), &body->transform());
    }
    // Three rounds less the one shot. The std::string makes this a comparison of text, as two
    // plain `const char*` would compare addresses.
    EXPECT_EQ(Count(c.weapon == std::string("Bow") ? "Arrow" : "Bullet"), 2);
    Seconds(0.5f);
    EXPECT_TRUE(panel->ShootButtonInteractable()) << "ready for the next shot";
    EXPECT_TRUE(shoot->IsAiming());
    panel->OnCancelAim();
    Seconds(0.3f);
    // The next case starts clean: an old entry in `hits` would end its wait before its own shot
    // had landed, and the old weapon must be out of the active slot.
    body->OnHit.RemoveAll(this);
    inventory->ClearHotbarItem(inventory->ActiveSlot());
    hits.clear();
  }
}

TEST_F(ShootHandlerTest, EveryShotUsesOneRoundAndWearsTheWeaponHitOrMiss) {
  struct Case {
    const char* weapon;
    const char* ammunition;
  };
  for (const Case& c : {Case{"Bow", "Arrow"}, Case{"Rifle", "Bullet"}, Case{"Pistol", "Bullet"}}) {
    SCOPED_TRACE(c.weapon);
    // The loss is stored as a negative change, so it is turned round here. The check after it
    // matters because with a loss of zero the condition test would pass without any wear.
    const int loss = -WeaponItem(c.weapon)->ConditionLossPerShot;
    ASSERT_GT(loss, 0);
    FaceFrom(Vec3(0.0f, kBodyHeight, 0.0f), Vec3(0.0f, 30.0f, 20.0f));  // up at the sky: nothing to hit
    Arm(c.weapon, 3);
    int impacts = 0;
    Listener<engine::Vec3> bullet{ShootHandler::OnRifleBulletHit, [&](engine::Vec3) { ++impacts; }};
    int shots = 0;
    Listener<> shot{ShootHandler::OnShoot, [&] { ++shots; }};
    for (int n = 1; n <= 2; ++n) {
      // Only the first shot has to raise the weapon. The second is fired from the aim that is
      // still held, which shows that a shot does not end it.
      if (n == 1) {
        AimAndShoot();
      } else {
        panel->OnShootButtonClick();
      }
      Seconds(0.6f);
      EXPECT_EQ(shots, n);
      EXPECT_EQ(Count(c.ammunition), 3 - n);
      // Wear adds up by shot: with a loss of 5, for example, the condition would read 95 and then
      // 90.
      EXPECT_EQ(Condition(), 100 - n * loss);
    }
    EXPECT_EQ(impacts, 0) << "a miss has no impact";
    EXPECT_FALSE(shoot->LastHit().has_value());
    panel->OnCancelAim();
    Seconds(0.3f);
    inventory->ClearHotbarItem(inventory->ActiveSlot());
    inventory->Remove(FindItem(c.ammunition), Count(c.ammunition), false);
  }
}

TEST_F(ShootHandlerTest, AimingMovesTheCameraAndStopsTheFeetAndTheCancelBringsBoth) {
  Arm("Bow", 2);
  ASSERT_TRUE(panel->AimButton()->ActiveSelf()) << "a bow in hand shows the aim button";
  // Both positions are local, so the camera is expected to take over the aim point's offset and to
  // go back to zero after the cancel.
  const Vec3 aimPoint = hub->transform().Find("Head/Aim Point")->LocalPosition();
  panel->OnStartAim();
  // No frame has passed since the call: the aiming state, the feet and the buttons switch at once,
  // and only the camera needs time.
  EXPECT_TRUE(shoot->IsAiming());
  EXPECT_FALSE(mover->Movement());
  EXPECT_FALSE(panel->AimButton()->ActiveSelf());
  EXPECT_TRUE(panel->ShootPanel()->ActiveSelf());
  Seconds(0.4f);
  EXPECT_NEAR(engine::math::Distance(Camera()->LocalPosition(), aimPoint), 0.0f, 1e-3f);
  panel->OnCancelAim();
  EXPECT_FALSE(shoot->IsAiming());
  EXPECT_TRUE(mover->Movement());
  EXPECT_TRUE(panel->AimButton()->ActiveSelf());
  EXPECT_FALSE(panel->ShootPanel()->ActiveSelf());
  Seconds(0.4f);
  EXPECT_NEAR(engine::math::Magnitude(Camera()->LocalPosition()), 0.0f, 1e-3f);

  // A tool taken into the hands hides the aim button.
  Take("Axe");
  EXPECT_FALSE(panel->AimButton()->ActiveSelf());
}

TEST_F(ShootHandlerTest, TheMouseAimsAndShootsAndATapOnTheAimButtonAims) {
  Arm("Rifle", 3);
  engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
  // The right button is a toggle: this click enters aim and the same click further down leaves it.
  // Press and release get a frame each, so the input is seen as two separate changes.
  in.MouseDown(engine::MouseButton::Right);
  Frames(1);
  in.MouseUp(engine::MouseButton::Right);
  Frames(1);
  ASSERT_TRUE(shoot->IsAiming());
  Seconds(0.3f);
  in.MouseDown(engine::MouseButton::Left);
  Frames(1);
  in.MouseUp(engine::MouseButton::Left);
  Seconds(0.6f);
  EXPECT_EQ(Count("Bullet"), 2);
  in.MouseDown(engine::MouseButton::Right);
  Frames(1);
  in.MouseUp(engine::MouseButton::Right);
  Frames(1);
  EXPECT_FALSE(shoot->IsAiming());

  engine::Cursor::SetLockState(engine::CursorLockMode::None);
  // The second right click ended the aim, which brought the aim button back to be tapped.
  ASSERT_TRUE(in.Tap(*panel->AimButton()));
  Frames(2);
  EXPECT_TRUE(shoot->IsAiming());
}

TEST_F(ShootHandlerTest, AWeaponThatBreaksWhileAimingLeavesAimEvenWhereTheTutorialHoldsIt) {
  TutorialUI::TutorialStateSetting holding;
  holding.Shot.CanEnterAim = true;
  holding.Shot.CanExitAim = false;
  holding.Shot.CanShoot = true;
  // The handler and the panel are each told of the tutorial state, and each is released from it at
  // the end of the test.
  shoot->OnUpdateTutorialState(holding);
  panel->OnUpdateTutorialState(holding);
  const int loss = -WeaponItem("Bow")->ConditionLossPerShot;
  // The condition equals the loss of one shot, so the first shot uses it up. Five arrows make sure
  // that it is the break, not an empty quiver, that ends the aim.
  Arm("Bow", 5, loss);  // one shot left in it
  FaceFrom(Vec3(0.0f, kBodyHeight, 0.0f), Vec3(0.0f, 30.0f, 20.0f));
  int finished = 0;
  Listener<> finish{ShootHandler::OnFinishAim, [&] { ++finished; }};
  AimAndShoot();
  Seconds(0.6f);
  EXPECT_EQ(inventory->GetItemCount(FindItem("Bow")), 0) << "it broke";
  EXPECT_FALSE(shoot->IsAiming());
  EXPECT_FALSE(panel->IsAiming());
  // The forced exit is announced exactly once, although both the handler and the panel leave aim.
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(mover->Movement());
  EXPECT_FALSE(panel->ShootPanel()->ActiveSelf());
  EXPECT_FALSE(panel->AimButton()->ActiveSelf()) << "nothing left to aim with";
  Seconds(0.4f);
  EXPECT_NEAR(engine::math::Magnitude(Camera()->LocalPosition()), 0.0f, 1e-3f);
  shoot->OnFinishTutorial();
  panel->OnFinishTutorial();
}

class AmmunitionOfferTest : public ShootHandlerTest {
 protected:
  // Makes a rewarded video ready to show. A test that skips this gets no offer when the ammunition
  // runs out.
  void EnableVideos() {
    AdsSystem* ads = AdsSystem::Instance();
    ads->EnableAds();
    ads->InitializeSDK(1);
    fakes.ads->SetLoaded(engine::AdType::RewardedVideo, true);
  }
  float OfferDrop() const {
    // How far the button sits below its resting place: 0 when fully slid in,
    // ShootPanelUI::ParkDistance when slid out.
    return panel->OfferRestPosition().y - panel->OfferButton()->transform().LocalPosition().y;
  }
};

TEST_F(AmmunitionOfferTest, TheLastArrowLeavesAimSaysSoAndOffersArrowsForAVideo) {
  EnableVideos();
  Arm("Bow", 1);
  FaceFrom(Vec3(0.0f, kBodyHeight, 0.0f), Vec3(0.0f, 30.0f, 20.0f));
  AimAndShoot();
  Seconds(0.6f);
  EXPECT_EQ(Count("Arrow"), 0);
  EXPECT_FALSE(shoot->IsAiming());
  EXPECT_EQ(Shown(LocalizationIDs::Thought_NoArrowAmmo), 1);
  ASSERT_TRUE(panel->OfferButton()->ActiveSelf());
  // Read from the settings, so the test holds for whatever reward is configured.
  const int reward = AdsSystem::Instance()->Settings()->ArrowsForRV;
  EXPECT_EQ(panel->OfferText()->GetText(), "+" + std::to_string(reward));
  Seconds(ShootPanelUI::AnimationTime + 0.1f);
  EXPECT_NEAR(OfferDrop(), 0.0f, 0.5f) << "slid in";

  panel->OnExtraBulletsClicked();  // the fake finishes the video at once
  EXPECT_FALSE(panel->OfferButton()->ActiveSelf());
  Frames(3);
  // The backpack was empty, so the count is the reward alone.
  EXPECT_EQ(Count("Arrow"), reward);
}

TEST_F(AmmunitionOfferTest, TheOfferGoesAfterItsTimeAndASecondOneIsNotCutShortByTheFirst) {
  EnableVideos();
  panel->OnEmptyBullets(Weapon::WeaponTypes::Rifle);
  Seconds(ShootPanelUI::ShowTime + ShootPanelUI::AnimationTime + 0.2f);
  EXPECT_NEAR(OfferDrop(), ShootPanelUI::ParkDistance, 1.0f) << "slid out";
  // Together with the wait before it this comes to HideTime + 0.2 s since the offer. It relies on
  // HideTime being longer than the showing and the sliding together.
  Seconds(ShootPanelUI::HideTime - ShootPanelUI::ShowTime - ShootPanelUI::AnimationTime);
  EXPECT_FALSE(panel->OfferButton()->ActiveSelf());

  panel->OnEmptyBullets(Weapon::WeaponTypes::Rifle);
  Seconds(3.0f);
  panel->OnEmptyBullets(Weapon::WeaponTypes::Bow);  // within the first one's time
  Seconds(3.0f);  // past the first one's slide-out and its switching off
  // Six seconds after the first offer but only three after the second. Had the first one's timers
  // kept running, the button would be off by now.
  EXPECT_TRUE(panel->OfferButton()->ActiveSelf());
  EXPECT_NEAR(OfferDrop(), 0.0f, 0.5f);
  // Now 6.5 s after the second offer, so its own time is over too.
  Seconds(3.5f);
  EXPECT_FALSE(panel->OfferButton()->ActiveSelf());
}

TEST_F(AmmunitionOfferTest, WithoutAVideoToHandRunningOutOffersNothing) {
  Arm("Rifle", 1);
  FaceFrom(Vec3(0.0f, kBodyHeight, 0.0f), Vec3(0.0f, 30.0f, 20.0f));
  AimAndShoot();
  Seconds(0.6f);
  EXPECT_FALSE(shoot->IsAiming());
  EXPECT_EQ(Shown(LocalizationIDs::Thought_NoGunAmmo), 1);
  EXPECT_FALSE(panel->OfferButton()->ActiveSelf());
  // The aim button with no cartridges only says so (once the first thought has gone).
  Seconds(8.0f);
  panel->OnStartAim();
  EXPECT_FALSE(shoot->IsAiming());
  // The count runs over the whole test, so 2 means that the thought was shown a second time.
  EXPECT_EQ(Shown(LocalizationIDs::Thought_NoGunAmmo), 2);
}

// ---------------------------------------------------------------------------
// The arrow on its own

class ArrowTest : public ShootHandlerTest {
 protected:
  // Takes an arrow from the pool and sends it off directly, without the panel or the handler. It
  // carries the bow as its weapon and the player as its attacker, so hits are credited as in a
  // real shot.
  Arrow* Launch(const Vec3& from, const Vec3& to) {
    engine::SceneObject* o = engine::ObjectPool::Current().Spawn(*arrowTemplate, nullptr, from);
    Arrow* arrow = o->GetComponent<Arrow>();
    arrow->StartFlying(to, WeaponItem("Bow"), &hub->sceneObject());
    return arrow;
  }
};

TEST_F(ArrowTest, AnArrowSticksAndGoesBackToThePoolAfterItsDespawnTime) {
  ComplexHittableCollider* body = Body(Vec3(0.0f, 1.0f, 8.0f), 100.0f);
  Arrow* arrow = Launch(Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f, 1.0f, 8.0f));
  int struck = 0;
  Listener<engine::Vec3> hit{Arrow::OnHit, [&](engine::Vec3) { ++struck; }};
  ASSERT_TRUE(Until([&] { return !arrow->IsFlying(); }, 1.0f));
  EXPECT_EQ(struck, 1);
  EXPECT_EQ(arrow->transform().Parent(), &body->transform());
  EXPECT_LT(body->GetNormalizedHealth(), 1.0f);
  // Counted while the arrow is still stuck and so not free. Its return has to raise the number by
  // one.
  const int freeBefore = engine::ObjectPool::Current().FreeCount(*arrowTemplate);
  // The two waits close in on the despawn time from both sides: half a second before it the arrow
  // is still there, half a second after it the arrow is gone.
  Seconds(arrow->DespawnTime() - 0.5f);
  EXPECT_TRUE(arrow->sceneObject().ActiveSelf()) << "still stuck";
  Seconds(1.0f);
  EXPECT_FALSE(arrow->sceneObject().ActiveSelf());
  EXPECT_EQ(engine::ObjectPool::Current().FreeCount(*arrowTemplate), freeBefore + 1);

  // One that meets nothing drops its point as it flies and comes back after its flying time.
  Arrow* miss = Launch(Vec3(0.0f, 20.0f, 0.0f), Vec3(0.0f, 40.0f, 50.0f));
  EXPECT_EQ(miss, arrow) << "the pool hands the same arrow out again";
  // The y part of the forward direction tells how steeply the arrow points. The line to the target
  // climbs 20 m over 50 m, and after a second of flight the value must have dropped.
  const float pitch = miss->transform().Forward().y;
  Seconds(1.0f);
  EXPECT_TRUE(miss->IsFlying());
  EXPECT_LT(miss->transform().Forward().y, pitch - 0.01f);
  Seconds(miss->MaxFlyingTime());
  EXPECT_FALSE(miss->sceneObject().ActiveSelf());
  // Running out of flying time is not a hit, so the count stays at the first arrow's.
  EXPECT_EQ(struck, 1);
}

TEST_F(ArrowTest, ALongFrameDoesNotCarryAnArrowThroughAThinBoardAndZonesAreFlownThrough) {
  // The trigger spans z from 2.5 to 3.5, across the flight path and ahead of the board.
  engine::SceneObject* zone = world.Build(R"({"name": "Zone", "position": [0, 1, 3], "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [3, 3, 1]}}]})");
  engine::SceneObject* board = world.Build(R"({"name": "Board", "position": [0, 1, 9], "components": [
      {"type": "BoxCollider", "fields": {"size": [2, 2, 0.02]}},
      {"type": "ShotInteraction", "fields": {"_type": "PhysicalDestroy"}}]})");
  Frames(2);
  board->GetComponent<ShotInteraction>()->OnHit.Listen(this, [this](const HitData& h) { hits.push_back(h); });
  Arrow* arrow = Launch(Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f, 1.0f, 20.0f));
  // Both frame limits are raised, so that the half second goes through as one step instead of
  // being cut down.
  world.Run().SetMaxFrameTime(1.0f);
  engine::Time::SetMaximumDeltaTime(1.0f);
  // The step would carry the arrow far beyond the board, which is 2 cm thick at 9 m. Testing only
  // where the arrow ends up would miss it; the whole stretch has to be checked.
  world.Run().Step(0.5f);  // 22 m of flight in one frame
  EXPECT_FALSE(arrow->IsFlying());
  EXPECT_EQ(arrow->transform().Parent(), &board->transform());
  EXPECT_NE(arrow->transform().Parent(), &zone->transform());
  const Vec3 tip = arrow->transform().Position() + arrow->transform().Forward() * 0.34f;
  // The board's near face is at 9 - 0.02 / 2 = 8.99.
  EXPECT_NEAR(tip.z, 9.0f - 0.01f, 0.05f) << "its point rests on the board's face";
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].Weapon, WeaponItem("Bow"));
  EXPECT_EQ(hits[0].Attacker.Get(), &hub->sceneObject());
  // The listener writes to `hits`, which is destroyed before the world that holds the board.
  board->GetComponent<ShotInteraction>()->OnHit.RemoveAll(this);
}

TEST_F(ArrowTest, AnArrowDestroyedWithItsBodyIsForgottenByThePool) {
  // With 1000 health the body survives the bow's 35, so it goes only when the test destroys it.
  ComplexHittableCollider* body = Body(Vec3(0.0f, 1.0f, 6.0f), 1000.0f);
  Arrow* arrow = Launch(Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f, 1.0f, 6.0f));
  ASSERT_TRUE(Until([&] { return !arrow->IsFlying(); }, 1.0f));
  // This reference turns null when the arrow is destroyed, which the plain `arrow` pointer cannot
  // show. That pointer must not be used after the body is gone.
  engine::Ref<engine::SceneObject> stuck(&arrow->sceneObject());
  engine::Destroy(&body->sceneObject());
  Frames(1);
  EXPECT_EQ(stuck.Get(), nullptr) << "gone with the body";
  // Taken after the arrow is gone, so a return by its timer would show as a change in this count.
  const int free = engine::ObjectPool::Current().FreeCount(*arrowTemplate);
  Seconds(21.0f);  // past its return time: nothing is left to bring back
  EXPECT_EQ(engine::ObjectPool::Current().FreeCount(*arrowTemplate), free);
  // The pool must still hand out a live arrow that can fly, not the destroyed one.
  Arrow* next = Launch(Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f, 1.0f, 6.0f));
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->sceneObject().ActiveSelf());
  EXPECT_TRUE(next->IsFlying());
}

}  // namespace
