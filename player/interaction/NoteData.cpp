/*
 * Gives the field visitor the four parts of a note under their names.
 */
#include "player/interaction/NoteData.h"

#include "engine/data/FieldCodec.h"

void NoteData::Fields(engine::FieldVisitor& v) {
  v.Field("Header", Header);
  v.Field("Description", Description);
  v.Field("ButtonSign", ButtonSign);
  v.Field("IsDevelopersNote", IsDevelopersNote);
}
