#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: so far only the coin event the balance listens to exists
// (coins for a rewarded video in a container); the view itself comes later.
class ContainerItemsView : public engine::Component {
 public:
  static inline engine::Event<int> OnGettingRVMoney;
};
