#include "world/minigames/MiniGame.h"

#include "engine/data/FieldCodec.h"

void MiniGame::Fields(engine::FieldVisitor& v) { v.Field("ThoughtNotReady_Code", ThoughtNotReady_Code); }
