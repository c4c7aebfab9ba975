/*
 * Keeps calls of component methods by name until they are due. Entries are owned by entries_ and
 * indexed per component in byTarget_, while pendingCalls_ on the component counts those not done.
 * Cancelling only marks an entry done and takes it out of the index and the count; FireDue frees
 * done entries after its firing loop, so that cancelling from inside a call leaves the loop's
 * pointers valid.
 */
#include "engine/runtime/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

namespace engine {

void DelayedCalls::Schedule(Component& target, std::string_view name, double due,
                            float repeatRate, long long frame) {
  auto e = std::make_unique<Entry>();
  e->target = Ref<Component>(&target);
  e->raw = &target;
  e->name = std::string(name);
  e->due = due;
  e->repeat = repeatRate;
  e->seq = ++nextSeq_;
  e->frame = frame;
  byTarget_[&target].push_back(e.get());
  entries_.push_back(std::move(e));
  ++target.pendingCalls_;
}

// The done check keeps an entry from being counted off twice. An entry not yet done is always in
// its component's list, which the erase below relies on.
void DelayedCalls::Retire(Entry& e) {
  if (e.done) return;
  e.done = true;
  // The component is still allocated: its teardown cancels every entry of
  // its own before it is freed.
  --e.raw->pendingCalls_;
  auto it = byTarget_.find(e.raw);
  if (it == byTarget_.end()) return;
  std::vector<Entry*>& own = it->second;
  own.erase(std::find(own.begin(), own.end(), &e));
  if (own.empty()) byTarget_.erase(it);
}

void DelayedCalls::Cancel(Component& target, std::string_view name) {
  // A zero count saves the map lookup.
  if (target.pendingCalls_ == 0) return;
  auto it = byTarget_.find(&target);
  if (it == byTarget_.end()) return;
  // Retiring takes entries out of the list: go through a copy.
  const std::vector<Entry*> own = it->second;
  for (Entry* e : own) {
    if (e->name == name) Retire(*e);
  }
}

void DelayedCalls::CancelAll(Component& target) {
  if (target.pendingCalls_ == 0) return;
  auto it = byTarget_.find(&target);
  if (it == byTarget_.end()) return;
  // Taking the whole list at once spares the search that Retire makes for each entry.
  const std::vector<Entry*> own = std::move(it->second);
  byTarget_.erase(it);
  for (Entry* e : own) {
    if (e->done) continue;
    e->done = true;
    --e->raw->pendingCalls_;
  }
}

bool DelayedCalls::IsPending(const Component& target, std::string_view name) const {
  if (target.pendingCalls_ == 0) return false;
  auto it = byTarget_.find(&target);
  if (it == byTarget_.end()) return false;
  for (const Entry* e : it->second) {
    if (e->name == name) return true;
  }
  return false;
}

bool DelayedCalls::IsPending(const Component& target) const { return target.pendingCalls_ > 0; }

int DelayedCalls::PendingCount() const {
  int n = 0;
  for (const auto& e : entries_) n += e->done ? 0 : 1;
  return n;
}

void DelayedCalls::FireDue(long long frame, double time) {
  std::vector<Entry*> due;
  for (auto& e : entries_) {
    if (!e->done && e->frame < frame && e->due <= time) due.push_back(e.get());
  }
  std::sort(due.begin(), due.end(), [](const Entry* a, const Entry* b) {
    return a->due != b->due ? a->due < b->due : a->seq < b->seq;
  });
  // Entries are heap-allocated, so calls scheduled while firing do not move
  // the ones still to fire.
  for (Entry* e : due) {
    if (e->done) continue;  // cancelled by an earlier call this frame
    Component* target = e->target.Get();
    if (target == nullptr) {
      Retire(*e);
      continue;
    }
    const NamedCalls::Call* call = target->calls_ ? target->calls_->Find(e->name) : nullptr;
    // Moved on or retired before the call, so the method may cancel itself or schedule itself
    // anew. A repeat fires at most once a frame: due at 2.0 with a rate of 0.5 and the time at
    // 3.2, it moves to 2.5 and fires again next frame.
    if (e->repeat > 0.0f) {
      e->due += e->repeat;
      e->frame = frame;
    } else {
      Retire(*e);
    }
    if (call) (*call)(*target);
  }
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->done; });
}

void DelayedCalls::Clear() {
  for (auto& e : entries_) Retire(*e);
  entries_.clear();
  byTarget_.clear();
}

}  // namespace engine
