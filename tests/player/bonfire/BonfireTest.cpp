/*
 * Follows a bonfire through burning, refuelling, warming, going out, being removed and being
 * saved. Time is driven by hand: minute events burn the fuel, and from the fuel follow the record,
 * warmth, barrier, light and sound, while hour events remove fires that have been out too long.
 * The fixture adds a records system to the booted scene; placed fires appear in its manager and
 * are written to the save store under its prefix. Expected figures come mostly from the settings
 * asset, so they follow a change of balance. The last test needs no scene and checks which
 * settings are refused on reading.
 */
#include "player/bonfire/Bonfire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "core/TimeSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/Instantiate.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "player/bonfire/BonfireHealth.h"
#include "player/bonfire/BonfireMovementBarrier.h"
#include "player/bonfire/BonfireSaveSystem.h"
#include "player/bonfire/BonfireSettings.h"
#include "player/bonfire/BonfireSound.h"
#include "player/bonfire/BonfireView.h"
#include "player/bonfire/BonfireWarmZone.h"
#include "player/bonfire/BonfiresManager.h"
#include "player/bonfire/HeatableObject.h"
#include "engine/scene/Transform.h"
#include "core/NumberedRecords.h"
#include "progression/ui/PauseUI.h"
#include "tests/player/PlayerTestScene.h"
#include "tests/support/FieldReading.h"
#include "tests/support/GameHours.h"

namespace {

using engine::Vec3;

// A bonfire record whose place is not a place.
struct LostPlace {
  int CurrentHealth = 5;
  std::string Position = "nowhere";
  // Uses the field names of a bonfire record but gives the place as text, so it can be stored
  // under a record's key and fail only when the place is read.
  template <class V>
  static void Fields(V& v) {
    v("CurrentHealth", &LostPlace::CurrentHealth);
    v("Position", &LostPlace::Position);
  }
};

// Bonfires from the game's template on the flat test ground, with the
// scene's bonfire records; the settings are the game's ("Bonfire
// Settings"), read back where a figure matters.
class BonfireTest : public testsupport::PlayerTestScene {
 protected:
  // The records system must exist before any fire is placed, since placing a fire writes a record
  // through it. The assertion on the instance makes sure that fires and tests use the same one.
  void SetUp() override {
    PlayerTestScene::SetUp();
    records = world.Build(R"({"name": "Bonfire Records", "components": [
        {"type": "BonfireSaveSystem", "fields": {"_bonfireTemplate": "Bonfire"}}]})")
                  ->GetComponent<BonfireSaveSystem>();
    ASSERT_EQ(BonfireSaveSystem::Instance(), records);
    settings = engine::DataLibrary::Current().FindAsset<BonfireSettings>("Bonfire Settings");
    ASSERT_NE(settings, nullptr);
    clock = TimeSystem::Instance();
    ASSERT_NE(clock, nullptr);
  }
  // The instance is static and would outlast this test's world; clearing it lets the next test's
  // system take its place.
  void TearDown() override { BonfireSaveSystem::ClearInstance(); }

  // A bonfire placed in play at `at` (its start runs in the next frame).
  Bonfire* Place(const Vec3& at) {
    // The position is set before the frame runs, so the fire's start already sees its final place.
    engine::SceneObject* fire =
        engine::Instantiate(*engine::DataLibrary::Current().FindTemplate("Bonfire"), nullptr);
    fire->transform().SetPosition(at);
    Frames(1);
    return fire->GetComponent<Bonfire>();
  }
  // Raises the minute event n times with the minute wrapping at 60. It only raises events: tests
  // that depend on the hours since the start set the clock separately.
  static void Minutes(int n) {
    for (int i = 0; i < n; ++i) TimeSystem::NewMinute.Invoke(i % 60);
  }
  engine::SaveStore& Store() { return engine::Storage::Current().Saves(); }
  std::string Prefix() const { return records->Manager()->SavePrefix(); }
  // The count is stored under the prefix itself, the records under keys made from the prefix and
  // an index. A result of -1 means no count was stored, which differs from a stored zero.
  int StoredCount() { return Store().Load<int>(Prefix(), -1); }

  BonfireSaveSystem* records = nullptr;
  const BonfireSettings* settings = nullptr;
  TimeSystem* clock = nullptr;
};

