#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class MobileController;
class PlayerHandsView;
class InventoryManager;

// Stand-in: breaking the faced object. So far it only takes the hub's set-up
// and its stop and go-on calls (a flag); targets, hits, drops and wear come
// with breaking.
class BreakHandler : public engine::Component {
 public:
  static inline engine::Event<> OnBreak;

  void Init(MobileController* mobile, PlayerHandsView* hands, InventoryManager* inventory) {
    (void)mobile, (void)hands, (void)inventory;
  }
  void StopReadyToBreak() { isStopped_ = true; }
  void ContinueBreak() { isStopped_ = false; }
  bool IsStopped() const { return isStopped_; }

 private:
  bool isStopped_ = false;
};
