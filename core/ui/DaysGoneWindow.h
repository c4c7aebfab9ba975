#pragma once

#include "core/IEventable.h"
#include "core/ui/Window.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The window that tells the player he has lived through the fifty days
// (the day counter's OnDaysGone); its OK button closes it. It pauses the
// game while it is shown.
class DaysGoneWindow : public Window, public IEventable {
 public:
  void Init() override;
  void Hide() override;
  bool IsShown() const { return isShown_; }
  void OnOkClick() { Hide(); }

  void SetEvents() override;
  void ClearEvents() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnOkClick", &DaysGoneWindow::OnOkClick);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Text> headerText_;
  engine::Ref<engine::Text> descriptionText_;
  engine::Ref<engine::Button> okButton_;
  engine::Ref<engine::Text> okButtonText_;
  bool isShown_ = false;
};
