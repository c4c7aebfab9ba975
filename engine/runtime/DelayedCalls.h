#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// Pending calls of component methods by name. Due calls fire in the frame's
// delayed-call phase, ordered by due time and then by scheduling order; a call
// never fires in the frame it was scheduled in.
class DelayedCalls {
 public:
  void Schedule(Component& target, std::string_view name, double due, float repeatRate,
                long long frame);
  void Cancel(Component& target, std::string_view name);
  void CancelAll(Component& target);
  bool IsPending(const Component& target, std::string_view name) const;
  bool IsPending(const Component& target) const;
  int PendingCount() const;

  void FireDue(long long frame, double time);
  void Clear();

 private:
  struct Entry {
    Ref<Component> target;
    Component* raw = nullptr;
    std::string name;
    double due = 0.0;
    float repeat = 0.0f;  // > 0: fire again every `repeat` seconds
    uint64_t seq = 0;
    long long frame = 0;
    bool done = false;  // fired (not repeating) or cancelled
  };
  void Retire(Entry& e);

  std::vector<std::unique_ptr<Entry>> entries_;
  // The pending (not done) entries of each component, so that cancelling or testing the
  // calls of one component does not go through everyone's.
  std::unordered_map<const Component*, std::vector<Entry*>> byTarget_;
  uint64_t nextSeq_ = 0;
};

}  // namespace engine
