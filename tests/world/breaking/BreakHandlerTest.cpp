/*
 * Checks how BreakHandler takes a target, turns hit signals into damage, tool wear and drops, and
 * lets the target go. A test usually puts an item in the player's hand, calls TryGetReadyToBreak
 * and then sends BreakSignal once per blow. The outcome is read from the handler's state, from the
 * player's mover and hands, and from the OnGetResources and OnBreak events. Most tests strike a
 * fake target with settings owned by the fixture; the last one strikes a real creature body to
 * follow the hit into its damage sense.
 */
#include "world/breaking/BreakHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "player/health/Health.h"
#include "tests/player/LookTestScene.h"
#include "world/breaking/BreakableObjectSettings.h"
#include "world/breaking/IBreakableObject.h"
#include "world/combat/ComplexHittableCollider.h"
#include "world/combat/HitData.h"
#include "world/creatures/DamageSenseTargetSupplier.h"

namespace {

using engine::Vec3;
using testsupport::Listener;

// A target that only counts what it is dealt, alive until told otherwise.
class FakeBreakable : public engine::Component, public IBreakableObject {
 public:
  BreakableObjectSettings* GetSettings() override { return settings; }
  // With killOnHit set the target dies inside this call, so the handler finds it dead while still
  // working on the same BreakSignal.
  void GetHit(const Vec3& at, float damage) override {
    hits.push_back(damage);
    if (killOnHit) alive = false;
  }
  bool IsAlive() override { return alive; }
  engine::Transform* GetBreakPoint() override { return &transform(); }
  void InitFocus() override {}
  void ClearFocus() override {}
  engine::SceneObject* GetGameObject() override { return &sceneObject(); }

  BreakableObjectSettings* settings = nullptr;
  std::vector<float> hits;
  bool alive = true;
  bool killOnHit = false;
};

// The player of the look tests (an axe and a knife in the backpack) and a
// target in front of him whose settings each test writes: the axe is the
// right tool, 5 damage and 2 wear with it, 1 damage and 7 wear with anything
// else, and a drop table of one branch that always drops.
class BreakHandlerTest : public testsupport::LookTestScene {
 protected:
  BreakHandlerTest() {
    settings.TargetIntrument = FindItem("Axe");
    settings.TargetDamage = 5.0f;
    settings.OtherDamage = 1.0f;
    settings.TargetInstrumentConditionLoss = 2;
    settings.OtherInstrumentConditionLoss = 7;
    settings.GivenItems = {FindItem("Branch")};
    // Chances pair with GivenItems by position. A chance of 1 takes the luck out of the drop, so
    // tests can count branches exactly.
    settings.GivenChances = {1.0f};
    engine::SceneObject* o = world.Build(R"({"name": "Target", "position": [0, 1, 2]})");
    target = o->AddComponent<FakeBreakable>();
    // The target points at the fixture's settings, so a test can change them after this and the
    // target reports the new values.
    target->settings = &settings;
    breaking = hub->GetBreakHandler();
  }

  Slot* Held() const { return inventory->ActiveSlot(); }
  bool Swinging() const { return hands->IsAutoHit(); }

