/*
 * Ties posted tasks to the service's lifetime: each carries a weak pointer to alive_, so one that
 * runs after destruction does nothing.
 */
#include "engine/services/Service.h"

namespace engine {

Service::Service(MainThreadPoster poster)
    : poster_(std::move(poster)), alive_(std::make_shared<int>(0)), guard_(alive_) {}

Service::~Service() = default;

bool Service::PostToMainThread(std::function<void()> task) const {
  if (!task) return false;
  return poster_.Post([guard = guard_, task = std::move(task)] {
    if (guard.lock() != nullptr) task();
  });
}

}  // namespace engine