// Checks the order of the events as well as the fuel, because listeners may rely on it.
TEST_F(BonfireTest, ANewFireBurnsItsStartFuelDownByTheMinuteAndGoesOutOnce) {
  Bonfire* fire = Place(Vec3(0.0f, 0.0f, 6.0f));
  BonfireHealth* fuel = fire->Health();
  ASSERT_NE(fuel, nullptr);
  EXPECT_EQ(fuel->CurrentHealth(), settings->StartTime);
  EXPECT_EQ(fuel->MaxHealth(), settings->MaxTime);
  EXPECT_TRUE(fire->IsAlive());
  std::vector<std::string> events;
  fuel->OnChangeHealth.Listen(this, std::function<void()>([&] { events.push_back("change"); }));
  fuel->OnDeath.Listen(this, std::function<void()>([&] { events.push_back("death"); }));
  fuel->OnAlive.Listen(this, std::function<void()>([&] { events.push_back("alive"); }));

  Minutes(settings->StartTime - 1);
  EXPECT_EQ(fuel->CurrentHealth(), 1);
  EXPECT_EQ(fire->Data().CurrentHealth, 1) << "the record follows the fuel";
  events.clear();
  // The first of the three minutes takes the fuel from 1 to 0 and raises both events; the other
  // two find the fire out and must raise nothing.
  Minutes(3);
  EXPECT_EQ(fuel->CurrentHealth(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"change", "death"})) << "once out, the minutes change nothing";
  EXPECT_FALSE(fire->IsAlive());

  events.clear();
  EXPECT_TRUE(fire->TryAddHealth(BonfireFuelTypes::Branch));
  // On revival the alive event comes before the change, so whoever hears of the new fuel already
  // knows the fire burns.
  EXPECT_EQ(events, (std::vector<std::string>{"alive", "change"}));
  EXPECT_EQ(fuel->CurrentHealth(), settings->FuelValue(BonfireFuelTypes::Branch));
}

// With a maximum of 600, for example, the cases start from 582, 600, 576 and 0. The first two are
// refused and keep their fuel; 576 plus the wood's value stops at 600 if that value is 24 or more.
TEST_F(BonfireTest, FuelIsRefusedFromNinetySevenPerCentAndClampedToTheMaximum) {
  Bonfire* fire = Place(Vec3(0.0f, 0.0f, 6.0f));
  BonfireHealth* fuel = fire->Health();
  int added = 0;
  Bonfire::OnAddingFuel.Listen(this, std::function<void()>([&] { ++added; }));
  const int max = settings->MaxTime;
  struct Case {
    int fuel;
    bool accepted;
  };
  // 97 per cent and above refused, below accepted; the sum never passes the maximum.
  const Case cases[] = {{static_cast<int>(std::ceil(max * 0.97)), false},
                        {max, false},
                        {static_cast<int>(max * 0.96), true},
                        {0, true}};
  for (const Case& c : cases) {
    fuel->SetHealth(c.fuel);
    const int before = added;
    EXPECT_EQ(fire->TryAddHealth(BonfireFuelTypes::Wood), c.accepted) << c.fuel;
    // The event must be raised once for accepted fuel and not at all for refused fuel.
    EXPECT_EQ(added - before, c.accepted ? 1 : 0) << c.fuel;
    const int expected = c.accepted ? std::min(c.fuel + settings->FuelValue(BonfireFuelTypes::Wood), max) : c.fuel;
    EXPECT_EQ(fuel->CurrentHealth(), expected) << c.fuel;
  }
  // This event is static, unlike those of a single fire's fuel, and its listener refers to a local
  // counter, so it has to go before the test returns.
  Bonfire::OnAddingFuel.RemoveAll(this);
}

