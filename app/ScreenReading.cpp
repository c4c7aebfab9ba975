/*
 * Names the screen in front by asking one kind of window after another and returning at the first
 * that is up, so the order of the checks is the priority. A confirmation dialog over open settings
 * reads as "confirmation". Nothing is stored between calls.
 */
#include "app/ScreenReading.h"

#include "app/HudReadings.h"

#include "core/FirstRunRouter.h"
#include "core/ui/ConfirmationWindow.h"
#include "engine/runtime/Engine.h"
#include "progression/rate/RateGamePanel.h"
#include "progression/ui/AboutGameWindow.h"
#include "progression/ui/MainMenuUI.h"
#include "progression/ui/SettingsUI.h"

namespace app {

std::optional<std::string> ReadScreen() {
  // Asked first, so that the searches below run only while an engine is current.
  if (!engine::Engine::HasCurrent()) return std::nullopt;
  for (const ConfirmationWindow* dialog : engine::FindAll<ConfirmationWindow>()) {
    if (dialog->IsShown()) return "confirmation";
  }
  if (std::optional<std::string> game = ReadGameScreen()) return game;
  for (const RateGamePanel* rate : engine::FindAll<RateGamePanel>()) {
    if (rate->IsShown()) return "rate";
  }
  for (const SettingsUI* settings : engine::FindAll<SettingsUI>()) {
    if (settings->IsOpen()) return "settings";
  }
  for (const AboutGameWindow* about : engine::FindAll<AboutGameWindow>()) {
    if (about->IsShown()) return "about";
  }
  for (const MainMenuUI* menu : engine::FindAll<MainMenuUI>()) {
    if (menu->IsShown()) return "menu";
  }
  for (const FirstRunRouter* router : engine::FindAll<FirstRunRouter>()) {
    if (router->IsAsking()) return "consent";
  }
  return std::nullopt;
}

}  // namespace app
