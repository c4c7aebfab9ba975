/*
 * Binds the light's authored fields, then passes the loaded intensity through its setter, so a
 * negative value becomes 0.
 */
#include "engine/render/Light.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void Light::Fields(FieldVisitor& v) {
  v.Field("type", type_);
  v.Field("color", color_);
  v.Field("intensity", intensity_);
  v.Field("range", range_);
  v.Field("spotAngle", spotAngle_);
  v.Field("shadows", shadows_);
}

void Light::OnFieldsSet(FieldContext&) {
  SetIntensity(intensity_);
}

}  // namespace engine
