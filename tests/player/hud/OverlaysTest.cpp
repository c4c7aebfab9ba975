// The frost rim and the damage flash of the data's HUD overlays.
#include <gtest/gtest.h>

#include "core/TimeSystem.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/Time.h"
#include "engine/services/FakeHapticsService.h"
#include "engine/services/FakeServices.h"
#include "engine/ui/Image.h"
#include "player/health/HealthController.h"
#include "player/hud/DamageMaskUI.h"
#include "player/hud/FrozenMaskUI.h"
#include "player/needs/Need.h"
#include "player/needs/TemperatureController.h"
#include "player/temperature/PlayerTemperature.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

// The booted game with fake device services, the overlays and the needs'
// controllers (for the temperature need the rim reads).
class OverlaysTest : public ::testing::Test {
 protected:
  // Twenty frames to the second; waits in these tests come out in whole frames.
  static constexpr float kFrame = 0.05f;

  // The fakes go in before Boot, so that the boot already meets them. The need starts at full to
  // keep the rim away, and the overlays get one frame before they subscribe. Haptics recorded so
  // far are dropped last, so a test counts only its own pulses.
  OverlaysTest() : world({folder.Path()}) {
    fakes = engine::FakeServices::Install(world.Engine());
    world.Boot();
    world.Run().Step(1.0f);  // past the haptics' minimum interval
    needs = Spawn("Needs");
    overlays = Spawn("HudOverlays");
    frost = overlays->GetComponentInChildren<FrozenMaskUI>();
    damage = overlays->GetComponentInChildren<DamageMaskUI>();
    temperature = needs->GetComponentInChildren<TemperatureController>()->GetNeed();
    temperature->Set(1.0f);
    Step();
    frost->SetEvents();
    damage->SetEvents();
    fakes.haptics->Clear();
  }
  // The overlays listen to static events, which outlive a single test.
  ~OverlaysTest() override {
    frost->ClearEvents();
    damage->ClearEvents();
  }

  engine::SceneObject* Spawn(const char* name) {
    const engine::Template* original = engine::DataLibrary::Current().FindTemplate(name);
    EXPECT_NE(original, nullptr) << name;
    return engine::Instantiate(*original);
  }
  void Step(int frames = 1) { world.Run().StepFrames(frames, kFrame); }
  void RunFor(double seconds) {
    // The small slack keeps rounding in the summed frame times from costing one frame more than
    // asked.
    const double from = engine::Time::TimeSinceStart();
    while (engine::Time::TimeSinceStart() - from < seconds - 1e-6) world.Run().Step(kFrame);
  }
  void Minute() { TimeSystem::NewMinute.Invoke(5); }

  // Built before the world, which takes its path, and destroyed after it.
  testsupport::TempFolder folder;
  testsupport::GameWorld world;
  engine::FakeServices fakes;
  engine::SceneObject* needs = nullptr;
  engine::SceneObject* overlays = nullptr;
  FrozenMaskUI* frost = nullptr;
  DamageMaskUI* damage = nullptr;
  Need* temperature = nullptr;
};

TEST_F(OverlaysTest, BothOverlaysStartClearAndTakeNoPointers) {
  for (UIMask* mask : {static_cast<UIMask*>(frost), static_cast<UIMask*>(damage)}) {
    EXPECT_FALSE(mask->IsMaskShowed());
    EXPECT_FLOAT_EQ(mask->Mask()->Alpha(), 0.0f);
    // The masks must let touches through to the controls beneath them.
    EXPECT_FALSE(mask->Mask()->RaycastTarget());
    EXPECT_NE(mask->Mask()->GetSprite(), nullptr);
  }
}

TEST_F(OverlaysTest, TheFrostRimFollowsTheTemperatureNeedEachMinute) {
  // The comparison is strict: 0.34 and 0.33 count as warm, 0.329 as cold.
  temperature->Set(0.34f);
  Minute();
  EXPECT_FALSE(frost->IsMaskShowed());
  temperature->Set(0.329f);
  EXPECT_FALSE(frost->IsMaskShowed());  // only the minute checks
  Minute();
  EXPECT_TRUE(frost->IsMaskShowed());
  RunFor(1.0);
  // IsMaskShowed flips at once, while the alpha follows over the next frames.
  EXPECT_GT(frost->Mask()->Alpha(), 0.5f);
  temperature->Set(0.33f);  // at the threshold: warm enough
  Minute();
  EXPECT_FALSE(frost->IsMaskShowed());
  RunFor(1.0);
  EXPECT_FLOAT_EQ(frost->Mask()->Alpha(), 0.0f);
}

TEST_F(OverlaysTest, AFreezeZoneShowsTheRimAtOnceAndKeepsItUntilLeft) {
  PlayerTemperature::OnEnterFreezeZone.Invoke();
  EXPECT_TRUE(frost->IsMaskShowed());
  Minute();  // warm, but in the zone
  EXPECT_TRUE(frost->IsMaskShowed());
  PlayerTemperature::OnExitFreezeZone.Invoke();
  EXPECT_TRUE(frost->IsMaskShowed());  // it goes with the next minute
  Minute();
  EXPECT_FALSE(frost->IsMaskShowed());
}

TEST_F(OverlaysTest, HitsCloseTogetherFlashOnceAndTheFlashGoesAfterTheFirst) {
  using engine::HapticPulse;
  HealthController::OnGettingOutsideDamage.Invoke();
  EXPECT_TRUE(damage->IsMaskShowed());
  // The flash comes with a single heavy pulse.
  EXPECT_EQ(fakes.haptics->Count(HapticPulse::Heavy), 1);
  RunFor(0.5);
  EXPECT_GT(damage->Mask()->Alpha(), 0.5f);
  HealthController::OnGettingOutsideDamage.Invoke();
  RunFor(0.5);
  HealthController::OnGettingOutsideDamage.Invoke();
  // The hide falls between 1.45 s and 1.55 s after the first hit. Had the hits at 0.5 s or 1.0 s
  // restarted the wait, the mask would still be up then.
  RunFor(0.45);  // 1.45 s after the first hit
  EXPECT_TRUE(damage->IsMaskShowed());
  RunFor(0.1);
  EXPECT_FALSE(damage->IsMaskShowed());
  RunFor(0.3);
  EXPECT_FLOAT_EQ(damage->Mask()->Alpha(), 0.0f);
  // The later hits' hides find it hidden already.
  RunFor(1.5);
  // 3.35 s after the first hit, so the waits of the later two have run out as well.
  EXPECT_FALSE(damage->IsMaskShowed());
  // Unsubscribed, hits show nothing.
  damage->ClearEvents();
  HealthController::OnGettingOutsideDamage.Invoke();
  EXPECT_FALSE(damage->IsMaskShowed());
  // Subscribed again so that the destructor's ClearEvents has its usual counterpart.
  damage->SetEvents();
}

}  // namespace
