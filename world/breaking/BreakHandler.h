#pragma once

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}
class MobileController;
class PlayerHandsView;
class InventoryManager;
class IBreakableObject;
class Item;

// The player's side of breaking things: whether the faced object can be
// worked on with the held item, and on every hit signal of the hands one
// drop roll, the damage, the tool's wear and the break events.
//
// Readiness: the look ray offers a target (TryGetReadyToBreak); it is taken
// while the hands hold an instrument or the knife (not while auto-running,
// unless the tutorial allows it), or any item when the target's settings
// take any. Taken, the aim assist points at its break point; the hands swing
// by themselves only with the right tool for it (its settings say which),
// otherwise each swing comes from the hit button. StopReadyToBreak lets the
// target go and remembers it; ContinueBreak takes it again after a pause or
// an activity block, when it still stands.
//
// A hit (BreakSignal): one draw from the target's drop table (the drop goes
// into the backpack when its weight allows and is announced only when it
// went in), the damage of the right or another tool, the matching wear of
// the held item, then OnBreak and a light vibration. A target that also
// takes hits (a creature's body) gets the damage as a melee hit from the
// player's object at the hands' tool point, so its hit listeners hear it. A target that is no
// longer alive gets nothing and is let go.
class BreakHandler : public engine::Component, public IEventable {
 public:
  // Once per hit that reached a target: the player's object and the target.
  static inline engine::Event<engine::SceneObject*, IBreakableObject*> OnBreak;
  // Every drop put into the backpack: the item and how many units.
  static inline engine::Event<Item*, int> OnGetResources;

  void Init(MobileController* mobile, PlayerHandsView* hands, InventoryManager* inventory);
  // The held item is an instrument (axe, pickaxe, torch) or the knife.
  bool HasInstrumentInHand() const;
  // Takes a faced object as the target; false while one is already taken,
  // when the target is not alive, or when the held item does not do.
  bool TryGetReadyToBreak(IBreakableObject* target);
  // Lets go of the target (remembered for ContinueBreak).
  void StopReadyToBreak();
  // Takes the target remembered by the last stop again, if it was ready and
  // the target is still alive. The hands do not start swinging again.
  void ContinueBreak();
  // The hands' hit signal.
  void BreakSignal();
  // The tutorial lets the player hit while auto-running.
  void OnStartTutorial() { isTutorialBreak_ = true; }
  void OnFinishTutorial() { isTutorialBreak_ = false; }

  bool IsReadyToBreak() const { return isReadyToBreak_; }
  IBreakableObject* Target() const { return breakableObject_.Get(); }
  // Whether the last of StopReadyToBreak / ContinueBreak was a stop.
  bool IsStopped() const { return isStopped_; }

  void SetEvents() override;
  void ClearEvents() override;

 private:
  Item* HeldItem() const;
  bool IsAutorun() const;
  void SetAimTarget(IBreakableObject* target);
  void RollDrop(IBreakableObject& target);

  engine::Ref<MobileController> controller_;
  engine::Ref<IBreakableObject> breakableObject_;
  engine::Ref<IBreakableObject> lastBreakableObject_;
  engine::Ref<PlayerHandsView> hands_;
  engine::Ref<InventoryManager> inventory_;
  bool isReadyToBreak_ = false;
  bool isTutorialBreak_ = false;
  bool wasReadyToBreak_ = false;
  bool isStopped_ = false;
};
