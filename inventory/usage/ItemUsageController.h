#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "player/needs/ConsumeResult.h"

class Slot;

// Stand-in: what using an item means. So far only the event that offers a
// food to the needs exists (each need answers through the callback, during
// the raise); using, consuming a unit and the sounds come with item use.
class ItemUsageController {
 public:
  static inline engine::Event<Slot*, std::function<void(ConsumeResult)>> OnConsume;
};
