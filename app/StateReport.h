#pragma once

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/PlayerReadings.h"
#include "app/CombatReadings.h"
#include "app/HudReadings.h"
#include "app/ServicesReadings.h"
#include "app/ShopReadings.h"
#include "app/WorldReadings.h"
#include "engine/math/Math.h"

namespace app {

// What the player would see and what a scripted run checks, read from the
// running game at one moment.
struct GameState {
  std::string scene;
  int day = 0;
  int hour = 0;
  int minute = 0;
  bool hasClock = false;
  NeedsReading needs;
  std::optional<float> health;
  std::optional<engine::Vec3> position;
  int coins = 0;
  std::optional<WeightReading> weight;
  std::vector<SlotReading> inventory;
  std::vector<std::optional<SlotReading>> hotbar;
  std::optional<std::string> held;
  std::optional<std::string> hands;
  std::optional<LookReading> lookingAt;
  std::array<std::optional<SlotReading>, 4> worn;  // by kWornNames
  bool alive = false;
  // Ads started since the run began (null without the ads system).
  std::optional<int> shownRewarded;
  std::optional<int> shownInterstitial;
  // The internet check: the last result, and whether the game waits behind
  // its notice (null without the check).
  std::optional<bool> internetConnected;
  std::optional<bool> internetBlocking;
  // Degrees outside; none in a scene without an outside temperature.
  std::optional<float> outsideTemperature;
  bool asleep = false;
  // The day-and-night sun and moon light's intensity and the snowfall's
  // strength ("Low", "Middle", "High"); none in a scene without them.
  std::optional<float> light;
  std::optional<std::string> snow;
  // Game hours left of the rewarded weight bonus (null when none runs).
  std::optional<int> weightBonusHours;
  // The clips started in the run's last game minute, in order (filled by the
  // run, which keeps the audio record; empty when read from the game alone).
  std::vector<std::string> sounds;
  // The scene's breakables (pines, rocks, ...) standing and broken; none in
  // a scene without any.
  struct BreakablesReading {
    int alive = 0;
    int broken = 0;
  };
  std::optional<BreakablesReading> breakables;
  // The resources lying to be picked up in the scene and those collected and
  // not grown back yet (none in a scene without any).
  struct CollectablesReading {
    int available = 0;
    int collected = 0;
  };
  std::optional<CollectablesReading> collectables;
  // The scene's puzzles by path (empty in a scene without any).
  std::vector<MiniGameReading> miniGames;
  // The receipt being crafted now (its name), or none.
  std::optional<std::string> crafting;
  // The scene's creatures, living and dead (until their bodies are gone), in
  // the scene's order: species, where, hit points left, movement goal.
  struct CreatureReading {
    std::string species;
    engine::Vec3 position{0.0f};
    float health = 0.0f;
    std::string goal;
    bool alive = false;
  };
  std::vector<CreatureReading> creatures;
  // Where the blood thrown out of dead creatures left its stamps (the
  // decals on the ground), in scene order.
  std::vector<engine::Vec3> bloodStamps;
  // The scene's spawn rules in their list order: the rule's name, its
  // living creatures and the deaths booked in its schedule.
  struct SpawnReading {
    std::string rule;
    int alive = 0;
    int booked = 0;
  };
  std::vector<SpawnReading> spawns;
  // The last hit the player took: its damage, who dealt it (a creature's
  // species, else the object's name; empty once it is gone) and how many
  // hits he has taken; none before the first.
  struct HitReading {
    float damage = 0.0f;
    std::string attacker;
    int count = 0;
  };
  std::optional<HitReading> lastHit;
  // The radius (metres) creatures that follow the player keep off: larger
  // with a torch in hand (none without a barrier).
  std::optional<float> barrier;
  // Degrees the player feels: the outside temperature plus the warmth of
  // his clothes, the bonfire he stands by and the zones he is in (none
  // without a player).
  std::optional<float> bodyTemperature;
  // The scene's bonfires standing (fuel in game minutes) and shelters
  // (condition 0..100), in scene order.
  struct PlacedReading {
    engine::Vec3 position{0.0f};
    int value = 0;
  };
  std::vector<PlacedReading> bonfires;
  std::vector<PlacedReading> shelters;
  // The story's current quest: its number in the quest list, the places or
  // items done and their total (none in a scene without quests).
  struct QuestReading {
    int number = 0;
    int progress = 0;
    int total = 0;
  };
  std::optional<QuestReading> quest;
  // Every side task in list order: its number, what is counted of it (the
  // task's count once done, 0 before it starts), its count and whether its
  // reward was claimed (none in a scene without tasks).
  struct TaskReading {
    int id = 0;
    int count = 0;
    int target = 0;
    bool done = false;
  };
  std::optional<std::vector<TaskReading>> tasks;
  // The world containers with what they hold.
  std::vector<ContainerReading> containers;
  // The building mode (none while it is off).
  std::optional<BuildingReading> building;
  // The HUD's compass (none in a scene without one).
  std::optional<CompassReading> compass;
  // The scene's construction sites by path (empty in a scene without any).
  std::vector<SiteReading> sites;
  // The scene's elevators by path (empty in a scene without any).
  std::vector<ElevatorReading> elevators;
  // The tutorial: the step it waits on now (none outside a running
  // tutorial: before it starts, between scenes, once passed), whether
  // the base tutorial is passed (for good), the lesson card while one is up
  // (a step's or a context lesson's) and the context lessons seen so far.
  struct LessonReading {
    std::string header;  // the card's header text key
    bool ready = false;  // its countdown is over: OK closes it
  };
  struct ContextLessonsReading {
    std::array<bool, 4> needs{};  // by need: Temperature, Energy, Thirst, Hunger
    bool health = false;
    bool randomChest = false;
    bool passed = false;  // every need's and the health's seen: no more context lessons
  };
  struct TutorialReading {
    std::optional<std::string> state;
    bool passed = false;
    std::optional<LessonReading> lesson;
    ContextLessonsReading context;
  };
  TutorialReading tutorial;
  // Ranged combat: the aim mode (none without a player) and the arrows out
  // of the pool.
  std::optional<AimReading> aim;
  std::vector<ArrowReading> arrows;
  // The loading screen, while it is up: the scenes it goes from and to, the
  // load's progress (0 to 1) and whether the continue prompt shows.
  struct LoadingReading {
    std::string from;
    std::string to;
    float progress = 0.0f;
    bool continueShown = false;
    std::string hint;  // the hint's text key
  };
  std::optional<LoadingReading> loading;
  // Every loading screen the run passed through, in order (filled by the
  // run; empty when read from the game alone).
  struct LoadingScreenReading {
    std::string from;
    std::string to;
    bool continued = false;  // its continue was tapped
  };
  std::vector<LoadingScreenReading> loadingScreens;
  // The shop window (none in a scene without one).
  std::optional<ShopReading> shop;
  // The window or screen in front (ScreenReading.h), or none.
  std::optional<std::string> screen;
  // The in-game HUD's buttons, the pause and the game-over windows (none in
  // a scene without the player's HUD).
  std::optional<HudReading> hud;
  std::optional<PauseReading> pause;
  std::optional<GameOverReading> gameOver;
  // The rate prompt, the reminders, the about window and the analytics sent.
  ServicesReading services;
};

// Reads the state of the current engine's game: the scene, the clock, the
// coin balance and, when the scene has a player, the player's parts.
GameState CaptureState();

// `value` rounded to `digits` significant digits (the state file's floats).
double RoundSignificant(double value, int digits = 6);

// The state file's object: "scene", "day", "hour", "minute", "needs"
// ({"Temperature", "Energy", "Thirst", "Hunger"}), "health", "position",
// "coins", "inventory", "hotbar", "held", "hands", "looking_at" ({"object",
// "kind", "action"}), "worn" ({"Head", "Body", "Legs", "Feet"}, each a slot
// or null), "alive", "ads" ({"shown_rewarded",
// "shown_interstitial"}), "internet" ({"connected", "blocking"}),
// "outside_temperature" (degrees), "asleep", "light", "snow", "weight_bonus",
// "sounds", "world" ({"breakables": {"alive", "broken"}, "collectables":
// {"available", "collected"}}), "minigame" (the path of the puzzle being
// played, or null), "minigames" (each {"object", "kind", "playing",
// "solved", "progress"}), "crafting", "creatures" (each {"species",
// "position", "health", "goal", "alive"}), "blood_stamps" (each [x, y, z]), "spawns" (each {"rule", "alive",
// "booked"}), "last_hit" ({"damage", "attacker", "count"}), "barrier"
// (metres), "body_temperature" (degrees felt),
// "bonfires" (each {"position", "fuel"}), "shelters" (each {"position",
// "condition"}), "quest" ({"number", "progress", "total"}), "tasks" (each
// {"id", "count", "target", "done"}), "containers" (each {"name",
// "position", "items"}), "building" ({"type", "ready", "position",
// "angle"}), "compass" ({"heading", "markers": [{"kind", "target", "x",
// "scale", "alpha"}]}), "sites" (each {"object", "counts", "handed_in",
// "required", "finished", "panel_shown"}), "elevators" (each {"object",
// "value", "stop", "moving", "moving_up", "danger_zone_armed"}), "tutorial"
// ({"state" (the step's name or null), "passed", "lesson" ({"header",
// "ready"} or null), "context" ({"needs": {"Temperature", "Energy",
// "Thirst", "Hunger"}, "health", "random_chest", "passed"})}), "aim" ({"aiming",
// "weapon", "ammunition", "offer"}), "arrows" (each {"state", "position",
// "stuck_in"}), "loading" ({"from", "to", "progress", "continue_shown",
// "hint"}, or null when no loading screen is up), "loading_screens" (each
// {"from", "to", "continued"}) and "shop" ({"open", "tab", "coins", "panels":
// [{"good", "name", "price", "video", "buyable"}], "dialog", "box_sign",
// "videos": {"coins", "arrows", "bullets"}, "flying_icons"}), "screen" (the window or
// screen in front: "confirmation", "game_over", "pause", "lesson", "rate", "settings", "about",
// "menu", "consent", or null), "hud", "pause" and "game_over" (see
// HudReadings.h), then the services' "rate", "reminders", "about" and "analytics" (see AddToJson of ServicesReadings.h), in this
// order.
// Unknown values are null.
nlohmann::ordered_json ToJson(const GameState& state);
// Writes ToJson(state) to `file`; false with `error` when it cannot.
bool WriteStateFile(const GameState& state, const std::filesystem::path& file, std::string* error);

// One line of what a player would see: day and time, needs, health, weight,
// coins, the held item and, when given, the text shown.
//   Day 0 08:00 | Temperature 100% Energy 93% Thirst 88% Hunger 90% | Health 100% |
//   Weight 4.5/30 kg | Coins 12 | Held Axe | "It is getting cold"
std::string ViewLine(const GameState& state, std::string_view shownText = {});

}  // namespace app
