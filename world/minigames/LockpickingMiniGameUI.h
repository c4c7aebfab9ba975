/*
 * Supplies the codes of the lockpicking header and rules by turning LocalizationIDs entries into
 * their names; the rest of the screen's behaviour comes from MiniGameUI.
 */
#pragma once

#include <string>

#include "core/LocalizationIDs.h"
#include "engine/data/EnumNames.h"
#include "world/minigames/MiniGameUI.h"

// The lockpicking puzzle's screen: its header and rules.
class LockpickingMiniGameUI : public MiniGameUI {
 protected:
  std::string HeaderCode() const override { return engine::NameOf(LocalizationIDs::MiniGame_Lockpicking_Header); }
  std::string RulesCode() const override { return engine::NameOf(LocalizationIDs::MiniGame_Lockpicking_Rules); }
};
