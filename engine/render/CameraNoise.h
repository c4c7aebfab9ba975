#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldVisitor;

// Procedural shake of a camera rig: the window offsets the camera by noise
// scaled by the amplitude gain (0 = still) at the frequency gain's speed.
// Camera shakes drive the amplitude gain up and down. Authored fields:
// "amplitudeGain", "frequencyGain", "pivotOffset".
class CameraNoise : public Component {
 public:
  CameraNoise() : Component(ComponentKind::Passive) {}
  float AmplitudeGain() const { return amplitude_; }
  void SetAmplitudeGain(float gain) { amplitude_ = gain; }
  float FrequencyGain() const { return frequency_; }
  void SetFrequencyGain(float gain) { frequency_ = gain; }
  const Vec3& PivotOffset() const { return pivotOffset_; }
  void SetPivotOffset(const Vec3& offset) { pivotOffset_ = offset; }

  void Fields(FieldVisitor& v);

 private:
  float amplitude_ = 0.0f;
  float frequency_ = 1.0f;
  Vec3 pivotOffset_{0.0f};
};

}  // namespace engine
