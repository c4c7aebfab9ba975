/*
 * Pins down how a game state turns into rounded JSON, a one-line text view and a file on disk, and
 * how it is captured from a running scene. The JSON, view line and file tests share the state
 * built by Sample(), so a value changed there has to change in the expected texts too. The file
 * test compares with ToJson itself and so leaves the field names and figures to the JSON test.
 * Only the capture test boots a game world; the others work on plain values and need no running
 * engine.
 */
#include "app/StateReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "core/TimeSystem.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using app::GameState;

// Rounding counts significant digits, not decimals, so large coordinates and tiny fractions keep
// the same relative precision in the report.
TEST(StateReportTest, RoundsToSixSignificantDigits) {
  struct Case {
    double in;
    double out;
  };
  // The rows cover different edges: 123456.789 loses its whole fraction, 1234567 has a digit
  // before the point rounded away, and 1e-7 / 3 counts its digits from the first non-zero one.
  // 0.1f drops the tail it gets when widened to double (0.10000000149...), and 999999.5 carries
  // over into a seventh digit, 1000000.
  const Case cases[] = {
      {0.123456789, 0.123457}, {123456.789, 123457.0}, {1234567.0, 1234570.0},
      {-2.0000004, -2.0},      {0.1f, 0.1},            {1e-7 / 3.0, 3.33333e-8},
      {-0.0, 0.0},             {0.0, 0.0},             {999999.5, 1e6},
  };
  for (const Case& c : cases) {
    // The comparison is exact on purpose: the result has to be the very double its decimal literal
    // gives, since a neighbouring one would be printed with a long tail.
    EXPECT_EQ(app::RoundSignificant(c.in), c.out) << c.in;
  }
  // -0.0 and 0.0 compare equal, so the table above cannot tell them apart; only the sign bit shows
  // that the minus is dropped.
  EXPECT_FALSE(std::signbit(app::RoundSignificant(-0.0)));
  // This product is too small for a double and underflows to -0.0, so a negative zero that comes
  // out of arithmetic is covered as well as a literal one.
  EXPECT_FALSE(std::signbit(app::RoundSignificant(-1e-300 * 1e-300)));
}

