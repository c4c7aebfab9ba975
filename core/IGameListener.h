#pragma once

// Told when play starts in a game scene.
class IGameListener {
 public:
  virtual ~IGameListener() = default;
  virtual void OnStartGame() = 0;
};
