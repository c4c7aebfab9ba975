#pragma once

#include <string>

#include "core/IEventable.h"
#include "core/ui/Window.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class FieldContext;
}

class CurrentQuestUI;
class FinishedQuestsUI;
class Quest;

// The quest journal and the HUD's quest panel. The panel (top right, under
// the task panel) shows the current quest's short text, "done/total" and a
// fill bar; it slides in with each quest and away when it is completed. The
// journal window (opened by the journal button, or a tap on the panel) has
// two pages: the current quest and the finished ones; its key (`_journalKey`,
// J) opens and closes it as well. The whole journal canvas is hidden while a
// puzzle runs or the shop is open.
class JournalUI : public Window, public IEventable {
 public:
  void Init() override;
  void Hide() override;
  bool IsActive() const { return isActive_; }

  void OnOpenJournalButtonClick();
  void OnFinishedQuestButtonClick();
  void OnCurrentQuestButtonClick();
  void OnCloseJournalButtonClick();
  void ShowQuestUI();
  void HideQuestUI();

  void OnNewQuest(Quest* quest);
  void OnUpdateQuest(int current, int total);
  void OnCompleteQuest(Quest* quest);

  engine::Vec3 PanelHome() const { return questPanelPos_; }

  void SetEvents() override;
  void ClearEvents() override;
  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);
  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("OnOpenJournalButtonClick", &JournalUI::OnOpenJournalButtonClick);
    c.Add("OnFinishedQuestButtonClick", &JournalUI::OnFinishedQuestButtonClick);
    c.Add("OnCurrentQuestButtonClick", &JournalUI::OnCurrentQuestButtonClick);
    c.Add("OnCloseJournalButtonClick", &JournalUI::OnCloseJournalButtonClick);
  }

 private:
  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::GraphicRaycaster> raycaster_;
  engine::Ref<CurrentQuestUI> currentQuestUI_;
  engine::Ref<FinishedQuestsUI> finishedTasksUI_;
  engine::Ref<engine::SceneObject> questPanel_;
  engine::Ref<engine::Image> questFiller_;
  engine::Ref<engine::Text> questDescription_;
  engine::Ref<engine::Text> questCounter_;
  engine::Vec3 questPanelPos_{0.0f};
  engine::Vec3 panelOffset_{0.0f, 1000.0f, 0.0f};
  float animationTime_ = 0.5f;
  std::string journalKeyName_ = "J";
  engine::Key journalKey_ = engine::Key::None;
  bool isActive_ = false;
  bool isHidden_ = false;
  bool eventsSet_ = false;
  engine::RoutineHandle slide_;
  engine::RoutineHandle fill_;
};
