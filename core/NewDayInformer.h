#pragma once

#include "engine/core/Event.h"

// Stand-in: the day counter the message canvas creates. So far only its
// event and the clearing of its (not yet made) clock subscription exist; the
// noon thoughts and the day-50 event come with the day counter.
class NewDayInformer {
 public:
  static inline engine::Event<> OnDaysGone;

  // Removes its clock subscription.
  void ClearEvents() {}
};
