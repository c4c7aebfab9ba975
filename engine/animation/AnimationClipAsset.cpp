/*
 * Reads an asset's fields straight into the clip it shares, then names the clip and reports faults
 * in its timing.
 */
#include "engine/animation/AnimationClipAsset.h"

#include "engine/data/FieldCodec.h"
#include "engine/util/Format.h"

namespace engine {

void AnimationClipAsset::Fields(FieldVisitor& v) {
  AnimationClip& clip = Value();
  v.Field("length", clip.length);
  v.Field("loop", clip.loop);
  v.Field("events", clip.events);
}

void AnimationClipAsset::OnFieldsSet(FieldContext& ctx) {
  AnimationClip& clip = Value();
  clip.name = Name();
  // Written as a negation so that a NaN length is reported too.
  if (!(clip.length >= 0.0f)) {
    auto scope = ctx.Enter("length");
    ctx.Error("a clip's length is not negative");
  }
  for (size_t i = 0; i < clip.events.size(); ++i) {
    const AnimationEvent& e = clip.events[i];
    auto scope = ctx.Enter("events");
    auto index = ctx.EnterIndex(i);
    if (e.functionName.empty()) ctx.Error("the event names no function");
    // Both ends are allowed: with a length of 0.5 an event at 0.5 passes and one at 0.6 is
    // reported.
    if (!(e.time >= 0.0f && e.time <= clip.length)) {
      ctx.Error("the event at " + format::Fixed(e.time, 3) + " s lies outside the clip (0 to " +
                format::Fixed(clip.length, 3) + " s)");
    }
  }
}

}  // namespace engine
