#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// What the in-game windows (pause, game over) share: their texts, the click
// and light pulse of their buttons, and leaving the game for the main menu.
namespace windowfeedback {

inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

// The button click sound and a light vibration (each as its setting allows).
void Click();
void ClickAndTaptic();

// Every component's subscriptions and the game scene's singletons are let
// go, as at every scene change (the menu's own controller and systems must
// take over), then "Main Menu" is loaded at the end of the frame. Nothing is
// saved.
void LeaveToMainMenu();

}  // namespace windowfeedback
