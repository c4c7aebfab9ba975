#pragma once

class Quest;

// A puzzle the player enters from the world (safe, lock, cables, batteries).
class IMiniGame {
 public:
  virtual ~IMiniGame() = default;
  // Makes the puzzle reachable (a quest opens it).
  virtual void EnableMiniGame() = 0;
  // Enters when its conditions hold; false (nothing changes) otherwise.
  virtual bool TryToEnterMiniGame() = 0;
  virtual void TryToExitMiniGame() = 0;
  virtual void OnNewQuest(Quest* quest) = 0;
  // Shows the puzzle as already solved.
  virtual void LoadOpenState() = 0;
};
