#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Object;
}

// Everything whose health others watch (the player, creatures, breakables).
//
// A subscription belongs to its subscriber: it ends when the subscriber (an
// engine object) is destroyed, or earlier by the id the subscribe call
// returned. A null subscriber keeps the subscription until it is undone by
// its id. Subscriptions are kept when the watched health is set up again.
class IHaveHealth {
 public:
  using SubscriptionId = uint64_t;

  virtual ~IHaveHealth() = default;
  virtual SubscriptionId SubscribeToDeathEvent(engine::Object* subscriber,
                                               std::function<void()> onDeath) = 0;
  virtual void UnsubscribeToDeathEvent(SubscriptionId id) = 0;
  // Current over maximum, 0 to 1.
  virtual float GetNormalizedHealth() const = 0;
  // The argument is current over maximum.
  virtual SubscriptionId SubscribeToHealthChangeEvent(engine::Object* subscriber,
                                                      std::function<void(float)> onChange) = 0;
  virtual void UnsubscribeToHealthChangeEvent(SubscriptionId id) = 0;
};
