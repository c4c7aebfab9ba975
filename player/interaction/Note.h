#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "player/interaction/NoteData.h"

// A note lying in the world: facing it offers Read, and reading opens the
// note window with its data.
class Note : public engine::Component {
 public:
  const NoteData& Data() const { return data_; }

  void Fields(engine::FieldVisitor& v);

 private:
  NoteData data_;
};
