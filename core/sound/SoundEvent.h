#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClipAsset.h"
#include "engine/data/Asset.h"
#include "engine/data/FieldVisitor.h"

namespace Sound {

// An authored voice line of a creature (type "SoundEvent"): clips to pick
// from, whether it loops, and its priority (a playing event is interrupted
// only by one of higher priority).
class SoundEvent : public engine::Asset {
 public:
  bool IsLooped = false;
  int Priority = 0;

  // One clip of the list, drawn at random (null for an empty list).
  std::shared_ptr<const engine::AudioClip> AudioClip() const;
  const std::vector<std::shared_ptr<const engine::AudioClip>>& Clips() const { return audioClips_; }
  void SetClips(std::vector<std::shared_ptr<const engine::AudioClip>> clips) { audioClips_ = std::move(clips); }

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  std::vector<std::shared_ptr<const engine::AudioClip>> audioClips_;
};

}  // namespace Sound
