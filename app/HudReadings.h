#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

// The in-game HUD's button layer: whether its canvas is on, which of its
// buttons are on screen, and the overweight sign ("near" the carried limit,
// "over" it, or none while it is hidden).
struct HudReading {
  bool canvas = false;
  bool inventoryButton = false;
  bool shopButton = false;
  bool pauseButton = false;
  bool cookButton = false;
  bool actionButton = false;
  std::optional<std::string> overweight;
  // The frame-rate counter's last reading and the version text, each none
  // while its button has it hidden (or the HUD has none).
  std::optional<int> fps;
  std::optional<std::string> version;
};

// The pause window: open or not, the sound and vibration settings as its
// switches show them, whether Save was used in this opening and the notice
// under it.
struct PauseReading {
  bool open = false;
  bool sound = false;
  bool vibrate = false;
  bool saved = false;
  std::optional<std::string> message;
};

// The game-over window: open or not and the survived text it shows.
struct GameOverReading {
  bool open = false;
  std::string survived;
};

// Each none in a scene without the player's HUD.
std::optional<HudReading> ReadHud();
std::optional<PauseReading> ReadPause();
std::optional<GameOverReading> ReadGameOver();
// The in-game window over the game ("game_over", "pause", "lesson" for a
// lesson card), or none.
std::optional<std::string> ReadGameScreen();

nlohmann::ordered_json ToJson(const HudReading& hud);
nlohmann::ordered_json ToJson(const PauseReading& pause);
nlohmann::ordered_json ToJson(const GameOverReading& gameOver);

}  // namespace app