  BreakableObjectSettings settings;
  FakeBreakable* target = nullptr;
  BreakHandler* breaking = nullptr;
};

// Each row is one combination of held item, target rule and auto-run. When the target checks the
// instrument, any of the three tools takes it but only the axe swings, and auto-running refuses
// even the axe. When it accepts any item, both water and the knife take it and swing, the knife
// even while auto-running.
TEST_F(BreakHandlerTest, ATargetIsTakenWithAnInstrumentAndTheHandsSwingOnlyWithTheRightOne) {
  struct Case {
    const char* held;  // nullptr: empty hands
    bool anyItem;      // the target takes any item
    bool autorun;
    bool taken;
    bool swings;
  } cases[] = {
      {"Axe", false, false, true, true},         {"Knife", false, false, true, false},
      {"Pickaxe", false, false, true, false},    {"Water", false, false, false, false},
      {nullptr, false, false, false, false},     {"Axe", false, true, false, false},
      {"Water", true, false, true, true},        {"Knife", true, true, true, true},
  };
  inventory->Add(FindItem("Pickaxe"), 1, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.held ? c.held : "nothing") + (c.anyItem ? ", any item" : "") +
                 (c.autorun ? ", auto-running" : ""));
    // Clears what the previous row left behind. Without it the empty-handed row would still hold
    // the water of the row before.
    breaking->StopReadyToBreak();
    hub->Inventory()->ClearHotbarItem(Held());
    Seconds(0.3f);
    if (c.held != nullptr) Take(c.held);
    settings.NeedToCheckInstrument = !c.anyItem;
    mover->IsAutorun = c.autorun;
    EXPECT_EQ(breaking->TryGetReadyToBreak(target), c.taken);
    EXPECT_EQ(breaking->IsReadyToBreak(), c.taken);
    EXPECT_EQ(breaking->Target(), c.taken ? target : nullptr);
    // The mover is given the target's break point, which for the fake is its own transform.
    EXPECT_EQ(mover->BreakTarget.Get(), c.taken ? &target->transform() : nullptr);
    EXPECT_EQ(Swinging(), c.swings);
  }
  mover->IsAutorun = false;
}

// Uses the axe with auto-run, the pair the table above shows being refused, and expects it to work
// only between OnStartTutorial and OnFinishTutorial.
TEST_F(BreakHandlerTest, TheTutorialLetsTheHandsHitWhileAutoRunning) {
  Take("Axe");
  mover->IsAutorun = true;
  breaking->OnStartTutorial();
  EXPECT_TRUE(breaking->TryGetReadyToBreak(target));
  // Lets go first, so that the second attempt starts with nothing taken.
  breaking->StopReadyToBreak();
  breaking->OnFinishTutorial();
  EXPECT_FALSE(breaking->TryGetReadyToBreak(target));
  mover->IsAutorun = false;
}

TEST_F(BreakHandlerTest, EachHitDropsDamagesWearsAndAnnouncesByTheTool) {
  std::vector<std::pair<Item*, int>> gained;
  std::vector<IBreakableObject*> broke;
  Listener<Item*, int> onGain{BreakHandler::OnGetResources, [&](Item* i, int n) { gained.emplace_back(i, n); }};
  Listener<engine::SceneObject*, IBreakableObject*> onBreak{
      BreakHandler::OnBreak, [&](engine::SceneObject* who, IBreakableObject* what) {
        EXPECT_EQ(who, &hub->sceneObject());
        broke.push_back(what);
      }};
  // Pulses and branches are compared with these starting counts, so whatever the scene set up
  // earlier doesn't matter.
  const int pulses = fakes.haptics->Count(engine::HapticPulse::Light);
  const int branches = Count("Branch");

  Take("Axe");
  ASSERT_TRUE(breaking->TryGetReadyToBreak(target));
  breaking->BreakSignal();
  EXPECT_EQ(target->hits, std::vector<float>{5.0f});
  // The axe is the right tool and wears by 2: 100 - 2 = 98.
  EXPECT_EQ(Held()->Condition(), 98);
  breaking->StopReadyToBreak();

  Take("Knife");
  ASSERT_TRUE(breaking->TryGetReadyToBreak(target));
  breaking->BreakSignal();
  EXPECT_EQ(target->hits, (std::vector<float>{5.0f, 1.0f}));
  // The knife falls under the "other" figures: 1 damage, and wear of 7 takes it from 100 to 93.
  EXPECT_EQ(Held()->Condition(), 93);

  // Two blows at a certain drop give two branches, whichever tool struck; the events below report
  // them one at a time.
  EXPECT_EQ(Count("Branch"), branches + 2);
  EXPECT_EQ(gained, (std::vector<std::pair<Item*, int>>{{FindItem("Branch"), 1}, {FindItem("Branch"), 1}}));
  EXPECT_EQ(broke, (std::vector<IBreakableObject*>{target, target}));
  EXPECT_EQ(fakes.haptics->Count(engine::HapticPulse::Light), pulses + 2);
}

