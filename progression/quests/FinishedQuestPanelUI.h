#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

class FinishedQuestsUI;

// One row of the finished quests' page: tapping it shows its quest's
// completion text.
class FinishedQuestPanelUI : public engine::Component {
 public:
  void Init(FinishedQuestsUI* ui, int number);
  void OnClick();
  int Number() const { return number_; }

  void Fields(engine::FieldVisitor& v) {}
  static void DeclareCalls(engine::NamedCalls& c) { c.Add("OnClick", &FinishedQuestPanelUI::OnClick); }

 private:
  engine::Ref<FinishedQuestsUI> ui_;
  int number_ = 0;
};
