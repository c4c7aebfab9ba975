#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class MobileController;
class PlayerHandsView;
class InventoryManager;
class IBreakableObject;

// Stand-in: breaking the faced object. So far it keeps the target the look
// ray hands it while an instrument or the knife is held, points the aim
// assist at it, and stops and goes on with the hub's and the look ray's
// calls. Still missing (they come with breaking): the right-tool rules of
// the object's settings (and with them the hands' own swinging), the
// autorun and tutorial rules, and the hit itself on the hands' hit signal
// (drops, damage, wear, OnBreak and OnGetResources).
class BreakHandler : public engine::Component {
 public:
  static inline engine::Event<> OnBreak;

  void Init(MobileController* mobile, PlayerHandsView* hands, InventoryManager* inventory);
  // The held item is an instrument (axe, pickaxe, torch) or the knife.
  bool HasInstrumentInHand() const;
  // Takes a faced object as the target; false while one is already taken or
  // without an instrument in hand.
  bool TryGetReadyToBreak(IBreakableObject* target);
  // Lets go of the target (remembered for ContinueBreak).
  void StopReadyToBreak();
  // Takes the target remembered by the last stop again, if it was ready.
  void ContinueBreak();
  bool IsReadyToBreak() const { return isReadyToBreak_; }
  IBreakableObject* Target() const { return breakableObject_.Get(); }
  // Whether the last of StopReadyToBreak / ContinueBreak was a stop.
  bool IsStopped() const { return isStopped_; }

 private:
  void SetAimTarget(IBreakableObject* target);

  engine::Ref<MobileController> controller_;
  engine::Ref<PlayerHandsView> hands_;
  engine::Ref<InventoryManager> inventory_;
  engine::Ref<IBreakableObject> breakableObject_;
  engine::Ref<IBreakableObject> lastBreakableObject_;
  bool isReadyToBreak_ = false;
  bool wasReadyToBreak_ = false;
  bool isStopped_ = false;
};