// The two radius settings are compared with the squared distance. With thresholds of 4 and 16, the
// halfway case is a squared distance of 10, about 3.16 metres from the centre, and gives the mean
// of the two temperatures.
TEST_F(BonfireTest, WarmthFollowsTheSquaredDistanceBetweenTheThresholdsAndIsNoneWhenOut) {
  Bonfire* fire = Place(Vec3(0.0f, 0.0f, 20.0f));
  BonfireWarmZone* zone = fire->WarmZone();
  ASSERT_NE(zone, nullptr);
  BonfireHealth* fuel = fire->Health();
  // Half the maximum keeps the fuel factors out, so the table measures distance alone.
  fuel->SetHealth(settings->MaxTime / 2);  // no low or full factor
  const Vec3 centre = zone->transform().Position();
  const float inner = settings->WarmSphereRadiusWithMaxValue;
  const float outer = settings->WarmSphereRadius;
  const float lo = settings->MinTemperature;
  const float hi = settings->MaxTemperature;
  struct Case {
    float d2;
    float expected;
  };
  const Case cases[] = {
      {0.0f, hi},
      {inner, hi},                                  // full warmth up to the inner threshold
      {(inner + outer) / 2.0f, (lo + hi) / 2.0f},  // halfway between, in square metres
      {outer, lo},
      {outer * 4.0f, lo},  // beyond the outer one, still the rim's warmth
  };
  for (const Case& c : cases) {
    // The root turns the squared distance back into an offset along one axis.
    const Vec3 at = centre + Vec3(std::sqrt(c.d2), 0.0f, 0.0f);
    EXPECT_NEAR(zone->GetTemperature(at), c.expected, 1e-3f) << c.d2;
  }
  fuel->SetHealth(1);  // below the low share
  // At the centre the base value is the highest temperature, so what remains to be seen is the
  // factor for low fuel, and below it the one for full fuel.
  EXPECT_NEAR(zone->GetTemperature(centre), hi * settings->TemperatureKoefOnLowTime, 1e-3f);
  fuel->SetHealth(settings->MaxTime);
  EXPECT_NEAR(zone->GetTemperature(centre), hi * settings->TemperatureKoefOnMaxTime, 1e-3f);
  fuel->SetHealth(1);
  Minutes(1);  // goes out
  EXPECT_EQ(zone->GetTemperature(centre), 0.0f);
  EXPECT_EQ(zone->ActiveMinutes(), 0);
}

// Both fires stand through the same hours and differ only in burning, so the removal can only be
// due to the fire being out.
TEST_F(BonfireTest, AnOutFireIsRemovedAtTheFirstHourMoreThanADayAfterItWentOut) {
  testsupport::SetHoursSinceStart(*clock, 10);
  Bonfire* burning = Place(Vec3(-3.0f, 0.0f, 8.0f));
  Bonfire* out = Place(Vec3(3.0f, 0.0f, 8.0f));
  out->Health()->SetHealth(1);
  Minutes(1);  // out at hour 10; the other burns on
  // Refills the second fire after the minute that put the first one out, so it is plainly burning
  // when the hours are checked.
  burning->Health()->SetHealth(settings->MaxTime);
  ASSERT_EQ(records->Manager()->Bonfires().size(), 2u);
  engine::LogCapture log;
  // From hour 10 to hour 34 is exactly 24 hours, which is not enough; hour 35 makes it 25. The
  // event carries the hour of the day, 34 - 24 = 10 and then 11.
  testsupport::SetHoursSinceStart(*clock, 34);
  TimeSystem::NewHour.Invoke(10);
  EXPECT_TRUE(out->sceneObject().ActiveSelf()) << "24 hours out is not more than 24";
  testsupport::SetHoursSinceStart(*clock, 35);
  TimeSystem::NewHour.Invoke(11);
  EXPECT_FALSE(out->sceneObject().ActiveSelf());
  EXPECT_TRUE(burning->sceneObject().ActiveSelf()) << "a burning fire stays, however long untouched";
  EXPECT_EQ(records->Manager()->Bonfires().size(), 1u);
  EXPECT_EQ(StoredCount(), 1) << "removing writes the records";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Уничтожаем костёр, т.к не использовали его больше 24 часов"));
}

