/*
 * Exercises a need on its own: changing, saving, loading and the limits it is authored with. The
 * fixture takes the hunger asset from the data library, records both of its events and starts each
 * test from a full need with no changes recorded. Load tests write a record to the save store,
 * through the need or directly, and compare what comes back. The authored limits win over stored
 * ones throughout.
 */
#include "player/needs/Need.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "tests/support/FieldReading.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

constexpr float kInf = std::numeric_limits<float>::infinity();

// The game's hunger need (0 to 1, new game 1) with a save store.
class NeedTest : public ::testing::Test {
 protected:
  NeedTest() : world({folder.Path()}) {
    need = engine::DataLibrary::Current().FindAsset<Need>("Hunger");
    need->ValueChanged.Listen(&changes, [this](float v) { changes.push_back(v); });
    need->OnInitValue.Listen(&inits, [this](float v) { inits.push_back(v); });
    // Raises a change of its own, which the clear below drops, so tests count just the changes
    // they cause.
    need->Refill();
    changes.clear();
  }
  // Declared before the world, whose constructor needs its path. Members are destroyed in reverse
  // order, so the folder also outlives the world that saves into it.
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  Need* need = nullptr;
  std::vector<float> changes;
  std::vector<float> inits;
};

TEST_F(NeedTest, ChangeClampsAndRaisesEvenWhenNothingMoved) {
  EXPECT_EQ(need->SaveKey(), "Need_Hunger");
  need->Change(0.5f);  // full already
  need->Change(-0.3f);
  need->Change(-5.0f);
  need->Change(-1.0f);  // empty already
  // Each call raises once, with the clamped result: 1 + 0.5 gives 1, and 0.7 - 5 gives 0.
  EXPECT_EQ(changes, (std::vector<float>{1.0f, 0.7f, 0.0f, 0.0f}));
  need->Set(1.5f);  // the tutorial's unclamped set
  EXPECT_FLOAT_EQ(need->GetNormalizedValue(), 1.5f);
}

TEST_F(NeedTest, ChangeRefusesWhatIsNotANumber) {
  need->Change(-0.25f);
  engine::LogCapture log;
  // NaN fails every comparison, so a clamp may let it through, and all later sums would be NaN
  // too. Infinities are refused as well, not clamped to a limit.
  for (float delta : {kNaN, kInf, -kInf}) need->Change(delta);
  EXPECT_FLOAT_EQ(need->CurrentValue(), 0.75f);
  // The one entry is the -0.25 from before; a refused change raises nothing.
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "not a number"), 3);
}

TEST_F(NeedTest, SaveAndLoadRoundTripRaisingInitThenChange) {
  // 0.375 and 0.625 are exact in binary, so the vectors below can be compared without a tolerance.
  need->Change(-0.375f);
  need->Save();
  // Moves the value away from the saved 0.625, so only a real load can bring it back.
  need->Refill();
  changes.clear();
  need->Load();
  EXPECT_FLOAT_EQ(need->CurrentValue(), 0.625f);
  EXPECT_TRUE(need->IsValueLoaded());
  EXPECT_EQ(inits, std::vector<float>{0.625f});
  EXPECT_EQ(changes, std::vector<float>{0.625f});
  const NeedData stored = world.Saves().Load<NeedData>("Need_Hunger");
  EXPECT_FLOAT_EQ(stored.CurrentValue, 0.625f);
  EXPECT_FLOAT_EQ(stored.MinValue, 0.0f);
  EXPECT_FLOAT_EQ(stored.MaxValue, 1.0f);
}

TEST_F(NeedTest, LoadWithoutARecordTakesTheBaseValue) {
  engine::LogCapture log;
  need->Change(-0.5f);
  // Nothing was saved in this test, so there is no record to read and the 0.5 gives way to the
  // base value.
  need->Load();
  EXPECT_FLOAT_EQ(need->CurrentValue(), need->BaseValue());
}