// A state with a value in nearly each part, chosen so that mixed-up fields show in the JSON. The
// readings are filled by position: a member inserted or moved among others of the same type still
// compiles but shifts the values, so keep these lists in step with the structs.
GameState Sample() {
  GameState s;
  s.scene = "SCENE_05";
  s.hasClock = true;
  s.day = 2;
  s.hour = 7;
  s.minute = 5;
  // The order is Temperature, Energy, Thirst, Hunger. The unset third need has to come out as null
  // and not as 0, and the last, a hair under 1, has to round up to 1 in the JSON and to 100% in
  // the view line.
  s.needs.normalised = {0.5f, 1.0f / 3.0f, std::nullopt, 0.999999949f};
  s.health = 0.8f;
  s.position = engine::Vec3(1.0f / 3.0f, 1.0f, -12.3456789f);
  s.coins = 40;
  s.inventory = {{"Wood", 3, 100.0f}, {"Apple", 1, 66.6666667f}};
  // Empty slots are kept as entries, so that an item's index still tells its slot; they become
  // null in the JSON array.
  s.hotbar = {app::SlotReading{"Axe", 1, 87.5f}, std::nullopt, std::nullopt};
  s.held = "Axe";
  s.hands = "Axe";
  s.lookingAt = app::LookReading{"Cabin/Door/Hinge/Leaf", "Container", "Open"};
  // The index is the body part, in the order Head, Body, Legs, Feet, so the shirt at index 1 is
  // reported under "Body".
  s.worn = {std::nullopt, app::SlotReading{"Shirt1", 1, 37.0f}, std::nullopt, std::nullopt};
  s.alive = true;
  s.shownRewarded = 2;
  s.shownInterstitial = 1;
  s.internetConnected = false;
  s.internetBlocking = true;
  s.outsideTemperature = -7.6543219f;
  s.asleep = true;
  s.light = 0.35f;
  s.snow = "Middle";
  s.weightBonusHours = 4;
  s.sounds = {"Footstep Snow 2", "Click"};
  s.breakables = GameState::BreakablesReading{617, 3};
  s.collectables = GameState::CollectablesReading{19, 2};
  // Only the second one is being played, and its object path is what the separate "minigame" field
  // has to name; the first is solved and idle.
  s.miniGames = {{"Cabin/Safe", "Safe", false, true, 0}, {"Power Shed/Lockbox", "Lockpicking", true, false, 2}};
  s.crafting = "Torch Receipt";
  s.creatures = {{"Wolf", engine::Vec3(-22.0f, -0.963333f, 45.123456f), 33.3333333f, "Follow", true},
                 {"Rabbit", engine::Vec3(4.0f, 0.0f, 32.0f), 0.0f, "Patrol", false}};
  s.bloodStamps = {engine::Vec3(4.5f, 0.012f, 31.25f)};
  s.spawns = {{"Wolf Spawn Rule", 2, 1}, {"Rabbit Spawn Rule", 4, 0}};
  // 12/7 is 1.7142857..., which has to be reported as 1.71429: the six digits include the one
  // before the point.
  s.lastHit = GameState::HitReading{12.0f / 7.0f, "Wolf", 3};
  s.barrier = 15.0f;
  s.bodyTemperature = 21.1234567f;
  s.bonfires = {{engine::Vec3(-6.0f, 0.0f, -1.0f), 143}};
  s.shelters = {{engine::Vec3(-9.0f, 0.0f, -4.25f), 97}};
  s.quest = GameState::QuestReading{1, 2, 3};
  // The list is optional, so that no task list at all (null) differs from an empty one; most other
  // lists here are plain and give [] when nothing is in them.
  s.tasks = std::vector<GameState::TaskReading>{{0, 2, 2, true}, {1, 3, 5, false}};
  s.containers = {{"Bag", {1.0f / 3.0f, 0.25f, -6.0f}, {{"Wood", 3, 100.0f}}}, {"Cabin Box", {10.3f, 0.1f, -2.3f}, {}}};
  s.building = app::BuildingReading{"Shelter", true, engine::Vec3(2.5f, 0.125f, -1.0f / 3.0f), 48.0f};
  s.compass = app::CompassReading{271.25f, {{"Workbench", "Workbench/Compass Point", -142.5f, 0.9f, 1.0f / 3.0f}}};
  s.sites = {{"Woodshed Site", {3, 1, 0}, 4, 6, false, true}};
  // The empty stop name of the first elevator, which is moving, has to become null, while "Up" of
  // the resting one is kept as text.
  s.elevators = {{"Elevator", 1.0f / 3.0f, "", true, false, true}, {"Lift", 1.0f, "Up", false, true, false}};
  // The four inner flags are the needs in their usual order, so Energy and Hunger are true; the
  // three after them are health, random chest and passed.
  s.tutorial = {"DragAxe", false, GameState::LessonReading{"ContextTutorial_RandomChest_Header", true},
                {{false, true, false, true}, true, false, false}};
  s.aim = app::AimReading{true, "Bow", 7, false};
  // An arrow in flight has no object it is stuck in, which gives a null "stuck_in"; the stuck one
  // names its target by path.
  s.arrows = {{"flying", engine::Vec3(1.0f / 3.0f, 2.0f, 30.0f), std::nullopt},
              {"stuck", engine::Vec3(-8.0f, 1.2f, -10.5f), "Shot Targets/Straw Target/Board"}};
  s.loading = GameState::LoadingReading{"SCENE_05", "Main Menu", 2.0f / 3.0f, false, "Hints_Axe"};
  s.loadingScreens = {{"Boot", "SCENE_05", true}, {"SCENE_05", "Main Menu", false}};
  app::ShopReading shop;
  shop.open = true;
  shop.tab = 3;
  shop.coins = "10";
  // The second panel is one without a good: its good is null, but its name and price stay empty
  // strings.
  shop.panels = {{"Good Food 1", "Bread and water", "15", false, true}, {std::nullopt, "", "", false, false}};
  shop.dialog = "PurchaseInfo";
  shop.boxSign = true;
  // Only the coin video is set; the arrow and bullet videos keep their default and have to appear
  // as false, not be left out.
  shop.videoCoins = true;
  shop.flyingIcons = 2;
  s.shop = shop;
  s.screen = "settings";
  // The six flags are canvas, then the inventory, shop, pause, cook and action buttons. The unset
  // last value is the version, reported as null.
  s.hud = app::HudReading{false, true, true, false, false, true, "near", 60, std::nullopt};
  s.pause = app::PauseReading{true, false, true, true, "Game saved"};
  s.gameOver = app::GameOverReading{false, "You survived: 02d 07h 05m"};
  s.services.rate = app::ServicesReading::RateReading{true, 3, 2, 1, false, 0, 1};
  s.services.reminders = std::vector<app::ServicesReading::ReminderReading>{{"The fire is going out", "Notification #0"}};
  s.services.about = app::ServicesReading::AboutReading{true, "v. 1.0.0", "About"};
  s.services.appEvents = 4;
  s.services.gameEvents = 7;
  return s;
}

