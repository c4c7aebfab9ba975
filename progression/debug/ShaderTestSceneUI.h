#pragma once

#include <string>

#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

namespace engine {
class FieldVisitor;
}  // namespace engine

// The panel of the shader test scene (a test build's look at the game's
// materials): when the scene starts the frame rate goes to 60, and its
// button loads the scene `_scene`. Outside the test build type the panel
// hides itself and its button loads nothing.
class ShaderTestSceneUI : public engine::Component {
 public:
  const std::string& Scene() const { return scene_; }

  void OnSceneClick();

  void Start() override;

  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) { calls.Add("OnSceneClick", &ShaderTestSceneUI::OnSceneClick); }

 private:
  std::string scene_;
};
