/*
 * Shows a thought only when the bubble is ready, marking it busy first.
 */
#include "core/ui/CharacterThought.h"

#include "engine/ui/Text.h"

void CharacterThought::TryToShowMessage(const std::string& text) {
  if (!readyToShow_) return;
  readyToShow_ = false;
  if (engine::Text* message = messageText_.Get()) message->SetText(text);
  ShowMessage();
}