// The field names are what readers of the state file depend on, so renaming one breaks them even
// if the C++ side still builds.
TEST(StateReportTest, JsonCarriesTheStableFieldNamesWithRoundedFloats) {
  const nlohmann::ordered_json j = app::ToJson(Sample());
  const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(R"({
    "scene": "SCENE_05", "day": 2, "hour": 7, "minute": 5,
    "needs": {"Temperature": 0.5, "Energy": 0.333333, "Thirst": null, "Hunger": 1},
    "health": 0.8,
    "position": [0.333333, 1, -12.3457],
    "coins": 40,
    "inventory": [{"item": "Wood", "count": 3, "condition": 100},
                  {"item": "Apple", "count": 1, "condition": 66.6667}],
    "hotbar": [{"item": "Axe", "count": 1, "condition": 87.5}, null, null],
    "held": "Axe",
    "hands": "Axe",
    "looking_at": {"object": "Cabin/Door/Hinge/Leaf", "kind": "Container", "action": "Open"},
    "worn": {"Head": null, "Body": {"item": "Shirt1", "count": 1, "condition": 37},
             "Legs": null, "Feet": null},
    "alive": true,
    "ads": {"shown_rewarded": 2, "shown_interstitial": 1},
    "internet": {"connected": false, "blocking": true},
    "outside_temperature": -7.65432,
    "asleep": true,
    "light": 0.35,
    "snow": "Middle",
    "weight_bonus": 4,
    "sounds": ["Footstep Snow 2", "Click"],
    "world": {"breakables": {"alive": 617, "broken": 3},
              "collectables": {"available": 19, "collected": 2}},
    "minigame": "Power Shed/Lockbox",
    "minigames": [{"object": "Cabin/Safe", "kind": "Safe", "playing": false, "solved": true, "progress": 0},
                  {"object": "Power Shed/Lockbox", "kind": "Lockpicking", "playing": true, "solved": false,
                   "progress": 2}],
    "crafting": "Torch Receipt",
    "creatures": [{"species": "Wolf", "position": [-22, -0.963333, 45.1235], "health": 33.3333,
                   "goal": "Follow", "alive": true},
                  {"species": "Rabbit", "position": [4, 0, 32], "health": 0, "goal": "Patrol", "alive": false}],
    "blood_stamps": [[4.5, 0.012, 31.25]],
    "spawns": [{"rule": "Wolf Spawn Rule", "alive": 2, "booked": 1}, {"rule": "Rabbit Spawn Rule", "alive": 4, "booked": 0}],
    "last_hit": {"damage": 1.71429, "attacker": "Wolf", "count": 3},
    "barrier": 15,
    "body_temperature": 21.1235,
    "bonfires": [{"position": [-6, 0, -1], "fuel": 143}],
    "shelters": [{"position": [-9, 0, -4.25], "condition": 97}],
    "quest": {"number": 1, "progress": 2, "total": 3},
    "tasks": [{"id": 0, "count": 2, "target": 2, "done": true}, {"id": 1, "count": 3, "target": 5, "done": false}],
    "containers": [{"name": "Bag", "position": [0.333333, 0.25, -6],
                    "items": [{"item": "Wood", "count": 3, "condition": 100}]},
                   {"name": "Cabin Box", "position": [10.3, 0.1, -2.3], "items": []}],
    "building": {"type": "Shelter", "ready": true, "position": [2.5, 0.125, -0.333333], "angle": 48},
    "compass": {"heading": 271.25, "markers": [{"kind": "Workbench", "target": "Workbench/Compass Point",
                                                "x": -142.5, "scale": 0.9, "alpha": 0.333333}]},
    "sites": [{"object": "Woodshed Site", "counts": [3, 1, 0], "handed_in": 4, "required": 6, "finished": false,
               "panel_shown": true}],
    "elevators": [{"object": "Elevator", "value": 0.333333, "stop": null, "moving": true, "moving_up": false,
                   "danger_zone_armed": true},
                  {"object": "Lift", "value": 1, "stop": "Up", "moving": false, "moving_up": true,
                   "danger_zone_armed": false}],
    "tutorial": {"state": "DragAxe", "passed": false,
                 "lesson": {"header": "ContextTutorial_RandomChest_Header", "ready": true},
                 "context": {"needs": {"Temperature": false, "Energy": true, "Thirst": false, "Hunger": true},
                             "health": true, "random_chest": false, "passed": false}},
    "aim": {"aiming": true, "weapon": "Bow", "ammunition": 7, "offer": false},
    "arrows": [{"state": "flying", "position": [0.333333, 2, 30], "stuck_in": null},
               {"state": "stuck", "position": [-8, 1.2, -10.5], "stuck_in": "Shot Targets/Straw Target/Board"}],
    "loading": {"from": "SCENE_05", "to": "Main Menu", "progress": 0.666667, "continue_shown": false,
                "hint": "Hints_Axe"},
    "loading_screens": [{"from": "Boot", "to": "SCENE_05", "continued": true},
                        {"from": "SCENE_05", "to": "Main Menu", "continued": false}],
    "shop": {"open": true, "tab": 3, "coins": "10",
             "panels": [{"good": "Good Food 1", "name": "Bread and water", "price": "15", "video": false,
                         "buyable": true},
                        {"good": null, "name": "", "price": "", "video": false, "buyable": false}],
             "dialog": "PurchaseInfo", "box_sign": true,
             "videos": {"coins": true, "arrows": false, "bullets": false}, "flying_icons": 2},
    "screen": "settings",
    "hud": {"canvas": false, "inventory_button": true, "shop_button": true, "pause_button": false,
            "cook_button": false, "action_button": true, "overweight": "near", "fps": 60, "version": null},
    "pause": {"open": true, "sound": false, "vibrate": true, "saved": true, "message": "Game saved"},
    "game_over": {"open": false, "survived": "You survived: 02d 07h 05m"},
    "rate": {"shown": true, "stars": 3, "times_shown": 2, "dropped": 1, "silenced": false, "rate_complete": 0,
             "reviews": 1},
    "reminders": [{"title": "The fire is going out", "custom_data": "Notification #0"}],
    "about": {"open": true, "version": "v. 1.0.0", "text": "About"},
    "analytics": {"app_events": 4, "game_events": 7}
  })");
  // Objects in ordered_json compare as sequences, so the order of the fields counts too. Numbers
  // compare by value: the 1 in the expected text equals a reported 1.0.
  EXPECT_EQ(j, expected) << j.dump(2);
  // The text holds the rounded figures, not a float's long tail.
  const std::string text = j.dump();
  // 0.8f widened to double is 0.800000011920929, so this text appears only if the value was
  // rounded as a double before it was stored.
  EXPECT_NE(text.find("\"health\":0.8,"), std::string::npos) << text;
  // The 1.0 shows that a whole coordinate stays a floating-point number in the text, which the
  // comparison by value above cannot see.
  EXPECT_NE(text.find("\"position\":[0.333333,1.0,-12.3457]"), std::string::npos) << text;
}

