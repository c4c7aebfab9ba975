/*
 * Advances a distance along a path and places the object there. Update and SetDistance both go
 * through Apply, which brings the distance into the path's range and then moves the object.
 * Without a path the object stays put.
 */
#include "engine/render/SplineFollower.h"

#include "engine/data/FieldCodec.h"
#include "engine/render/SplinePath.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

void SplineFollower::Fields(FieldVisitor& v) {
  v.Field("path", path_);
  v.Field("speed", speed_);
  v.Field("distance", distance_);
  v.Field("loop", loop_);
  v.Field("followRotation", followRotation_);
}

void SplineFollower::SetDistance(float distance) {
  distance_ = distance;
  Apply();
}

void SplineFollower::Apply() {
  SplinePath* path = path_.Get();
  if (path == nullptr) return;
  const float length = path->Length();
  if (length > 0.0f) {
    // The bounded value is stored back. On a path of length 10, 12 becomes 2 when looping or
    // closed, and 10 otherwise, where the follower then rests.
    distance_ = loop_ || path->Closed() ? math::Repeat(distance_, length)
                                        : math::Clamp(distance_, 0.0f, length);
  }
  transform().SetPosition(path->EvaluatePosition(distance_));
  if (followRotation_)
    transform().SetRotation(math::LookRotation(path->EvaluateTangent(distance_)));
}

void SplineFollower::Update() {
  distance_ += speed_ * Time::DeltaTime();
  Apply();
}

}  // namespace engine
