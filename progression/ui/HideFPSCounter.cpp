/*
 * Each press passes the counter's object and its hidden flag to the inherited Flip.
 */
#include "progression/ui/HideFPSCounter.h"

#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"

void HideFPSCounter::ChangeVisibilityFPS() { Flip(hideFps_.Get(), fpsHiden_); }

void HideFPSCounter::Fields(engine::FieldVisitor& v) {
  v.Field("_hideFps", hideFps_);
  KeyField(v);
}
