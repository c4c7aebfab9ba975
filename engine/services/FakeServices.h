#pragma once

#include "engine/services/BuildSettings.h"
#include "engine/services/FakeAdsService.h"
#include "engine/services/FakeAppAnalyticsService.h"
#include "engine/services/FakeAppUpdateService.h"
#include "engine/services/FakeGameAnalyticsService.h"
#include "engine/services/FakeHapticsService.h"
#include "engine/services/FakeHttpProbeService.h"
#include "engine/services/FakeLinkOpenerService.h"
#include "engine/services/FakeNotificationService.h"
#include "engine/services/FakeStoreReviewService.h"

namespace engine {

class Engine;

// Every device service as a fake, for tests of game code:
//   engine::Engine e;
//   auto fakes = engine::FakeServices::Install(e);
//   fakes.ads->SetLoaded(engine::AdType::RewardedVideo, true);
// Game code reaches them through Services::Current() as it reaches the real
// ones. The pointers stay valid while the engine lives and nothing replaces
// them.
struct FakeServices {
  FakeAdsService* ads = nullptr;
  FakeAppAnalyticsService* appAnalytics = nullptr;
  FakeGameAnalyticsService* gameAnalytics = nullptr;
  FakeNotificationService* notifications = nullptr;
  FakeStoreReviewService* storeReview = nullptr;
  FakeAppUpdateService* appUpdate = nullptr;
  FakeHapticsService* haptics = nullptr;
  FakeLinkOpenerService* linkOpener = nullptr;
  FakeHttpProbeService* httpProbe = nullptr;

  // Installs the fakes (and TestBuildSettings) into the engine's Services.
  static FakeServices Install(Engine& engine);
  // Valid build settings with made-up keys and links, and the save store's
  // default password.
  static BuildSettings TestBuildSettings();
};

}  // namespace engine
