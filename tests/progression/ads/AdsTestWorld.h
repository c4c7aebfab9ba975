#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/data/DataLibrary.h"
#include "engine/runtime/Time.h"
#include "engine/services/FakeServices.h"
#include "progression/ads/AdsSettings.h"
#include "progression/ads/AdsSystem.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace adstest {

// The game booted with fake device services, in frames of a quarter second
// (so engine times are exact): the ads system of the data with its tuning
// asset at hand. The pacing delays start at 0; tests set what they need.
class AdsWorld {
 public:
  static constexpr float kFrame = 0.25f;

  AdsWorld() : world_({folder_.Path()}) { Boot(); }

  // Ends the process's engine and boots a new one on the same save folder.
  void Relaunch() {
    world_.Restart();
    Boot();
  }

  AdsSystem& Ads() { return *ads_; }
  AdsSettings& Settings() { return *settings_; }
  engine::FakeServices& Fakes() { return fakes_; }
  engine::FakeAdsService& Sdk() { return *fakes_.ads; }
  testsupport::GameWorld& World() { return world_; }
  const std::filesystem::path& Folder() const { return folder_.Path(); }

  static double Now() { return engine::Time::TimeSinceStart(); }
  void Frames(int n) { world_.Run().StepFrames(n, kFrame); }
  // Steps frames until the engine time has reached `t` (a multiple of kFrame).
  void RunUntil(double t) {
    while (Now() < t - 1e-9) world_.Run().Step(kFrame);
  }
  // The SDK started with both kinds loaded.
  void StartSdk() {
    Ads().InitializeSDK(1);
    Sdk().SetLoaded(engine::AdType::Interstitial, true);
    Sdk().SetLoaded(engine::AdType::RewardedVideo, true);
  }

 private:
  void Boot() {
    fakes_ = engine::FakeServices::Install(world_.Engine());
    world_.LoadScene("Boot", kFrame);
    ads_ = AdsSystem::Instance();
    ASSERT_NE(ads_, nullptr);
    settings_ = engine::DataLibrary::Current().FindAsset<AdsSettings>("AdsSettings");
    ASSERT_NE(settings_, nullptr);
    settings_->StartDelayBeforeShowingInter = 0.0f;
    settings_->MinDelayBetweenShowAdsInter = 0.0f;
    settings_->InterPauseAfterAnyRewarded = 0.0f;
    settings_->MinDelayForRegularInter = 1000.0f;
    settings_->AFKInterTime = 1000.0f;
  }

  testsupport::TempFolder folder_;
  testsupport::GameWorld world_;
  engine::FakeServices fakes_;
  AdsSystem* ads_ = nullptr;
  AdsSettings* settings_ = nullptr;
};

}  // namespace adstest
