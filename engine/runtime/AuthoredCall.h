#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/NamedCalls.h"

namespace engine {

class Component;

// A method call wired in data: a component and the name of one of its
// declared methods (DeclareCalls), with the argument to pass when the method
// takes one. A button's clicks, a toggle's changes and an event trigger's
// pointer events run such lists. In a data file:
//
//   {"target": "window", "method": "Close"}
//   {"target": "needs", "method": "OnNeedClick", "argument": 2}
//
// where "target" is the local id of a component, or of an object that has
// exactly one component declaring the method.
//
// Errors: run time: a call whose target is gone or does not declare the method gives false with a
// warning; in data it is a located error.
struct AuthoredCall {
  Ref<Component> target;
  std::string method;
  NamedCalls::Argument argument;

  // Calls the method on its target, whether or not the target is enabled or
  // active (a window's controller may sit on a hidden object). False, with a
  // warning, when the target is gone or does not declare the method with
  // this kind of argument.
  bool Invoke() const;
};

// Runs the calls in order, over a copy of the list (a call may change or
// destroy its owner); calls whose target is gone (destroyed, also by an
// earlier call of the list) are skipped without a word. True when `owner`
// (the widget the list belongs to) still exists afterwards, so its own
// listeners may run: a call may have destroyed it at once.
bool InvokeAll(const std::vector<AuthoredCall>& calls, const Object& owner);

}  // namespace engine
