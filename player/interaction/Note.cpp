/*
 * Registers the note's data with the field visitor as `_data`.
 */
#include "player/interaction/Note.h"

#include "engine/data/FieldCodec.h"

void Note::Fields(engine::FieldVisitor& v) { v.Field("_data", data_); }