// A need record as any writer might leave it: doubles, so a value beyond
// the float range reads back as infinite.
struct WideNeedData {
  // The float range ends near 3.4e38, so 1e39 fits here but not in the need's own floats.
  double CurrentValue = 0.0;
  double MinValue = 0.0;
  double MaxValue = 1.0;

  template <class V>
  static void Fields(V& v) {
    v("CurrentValue", &WideNeedData::CurrentValue);
    v("MinValue", &WideNeedData::MinValue);
    v("MaxValue", &WideNeedData::MaxValue);
  }
};

struct StoredNeed {
  WideNeedData stored;
  float current;  // the loaded value; the limits are always the authored 0 to 1
  bool damaged;   // kept aside as damage
};
void PrintTo(const StoredNeed& c, std::ostream* os) {
  *os << "{" << c.stored.CurrentValue << ", " << c.stored.MinValue << ", " << c.stored.MaxValue << "}";
}

class NeedLoadLimits : public NeedTest, public ::testing::WithParamInterface<StoredNeed> {};

// The authored limits hold whatever the record says (a stored maximum of 3.4e38 would make
// every value read as 0 %); the stored value is clamped to them.
TEST_P(NeedLoadLimits, AuthoredLimitsHoldAndTheValueIsClampedToThem) {
  world.Saves().Save("Need_Hunger", GetParam().stored);
  engine::LogCapture log;
  need->Load();
  EXPECT_FLOAT_EQ(need->CurrentValue(), GetParam().current);
  EXPECT_FLOAT_EQ(need->MinValue(), 0.0f);
  EXPECT_FLOAT_EQ(need->MaxValue(), 1.0f);
  // A damaged record still counts as loaded, since the need ends up with a usable value.
  EXPECT_TRUE(need->IsValueLoaded());
  EXPECT_EQ(log.Contains(engine::LogLevel::Error, "\"Need_Hunger\" is damaged"), GetParam().damaged);
  EXPECT_EQ(std::filesystem::exists(world.Saves().PathOf("Need_Hunger.damaged")), GetParam().damaged);
}

// Odd but finite limits are ignored without a damage report, as in the first two rows. A number
// beyond the float range, or a value outside 0 to 1, is damage: 7 loads as 1, -3 as 0, and 1e39 as
// the base value 1.
INSTANTIATE_TEST_SUITE_P(Records, NeedLoadLimits,
                         ::testing::Values(StoredNeed{{0.5, 0.8, 0.2}, 0.5f, false},     // inverted
                                           StoredNeed{{0.5, 0.0, 3.4e38}, 0.5f, false},  // huge maximum
                                           StoredNeed{{0.5, -1e39, 1.0}, 0.5f, true},    // no minimum
                                           StoredNeed{{1e39, 0.0, 2.0}, 1.0f, true},     // no value: base
                                           StoredNeed{{7.0, 0.0, 1.0}, 1.0f, true},      // above
                                           StoredNeed{{-3.0, 0.0, 1.0}, 0.0f, true}      // below
                                           ));

TEST_F(NeedTest, AuthoredLimitsTheGameDividesByAreRefused) {
  testsupport::FieldReading reading;
  struct Case {
    const char* fields;
    bool refused;
  };
  // An empty range, 0 to 0, would make the normalized value divide by zero, and an inverted one
  // has no valid value. The base must lie inside the range: 1.5 fits 0 to 2, but 1.2 does not fit
  // 0 to 1.
  for (const Case& c : {Case{R"({"_type": "Thirst", "_minValue": 0, "_maxValue": 2, "_baseValue": 1.5})", false},
                        Case{R"({"_minValue": 0, "_maxValue": 0, "_baseValue": 0})", true},
                        Case{R"({"_minValue": 1, "_maxValue": 0.5, "_baseValue": 0.7})", true},
                        Case{R"({"_minValue": 0, "_maxValue": 1, "_baseValue": 1.2})", true}}) {
    Need authored;
    EXPECT_EQ(!reading.Read(authored, c.fields).empty(), c.refused) << c.fields;
  }
}

}  // namespace
