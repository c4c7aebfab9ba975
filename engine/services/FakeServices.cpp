/*
 * Fills an engine's Services with fakes and hands back typed pointers to them, so a test can
 * script and inspect what game code reaches through the base interfaces. The fakes share one
 * poster, so the work they post runs when that engine's main-thread queue drains.
 */
#include "engine/services/FakeServices.h"

#include "engine/runtime/Engine.h"
#include "engine/services/Services.h"

namespace engine {

FakeServices FakeServices::Install(Engine& engine) {
  Services& services = Services::Ensure(engine);
  const MainThreadPoster poster = MainThreadQueue::Ensure(engine).Poster();
  FakeServices f;
  // Ownership moves into Services with the unique_ptr; the returned struct only borrows, so
  // copying or dropping it does not affect the fakes.
  f.ads = &services.Install(std::make_unique<FakeAdsService>(poster));
  f.appAnalytics = &services.Install(std::make_unique<FakeAppAnalyticsService>(poster));
  f.gameAnalytics = &services.Install(std::make_unique<FakeGameAnalyticsService>(poster));
  f.notifications = &services.Install(std::make_unique<FakeNotificationService>(poster));
  f.storeReview = &services.Install(std::make_unique<FakeStoreReviewService>(poster));
  f.appUpdate = &services.Install(std::make_unique<FakeAppUpdateService>(poster));
  f.haptics = &services.Install(std::make_unique<FakeHapticsService>(poster));
  f.linkOpener = &services.Install(std::make_unique<FakeLinkOpenerService>(poster));
  f.httpProbe = &services.Install(std::make_unique<FakeHttpProbeService>(poster));
  services.SetBuildSettings(TestBuildSettings());
  return f;
}

BuildSettings FakeServices::TestBuildSettings() {
  BuildSettings s;
  s.adsAppKey = "0123456789abcdef0123456789abcdef0123456789abcdef";
  s.appAnalyticsAppId = "test-app";
  s.gameAnalyticsGameKey = "test-game-key";
  s.gameAnalyticsSecretKey = "test-secret-key";
  // A loopback address keeps a request made with these settings on the test machine.
  s.internetProbeUrl = "http://127.0.0.1:9/";
  // The example.com domain is reserved for documentation, so these links belong to no real
  // service.
  s.feedbackEmail = "feedback@example.com";
  s.privacyPolicyUrl = "https://example.com/privacy";
  s.termsOfUseUrl = "https://example.com/terms";
  s.savePassword = "test-save-password";
  s.appVersion = "0.0.0-test";
  return s;
}

}  // namespace engine
