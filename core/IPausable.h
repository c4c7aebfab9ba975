#pragma once

// A component that stops and goes on with the game's pause.
class IPausable {
 public:
  virtual ~IPausable() = default;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};
