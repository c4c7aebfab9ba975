#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/zelt/ZeltLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace zelttest {

// The component the routines run on, as a view would run its effects.
struct Host : engine::Component {};

// A fresh engine whose last frame lasted kFrame seconds, so a routine's first
// step, inside the starting call, sees that frame time.
class ZeltTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.25f;

  void SetUp() override { run.Step(kFrame); }

  engine::RoutineHandle Start(engine::Routine routine) {
    return host->StartRoutine(std::move(routine));
  }

  engine::Transform& NewTransform(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::SceneObject::Create(name, parent)->transform();
  }

  // Steps frames of `dt` until the routine has ended; the number of frames
  // stepped, or -1 when it still runs after `maxFrames`.
  int FramesToEnd(const engine::RoutineHandle& handle, float dt = kFrame, int maxFrames = 2000) {
    for (int frames = 0; frames <= maxFrames; ++frames) {
      if (!handle.IsRunning()) return frames;
      run.Step(dt);
    }
    return -1;
  }

  engine::Engine engine;
  engine::ManualRunner run{engine};
  engine::SceneObject* hostObject = engine::SceneObject::Create("Host");
  Host* host = hostObject->AddComponent<Host>();
};

}  // namespace zelttest