// Goes through the store twice, first with sound records and then with damaged ones. In both
// rounds the fires are destroyed before loading, so what is listed afterwards was read from the
// store.
TEST_F(BonfireTest, RecordsRoundTripAndTheLoaderTrustsNoStoredCount) {
  Place(Vec3(-4.0f, 0.0f, 8.0f))->Health()->SetHealth(100);
  Place(Vec3(0.0f, 0.0f, 9.0f))->Health()->SetHealth(0);
  Bonfire* third = Place(Vec3(4.0f, 0.0f, 10.0f));
  third->Health()->SetHealth(300);
  EXPECT_EQ(StoredCount(), 3) << "each placed fire writes the records";
  // The fuel was changed after the placing wrote the records, so this save brings the figures 100,
  // 0 and 300 into the store.
  records->Save();
  for (Bonfire* b : engine::FindAll<Bonfire>()) engine::Destroy(&b->sceneObject());
  Frames(1);

  // A restart: a new scene's records read them back.
  records->Clear();
  records->Load();
  Frames(1);
  // Pairs each place with its fuel, so the comparison also catches records that come back in
  // another order or with their values swapped.
  std::vector<std::pair<float, int>> loaded;
  for (const auto& b : records->Manager()->Bonfires()) loaded.emplace_back(b->transform().Position().x, b->Health()->CurrentHealth());
  EXPECT_EQ(loaded, (std::vector<std::pair<float, int>>{{-4.0f, 100}, {0.0f, 0}, {4.0f, 300}}));
  EXPECT_EQ(StoredCount(), 3);
  Minutes(1);
  EXPECT_EQ(records->Manager()->Bonfires()[0]->Health()->CurrentHealth(), 99) << "a loaded fire burns on";

  // Damaged records: a missing index, a fuel beyond the maximum, a place lost.
  BonfireData big;
  big.Position = Vec3(1.0f, 0.0f, 1.0f);
  big.CurrentHealth = 1000000;
  Store().Save(numbered_records::KeyOf(Prefix(), 0), big);
  Store().Delete(numbered_records::KeyOf(Prefix(), 1));
  Store().Save(numbered_records::KeyOf(Prefix(), 2), LostPlace{});
  // Of the five indices announced, 0 has too much fuel, 1 is deleted, 2 has no readable place, and
  // 3 and 4 were never written. Only the first gives a fire, with its fuel cut to the maximum.
  Store().Save(Prefix(), 5);  // two more than there are
  for (const auto& b : records->Manager()->Bonfires()) engine::Destroy(&b->sceneObject());
  Frames(1);
  records->Load();
  ASSERT_EQ(records->Manager()->Bonfires().size(), 1u);
  EXPECT_EQ(records->Manager()->Bonfires()[0]->Health()->CurrentHealth(), settings->MaxTime);
  EXPECT_EQ(StoredCount(), 1) << "what was read is written back";

  // One fire is still listed at this point, so the empty list below also shows that loading
  // replaces the fires and does not add to them.
  Store().Save(Prefix(), -3);
  records->Load();
  EXPECT_EQ(records->Manager()->Bonfires().size(), 0u) << "a negative count reads as none";
}

TEST_F(BonfireTest, ViewBarrierAndSoundFollowTheFuel) {
  // Minutes are rounded down to tens: 59 shows as 50, and 95 is one hour and 35 minutes, shown as
  // 01:30.
  EXPECT_EQ(BonfireView::TimeText(0), "~00:00");
  EXPECT_EQ(BonfireView::TimeText(59), "~00:50");
  EXPECT_EQ(BonfireView::TimeText(95), "~01:30");
  // Three metres from the fire placed next; the crackle depends on the player being near.
  PlaceAt(Vec3(0.0f, 0.9f, 2.0f));
  Bonfire* fire = Place(Vec3(0.0f, 0.0f, 5.0f));
  BonfireHealth* fuel = fire->Health();
  AI::BonfireMovementBarrier* barrier = fire->Barrier();
  auto* obstacle = fire->GetComponent<engine::NavMeshObstacle>();
  auto* crackle = fire->GetComponent<engine::AudioSource>();
  auto* light = fire->GetComponentInChildren<engine::Light>();
  auto* flames = fire->GetComponentInChildren<engine::ParticleSystem>();
  ASSERT_TRUE(barrier && obstacle && crackle && light && flames);
  // Remembered while the fire burns, to compare with the radius after it goes out and after it is
  // refuelled.
  const float active = barrier->GetRadius();
  EXPECT_GT(active, 1.0f) << "a burning fire is a barrier from its start";
  EXPECT_EQ(obstacle->Radius(), active);
  EXPECT_TRUE(crackle->IsPlaying()) << "the player stands within hearing";
  EXPECT_TRUE(light->Enabled());

  // The sound switch: off stops the crackle at once, on brings it back.
  Settings::Instance()->Data.Sound = false;
  PauseUI::OnChangeSound.Invoke();
  EXPECT_FALSE(crackle->IsPlaying());
  Settings::Instance()->Data.Sound = true;
  PauseUI::OnChangeSound.Invoke();
  EXPECT_TRUE(crackle->IsPlaying());

  fuel->SetHealth(1);
  Minutes(1);
  EXPECT_LT(barrier->GetRadius(), active);
  EXPECT_EQ(obstacle->Radius(), barrier->GetRadius());
  EXPECT_FALSE(crackle->IsPlaying());
  EXPECT_FALSE(light->Enabled());
  EXPECT_FALSE(flames->IsPlaying());
  // Refuelling must undo every effect of going out, down to exactly the same barrier radius.
  fire->TryAddHealth(BonfireFuelTypes::Wood);
  EXPECT_EQ(barrier->GetRadius(), active);
  EXPECT_TRUE(crackle->IsPlaying());
  EXPECT_TRUE(light->Enabled());
  EXPECT_TRUE(flames->IsPlaying());
}

