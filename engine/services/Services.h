#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "engine/runtime/EngineModule.h"
#include "engine/services/AdsService.h"
#include "engine/services/AppAnalyticsService.h"
#include "engine/services/AppUpdateService.h"
#include "engine/services/BuildSettings.h"
#include "engine/services/GameAnalyticsService.h"
#include "engine/services/HapticsService.h"
#include "engine/services/HttpProbeService.h"
#include "engine/services/LinkOpenerService.h"
#include "engine/services/NotificationService.h"
#include "engine/services/StoreReviewService.h"

namespace engine {

class Engine;

// Where game code finds the device services: one instance of each, installed
// at start-up (the desktop implementations, InstallDesktopServices) or by a
// test (the fakes, InstallFakeServices). Reach it with Services::Current().
// Asking for a service that is not installed throws std::logic_error naming
// it. The module gives every service its frame hook at the start of each
// frame, after the main-thread queue has run.
//
// Errors: a programmer's mistake (the std::logic_error above).
class Services : public EngineModule {
 public:
  Services() = default;
  ~Services() override;

  // The current engine's services (std::logic_error when it has none).
  static Services& Current();
  // The current engine's services, or null when no engine runs or it has
  // none (game code that can do without them asks this way).
  static Services* Find();
  // The engine's services, added to it (after its main-thread queue) when
  // missing.
  static Services& Ensure(Engine& engine);

  AdsService& Ads() const { return Need(ads_, "advertising"); }
  AppAnalyticsService& AppAnalytics() const { return Need(appAnalytics_, "app analytics"); }
  GameAnalyticsService& GameAnalytics() const { return Need(gameAnalytics_, "game analytics"); }
  NotificationService& Notifications() const { return Need(notifications_, "notification"); }
  StoreReviewService& StoreReview() const { return Need(storeReview_, "store review"); }
  AppUpdateService& AppUpdate() const { return Need(appUpdate_, "in-app update"); }
  HapticsService& Haptics() const { return Need(haptics_, "haptics"); }
  LinkOpenerService& LinkOpener() const { return Need(linkOpener_, "link opener"); }
  HttpProbeService& HttpProbe() const { return Need(httpProbe_, "HTTP probe"); }

  // The installed service, or null when none is.
  AdsService* FindAds() const { return ads_.get(); }
  HttpProbeService* FindHttpProbe() const { return httpProbe_.get(); }
  GameAnalyticsService* FindGameAnalytics() const { return gameAnalytics_.get(); }
  AppAnalyticsService* FindAppAnalytics() const { return appAnalytics_.get(); }
  NotificationService* FindNotifications() const { return notifications_.get(); }
  StoreReviewService* FindStoreReview() const { return storeReview_.get(); }
  AppUpdateService* FindAppUpdate() const { return appUpdate_.get(); }
  LinkOpenerService* FindLinkOpener() const { return linkOpener_.get(); }

  // The build's settings (application keys, links, the save password), set
  // at start-up. Never log them.
  const BuildSettings& Build() const;
  // The same, or null before they are set.
  const BuildSettings* FindBuild() const { return build_ ? &*build_ : nullptr; }
  void SetBuildSettings(BuildSettings settings) { build_ = std::move(settings); }

  // Installs `service` in the slot of the interface it implements, replacing
  // (and destroying) the one there; returns it.
  template <class S>
  S& Install(std::unique_ptr<S> service) {
    S& ref = *service;
    if constexpr (std::is_base_of_v<AdsService, S>) {
      ads_ = std::move(service);
    } else if constexpr (std::is_base_of_v<AppAnalyticsService, S>) {
      appAnalytics_ = std::move(service);
    } else if constexpr (std::is_base_of_v<GameAnalyticsService, S>) {
      gameAnalytics_ = std::move(service);
    } else if constexpr (std::is_base_of_v<NotificationService, S>) {
      notifications_ = std::move(service);
    } else if constexpr (std::is_base_of_v<StoreReviewService, S>) {
      storeReview_ = std::move(service);
    } else if constexpr (std::is_base_of_v<AppUpdateService, S>) {
      appUpdate_ = std::move(service);
    } else if constexpr (std::is_base_of_v<HapticsService, S>) {
      haptics_ = std::move(service);
    } else if constexpr (std::is_base_of_v<LinkOpenerService, S>) {
      linkOpener_ = std::move(service);
    } else if constexpr (std::is_base_of_v<HttpProbeService, S>) {
      httpProbe_ = std::move(service);
    } else {
      static_assert(sizeof(S) == 0, "not a device service");
    }
    return ref;
  }

  void OnFrameStart() override;

 private:
  template <class T>
  static T& Need(const std::unique_ptr<T>& slot, const char* name) {
    if (slot == nullptr) Missing(name);
    return *slot;
  }
  [[noreturn]] static void Missing(const char* name);

  std::optional<BuildSettings> build_;
  std::unique_ptr<AdsService> ads_;
  std::unique_ptr<AppAnalyticsService> appAnalytics_;
  std::unique_ptr<GameAnalyticsService> gameAnalytics_;
  std::unique_ptr<NotificationService> notifications_;
  std::unique_ptr<StoreReviewService> storeReview_;
  std::unique_ptr<AppUpdateService> appUpdate_;
  std::unique_ptr<HapticsService> haptics_;
  std::unique_ptr<LinkOpenerService> linkOpener_;
  std::unique_ptr<HttpProbeService> httpProbe_;
};

}  // namespace engine
