/*
 * Binds the trigger's authored tutorial step to the field "State".
 */
#include "progression/tutorial/TutorialTrigger.h"

#include "engine/data/FieldCodec.h"

void TutorialTrigger::Fields(engine::FieldVisitor& v) { v.Field("State", State); }