TEST_F(BreakHandlerTest, ADropThatDoesNotFitIsNeitherAddedNorAnnouncedButTheHitLands) {
  inventory->Add(FindItem("Wood"), 200, 100);  // beyond the hard cap
  int gained = 0;
  Listener<Item*, int> onGain{BreakHandler::OnGetResources, [&](Item*, int) { ++gained; }};
  const int branches = Count("Branch");
  Take("Axe");
  ASSERT_TRUE(breaking->TryGetReadyToBreak(target));
  breaking->BreakSignal();
  EXPECT_EQ(Count("Branch"), branches);
  // The gain event speaks only for items that really entered the inventory.
  EXPECT_EQ(gained, 0);
  EXPECT_EQ(target->hits.size(), 1u);

  // An empty table drops nothing either.
  settings.GivenItems.clear();
  // The two lists are emptied together because they pair up by position.
  settings.GivenChances.clear();
  // The first hit didn't kill the target, so it is still taken and needs no new
  // TryGetReadyToBreak.
  breaking->BreakSignal();
  EXPECT_EQ(gained, 0);
  EXPECT_EQ(target->hits.size(), 2u);
}

TEST_F(BreakHandlerTest, TheKillingHitLetsGoButStillNamesItsTarget) {
  std::vector<IBreakableObject*> broke;
  Listener<engine::SceneObject*, IBreakableObject*> onBreak{
      BreakHandler::OnBreak, [&](engine::SceneObject*, IBreakableObject* what) { broke.push_back(what); }};
  Take("Axe");
  ASSERT_TRUE(breaking->TryGetReadyToBreak(target));
  // Set only after the target is taken, so that the blow itself does the killing.
  target->killOnHit = true;
  breaking->BreakSignal();
  // Listeners still receive the target, although the handler has let go of it by the time
  // BreakSignal returns.
  EXPECT_EQ(broke, std::vector<IBreakableObject*>{target});
  EXPECT_FALSE(breaking->IsReadyToBreak());
  EXPECT_FALSE(Swinging());
  EXPECT_EQ(mover->BreakTarget.Get(), nullptr);

  // A signal still on its way, and a resume after a pause, do nothing to it.
  const int branches = Count("Branch");
  breaking->BreakSignal();
  breaking->ContinueBreak();
  EXPECT_FALSE(breaking->IsReadyToBreak());
  breaking->BreakSignal();
  EXPECT_EQ(target->hits.size(), 1u);
  EXPECT_EQ(Count("Branch"), branches);
  // Nor can it be taken again while broken.
  EXPECT_FALSE(breaking->TryGetReadyToBreak(target));
}

TEST_F(BreakHandlerTest, ATargetThatBreaksWhileThePlayerIsPausedIsNotTakenBackNorHit) {
  Take("Axe");
  ASSERT_TRUE(breaking->TryGetReadyToBreak(target));
  breaking->StopReadyToBreak();  // paused
  // Death comes from outside, without GetHit, so `hits` must stay empty to the end of the test.
  target->alive = false;          // felled by another tree meanwhile
  breaking->ContinueBreak();
  EXPECT_FALSE(breaking->IsReadyToBreak());
  const int branches = Count("Branch");
  breaking->BreakSignal();
  EXPECT_TRUE(target->hits.empty());
  EXPECT_EQ(Count("Branch"), branches);

  // A standing one is taken back, without the hands starting again.
  target->alive = true;
  ASSERT_TRUE(breaking->TryGetReadyToBreak(target));
  breaking->StopReadyToBreak();
  // ContinueBreak restores the target that StopReadyToBreak released. Readiness comes back but the
  // swing doesn't, even with the axe in hand.
  breaking->ContinueBreak();
  EXPECT_TRUE(breaking->IsReadyToBreak());
  EXPECT_EQ(breaking->Target(), target);
  EXPECT_FALSE(Swinging());

  // And a target that dies while taken gets no roll from a late signal.
  target->alive = false;
  // The handler asks again whether the target lives when the signal arrives. A dead one costs no
  // hit and no drop, and the readiness ends.
  breaking->BreakSignal();
  EXPECT_TRUE(target->hits.empty());
  EXPECT_EQ(Count("Branch"), branches);
  EXPECT_FALSE(breaking->IsReadyToBreak());
}

