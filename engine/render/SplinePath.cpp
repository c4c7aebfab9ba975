/*
 * Turns a distance along the curve into a position or a direction through a table of arc lengths.
 * Rebuild samples each segment with PointOnSegment and stores the running length in cumulative_;
 * Locate searches that table and gives back a segment and parameter, which PointOnSegment then
 * evaluates. The setters and OnFieldsSet end in Rebuild, because the table only fits the points
 * and closed flag it was made from.
 */
#include "engine/render/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldCodec.h"
#include "engine/scene/Transform.h"

namespace engine {

void SplinePath::Fields(FieldVisitor& v) {
  v.Field("points", points_);
  v.Field("closed", closed_);
}

void SplinePath::OnFieldsSet(FieldContext&) {
  Rebuild();
}

void SplinePath::SetPoints(std::vector<Vec3> points) {
  points_ = std::move(points);
  Rebuild();
}

void SplinePath::AppendPoint(const Vec3& point) {
  points_.push_back(point);
  Rebuild();
}

void SplinePath::SetClosed(bool closed) {
  closed_ = closed;
  Rebuild();
}

int SplinePath::SegmentCount() const {
  const int n = static_cast<int>(points_.size());
  if (n < 2) return 0;
  // A closed path has one more segment, from the last point back to the first: 4 points give 4
  // segments, or 3 when open.
  return closed_ ? n : n - 1;
}

Vec3 SplinePath::PointOnSegment(int segment, float t) const {
  const int n = static_cast<int>(points_.size());
  auto at = [&](int i) -> const Vec3& {
    // Neighbours of the end segments wrap round on a closed path (with 4 points, -1 reads point 3)
    // and repeat the end point on an open one.
    if (closed_) return points_[((i % n) + n) % n];
    return points_[std::clamp(i, 0, n - 1)];
  };
  const Vec3& p0 = at(segment - 1);
  const Vec3& p1 = at(segment);
  const Vec3& p2 = at(segment + 1);
  const Vec3& p3 = at(segment + 2);
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

void SplinePath::Rebuild() {
  cumulative_.clear();
  length_ = 0.0f;
  const int segments = SegmentCount();
  if (segments == 0) return;
  cumulative_.push_back(0.0f);
  Vec3 previous = PointOnSegment(0, 0.0f);
  for (int s = 0; s < segments; ++s) {
    for (int i = 1; i <= kSamplesPerSegment; ++i) {
      const Vec3 p = PointOnSegment(s, static_cast<float>(i) / kSamplesPerSegment);
      length_ += math::Distance(previous, p);
      cumulative_.push_back(length_);
      previous = p;
    }
  }
}

float SplinePath::Wrap(float distance) const {
  if (length_ <= 0.0f) return 0.0f;
  if (closed_) return math::Repeat(distance, length_);
  return math::Clamp(distance, 0.0f, length_);
}

void SplinePath::Locate(float distance, int& segment, float& t) const {
  const float d = Wrap(distance);
  // Finds the first sample at or past d. With 3 distinct points on an open path the table has 33
  // entries; the full length finds entry 32 and gives sample 32, which the cap below keeps in
  // segment 1 with t = 1.
  auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), d);
  size_t i = static_cast<size_t>(std::distance(cumulative_.begin(), it));
  if (i == 0) i = 1;
  if (i >= cumulative_.size()) i = cumulative_.size() - 1;
  const float a = cumulative_[i - 1];
  const float b = cumulative_[i];
  const float f = b > a ? (d - a) / (b - a) : 0.0f;
  const float sample = static_cast<float>(i - 1) + f;  // in samples from the start
  segment = std::min(static_cast<int>(sample / kSamplesPerSegment), SegmentCount() - 1);
  t = (sample - static_cast<float>(segment * kSamplesPerSegment)) / kSamplesPerSegment;
}

Vec3 SplinePath::EvaluatePosition(float distance) const {
  if (points_.empty()) return transform().Position();
  if (SegmentCount() == 0 || cumulative_.empty()) return points_.front();
  int segment;
  float t;
  Locate(distance, segment, t);
  return PointOnSegment(segment, t);
}

Vec3 SplinePath::EvaluateTangent(float distance) const {
  if (SegmentCount() == 0 || cumulative_.empty()) return vec3::forward;
  int segment;
  float t;
  Locate(distance, segment, t);
  const float h = 1e-3f;
  // Both ends stay inside the segment, so the difference is one-sided at t = 0 and t = 1.
  const Vec3 a = PointOnSegment(segment, std::max(0.0f, t - h));
  const Vec3 b = PointOnSegment(segment, std::min(1.0f, t + h));
  const Vec3 d = b - a;
  return math::SqrMagnitude(d) > 1e-12f ? math::Normalized(d) : vec3::forward;
}

}  // namespace engine
