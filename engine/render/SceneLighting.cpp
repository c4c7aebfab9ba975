/*
 * Connects the lighting settings to authored data and picks the lighting component in force. The
 * choice is made by a fresh search on each call, so nothing is cached when the active scene
 * changes.
 */
#include "engine/render/SceneLighting.h"

#include "engine/data/FieldCodec.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialAsset.h"
#include "engine/runtime/Engine.h"

namespace engine {

void SceneLighting::Fields(FieldVisitor& v) {
  v.Field("fog", fog_);
  v.Field("fogColor", fogColor_);
  v.Field("fogMode", fogMode_);
  v.Field("fogDensity", fogDensity_);
  v.Field("fogStart", fogStart_);
  v.Field("fogEnd", fogEnd_);
  v.Field("ambientColor", ambient_);
  v.Field("ambientIntensity", ambientIntensity_);
  v.Field("skyMaterial", sky_);
  v.Field("sun", sun_);
}

SceneLighting* SceneLighting::Current() {
  Engine& engine = Engine::Current();
  SceneLighting* first = nullptr;
  for (SceneLighting* l : engine.FindAll<SceneLighting>(true)) {
    // A match in the active scene wins at once, wherever it stands in the results; the first one
    // found is kept only as the fallback.
    if (l->sceneObject().GetScene() == &engine.ActiveScene()) return l;
    if (first == nullptr) first = l;
  }
  return first;
}

}  // namespace engine
