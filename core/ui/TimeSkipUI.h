#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"

// Stand-in: the time-skip bar (one per game scene). So far the singleton and
// the start and end events of a skip exist; showing the bar and running the
// skip come with time skipping.
class TimeSkipUI : public SingletonBehaviour<TimeSkipUI> {
 public:
  static inline engine::Event<> OnStartSkip;
  static inline engine::Event<> OnFinishSkip;
};
