#pragma once

#include <string>

#include "core/ui/MainMessage.h"

// The player character's thought bubble: one thought at a time; a thought
// that arrives while another is on screen is dropped, not queued.
class CharacterThought : public MainMessage {
 public:
  void TryToShowMessage(const std::string& text);
};
