/*
 * Checks how the InAppUpdate component goes from asking a fake store about an update to starting
 * it. The store is scripted first, then the component is built and runs by itself for a few
 * frames, and its outcome is compared with the calls the store recorded.
 */
#include "progression/services/InAppUpdate.h"

#include <gtest/gtest.h>

#include "tests/progression/ads/AdsTestWorld.h"

namespace {

using adstest::AdsWorld;
using InfoStep = engine::FakeOperationScript<engine::AppUpdateInfo>::Step;
using Outcome = InAppUpdate::Outcome;

TEST(InAppUpdate, AsksTheStoreAndStartsAnImmediateUpdateOnlyWhereItCanAndTheAnswerCame) {
  struct Case {
    const char* platform;
    bool supported;
    bool infoSucceeds;
    Outcome outcome;
    size_t updates;
  };
  // The unsupported store is scripted to answer well, so what stops the update there is the
  // missing support and not a failed request; it is not even asked.
  const Case cases[] = {
      {"a store with updates, answer given", true, true, Outcome::UpdateDone, 1},
      {"a store with updates, request failed", true, false, Outcome::RequestFailed, 0},
      {"no in-app updates here", false, true, Outcome::Unsupported, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform);
    AdsWorld w;
    engine::FakeAppUpdateService& store = *w.Fakes().appUpdate;
    store.SetSupported(c.supported);
    engine::AppUpdateInfo info;
    info.availability = engine::UpdateAvailability::UpdateAvailable;
    info.token = 42;
    store.InfoScript().SetDefault(c.infoSucceeds ? InfoStep::Succeed(info) : InfoStep::Fail("no answer"));
    InAppUpdate* update =
        w.World().Build(R"({"name": "Update", "components": [{"type": "InAppUpdate"}]})")->GetComponent<InAppUpdate>();
    w.Frames(5);
    EXPECT_EQ(update->LastOutcome(), c.outcome);
    EXPECT_EQ(store.InfoRequests(), c.supported ? 1 : 0);
    // Stops the test on a wrong count, because the first update is read below.
    ASSERT_EQ(store.Updates().size(), c.updates);
    if (c.updates > 0) {
      EXPECT_EQ(store.Updates()[0].info.token, 42u) << "started with the answer";
      EXPECT_EQ(store.Updates()[0].options.type, engine::AppUpdateType::Immediate);
      EXPECT_FALSE(store.Updates()[0].options.allowAssetPackDeletion);
    }
  }
}

}  // namespace
