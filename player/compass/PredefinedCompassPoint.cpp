/*
 * Puts a marker for its own transform on the compass through a delayed call that repeats itself
 * while no compass exists.
 */
#include "player/compass/PredefinedCompassPoint.h"

#include "engine/data/FieldCodec.h"
#include "engine/runtime/Engine.h"
#include "player/compass/Compass.h"
#include "player/compass/Marker.h"

void PredefinedCompassPoint::Fields(engine::FieldVisitor& v) { v.Field("_type", type_); }

void PredefinedCompassPoint::Start() { CallLater("InitMarker", DelayBeforeInit); }

void PredefinedCompassPoint::InitMarker() {
  if (marker_) return;
  Compass* compass = engine::FindFirst<Compass>();
  if (compass == nullptr) {
    // The call goes by name, so the string must match the one registered in DeclareCalls.
    CallLater("InitMarker", DelayBeforeInit);
    return;
  }
  marker_ = compass->CreateMarker(type_, &transform());
}
