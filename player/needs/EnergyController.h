#pragma once

#include "player/needs/NeedController.h"

namespace engine {
class SceneObject;
}
class IBreakableObject;

// Energy: runs down every minute by its base rate plus what the activity
// costs, scaled by the carried load; every break costs a fixed amount; sleep
// refills it by a fixed amount a minute (not scaled). Its minute step counts
// one minute from the very first minute it sees.
class EnergyController : public NeedController {
 public:
  // Minutes of sleep before energy is full again; a day when sleep never
  // fills it.
  int TimeToRecovery() const;
  float CurrentRefillValue() const { return currentRefillValue_; }

  void OnNewMinute(int minute) override;
  void SetEvents() override;
  void ClearEvents() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  void OnIdle() { additionalChangePerMinute_ = changeOnIdle_; }
  void OnWalk() { additionalChangePerMinute_ = changeOnWalk_; }
  void OnRun() { additionalChangePerMinute_ = changeOnRun_; }
  // A hit on a breakable (the player, the target).
  void OnBreak(engine::SceneObject* player, IBreakableObject* target);
  // load = carried weight / maximum weight.
  void OnChangeWeight(float load);
  void OnSleep(bool asleep) { currentRefillValue_ = asleep ? changeOnSleep_ : 0.0f; }
  void OnFullRecovery();

  float changeOnIdle_ = 0.0f;
  float changeOnWalk_ = 0.0f;
  float changeOnRun_ = 0.0f;
  float changeOnBreak_ = 0.0f;
  float changeOnSleep_ = 0.0f;
  float currentRefillValue_ = 0.0f;
};
