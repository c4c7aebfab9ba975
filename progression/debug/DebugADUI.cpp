/*
 * Keeps the reward from Show until the tap, when OnClick runs it and destroys the panel.
 */
#include "progression/debug/DebugADUI.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "progression/debug/TestBuild.h"

void DebugADUI::Fields(engine::FieldVisitor& v) { v.Field("_debugText", debugText_); }

void DebugADUI::Show(std::function<void()> onSuccessShow, const std::string& type, const std::string& placement) {
  if (!IsTestBuild()) {
    engine::Log::Warning("The stand-in ad panel shows only in the test build");
    // Dropped along with the panel, so a tap that still arrives grants nothing.
    action_ = nullptr;
    engine::Destroy(&sceneObject());
    return;
  }
  // The caption is optional; without it the reward is still stored.
  if (engine::Text* text = debugText_.Get()) text->SetText("Type: " + type + "\nPlacement: " + placement);
  action_ = std::move(onSuccessShow);
}

void DebugADUI::OnClick() {
  // Taken first: a reward that shows another panel or taps again runs once.
  std::function<void()> action = std::move(action_);
  // A moved-from std::function may still hold something, so it is emptied explicitly.
  action_ = nullptr;
  if (action) action();
  engine::Destroy(&sceneObject());
}