// What counts is the player's place by a burning fire, not the ice's: the ice lies nearly nine
// metres from the fire and melts all the same.
TEST_F(BonfireTest, AHeatableMeltsWhileThePlayerWarmsHimselfAndFreezesBackAway) {
  Bonfire* fire = Place(Vec3(0.0f, 0.0f, 12.0f));
  engine::SceneObject* ice = world.Build(R"({"name": "Ice", "position": [4, 0, 20], "components": [
      {"type": "HeatableObject", "fields": {"SaveName": "Ice_Test", "_objectToScale": "block", "_gameHoursToHeat": 1}}],
    "children": [{"id": "block", "name": "Block", "scale": [2, 1, 3]}]})");
  ASSERT_NE(ice, nullptr);
  auto* heat = ice->GetComponent<HeatableObject>();
  // Loading and subscribing are called by hand here, and the events are cleared again at the end.
  heat->Load();
  heat->SetEvents();
  engine::Transform* block = ice->transform().GetChild(0);
  // One game hour to heat makes 60 minutes left.
  EXPECT_EQ(heat->LeftTime(), 60);
  PlaceAt(Vec3(0.0f, 0.9f, 10.5f));  // by the fire
  Minutes(10);
  EXPECT_EQ(heat->LeftTime(), 50);
  // The height follows the share left, 50 / 60 or about 0.83 of its original 1, while the width
  // keeps its scale of 2.
  EXPECT_NEAR(block->LocalScale().y, 50.0f / 60.0f, 1e-5f);
  EXPECT_EQ(block->LocalScale().x, 2.0f);
  PlaceAt(Vec3(0.0f, 0.9f, 40.0f));  // away
  // Fifteen minutes away would take 50 to 65, so the result of 60 shows the upper limit.
  Minutes(15);
  EXPECT_EQ(heat->LeftTime(), 60) << "back up to the whole, no further";
  PlaceAt(Vec3(0.0f, 0.9f, 10.5f));
  // The fire has burnt 25 minutes by now; refilling it keeps it alive for the long melt.
  fire->Health()->SetHealth(settings->MaxTime);
  // One minute more than the 60 left, to show that the time stops at zero.
  Minutes(61);
  EXPECT_TRUE(heat->IsHeatFinished());
  EXPECT_EQ(heat->LeftTime(), 0);
  EXPECT_EQ(block->LocalScale().y, 0.0f);
  heat->Save();
  EXPECT_EQ(Store().Load<HeatableData>("Ice_Test").LeftTime, 0);
  heat->ClearEvents();
}

// The outer warm threshold has to exceed the inner one, since their difference is a divisor: 4 and
// 4 would divide by zero. The maximum fuel divides too, so zero and negative values are refused.
TEST(BonfireSettingsTest, ValuesTheWarmthAndFuelShareDivideByAreRefused) {
  testsupport::FieldReading reading;
  const std::pair<const char*, bool> cases[] = {
      {R"({"WarmSphereRadius": 16, "WarmSphereRadiusWithMaxValue": 4, "MaxTime": 600})", true},
      {R"({"WarmSphereRadius": 4, "WarmSphereRadiusWithMaxValue": 4})", false},
      {R"({"WarmSphereRadius": 3, "WarmSphereRadiusWithMaxValue": 4})", false},
      {R"({"MaxTime": 0})", false},
      {R"({"MaxTime": -5})", false},
      {R"({"FuelValues": [40, -1]})", false},
      {R"({"TemperatureKoefShare": 0.7})", false},
  };
  for (const auto& [fields, fine] : cases) {
    // A fresh object for each case, so fields a case leaves out hold their defaults and not the
    // values of the case before.
    BonfireSettings s;
    EXPECT_EQ(reading.Read(s, fields).empty(), fine) << fields;
  }
}

}  // namespace
