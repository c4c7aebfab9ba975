/*
 * Checks the registry through which game code finds its device services. Ensure creates it on an
 * engine, Current looks it up, and asking for something that is not installed throws a logic_error
 * that names it. The fakes and the desktop services each fill it with one Install call, and the
 * desktop call leaves the engine without a registry when its data is bad.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ServiceTestSupport.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/services/DesktopAdsService.h"
#include "engine/services/DesktopServices.h"
#include "engine/services/FakeServices.h"
#include "engine/services/Services.h"

namespace {

// Turns a logic_error into its text. A call that returns normally gives a text that matches none
// of the phrases searched for, and an exception of another kind passes through and fails the test.
std::string MessageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace

TEST(Services, AMissingServiceIsAClearError) {
  engine::Engine e;
  // The engine exists but has no registry yet, so Current itself throws.
  EXPECT_NE(MessageOf([] { engine::Services::Current(); }).find("no device services"),
            std::string::npos);
  engine::Services& services = engine::Services::Ensure(e);
  EXPECT_EQ(&services, &engine::Services::Current());
  EXPECT_NE(MessageOf([&] { services.Ads(); }).find("no advertising service"), std::string::npos);
  EXPECT_NE(MessageOf([&] { services.HttpProbe(); }).find("no HTTP probe service"),
            std::string::npos);
  EXPECT_NE(MessageOf([&] { services.Build(); }).find("build settings"), std::string::npos);
}

TEST(Services, GameCodeReachesTheInstalledFakes) {
  engine::Engine e;
  engine::ManualRunner run(e);
  engine::FakeServices fakes = engine::FakeServices::Install(e);
  engine::Services& s = engine::Services::Current();
  // These checks compare addresses: game code must get the very objects that fakes points to, or a
  // test would script one object while the game used another.
  EXPECT_EQ(&s.Ads(), fakes.ads);
  EXPECT_EQ(&s.AppAnalytics(), fakes.appAnalytics);
  EXPECT_EQ(&s.GameAnalytics(), fakes.gameAnalytics);
  EXPECT_EQ(&s.Notifications(), fakes.notifications);
  EXPECT_EQ(&s.StoreReview(), fakes.storeReview);
  EXPECT_EQ(&s.AppUpdate(), fakes.appUpdate);
  EXPECT_EQ(&s.Haptics(), fakes.haptics);
  EXPECT_EQ(&s.LinkOpener(), fakes.linkOpener);
  EXPECT_EQ(&s.HttpProbe(), fakes.httpProbe);
  EXPECT_EQ(s.Build().savePassword, "test-save-password");

  run.StepFrames(2, 0.02f);
  s.Haptics().Pulse(engine::HapticPulse::Heavy);
  ASSERT_EQ(fakes.haptics->Pulses().size(), 1u);
  // The pulse carries the frame at which it was asked for, which is 2 after the two steps above.
  EXPECT_EQ(fakes.haptics->Pulses()[0].frame, 2);
}

TEST(Services, AResultForAReplacedServiceIsDroppedNotDelivered) {
  engine::Engine e;
  engine::ManualRunner run(e);
  engine::FakeServices fakes = engine::FakeServices::Install(e);
  int calls = 0;
  fakes.httpProbe->Probe([&](const engine::ProbeResult&) { ++calls; });
  // The probe's result is queued for the next frame; the service goes first.
  engine::Services::Current().Install(
      std::make_unique<engine::FakeHttpProbeService>(engine::MainThreadQueue::Ensure(e).Poster()));
  // The registry now owns another probe, so fakes.httpProbe must not be used from here on. The
  // second step shows that the result is gone and not just late.
  run.StepFrames(2, 0.02f);
  EXPECT_EQ(calls, 0);
}

TEST(Services, TheDesktopServicesInstallFromTheDataFolder) {
  engine::Engine e;
  engine::ManualRunner run(e);
  engine::DesktopServicesConfig config;
  config.dataFolder = FROSTBOUND_DATA_DIR;
  config.persistentDataFolder = services_test::FreshFolder();
  std::vector<std::string> errors;
  // The message checks for an empty list first, because front() on an empty vector is undefined.
  ASSERT_TRUE(engine::DesktopServices::Install(e, config, &errors))
      << (errors.empty() ? "" : errors.front());
  engine::Services& s = engine::Services::Current();
  EXPECT_EQ(s.Build().savePassword, "q*u!dr~en&");
  // The cast gives null for any other kind of ads service, so a fake in this place would fail the
  // check.
  EXPECT_NE(dynamic_cast<engine::DesktopAdsService*>(&s.Ads()), nullptr);
  EXPECT_FALSE(s.AppUpdate().IsSupported());
  run.Step(0.02f);
}

TEST(Services, BadDesktopDataInstallsNothing) {
  engine::Engine e;
  const std::filesystem::path data = services_test::FreshFolder();
  // The build settings are copied unchanged, which leaves services.json as the file with the
  // mistakes.
  std::filesystem::copy_file(std::filesystem::path(FROSTBOUND_DATA_DIR) / "build-settings.json",
                             data / "build-settings.json");
  // One value is present but out of range and others are absent, so both the range check and the
  // check for a number must report.
  services_test::WriteAll(data / "services.json",
                          R"({"standInAds": {"loadSeconds": -1}, "internetProbe": {}})");
  engine::DesktopServicesConfig config;
  config.dataFolder = data;
  config.persistentDataFolder = data / "save";
  std::vector<std::string> errors;
  EXPECT_FALSE(engine::DesktopServices::Install(e, config, &errors));
  // Searches the whole list, so the test does not depend on the order of the errors.
  auto has = [&](const std::string& part) {
    for (const auto& err : errors) {
      if (err.find(part) != std::string::npos) return true;
    }
    return false;
  };
  // One call has to report all three problems, so reading the settings must go on after the first.
  EXPECT_TRUE(has("standInAds.loadSeconds must not be negative"));
  EXPECT_TRUE(has("standInAds.interstitialSeconds must be a number"));
  EXPECT_TRUE(has("internetProbe.timeoutSeconds must be a number"));
  // The module is absent, not merely empty: a failed install creates no registry.
  EXPECT_EQ(e.GetModule<engine::Services>(), nullptr);
}
