#pragma once

#include <array>

#include "core/IPausable.h"
#include "core/sound/SoundController.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace Sound {

// Plays a creature's sound at random intervals: a whole number of seconds
// from the minimum (inclusive) to the maximum (exclusive) of `_timeToPlay`,
// drawn anew after each play, on its first frame, on ResetTimer and on
// Resume. It plays its own event when one is set, else its kind through the
// controller. Game time: a paused game pauses it too.
class TimedSoundPlayer : public engine::Component, public IPausable {
 public:
  void ResetTimer();
  void Pause() override { isActive_ = false; }
  void Resume() override;

  float RandomTime() const { return randomTime_; }

  void Start() override { ResetTimer(); }
  void Update() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  engine::Ref<SoundController> soundController_;
  engine::Ref<SoundEvent> soundEvent_;
  SoundEventType soundEventType_ = SoundEventType::Undefined;
  std::array<int, 2> timeToPlay_{10, 20};  // seconds: minimum, maximum
  float randomTime_ = 0.0f;
  float startTime_ = 0.0f;
  bool isActive_ = true;
};

}  // namespace Sound
