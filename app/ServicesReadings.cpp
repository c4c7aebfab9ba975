/*
 * Gathers what the rate prompt, the notification service, the about window and the analytics
 * system report into one ServicesReading, and writes that as JSON. ReadServices looks up each
 * source by itself and leaves its part as none when the source is missing. AddToJson turns such a
 * none into null, so the same keys are written whatever was found.
 */
#include "app/ServicesReadings.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/services/NotificationService.h"
#include "engine/services/Services.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "progression/analytics/AnalyticsSystem.h"
#include "progression/rate/RateApp.h"
#include "progression/rate/RateGamePanel.h"
#include "progression/ui/AboutGameWindow.h"

namespace app {

namespace {

// The text of the about window's child `path`, or empty.
std::string ChildText(const AboutGameWindow& about, const char* path) {
  // The path is followed from the about window's own object. A missing child and a child without a
  // Text both give an empty string, so neither can be told from an empty label.
  const engine::Transform* child = about.sceneObject().transform().Find(path);
  const engine::Text* text = child != nullptr ? child->sceneObject().GetComponent<engine::Text>() : nullptr;
  return text != nullptr ? text->GetText() : std::string();
}

}  // namespace

ServicesReading ReadServices() {
  ServicesReading r;
  const RateApp* rateApp = engine::FindFirst<RateApp>(true);
  const RateGamePanel* panel = engine::FindFirst<RateGamePanel>(true);
  const AboutGameWindow* about = engine::FindFirst<AboutGameWindow>(true);
  // Either half is enough for a rate section, and the fields of the missing half keep their
  // defaults: with a panel but no RateApp, timesShown is 0 and silenced is false.
  if (rateApp != nullptr || panel != nullptr) {
    ServicesReading::RateReading rate;
    if (panel != nullptr) {
      rate.shown = panel->IsShown();
      rate.stars = panel->CurrentStarCount();
      rate.reviews += panel->Review().Requests();
    }
    if (rateApp != nullptr) {
      rate.timesShown = rateApp->TimesShown();
      rate.dropped = rateApp->DroppedOverWindow();
      rate.silenced = rateApp->IsGameRated();
    }
    if (engine::Storage* storage = engine::Storage::Find()) {
      const engine::SettingsStore& settings = storage->Settings();
      // Has is asked first so that a key never written stays none; GetInt alone would give its
      // fallback of 0.
      if (settings.Has(RateApp::RateCompleteKey)) rate.rateComplete = settings.GetInt(RateApp::RateCompleteKey, 0);
    }
    r.rate = rate;
  }
  if (about != nullptr) {
    ServicesReading::AboutReading a;
    a.open = about->IsShown();
    a.version = ChildText(*about, "Window/Panel/Version");
    a.text = ChildText(*about, "Window/Panel/About Text");
    r.about = a;
  }
  if (const engine::Services* services = engine::Services::Find()) {
    if (const engine::NotificationService* notifications = services->FindNotifications()) {
      // The list is made once the service is found, so a service with nothing scheduled gives an
      // empty list and a missing service gives none.
      std::vector<ServicesReading::ReminderReading> reminders;
      for (const engine::ScheduledNotification& s : notifications->Scheduled()) {
        reminders.push_back({s.notification.title, s.notification.customData});
      }
      r.reminders = std::move(reminders);
    }
  }
  if (const AnalyticsSystem* analytics = engine::FindFirst<AnalyticsSystem>(true)) {
    r.appEvents = analytics->AppEventsSent();
    r.gameEvents = analytics->GameEventsSent();
  }
  return r;
}

void AddToJson(const ServicesReading& s, nlohmann::ordered_json& j) {
  // Both branches are wrapped in the JSON type because a conditional needs one common type, and an
  // int and nullptr have none.
  auto optional = [](const std::optional<int>& v) {
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
  };
  if (s.rate) {
    j["rate"] = {{"shown", s.rate->shown},          {"stars", s.rate->stars},
                 {"times_shown", s.rate->timesShown}, {"dropped", s.rate->dropped},
                 {"silenced", s.rate->silenced},     {"rate_complete", optional(s.rate->rateComplete)},
                 {"reviews", s.rate->reviews}};
  } else {
    j["rate"] = nullptr;
  }
  if (s.reminders) {
    // Made as an array explicitly: a default JSON value is null, so an empty list would otherwise
    // be written just like a missing service.
    nlohmann::ordered_json reminders = nlohmann::ordered_json::array();
    for (const ServicesReading::ReminderReading& r : *s.reminders) {
      reminders.push_back({{"title", r.title}, {"custom_data", r.customData}});
    }
    j["reminders"] = std::move(reminders);
  } else {
    j["reminders"] = nullptr;
  }
  if (s.about) {
    j["about"] = {{"open", s.about->open}, {"version", s.about->version}, {"text", s.about->text}};
  } else {
    j["about"] = nullptr;
  }
  j["analytics"] = {{"app_events", optional(s.appEvents)}, {"game_events", optional(s.gameEvents)}};
}

}  // namespace app
