#pragma once

namespace engine {

class Component;

// A piece of the engine that joins the frame (physics, navigation, input,
// animation, audio, UI events, services). Hooks run in registration order
// at fixed points of the frame; see Engine::RunFrame for where.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void OnFrameStart() {}
  virtual void OnFixedStep(float step) {}
  virtual void OnBeforeUpdate() {}
  virtual void OnAfterRoutines() {}
  virtual void OnEndOfFrame() {}
  // A component is about to be freed (its callbacks have run).
  virtual void OnComponentDestroyed(Component& component) {}
  // The engine is shutting down; every object is about to go.
  virtual void OnShutdown() {}
};

}  // namespace engine