// A default state has to keep the same shape as a full one. The JSON object is const, and the
// library does not allow looking up a missing key in a const object, so these fields must be
// written as null, [] or false rather than omitted.
TEST(StateReportTest, UnknownPartsAreNull) {
  GameState s;
  s.scene = "Main Menu";
  const nlohmann::ordered_json j = app::ToJson(s);
  EXPECT_TRUE(j["health"].is_null());
  EXPECT_TRUE(j["position"].is_null());
  EXPECT_TRUE(j["held"].is_null());
  EXPECT_TRUE(j["hands"].is_null());
  EXPECT_TRUE(j["looking_at"].is_null());
  EXPECT_TRUE(j["needs"]["Hunger"].is_null());
  EXPECT_EQ(j["inventory"], nlohmann::ordered_json::array());
  EXPECT_EQ(j["hotbar"], nlohmann::ordered_json::array());
  for (const char* position : {"Head", "Body", "Legs", "Feet"}) {
    EXPECT_TRUE(j["worn"][position].is_null()) << position;
  }
  // Plain flags have no unknown state: without a player to read, this is false, the same as for a
  // dead one.
  EXPECT_EQ(j["alive"], false);
  EXPECT_TRUE(j["ads"]["shown_rewarded"].is_null());
  EXPECT_TRUE(j["internet"]["blocking"].is_null());
  EXPECT_TRUE(j["outside_temperature"].is_null());
  EXPECT_EQ(j["asleep"], false);
  EXPECT_TRUE(j["light"].is_null());
  EXPECT_TRUE(j["snow"].is_null());
  EXPECT_TRUE(j["weight_bonus"].is_null());
  EXPECT_EQ(j["sounds"], nlohmann::ordered_json::array());
  EXPECT_TRUE(j["world"]["breakables"].is_null());
  EXPECT_TRUE(j["world"]["collectables"].is_null());
  EXPECT_TRUE(j["crafting"].is_null());
  EXPECT_EQ(j["creatures"], nlohmann::ordered_json::array());
  EXPECT_EQ(j["blood_stamps"], nlohmann::ordered_json::array());
  EXPECT_EQ(j["spawns"], nlohmann::ordered_json::array());
  EXPECT_TRUE(j["last_hit"].is_null());
  EXPECT_TRUE(j["barrier"].is_null());
  EXPECT_TRUE(j["quest"].is_null());
  EXPECT_TRUE(j["tasks"].is_null());
  EXPECT_EQ(j["containers"], nlohmann::ordered_json::array());
  EXPECT_TRUE(j["building"].is_null());
  EXPECT_TRUE(j["compass"].is_null());
  EXPECT_EQ(j["sites"], nlohmann::ordered_json::array());
  EXPECT_EQ(j["elevators"], nlohmann::ordered_json::array());
  EXPECT_TRUE(j["aim"].is_null());
  for (const char* part : {"screen", "hud", "pause", "game_over"}) EXPECT_TRUE(j[part].is_null()) << part;
  EXPECT_EQ(j["arrows"], nlohmann::ordered_json::array());
  EXPECT_TRUE(j["loading"].is_null());
  EXPECT_EQ(j["loading_screens"], nlohmann::ordered_json::array());
  EXPECT_TRUE(j["shop"].is_null());
  // The health now holds a value, so the null must come from the check for NaN and not from an
  // unset field.
  s.health = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(app::ToJson(s)["health"].is_null());  // never an invalid JSON number
}

