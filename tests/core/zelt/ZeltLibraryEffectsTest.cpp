/*
 * Checks the effects that change a value frame by frame: camera shake, slow motion, counting
 * numbers and timers, along with the shortening of large numbers. A routine's first step runs
 * inside the starting call and uses the length of the last frame, so many first values are checked
 * before any stepping. The frame length a test picks therefore decides the exact numbers it
 * expects.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/zelt/ZeltLibrary.h"
#include "engine/render/CameraNoise.h"
#include "engine/ui/Text.h"
#include "tests/core/zelt/ZeltFixture.h"

namespace zelttest {
namespace {

using engine::SceneObject;
using engine::Time;

class ZeltEffectsTest : public ZeltTest {
 protected:
  engine::Text* NewText(const char* name = "Label") {
    return SceneObject::Create(name, nullptr, SceneObject::TransformKind::Ui)
        ->AddComponent<engine::Text>();
  }
  // The texts shown, one per step, until the routine ends.
  std::vector<std::string> Shown(engine::Text* text, engine::Routine routine, float dt) {
    // The first entry is the text left by the starting call. Equal texts in a row are stored once,
    // and the text is read before the end is checked, so the final text is included. The cap of
    // 2000 frames stops a count that would never end.
    std::vector<std::string> shown;
    auto h = Start(std::move(routine));
    for (int frames = 0; frames < 2000; ++frames) {
      if (shown.empty() || text->GetText() != shown.back()) shown.push_back(text->GetText());
      if (!h.IsRunning()) break;
      run.Step(dt);
    }
    return shown;
  }
};

TEST_F(ZeltEffectsTest, CameraShakePeaksHalfwayAndAlwaysEndsAtZero) {
  auto* noise = SceneObject::Create("Rig")->AddComponent<engine::CameraNoise>();
  noise->SetAmplitudeGain(0.7f);
  // Replaces the 0.25 s frame of SetUp, as the first step of the shake uses the last frame's
  // length.
  run.Step(0.05f);
  const double started = Time::TimeSinceStart();
  auto h = Start(ZeltLibrary::SmoothCameraShake(noise, 2.0f, 1.0f));
  // One frame of 0.05 s is a tenth of the rising half of 0.5 s, so the gain is a tenth of 2.0. The
  // earlier 0.7 is overwritten, not added to.
  EXPECT_NEAR(noise->AmplitudeGain(), 0.2f, 1e-5f);
  float peak = 0.0f;
  double peakAt = 0.0;
  while (h.IsRunning() && Time::TimeSinceStart() - started < 5.0) {
    run.Step(0.05f);
    if (noise->AmplitudeGain() > peak) {
      peak = noise->AmplitudeGain();
      peakAt = Time::TimeSinceStart() - started;
    }
  }
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(peak, 2.0f);
  // The starting call already counts one frame, so the peak can come a frame before 0.5 s. The
  // tolerance is one frame and a little for rounding.
  EXPECT_NEAR(peakAt, 0.5, 0.051);
  EXPECT_EQ(noise->AmplitudeGain(), 0.0f);
}

TEST_F(ZeltEffectsTest, SlowMotionRampsDownHoldsAndComesBackToExactlyOne) {
  auto h = Start(ZeltLibrary::SlowMotion(1.0f, 0.5f));
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.94f);
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.94f * 0.02f);
  float lowest = 1.0f;
  int framesAtLowest = 0;
  for (int frames = 0; h.IsRunning() && frames < 500; ++frames) {
    run.Step(0.1f);
    // Each new low restarts the count, so in the end it holds only the frames spent at the final
    // lowest scale.
    if (Time::TimeScale() < lowest) {
      lowest = Time::TimeScale();
      framesAtLowest = 0;
    } else if (Time::TimeScale() == lowest) {
      ++framesAtLowest;
    }
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), Time::TimeScale() * 0.02f);
  }
  EXPECT_FALSE(h.IsRunning());
  // The scale falls by a factor of 0.94 a frame until it is no longer above 0.5: 0.94^11 is about
  // 0.506 and 0.94^12 about 0.476. It may pass the limit by one such step at most.
  EXPECT_LE(lowest, 0.5f);
  EXPECT_GT(lowest, 0.5f * 0.94f);
  // The hold: 0.5 scaled seconds at the lowest scale, about 1 s of 0.1 s frames.
  EXPECT_GE(framesAtLowest, 9);
  EXPECT_LE(framesAtLowest, 11);
  // Compared exactly, because a scale left slightly off 1 would change the game's speed for good.
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(Time::FixedDeltaTime(), 0.02f);
}

TEST_F(ZeltEffectsTest, SlowMotionBelowItsLimitGoesStraightToItsHold) {
  Time::SetTimeScale(0.3f);
  auto h = Start(ZeltLibrary::SlowMotion(1.0f, 0.5f));
  EXPECT_EQ(Time::TimeScale(), 0.3f);
  // 0.5 scaled seconds at 0.3: 17 frames of 0.1 s.
  run.StepFrames(16, 0.1f);
  EXPECT_EQ(Time::TimeScale(), 0.3f);
  // 16 frames give 0.48 scaled seconds and the 17th gives 0.51, which ends the hold. The first
  // rise by 1.06 comes on that same frame.
  run.Step(0.1f);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.3f * 1.06f);
  EXPECT_GT(FramesToEnd(h, 0.1f), 0);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(ZeltEffectsTest, NumberCounterCoversAShareAndAUnitEachFrameAndLandsOnItsTarget) {
  engine::Text* up = NewText();
  const std::vector<std::string> counted =
      Shown(up, ZeltLibrary::ChangeNumberSmooth(&up->sceneObject(), 0, 1000, 10), kFrame);
  ASSERT_GE(counted.size(), 3u);
  // A tenth of 1000 plus 1 gives 101. Then a tenth of the remaining 899 plus 1 leads to 191. The
  // added unit lets the count arrive, where a share of the rest alone would only creep closer.
  EXPECT_EQ(counted.front(), "101");
  EXPECT_EQ(counted[1], "191");
  EXPECT_EQ(counted.back(), "1000");

  engine::Text* down = NewText();
  // With a share of 1 the first step covers the whole distance and a unit more, yet it stops at 0
  // rather than passing it.
  EXPECT_EQ(Shown(down, ZeltLibrary::ChangeNumberSmooth(&down->sceneObject(), 50.5f, 0, 1), kFrame),
            (std::vector<std::string>{"0"}));
  // Already there: nothing is written.
  engine::Text* still = NewText();
  still->SetText("7");
  EXPECT_TRUE(Start(ZeltLibrary::ChangeNumberSmooth(&still->sceneObject(), 7, 7, 10)).Empty());
  EXPECT_EQ(still->GetText(), "7");
  // A share count below 1 counts as 1 (one frame), rather than an endless
  // count through infinities.
  engine::Text* zero = NewText();
  EXPECT_EQ(Shown(zero, ZeltLibrary::ChangeNumberSmooth(&zero->sceneObject(), 0, 300, 0), kFrame),
            (std::vector<std::string>{"300"}));
}

TEST_F(ZeltEffectsTest, CountdownTextsShowMinutesAndSeconds) {
  struct Case {
    float time;
    const char* shown;
  };
  // Fractions of a second are dropped, so 59.5 shows 59. Whole hours are dropped too: 3725 s are
  // 62 minutes and 5 seconds, shown as 02:05.
  for (const Case& c : {Case{59.5f, "00:59"}, Case{61.0f, "01:01"}, Case{3725.0f, "02:05"},
                        Case{0.4f, "00:00"}, Case{600.0f, "10:00"}}) {
    SCOPED_TRACE(c.time);
    engine::Text* text = NewText();
    Start(ZeltLibrary::TimeToText(text, c.time));
    EXPECT_EQ(text->GetText(), c.shown);
  }
  engine::Text* done = NewText();
  done->SetText("old");
  // With no time left the routine ends inside the starting call and leaves the old text alone.
  EXPECT_TRUE(Start(ZeltLibrary::TimeToText(done, 0.0f)).Empty());
  EXPECT_EQ(done->GetText(), "old");
}

TEST_F(ZeltEffectsTest, ReloadingTimerRoundsWholeSecondsAndNeverGoesNegative) {
  engine::Text* text = NewText();
  std::vector<std::string> shown;
  auto h = Start(ZeltLibrary::ReloadingTimer(text, 3.0f));
  while (h.IsRunning()) {
    shown.push_back(text->GetText());
    run.Step(kFrame);
  }
  // The text starts from 3.0 and loses 0.25 a frame, with halves rounded up: 3.0, 2.75 and 2.5
  // show 3, while 2.25 down to 1.5 show 2. The last entry is 0.25, shown as 0.
  EXPECT_EQ(shown,
            (std::vector<std::string>{"3", "3", "3", "2", "2", "2", "2", "1", "1", "1", "1", "0"}));
  EXPECT_EQ(text->GetText(), "0");
}

TEST_F(ZeltEffectsTest, NumbersAboveAThousandGetAUnit) {
  struct Case {
    float value;
    const char* text;
  };
  // A unit needs a value above 1000, so 1000 itself and negative numbers stay plain. Rounding
  // comes after the unit is chosen, which makes 999999 read 1000.0K, and at 1e18 no unit letter
  // follows.
  const Case cases[] = {
      {999.0f, "999"},     {1000.0f, "1000"},      {1000.01f, "1.0K"}, {1500.0f, "1.5K"},
      {12345.0f, "12.3K"}, {999999.0f, "1000.0K"}, {2.5e6f, "2.5M"},   {2.5e9f, "2.5B"},
      {1e12f, "1.0T"},     {1e15f, "1.0Q"},        {1e18f, "1.0"},     {-5000.0f, "-5000"},
      {0.5f, "1"},         {123456.0f, "123.5K"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZeltLibrary::NumberToExponent(c.value), c.text) << c.value;
  }
}

}  // namespace
}  // namespace zelttest
