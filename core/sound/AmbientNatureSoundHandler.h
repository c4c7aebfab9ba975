#pragma once

#include <memory>
#include <vector>

#include "core/IEventable.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// Birds and gusts of wind somewhere around the player. At each new game
// minute while sound is on, each kind whose authored delay (engine seconds)
// has passed since it last sounded gets a chance (0 to 1); when it wins, the
// handler's object moves to a random spot 5 to 20 m off on each side and 5 m
// up from the player and plays a random clip of the kind once (wind at 0.7).
class AmbientNatureSoundHandler : public engine::Component, public IEventable {
 public:
  static constexpr float WindVolume = 0.7f;

  void OnNewMinute(int minute);
  // The player's position plus 5 to 20 m times a sign on x and z, 5 m up;
  // each sign is that of -1, 0 or 1 drawn evenly, 0 counting as positive.
  static engine::Vec3 RandomSpotAround(engine::Vec3 player);

  void SetEvents() override;
  void ClearEvents() override;

  void Fields(engine::FieldVisitor& v);

 private:
  using Clips = std::vector<std::shared_ptr<const engine::AudioClip>>;
  // One kind's turn; true when it played.
  bool TryToPlay(const Clips& clips, float delay, float chance, float& lastTime, float volume);

  engine::Ref<engine::AudioSource> source_;
  Clips birdsSoundsCollection_;
  float delayBwBirdsSounds_ = 30.0f;
  float birdSoundChance_ = 0.3f;
  Clips windsSoundsCollection_;
  float delayBwWindSounds_ = 20.0f;
  float windSoundChance_ = 0.3f;
  float lastBirdSoundTime_ = 0.0f;
  float lastWindSoundTime_ = 0.0f;
};
