#pragma once

#include <string>

#include "engine/data/FieldVisitor.h"

// One card of the lesson window: its header and text (text keys; a
// tutorial step builds its own keys from its name instead), how many
// seconds the OK button counts down before it may close the card, and
// whether the game pauses while it is up.
struct LessonData {
  std::string Header;
  std::string Description;
  int HoldingTime = 0;
  bool NeedToPause = true;

  void Fields(engine::FieldVisitor& v);
};
