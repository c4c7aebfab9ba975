#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

class TorchView;

// A burning torch in the hands (on the torch's held model): while it is
// active, every `_minutesPerEvent` game minutes it takes `_lossPerEvent`
// condition points from the held item; when that uses the torch up it goes
// out. Its health is the held item's condition as a share of 100.
class Torch : public engine::Component {
 public:
  void Activate();
  void Deactivate();
  bool IsActive() const { return isActive_; }
  // The held item's condition / 100 (0 when nothing is held).
  float Health() const;
  int MinutesCounter() const { return minutesCounter_; }

  void Awake() override;
  void OnDestroy() override;
  void Fields(engine::FieldVisitor& v);

 private:
  void OnNewMinute(int minute);
  // Hears the clock from now on (once).
  void Subscribe();

  int lossPerEvent_ = 0;
  int minutesPerEvent_ = 1;
  engine::Ref<TorchView> view_;
  int minutesCounter_ = 0;
  bool isActive_ = false;
  bool subscribed_ = false;
};
