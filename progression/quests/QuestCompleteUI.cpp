/*
 * Slides a panel with the completion text in when a quest is completed, and out again after a
 * while. Start stores the shown position and moves the panel away by offset_, so it has to run
 * before OnCompleteQuest uses defaultPos_. SetEvents and ClearEvents attach and detach the
 * handler, and eventsSet_ makes repeated calls do nothing.
 */
#include "progression/quests/QuestCompleteUI.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestScreenTexts.h"
#include "progression/quests/QuestSystem.h"

void QuestCompleteUI::Start() {
  if (engine::SceneObject* panel = completePanel_.Get()) {
    defaultPos_ = panel->transform().LocalPosition();
    panel->transform().SetLocalPosition(defaultPos_ + offset_);
  }
}

bool QuestCompleteUI::IsShowing() const {
  const engine::SceneObject* panel = completePanel_.Get();
  return panel != nullptr && panel->ActiveSelf();
}

void QuestCompleteUI::OnCompleteQuest(Quest* quest) {
  engine::SceneObject* panel = completePanel_.Get();
  if (quest == nullptr || panel == nullptr) return;
  questui::SetText(completeText_, questui::Text(quest->CompleteDescCode));
  panel->SetActive(true);
  engine::Ref<engine::Transform> t(&panel->transform());
  // The routines start together and are put in sequence by their delays. With showTime_ 3 and
  // animationTime_ 0.5, the panel slides in at once, leaves at 3 and goes inactive at 3.5, when it
  // is out.
  StartRoutine(ZeltLibrary::LocalLinearMovement(t, defaultPos_, animationTime_));
  StartRoutine(ZeltLibrary::LocalLinearMovementWithDelay(t, defaultPos_ + offset_, animationTime_, showTime_));
  StartRoutine(ZeltLibrary::ChangeActiveState(completePanel_, showTime_ + animationTime_, false));
}

void QuestCompleteUI::SetEvents() {
  if (eventsSet_) return;
  eventsSet_ = true;
  QuestSystem::OnCompleteQuest.Add(this, &QuestCompleteUI::OnCompleteQuest);
}

void QuestCompleteUI::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  QuestSystem::OnCompleteQuest.Remove(this, &QuestCompleteUI::OnCompleteQuest);
}

void QuestCompleteUI::Fields(engine::FieldVisitor& v) {
  v.Field("_completePanel", completePanel_);
  v.Field("_completeText", completeText_);
  v.Field("_showTime", showTime_);
  v.Field("_offset", offset_);
  v.Field("_animationTime", animationTime_);
}
