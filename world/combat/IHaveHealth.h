#pragma once

#include <cstdint>
#include <functional>

// Everything whose health others watch. A subscription is undone by the id
// its subscribe call returned.
class IHaveHealth {
 public:
  using SubscriptionId = uint64_t;

  virtual ~IHaveHealth() = default;
  virtual SubscriptionId SubscribeToDeathEvent(std::function<void()> onDeath) = 0;
  virtual void UnsubscribeToDeathEvent(SubscriptionId id) = 0;
  // Current over maximum, 0 to 1.
  virtual float GetNormalizedHealth() const = 0;
  virtual SubscriptionId SubscribeToHealthChangeEvent(std::function<void(float)> onChange) = 0;
  virtual void UnsubscribeToHealthChangeEvent(SubscriptionId id) = 0;
};
