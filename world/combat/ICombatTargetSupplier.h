#pragma once

class ICombatActor;

// Where a combat actor learns whom to flee from and whom to hunt.
class ICombatTargetSupplier {
 public:
  virtual ~ICombatTargetSupplier() = default;
  // Null for none.
  virtual ICombatActor* GetDangerousTarget() const = 0;
  virtual ICombatActor* GetVictimTarget() const = 0;
};
