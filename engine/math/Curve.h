#pragma once

#include <vector>

namespace engine {

// An authored curve: keys with time, value and in / out tangents, cubic
// Hermite between keys, clamped to the end values outside them. An infinite
// tangent makes a step (the left key's value holds until the right key).
class Curve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    bool operator==(const Key&) const = default;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static Curve Linear(float t0, float v0, float t1, float v1);
  static Curve Constant(float value);

  float Evaluate(float time) const;

  const std::vector<Key>& Keys() const { return keys_; }
  void SetKeys(std::vector<Key> keys);
  bool Empty() const { return keys_.empty(); }
  bool operator==(const Curve&) const = default;

 private:
  std::vector<Key> keys_;  // sorted by time
};

}  // namespace engine
