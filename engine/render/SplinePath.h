#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// A smooth path through world-space points (a Catmull-Rom curve through
// each point), measured by distance along it. Replacing the points rebuilds
// the distance table at once. Distances outside [0, Length] are clamped on an
// open path and wrapped on a closed one. With no point the path is the
// object's position; with one point, that point. Authored fields: "points",
// "closed".
class SplinePath : public Component {
 public:
  SplinePath() : Component(ComponentKind::Passive) {}

  const std::vector<Vec3>& Points() const { return points_; }
  void SetPoints(std::vector<Vec3> points);
  void AppendPoint(const Vec3& point);
  bool Closed() const { return closed_; }
  void SetClosed(bool closed);

  float Length() const { return length_; }
  Vec3 EvaluatePosition(float distance) const;
  // The unit direction of travel at `distance` (forward when undefined).
  Vec3 EvaluateTangent(float distance) const;

  // Recomputes the distance table (done by every change of the points).
  void Rebuild();

  void Fields(FieldVisitor& v);
  void OnFieldsSet(FieldContext& ctx);

 private:
  int SegmentCount() const;
  Vec3 PointOnSegment(int segment, float t) const;
  // Segment and parameter at a distance along the path.
  void Locate(float distance, int& segment, float& t) const;
  float Wrap(float distance) const;

  static constexpr int kSamplesPerSegment = 16;
  std::vector<Vec3> points_;
  bool closed_ = false;
  std::vector<float> cumulative_;  // distance at each sample, kSamplesPerSegment per segment
  float length_ = 0.0f;
};

}  // namespace engine
