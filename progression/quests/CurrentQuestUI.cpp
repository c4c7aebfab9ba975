/*
 * Fills and toggles the journal page of the running quest. JournalUI decides when the page is seen
 * and passes each new quest to OnNewQuest, which writes the texts and pictures whether or not the
 * page is showing.
 */
#include "progression/quests/CurrentQuestUI.h"

#include "engine/data/FieldCodec.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestScreenTexts.h"

void CurrentQuestUI::Start() {
  Hide();
  questui::SetButtonCaptions(finishedButtonText_, currentTaskText_, closeButtonText_);
}

void CurrentQuestUI::Show() { questui::SetActive(currentQuestPanel_, true); }
void CurrentQuestUI::Hide() { questui::SetActive(currentQuestPanel_, false); }
bool CurrentQuestUI::IsShown() const {
  // The panel's own active flag is the only record of the state; a missing panel reads as not
  // shown.
  const engine::SceneObject* panel = currentQuestPanel_.Get();
  return panel != nullptr && panel->ActiveSelf();
}

void CurrentQuestUI::OnNewQuest(Quest* quest) {
  // Without a quest the page keeps what it showed before.
  if (quest == nullptr) return;
  questui::SetText(currentTaskShortDesc_, questui::Text(quest->ShortDescCode));
  questui::SetText(currentTaskFullDesc_, questui::Text(quest->FullDescCode));
  // The sprites are passed on untested, so a quest without a picture hands over a null pointer.
  if (engine::Image* logo = currentTaskLogo_.Get()) logo->SetSprite(quest->QuestLogo);
  if (engine::Image* icon = currentTaskIcon_.Get()) icon->SetSprite(quest->QuestIcon);
}

void CurrentQuestUI::Fields(engine::FieldVisitor& v) {
  v.Field("_currentQuestPanel", currentQuestPanel_);
  v.Field("_currentTaskShortDesc", currentTaskShortDesc_);
  v.Field("_currentTaskFullDesc", currentTaskFullDesc_);
  v.Field("_currentTaskLogo", currentTaskLogo_);
  v.Field("_currentTaskIcon", currentTaskIcon_);
  v.Field("_finishedButtonText", finishedButtonText_);
  v.Field("_currentTaskText", currentTaskText_);
  v.Field("_closeButtonText", closeButtonText_);
}
