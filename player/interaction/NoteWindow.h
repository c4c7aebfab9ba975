#pragma once

#include "core/ui/Window.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "player/interaction/NoteData.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The window a note opens: the note texts of the localisation table ("Note_Header",
// "Note_Description", "Note_GotIt", "Note_Feedback"), looked up each time it
// opens, with the feedback button only for a developers' note (its target is
// bound in the window's layout). OK closes it.
class NoteWindow : public Window {
 public:
  void Init(const NoteData& data);
  void OnOKButtonClicked();
  bool IsShown() const { return isShown_; }

  void Hide() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("OnOKButtonClicked", &NoteWindow::OnOKButtonClicked);
  }

 private:
  engine::Ref<engine::Button> okButton_;
  engine::Ref<engine::Button> feedbackButton_;
  engine::Ref<engine::Text> headerText_;
  engine::Ref<engine::Text> descriptionText_;
  engine::Ref<engine::Text> okButtonText_;
  engine::Ref<engine::Text> feedbackButtonText_;
  bool isShown_ = false;
};
