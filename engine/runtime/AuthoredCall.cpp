/*
 * Runs calls wired in data: Invoke looks the method up by name among those the target declares and
 * checks the argument's kind before calling it, and InvokeAll runs a list of them in order.
 */
#include "engine/runtime/AuthoredCall.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {

bool AuthoredCall::Invoke() const {
  Component* c = target.Get();
  if (c == nullptr) {
    Log::Warning("The call of '" + method + "' was skipped: its target is gone");
    return false;
  }
  const NamedCalls* calls = c->DeclaredCalls();
  const NamedCalls::Entry* entry = calls ? calls->FindEntry(method) : nullptr;
  // The kind is compared by position, so ArgumentKind must list its values in the order of
  // Argument's alternatives.
  if (entry == nullptr || static_cast<size_t>(entry->argument) != argument.index()) {
    Log::Warning("The call of '" + method + "' on '" + c->Name() +
                 "' was skipped: the component does not declare it taking " +
                 NamedCalls::Describe(static_cast<NamedCalls::ArgumentKind>(argument.index())));
    return false;
  }
  entry->callWith(*c, argument);
  return true;
}

bool InvokeAll(const std::vector<AuthoredCall>& calls, const Object& owner) {
  // Taken before the calls, since one of them may destroy owner, which must not be read after
  // that.
  const uint32_t index = owner.HandleIndex();
  const uint32_t generation = owner.HandleGeneration();
  const std::vector<AuthoredCall> snapshot = calls;
  for (const AuthoredCall& call : snapshot) {
    if (call.target.Get() == nullptr) continue;
    call.Invoke();
  }
  return HandleTable::Exists(index, generation);
}

}  // namespace engine
