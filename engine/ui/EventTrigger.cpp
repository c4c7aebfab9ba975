/*
 * Gathers the authored calls of a raised event's kind in list order, then runs the code listeners
 * only if InvokeAll returns true.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void EventTrigger::Entry::Fields(FieldVisitor& v) {
  v.Field("event", event);
  v.Field("calls", calls);
}

void EventTrigger::Fields(FieldVisitor& v) {
  v.Field("triggers", triggers_);
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& e) {
  // Copied out first, so no iterator into triggers_ is held while the calls run.
  std::vector<AuthoredCall> calls;
  for (const Entry& entry : triggers_) {
    if (entry.event == type) calls.insert(calls.end(), entry.calls.begin(), entry.calls.end());
  }
  if (InvokeAll(calls, *this)) events_[static_cast<int>(type)].Invoke(e);
}

}  // namespace engine