// Shares are shown as whole percents, rounded: 1/3 gives 33% and 0.99999994 gives 100%. Hours and
// minutes are padded to two digits, and an unset need shows a dash.
TEST(StateReportTest, ViewLineShowsWhatThePlayerSees) {
  GameState s = Sample();
  // Sample() leaves the weight unset, so it is added here to show both figures with one decimal.
  s.weight = app::WeightReading{4.5f, 30.0f};
  EXPECT_EQ(app::ViewLine(s, "It is getting cold"),
            "Day 2 07:05 | Temperature 50% Energy 33% Thirst - Hunger 100% | Health 80% | "
            "Weight 4.5/30.0 kg | Coins 40 | Held Axe | \"It is getting cold\"");
  GameState empty;
  // Without a message the quoted part and its separator are left out. The clock shows dashes
  // instead of day 0 at 00:00, while coins, a plain number, still show 0.
  EXPECT_EQ(app::ViewLine(empty),
            "Day - --:-- | Temperature - Energy - Thirst - Hunger - | Health - | Weight - | Coins 0 | "
            "Held nothing");
}

TEST(StateReportTest, WritesTheStateFile) {
  testsupport::TempFolder folder;
  const auto file = folder.Path() / "state.json";
  std::string error;
  ASSERT_TRUE(app::WriteStateFile(Sample(), file, &error)) << error;
  std::ifstream in(file);
  // Equality holds exactly because the library prints doubles with enough digits to read the same
  // value back.
  EXPECT_EQ(nlohmann::ordered_json::parse(in), app::ToJson(Sample()));
  // Missing parent folders are not created: the write reports failure, and the message has to name
  // the file so that a wrong path can be found.
  EXPECT_FALSE(app::WriteStateFile(Sample(), folder.Path() / "no" / "such" / "state.json", &error));
  EXPECT_NE(error.find("state.json"), std::string::npos);
}

