/*
 * Fills the note window with localised texts when it opens and tracks whether it is shown. Init
 * and Hide each set that flag before running the base window's own step.
 */
#include "player/interaction/NoteWindow.h"

#include "core/LocalizationIDs.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// A text that isn't set in the layout is skipped.
void SetText(const engine::Ref<engine::Text>& text, LocalizationIDs key) {
  if (engine::Text* t = text.Get()) t->SetText(Localize(key));
}

}  // namespace

void NoteWindow::Fields(engine::FieldVisitor& v) {
  Window::Fields(v);
  v.Field("_okButton", okButton_);
  v.Field("_feedbackButton", feedbackButton_);
  v.Field("_headerText", headerText_);
  v.Field("_descriptionText", descriptionText_);
  v.Field("_okButtonText", okButtonText_);
  v.Field("_feedbackButtonText", feedbackButtonText_);
}

void NoteWindow::Init(const NoteData& data) {
  isShown_ = true;
  Window::Init();
  SetText(headerText_, LocalizationIDs::Note_Header);
  SetText(descriptionText_, LocalizationIDs::Note_Description);
  SetText(okButtonText_, LocalizationIDs::Note_GotIt);
  SetText(feedbackButtonText_, LocalizationIDs::Note_Feedback);
  if (engine::Button* feedback = feedbackButton_.Get()) {
    // The one part of the data used here. It is set both ways on each opening, so a button shown
    // for one note doesn't linger for the next.
    feedback->sceneObject().SetActive(data.IsDevelopersNote);
  }
}

void NoteWindow::OnOKButtonClicked() { Hide(); }

void NoteWindow::Hide() {
  isShown_ = false;
  Window::Hide();
}
