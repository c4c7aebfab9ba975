#pragma once

#include <string>

#include "core/ui/MainMessage.h"

// The bubble that shows the player's thoughts. It holds no queue: a text sent
// while the bubble is still busy (from its pop-up until a little after its
// fade) is lost, so callers that must be seen space their thoughts out.
class CharacterThought : public MainMessage {
 public:
  void TryToShowMessage(const std::string& text);
};
