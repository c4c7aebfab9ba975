#pragma once

#include <memory>
#include <vector>

class Slot;

// Stand-in: the running counts of resources in the inventory. So far it
// counts what feeding a fire and opening a safe ask about: wood, branches
// and password notes (stackable crafting resources of those kinds); the
// other counts and the knife flag come with crafting.
class ResourceCountHandler {
 public:
  // Recounts the given backpack slots.
  void UpdateCounters(const std::vector<std::shared_ptr<Slot>>& slots);

  int Wood() const { return wood_; }
  int Branch() const { return branch_; }
  int PasswordNote() const { return passwordNote_; }

 private:
  int wood_ = 0;
  int branch_ = 0;
  int passwordNote_ = 0;
};