// The folder is declared before the world and so outlives it. The world has to be booted before
// the scene is loaded, and the capture then finds the live systems by itself, without arguments.
TEST(StateReportTest, CapturesTheGameScene) {
  testsupport::TempFolder folder;
  testsupport::GameWorld world({folder.Path()});
  world.Boot();
  world.LoadScene("SCENE_05");
  const GameState s = app::CaptureState();
  EXPECT_EQ(s.scene, "SCENE_05");
  ASSERT_TRUE(s.hasClock);
  const TimeSystem* clock = TimeSystem::Instance();
  // No frame runs between the capture and these reads, so the clock cannot have moved on and exact
  // equality is right.
  EXPECT_EQ(s.day, clock->ActiveDay());
  EXPECT_EQ(s.hour, clock->ActiveHour());
  EXPECT_EQ(s.minute, clock->ActiveMinute());
  EXPECT_EQ(s.hour, 8);  // the authored start of a new game
  ASSERT_TRUE(s.position);
  EXPECT_EQ(*s.position, engine::Vec3(0.0f, 0.9f, 0.0f));  // standing on the ground
  // Health is optional; compared with a plain number, an unset one fails here as well, so no
  // separate check is needed.
  EXPECT_EQ(s.health, 1.0f);
  EXPECT_TRUE(s.alive);
  EXPECT_EQ(s.coins, 0);
  // The scene's outside temperature at 08:00 of day 0 (its curves), awake.
  ASSERT_TRUE(s.outsideTemperature);
  // Only a range is checked, below freezing but above -15, so that small changes to the curves do
  // not break the test.
  EXPECT_LT(*s.outsideTemperature, 0.0f);
  EXPECT_GT(*s.outsideTemperature, -15.0f);
  EXPECT_FALSE(s.asleep);
  // The morning light of the day-and-night lighting.
  ASSERT_TRUE(s.light);
  EXPECT_GT(*s.light, 0.0f);
}

}  // namespace
