/*
 * Runs the pop-up cycle as a chain of delayed named calls: ShowMessage books HideMessage, which
 * books ReadyToShowNextMessage. readyToShow_ is false from the show until the restore. ShowMessage
 * sets that flag but does not test it, so checking it first is up to the caller.
 */
#include "core/ui/MainMessage.h"

#include "core/ui/MessagesUI.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// How much longer than the fade the bubble stays busy.
constexpr float kReadyAfterHide = 1.2f;

void SetActive(engine::Graphic* graphic, bool active) {
  if (graphic != nullptr) graphic->sceneObject().SetActive(active);
}

}  // namespace

void MainMessage::Start() { RememberStartState(); }

void MainMessage::RememberStartState() {
  // Taken again later, the state could be that of a panel already drifting or half faded.
  if (startStateTaken_) return;
  if (engine::Image* panel = backgroundPanel_.Get()) {
    panelStartPosition_ = panel->transform().LocalPosition();
    backgroundPanelStartColor_ = panel->GetColor();
    // Set only when there is a panel, so without one a later call tries again.
    startStateTaken_ = true;
  }
}

void MainMessage::ShowMessage() {
  readyToShow_ = false;
  RememberStartState();
  engine::Image* panel = backgroundPanel_.Get();
  SetActive(panel, true);
  SetActive(messageText_.Get(), true);
  if (panel != nullptr) StartRoutine(ZeltLibrary::PopScaleFromZero(&panel->transform(), panelScaleTime_));
  CallLater("HideMessage", showTime_);
  MessagesUI::OnShowText.Invoke(ShownText());
}

std::string MainMessage::ShownText() const {
  const engine::Text* text = messageText_.Get();
  return text != nullptr ? text->GetText() : std::string();
}

void MainMessage::HideMessage() {
  StartRoutine(ZeltLibrary::TextAlphaToZero(messageText_, hideTime_, 0.0f));
  StartRoutine(ZeltLibrary::ImageAlphaToZero(backgroundPanel_, hideTime_, 0.0f));
  if (engine::Image* panel = backgroundPanel_.Get()) {
    // A fraction of 0.05 on a screen 2000 high gives a drift of 100. The target is counted from
    // the stored start position, not from the current one.
    const float up = percentUpScreen_ * static_cast<float>(engine::Screen::Height());
    StartRoutine(ZeltLibrary::LocalLinearMovement(
        &panel->transform(), panelStartPosition_ + engine::Vec3(0.0f, up, 0.0f), hideTime_));
  }
  // With a fade of 0.8 s this comes after 0.96 s, when fade and drift should be over and no longer
  // overwrite the restored state.
  CallLater("ReadyToShowNextMessage", hideTime_ * kReadyAfterHide);
}

void MainMessage::ReadyToShowNextMessage() {
  engine::Image* panel = backgroundPanel_.Get();
  engine::Text* text = messageText_.Get();
  // Both are hidden before the restore, so the panel is not seen jumping back in full colour.
  SetActive(text, false);
  SetActive(panel, false);
  RestoreStartState();
}

void MainMessage::RestoreStartState() {
  // Without a taken start state the members hold only their defaults, which must not be written to
  // the panel. The text's colour is a field of its own and needs no such check.
  if (engine::Image* panel = backgroundPanel_.Get(); panel != nullptr && startStateTaken_) {
    panel->transform().SetLocalPosition(panelStartPosition_);
    panel->SetColor(backgroundPanelStartColor_);
  }
  if (engine::Text* text = messageText_.Get()) text->SetColor(colorText_);
  readyToShow_ = true;
}

void MainMessage::Fields(engine::FieldVisitor& v) {
  v.Field("_messageText", messageText_);
  v.Field("_backgroundPanel", backgroundPanel_);
  v.Field("_colorText", colorText_);
  v.Field("_panelScaleTime", panelScaleTime_);
  v.Field("_showTime", showTime_);
  v.Field("_percentUpScreen", percentUpScreen_);
  v.Field("_hideTime", hideTime_);
}
