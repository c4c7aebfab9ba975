/*
 * Gives components their access to routines, delayed calls and enabling by passing each request to
 * the current engine with the component as owner. Requests that depend on the component's state
 * are checked here first, and a refused one is logged or dropped before it reaches the engine's
 * schedulers.
 */
#include "engine/scene/Component.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::Name() const { return object_->Name(); }

void Component::SetEnabled(bool enabled) { Engine::Current().SetEnabled(*this, enabled); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && IsAlive() && object_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // The component's own enabled flag is not tested, so a disabled component on an active object
  // can start routines. A refused routine is destroyed without running.
  if (!IsAlive() || !object_->ActiveInHierarchy()) {
    Log::Error("Routine couldn't be started because the object '" + object_->Name() +
               "' is inactive");
    return {};
  }
  return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (handle.Empty()) return;
  Engine::Current().Routines().Stop(handle.Id());
  // Cleared even when the routine had already ended, so the caller's handle reads as empty
  // afterwards.
  handle.Clear();
}

void Component::StopAllRoutines() { Engine::Current().Routines().StopAllOf(*this); }

void Component::CallLater(std::string_view name, float delay) { CallRepeating(name, delay, 0.0f); }

void Component::CallRepeating(std::string_view name, float delay, float rate) {
  if (!IsAlive()) return;
  if (calls_ == nullptr || calls_->Find(name) == nullptr) {
    Log::Error("Trying to call method " + std::string(name) + " of '" + object_->Name() +
               "' by name, but it is not declared");
    return;
  }
  Engine& engine = Engine::Current();
  const TimeState& t = engine.Clock();
  // A negative delay counts as 0: at time 5.0, a delay of -1 schedules the call for 5.0.
  engine.Calls().Schedule(*this, name, t.time + (delay > 0.0f ? delay : 0.0f), rate, t.frameCount);
}

void Component::CancelCall(std::string_view name) { Engine::Current().Calls().Cancel(*this, name); }

void Component::CancelCalls() { Engine::Current().Calls().CancelAll(*this); }

bool Component::IsCallPending(std::string_view name) const {
  return Engine::Current().Calls().IsPending(*this, name);
}

bool Component::IsCallPending() const { return pendingCalls_ > 0; }

bool RoutineHandle::IsRunning() const {
  // HasCurrent comes before Current so that a handle which outlives the engine simply reads as not
  // running.
  return id_ != 0 && Engine::HasCurrent() && Engine::Current().Routines().IsRunning(id_);
}

}  // namespace engine
