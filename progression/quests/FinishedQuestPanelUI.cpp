/*
 * Remembers a row's page and quest index, and hands each tap back to that page.
 */
#include "progression/quests/FinishedQuestPanelUI.h"

#include "progression/quests/FinishedQuestsUI.h"

void FinishedQuestPanelUI::Init(FinishedQuestsUI* ui, int number) {
  ui_ = ui;
  number_ = number;
}

void FinishedQuestPanelUI::OnClick() {
  if (FinishedQuestsUI* ui = ui_.Get()) ui->OnDetailedInfoClicked(number_);
}
