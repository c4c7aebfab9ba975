#pragma once

#include <memory>
#include <vector>

#include "core/SaveableBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/NamedCalls.h"

namespace engine {
class AudioSource;
class Rigidbody;
struct AudioClip;
}  // namespace engine
class DestroyableDamageTaker;
class Item;

// A winch hung up on parts that shots can destroy (DestroyableDamageTaker).
// When the last part goes the winch falls (a body with gravity and a spin)
// and can be picked up. Its record, under its SaveName, says which parts are
// destroyed; loaded with every part destroyed, the winch falls again while
// the player carries fewer than `_givenCount` of `_givenItem` (so it can be
// picked up again), and is gone otherwise.
class WinchHolder : public SaveableBehaviour {
 public:
  // The saved record: one entry per part, in the list's order.
  struct DestroyableData {
    std::vector<bool> IsDestroyedPart;

    template <class V>
    static void Fields(V& v) {
      v("IsDestroyedPart", &DestroyableData::IsDestroyedPart);
    }
  };

  static constexpr float FallSoundDelay = 1.75f;  // seconds from the fall to its sound

  const DestroyableData& Data() const { return data_; }
  int Lifes() const { return lifes_; }
  bool HasFallen() const { return hasFallen_; }

  // Takes the record under SaveName or, without one, writes an all-false
  // record at once; then Initialize.
  void Load() override;
  void Initialize() override;
  void Save() override;

  // A part was shot away. Ignored once every part is gone, and for a part
  // already counted.
  void OnHit(DestroyableDamageTaker* taker);

  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) { calls.Add("PlayFallSound", &WinchHolder::PlayFallSound); }

 private:
  void Fall();
  void PlayFallSound();
  void Play(const std::shared_ptr<engine::AudioClip>& clip);

  std::vector<engine::Ref<DestroyableDamageTaker>> damageTakers_;
  engine::Ref<Item> givenItem_;
  int givenCount_ = 1;
  engine::Ref<engine::Rigidbody> collectableWhinchRb_;
  engine::Ref<engine::AudioSource> audiosource_;
  std::shared_ptr<engine::AudioClip> breakSound_;
  std::shared_ptr<engine::AudioClip> fallSound_;
  int lifes_ = 0;
  DestroyableData data_;
  bool hasFallen_ = false;
};
