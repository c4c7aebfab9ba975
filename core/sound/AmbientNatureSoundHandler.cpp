/*
 * Plays occasional bird and wind sounds near the player, prompted by the game clock's minute
 * event. Each minute gives birds and then wind a separate try, with their own clips, delay, chance
 * and last time, but both share one audio source and this object's position. When both win in the
 * same minute, the object ends up at the wind's spot.
 */
#include "core/sound/AmbientNatureSoundHandler.h"

#include "core/TimeSystem.h"
#include "core/common/ExtensionMethods.h"
#include "core/sound/SoundSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "engine/util/Random.h"
#include "player/PlayerManager.h"

namespace {
constexpr float kMinOffset = 5.0f;
constexpr float kMaxOffset = 20.0f;
constexpr float kHeight = 5.0f;

// The upper bound 2 is excluded, so one draw in three is negative.
float Sign() { return engine::Random::Shared().Range(-1, 2) < 0 ? -1.0f : 1.0f; }
}  // namespace

void AmbientNatureSoundHandler::Fields(engine::FieldVisitor& v) {
  v.Field("_source", source_);
  v.Field("_birdsSoundsCollection", birdsSoundsCollection_);
  v.Field("_delayBwBirdsSounds", delayBwBirdsSounds_);
  v.Field("_birdSoundChance", birdSoundChance_);
  v.Field("_windsSoundsCollection", windsSoundsCollection_);
  v.Field("_delayBwWindSounds", delayBwWindSounds_);
  v.Field("_windSoundChance", windSoundChance_);
}

// With the player at (10, 0, 10), offsets 7 and 12 and signs - and +, the spot is (3, 5, 22). The
// minimum applies to each axis, so the spot is at least about 7 m away on the ground.
engine::Vec3 AmbientNatureSoundHandler::RandomSpotAround(engine::Vec3 player) {
  engine::Random& random = engine::Random::Shared();
  const float x = random.Range(kMinOffset, kMaxOffset) * Sign();
  const float z = random.Range(kMinOffset, kMaxOffset) * Sign();
  return player + engine::Vec3(x, kHeight, z);
}

bool AmbientNatureSoundHandler::TryToPlay(const Clips& clips, float delay, float chance,
                                          float& lastTime, float volume) {
  const float now = static_cast<float>(engine::Time::TimeSinceStart());
  // The delay must be exceeded, not just reached. The last times start at 0, so the first sound
  // also waits out its delay from the engine's start.
  if (now - lastTime <= delay || clips.empty()) return false;
  // A lost draw leaves lastTime alone, so the kind tries again at the next game minute. A chance
  // of 0 never wins.
  if (engine::Random::Shared().Value() >= chance) return false;
  engine::AudioSource* source = source_.Get();
  const PlayerManager* player = PlayerManager::Instance();
  if (source == nullptr || player == nullptr || !source->IsActiveAndEnabled()) return false;
  // Stamped only once the source and the player are known to be usable, so a failed try does not
  // restart the delay.
  lastTime = now;
  transform().SetPosition(RandomSpotAround(player->transform().Position()));
  source->PlayOneShot(Common::ExtensionMethods::PickRandom(clips), volume);
  return true;
}

void AmbientNatureSoundHandler::OnNewMinute(int) {
  if (!SoundSystem::IsActive()) return;
  TryToPlay(birdsSoundsCollection_, delayBwBirdsSounds_, birdSoundChance_, lastBirdSoundTime_, 1.0f);
  TryToPlay(windsSoundsCollection_, delayBwWindSounds_, windSoundChance_, lastWindSoundTime_,
            WindVolume);
}

void AmbientNatureSoundHandler::SetEvents() {
  TimeSystem::NewMinute.Add(this, &AmbientNatureSoundHandler::OnNewMinute);
}

void AmbientNatureSoundHandler::ClearEvents() {
  TimeSystem::NewMinute.Remove(this, &AmbientNatureSoundHandler::OnNewMinute);
}
