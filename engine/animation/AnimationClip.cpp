/*
 * Names the data fields of an animation event; functionName is stored as "function".
 */
#include "engine/animation/AnimationClip.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void AnimationEvent::Fields(FieldVisitor& v) {
  v.Field("time", time);
  v.Field("function", functionName);
}

}  // namespace engine
