/*
 * Looks up, creates, updates and tears down the engine's set of device services. Current and Find
 * both go through the running engine's module list, Current throwing where Find gives null. Empty
 * slots are normal and are skipped by the frame hook.
 */
#include "engine/services/Services.h"

#include <stdexcept>
#include <string>

#include "engine/runtime/Engine.h"

namespace engine {

Services::~Services() {
  // Stop the services in the reverse order of their slots; each joins its
  // own worker threads.
  httpProbe_.reset();
  linkOpener_.reset();
  haptics_.reset();
  appUpdate_.reset();
  storeReview_.reset();
  notifications_.reset();
  gameAnalytics_.reset();
  appAnalytics_.reset();
  ads_.reset();
}

Services& Services::Current() {
  if (!Engine::HasCurrent()) throw std::logic_error("no engine is running, so no device services");
  Services* services = Engine::Current().GetModule<Services>();
  if (services == nullptr) throw std::logic_error("no device services are installed");
  return *services;
}

Services* Services::Find() {
  if (!Engine::HasCurrent()) return nullptr;
  return Engine::Current().GetModule<Services>();
}

// Calling this again returns the module already there. The queue is ensured first, so it is in the
// engine before a new Services module is added.
Services& Services::Ensure(Engine& engine) {
  MainThreadQueue::Ensure(engine);
  if (Services* services = engine.GetModule<Services>()) return *services;
  return engine.AddModule<Services>();
}

const BuildSettings& Services::Build() const {
  if (!build_) throw std::logic_error("the build settings have not been read");
  return *build_;
}

void Services::Missing(const char* name) {
  throw std::logic_error(std::string("no ") + name + " service is installed");
}

void Services::OnFrameStart() {
  const float dt = Engine::HasCurrent() ? Engine::Current().Clock().unscaledDeltaTime : 0.0f;
  // A service type with a new slot needs an entry here too, or its OnFrame is not called.
  Service* all[] = {ads_.get(),           appAnalytics_.get(), gameAnalytics_.get(),
                    notifications_.get(), storeReview_.get(),  appUpdate_.get(),
                    haptics_.get(),       linkOpener_.get(),   httpProbe_.get()};
  for (Service* s : all) {
    if (s != nullptr) s->OnFrame(dt);
  }
}

}  // namespace engine
