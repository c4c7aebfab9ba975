#pragma once

#include "core/IEventable.h"
#include "engine/scene/Component.h"

class WeightHandler;

// Stand-in: the weight bar. So far it only records whether it shows a
// collection; the bar, the text, its colours and the overload announcements
// come with the weight view.
class WeightView : public engine::Component, public IEventable {
 public:
  void Init(WeightHandler* handler) { isActiveView_ = handler != nullptr; }
  void ClearView() { isActiveView_ = false; }
  bool IsActiveView() const { return isActiveView_; }

  void SetEvents() override {}
  void ClearEvents() override {}

 private:
  bool isActiveView_ = false;
};
