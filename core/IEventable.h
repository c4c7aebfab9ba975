#pragma once

// A component that subscribes its event handlers when the game starts and
// removes exactly those when it is torn down.
class IEventable {
 public:
  virtual ~IEventable() = default;
  virtual void SetEvents() = 0;
  virtual void ClearEvents() = 0;
};
