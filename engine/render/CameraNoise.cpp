/*
 * Binds the shake gains and pivot offset to their authored names, without range checks.
 */
#include "engine/render/CameraNoise.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void CameraNoise::Fields(FieldVisitor& v) {
  v.Field("amplitudeGain", amplitude_);
  v.Field("frequencyGain", frequency_);
  v.Field("pivotOffset", pivotOffset_);
}

}  // namespace engine
