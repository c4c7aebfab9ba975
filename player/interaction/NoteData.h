#pragma once

#include <string>

#include "engine/data/FieldVisitor.h"

// What a note in the world carries. The header, description and button sign
// are kept with the note but the window shows its own texts; a developers'
// note also offers the feedback button.
struct NoteData {
  std::string Header;
  std::string Description;
  std::string ButtonSign;
  bool IsDevelopersNote = false;

  void Fields(engine::FieldVisitor& v);
};
