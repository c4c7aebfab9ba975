#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// The device services as a scenario sees them: the rate prompt, the
// reminders scheduled, the about window and what was sent to analytics.
struct ServicesReading {
  // The game scene's rate prompt: whether it is up, its lit stars, how often
  // it opened this run, the moments dropped because something else was on
  // screen, whether it is silenced (rated, or Later this run), the settings
  // store's "RateComplete" (none before it was written) and the store reviews
  // asked for (by the prompt and the about window).
  struct RateReading {
    bool shown = false;
    int stars = 0;
    int timesShown = 0;
    int dropped = 0;
    bool silenced = false;
    std::optional<int> rateComplete;
    int reviews = 0;
  };
  // One reminder still to come: its title and custom data (when it is due
  // depends on the device's clock, so a run's state file leaves it out).
  struct ReminderReading {
    std::string title;
    std::string customData;
  };
  // The about window: whether it is open, the version it shows, its text.
  struct AboutReading {
    bool open = false;
    std::string version;
    std::string text;
  };
  std::optional<RateReading> rate;
  std::optional<std::vector<ReminderReading>> reminders;  // none without the service
  std::optional<AboutReading> about;
  // Events handed to the app and the game analytics SDKs this run (none
  // without the analytics system).
  std::optional<int> appEvents;
  std::optional<int> gameEvents;
};

ServicesReading ReadServices();
// {"rate": {"shown", "stars", "times_shown", "dropped", "silenced",
// "rate_complete", "reviews"} or null, "reminders": [{"title", "custom_data"}]
// or null, "about": {"open", "version", "text"} or null,
// "analytics": {"app_events", "game_events"}}.
void AddToJson(const ServicesReading& services, nlohmann::ordered_json& j);

}  // namespace app
