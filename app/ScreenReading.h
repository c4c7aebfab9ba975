#pragma once

#include <optional>
#include <string>

namespace app {

// The window or screen in front of the player, or none while nothing covers
// the scene (the game with its HUD, the loading screen): "confirmation" (a
// yes / no dialog, over whatever opened it), "game_over" and "pause" (the
// game scene's windows), "rate" (the game scene's rate prompt), "settings"
// (the menu's settings screen), "about" (the menu's About window), "menu"
// (the main menu, from the moment it slides in until it is hidden for
// another screen or leaves for a game) and "consent" (the boot scene's
// first-run question, until it is answered). The first of these that
// is up, in this order.
std::optional<std::string> ReadScreen();

}  // namespace app
