#pragma once

#include <memory>
#include <vector>

class Slot;

// Stand-in: the running counts of resources in the inventory. Nothing is
// counted yet; the counts come with crafting.
class ResourceCountHandler {
 public:
  void UpdateCounters(const std::vector<std::shared_ptr<Slot>>& slots) {}
};
