#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

namespace engine {
class FieldVisitor;
class Text;
}  // namespace engine

// A stand-in advertisement panel for test runs: it says which kind of ad and
// which placement it stands for, and a tap on it grants the ad's reward and
// takes the panel away. Only the test build type shows it: asked to show in
// another build it takes itself away without a reward.
class DebugADUI : public engine::Component {
 public:
  // Text "Type: <type>\nPlacement: <placement>"; `onSuccessShow` is the reward.
  void Show(std::function<void()> onSuccessShow, const std::string& type, const std::string& placement);
  // The reward, then the panel's object goes.
  void OnClick();

  const engine::Text* DebugText() const { return debugText_.Get(); }

  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) { calls.Add("OnClick", &DebugADUI::OnClick); }

 private:
  engine::Ref<engine::Text> debugText_;
  std::function<void()> action_;
};
