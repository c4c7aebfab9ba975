#pragma once

#include "engine/data/Asset.h"

class PlayerManager;

// An authored effect a need switches on and off as it crosses a threshold.
// Revert undoes exactly what Apply did.
class Effect : public engine::Asset {
 public:
  ~Effect() override;
  virtual void Apply(PlayerManager& player) = 0;
  virtual void Revert(PlayerManager& player) = 0;
};
