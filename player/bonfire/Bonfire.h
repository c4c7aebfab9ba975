#pragma once

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "player/bonfire/BonfireData.h"
#include "player/bonfire/BonfireFuelTypes.h"

class BonfireSettings;
class BonfireHealth;
class BonfireWarmZone;
class BonfireView;
class BonfireSound;
namespace AI {
class BonfireMovementBarrier;
}

// A bonfire standing in the scene, fed with wood and branches: it wires its
// parts (fuel, warm zone, view, sound, creature barrier, found on its object
// and children), keeps its saved record and is registered with the scene's
// bonfire records.
//
// Placed in play, it starts burning with the settings' start fuel and is
// recorded at once (a tutorial bonfire starts out and is never recorded);
// built from a saved record (OnPreloadBonfire, right after it was made) it
// stands where the record says with the record's fuel. An out bonfire not
// fed for more than BonfireData::HoursToDestroy game hours is removed from
// the records and switched off.
class Bonfire : public engine::Component, public IEventable {
 public:
  // Fuel was put on a bonfire (the sound system answers it).
  static inline engine::Event<> OnAddingFuel;

  const BonfireSettings* Setting() const { return settings_.Get(); }
  const BonfireData& Data() const { return data_; }
  // Burning (fuel above 0).
  bool IsAlive() const;
  bool IsTutorial() const { return isTutorialBonfire_; }
  BonfireHealth* Health() const { return health_.Get(); }
  BonfireWarmZone* WarmZone() const { return warmZone_.Get(); }
  AI::BonfireMovementBarrier* Barrier() const { return barrier_.Get(); }

  // Puts one unit of `type` on the fire: refused (false) while the fire is
  // 97 per cent full or more; otherwise adds the type's fuel minutes, stamps
  // the hour and raises OnAddingFuel.
  virtual bool TryAddHealth(BonfireFuelTypes type);
  // Builds this bonfire from a saved record.
  void OnPreloadBonfire(const BonfireData& data);

  void Start() override;
  void SetEvents() override;
  void ClearEvents() override;
  void OnDestroy() override { ClearEvents(); }
  void Fields(engine::FieldVisitor& v);

  // The fuel share from which an offer of fuel is refused.
  static constexpr float FullShare = 0.97f;

 private:
  void TakeComponents();
  void OnNewHour(int hour);
  void OnChangeHealth();
  void OnDeath();
  static int CurrentHour();

  engine::Ref<BonfireSettings> settings_;
  bool isTutorialBonfire_ = false;
  BonfireData data_;
  engine::Ref<BonfireView> view_;
  engine::Ref<BonfireHealth> health_;
  engine::Ref<BonfireWarmZone> warmZone_;
  engine::Ref<BonfireSound> sound_;
  engine::Ref<AI::BonfireMovementBarrier> barrier_;
  bool isPreloadedBonfire_ = false;
  bool eventsSet_ = false;
};
