#pragma once

#include "engine/data/FieldVisitor.h"
#include "player/needs/Effect.h"

// The effect kinds. Each reaches what it changes through the player hub
// passed in.
namespace Systems::Needs {

// Scales the stamina's maximum, or switches stamina off.
class RunChanger : public Effect {
 public:
  void Apply(PlayerManager& player) override;
  void Revert(PlayerManager& player) override;
  void Fields(engine::FieldVisitor& v);

 private:
  float staminaKoefficient_ = 0.0f;
  bool isRunDisable_ = false;
};

// Changes how smoothly the view follows the look input.
class LookRotationChanger : public Effect {
 public:
  void Apply(PlayerManager& player) override;
  void Revert(PlayerManager& player) override;
  void Fields(engine::FieldVisitor& v);

 private:
  float changeLookSmoothKoefficientValue_ = 0.0f;
};

// Changes the walking speed's factor.
class SpeedChanger : public Effect {
 public:
  void Apply(PlayerManager& player) override;
  void Revert(PlayerManager& player) override;
  void Fields(engine::FieldVisitor& v);

 private:
  float speedKoefficient_ = 0.0f;
};

// Changes what the player can carry (no weight event is raised).
class WeightChanger : public Effect {
 public:
  void Apply(PlayerManager& player) override;
  void Revert(PlayerManager& player) override;
  void Fields(engine::FieldVisitor& v);

 private:
  float weightChangeValue_ = 0.0f;
};

// Meant to switch shooting off; what that would mean is not settled, so
// it changes nothing yet.
class ShootChanger : public Effect {
 public:
  void Apply(PlayerManager&) override {}
  void Revert(PlayerManager&) override {}
  bool IsShootDisable() const { return isShootDisable_; }
  void Fields(engine::FieldVisitor& v);

 private:
  bool isShootDisable_ = false;
};

}  // namespace Systems::Needs