TEST_F(BreakHandlerTest, AToolThatBreaksOnTheHitEndsTheReadiness) {
  Take("Axe");
  // Leaves the axe at 100 - 98 = 2, exactly the wear of one blow with the right tool. The change
  // goes to the linked slot, and the held slot is then refreshed from it.
  Held()->LinkedSlot()->ChangeCondition(-98);
  Held()->UpdateConditionFromLinkedSlot();
  ASSERT_TRUE(breaking->TryGetReadyToBreak(target));
  breaking->BreakSignal();  // wear 2: the axe is gone
  EXPECT_EQ(Count("Axe"), 0);
  EXPECT_FALSE(breaking->IsReadyToBreak());
  EXPECT_EQ(breaking->Target(), nullptr);
  // The blow that uses up the axe still deals the axe's full 5 damage.
  EXPECT_EQ(target->hits, std::vector<float>{5.0f});
}

TEST_F(BreakHandlerTest, HitsWithEmptyHandsOrANonInstrumentAreRefused) {
  // With the check on, water couldn't take the target at all and BreakSignal would have nothing to
  // refuse.
  settings.NeedToCheckInstrument = false;
  Take("Water");
  ASSERT_TRUE(breaking->TryGetReadyToBreak(target));
  engine::LogCapture log;
  breaking->BreakSignal();
  // The expected text says that an object can't be damaged with a non-instrument; the later one
  // says the same of empty hands. Both must match the handler's wording exactly.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Невозможно нанести урон объекту не-инструментом"));
  // The hand is emptied while the target is still taken, which is how a signal comes to find
  // nothing held.
  hub->Inventory()->ClearHotbarItem(Held());
  breaking->BreakSignal();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Невозможно нанести урон объекту пустыми руками"));
  EXPECT_TRUE(target->hits.empty());
}

TEST_F(BreakHandlerTest, TheKnifeStrikesACreaturesBodySoItsDamageSenseLearnsWhoStruckIt) {
  // The damage sense finds the body through the id "beast", so the id and `_hittableParent` must
  // stay the same.
  engine::SceneObject* creature = world.Build(R"({"id": "beast", "name": "Beast", "position": [0, 1, 2], "components": [
      {"type": "ComplexHittableCollider", "fields": {"_sharedData": {"Health": 20},
                                                     "_breakableObjectSettings": "Wolf Settings"}},
      {"type": "AI.DamageSenseTargetSupplier", "fields": {"_hittableParent": "beast"}}]})");
  auto* body = creature->GetComponent<ComplexHittableCollider>();
  auto* sense = creature->GetComponent<AI::DamageSenseTargetSupplier>();
  Frames(1);
  // Subscribes the sense to hits; the ClearEvents at the end undoes it.
  sense->SetEvents();
  std::vector<HitData> heard;
  Listener<const HitData&> onHit{body->OnHit, [&](const HitData& hit) { heard.push_back(hit); }};
  Take("Knife");
  ASSERT_TRUE(breaking->TryGetReadyToBreak(body));
  breaking->BreakSignal();
  // The knife is the body's right tool (10 of its 20), dealt as a melee hit by the player.
  EXPECT_FLOAT_EQ(body->SharedHealth().CurrentValue(), 10.0f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].Weapon, nullptr);
  EXPECT_FLOAT_EQ(heard[0].Damage, 10.0f);
  EXPECT_EQ(heard[0].Attacker.Get(), &hub->sceneObject());
  // A melee hit has no shot behind it: the weapon is null and the shot position infinite.
  EXPECT_TRUE(std::isinf(heard[0].ShotPosition.x));
  EXPECT_EQ(sense->AttackerTarget(), &hub->sceneObject());
  // The blow that brings it to zero is heard as well.
  breaking->BreakSignal();
  // The second blow takes the remaining 10 of 20. The hit event must still fire on it, with the
  // attacker named.
  EXPECT_FLOAT_EQ(body->GetNormalizedHealth(), 0.0f);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].Attacker.Get(), &hub->sceneObject());
  sense->ClearEvents();
}

}  // namespace
