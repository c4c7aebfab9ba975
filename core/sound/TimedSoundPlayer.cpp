/*
 * Plays a sound through the SoundController whenever a randomly drawn wait has passed, then draws
 * the next wait.
 */
#include "core/sound/TimedSoundPlayer.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/runtime/Time.h"
#include "engine/util/Random.h"

namespace Sound {

void TimedSoundPlayer::Fields(engine::FieldVisitor& v) {
  v.Field("_soundController", soundController_);
  v.Field("_soundEvent", soundEvent_);
  v.Field("_soundEventType", soundEventType_);
  v.Field("_timeToPlay", timeToPlay_);
}

void TimedSoundPlayer::OnFieldsSet(engine::FieldContext& ctx) {
  if (timeToPlay_[0] < 0 || timeToPlay_[1] < timeToPlay_[0]) {
    auto scope = ctx.Enter("_timeToPlay");
    ctx.Error("the interval is [minimum, maximum] whole seconds with 0 <= minimum <= maximum");
  }
}

void TimedSoundPlayer::ResetTimer() {
  // With the default limits of 10 and 20 the wait is a whole number from 10 to 19.
  randomTime_ = static_cast<float>(engine::Random::Shared().Range(timeToPlay_[0], timeToPlay_[1]));
  startTime_ = static_cast<float>(engine::Time::TimeSinceStart());
}

void TimedSoundPlayer::Resume() {
  // The wait starts over in full; the time already waited before Pause is not carried on.
  isActive_ = true;
  ResetTimer();
}

void TimedSoundPlayer::Update() {
  if (!isActive_) return;
  if (static_cast<float>(engine::Time::TimeSinceStart()) - startTime_ <= randomTime_) return;
  if (SoundController* controller = soundController_.Get()) {
    if (SoundEvent* own = soundEvent_.Get()) {
      controller->PlayEvent(own);
    } else {
      controller->PlayEvent(soundEventType_);
    }
  }
  // The timer restarts even when no controller is set, so the next attempt comes after a new wait
  // and not on the next frame.
  ResetTimer();
}

}  // namespace Sound
