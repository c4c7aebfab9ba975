#pragma once

#include "core/IEventable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

class BonfireHealth;

// A burning bonfire's crackle: its looping source plays while the player is
// within the source's hearing distance, checked every CheckPlayerPosTime
// seconds; it is silent while the fire is out or the sound is switched off.
// Switching the sound off stops it at once; switching it on (or lighting
// the fire again) starts the checks again.
class BonfireSound : public engine::Component, public IEventable {
 public:
  static constexpr float CheckPlayerPosTime = 0.5f;

  void Init(BonfireHealth* health);
  void CheckPlayerNearBonfire();

  void SetEvents() override {}
  void ClearEvents() override;
  void OnDestroy() override { ClearEvents(); }
  void Fields(engine::FieldVisitor& v);

  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("CheckPlayerNearBonfire", &BonfireSound::CheckPlayerNearBonfire);
  }

 private:
  void OnDeath();
  void OnAlive();
  void OnChangeSound();
  void SetSource(bool on);
  bool PlayerNear() const;

  engine::Ref<engine::AudioSource> idleSource_;
  engine::Ref<BonfireHealth> health_;
};
