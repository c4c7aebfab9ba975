/*
 * Takes snapshots of the in-game windows from the live scene and turns them into JSON. Each Read
 * function looks its components up anew on every call and copies what they show into a plain
 * struct, which the matching ToJson then writes without touching the scene. Nothing is kept
 * between calls.
 */
#include "app/HudReadings.h"

#include "core/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"
#include "progression/tutorial/LessonWindow.h"
#include "progression/ui/FrameRateCounter.h"
#include "progression/ui/GameOverUI.h"
#include "progression/ui/GameUI.h"
#include "progression/ui/GameVersionView.h"
#include "progression/ui/HideGameVersion.h"
#include "progression/ui/PauseUI.h"

namespace app {

namespace {

// An absent value becomes an explicit null instead of a missing key, so the object has the same
// keys whatever the screen shows.
nlohmann::ordered_json OrNull(const std::optional<std::string>& v) {
  return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

}  // namespace

std::optional<HudReading> ReadHud() {
  const GameUI* hud = engine::FindFirst<GameUI>(true);
  if (hud == nullptr) return std::nullopt;
  HudReading r;
  r.canvas = hud->IsCanvasEnabled();
  r.inventoryButton = hud->IsInventoryButtonShown();
  r.shopButton = hud->IsShopButtonShown();
  r.pauseButton = hud->IsPauseButtonShown();
  r.cookButton = hud->IsCookButtonShown();
  r.actionButton = hud->IsInteractionButtonShown();
  // Stays none while the icon is hidden; "near" therefore means the icon is up but not in its over
  // state.
  if (hud->IsOverWeightIconShown()) r.overweight = hud->IsOverWeightIconOver() ? "over" : "near";
  if (const FrameRateCounter* fps = engine::FindFirst<FrameRateCounter>()) r.fps = fps->Shown();
  // The version view is reached through its toggle. The text is read only if the toggle, the view
  // and its Text component exist and the view is active with all its parents.
  const HideGameVersion* toggle = engine::FindFirst<HideGameVersion>(true);
  const GameVersionView* version = toggle != nullptr ? toggle->Version() : nullptr;
  if (version != nullptr && version->sceneObject().ActiveInHierarchy()) {
    if (const engine::Text* text = version->sceneObject().GetComponent<engine::Text>()) r.version = text->GetText();
  }
  return r;
}

std::optional<PauseReading> ReadPause() {
  const PauseUI* pause = engine::FindFirst<PauseUI>(true);
  if (pause == nullptr) return std::nullopt;
  PauseReading r;
  r.open = pause->IsActive();
  // With no Settings instance both switches read false, the same as when they are turned off.
  if (const Settings* settings = Settings::Instance()) {
    r.sound = settings->Sound();
    r.vibrate = settings->Vibrate();
  }
  r.saved = pause->IsSaveUsed();
  if (pause->IsSaveMessageShown()) r.message = pause->SaveMessage();
  return r;
}

std::optional<GameOverReading> ReadGameOver() {
  const GameOverUI* gameOver = engine::FindFirst<GameOverUI>(true);
  if (gameOver == nullptr) return std::nullopt;
  return GameOverReading{gameOver->IsActive(), gameOver->Survived()};
}

// The order of the checks is the precedence: with game over and pause both active the answer is
// "game_over", and a lesson is named only when neither is.
std::optional<std::string> ReadGameScreen() {
  const GameOverUI* gameOver = engine::FindFirst<GameOverUI>(true);
  if (gameOver != nullptr && gameOver->IsActive()) return "game_over";
  const PauseUI* pause = engine::FindFirst<PauseUI>(true);
  if (pause != nullptr && pause->IsActive()) return "pause";
  for (const LessonWindow* lesson : engine::FindAll<LessonWindow>(true)) {
    if (lesson->IsOpen()) return "lesson";
  }
  return std::nullopt;
}

// An ordered_json keeps the keys in the order written here; a plain json would sort them by name.
nlohmann::ordered_json ToJson(const HudReading& hud) {
  return {{"canvas", hud.canvas},
          {"inventory_button", hud.inventoryButton},
          {"shop_button", hud.shopButton},
          {"pause_button", hud.pauseButton},
          {"cook_button", hud.cookButton},
          {"action_button", hud.actionButton},
          {"overweight", OrNull(hud.overweight)},
          {"fps", hud.fps ? nlohmann::ordered_json(*hud.fps) : nlohmann::ordered_json(nullptr)},
          {"version", OrNull(hud.version)}};
}

nlohmann::ordered_json ToJson(const PauseReading& pause) {
  return {{"open", pause.open},
          {"sound", pause.sound},
          {"vibrate", pause.vibrate},
          {"saved", pause.saved},
          {"message", OrNull(pause.message)}};
}

nlohmann::ordered_json ToJson(const GameOverReading& gameOver) {
  return {{"open", gameOver.open}, {"survived", gameOver.survived}};
}

}  // namespace app
