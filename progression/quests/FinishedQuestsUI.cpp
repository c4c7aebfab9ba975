/*
 * Rebuilds the rows of finished quests whenever a new quest arrives, and runs the pop-up with a
 * quest's completion text. OnNewQuest gives each row its index in the quest list, and a tapped row
 * returns that index to OnDetailedInfoClicked. That raises isShowingDetail_, starts the animations
 * and queues the named call DisableInfoPanel, which lowers the flag again; until then further taps
 * are ignored.
 */
#include "progression/quests/FinishedQuestsUI.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/Engine.h"
#include "progression/quests/FinishedQuestPanelUI.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestScreenTexts.h"
#include "progression/quests/QuestSystem.h"

void FinishedQuestsUI::Start() {
  Hide();
  questui::SetActive(detailedInfoPanel_, false);
  questui::SetButtonCaptions(finishedButtonText_, currentTaskText_, closeButtonText_);
}

void FinishedQuestsUI::Show() { questui::SetActive(finishQuestPanel_, true); }
void FinishedQuestsUI::Hide() { questui::SetActive(finishQuestPanel_, false); }
bool FinishedQuestsUI::IsShown() const {
  const engine::SceneObject* panel = finishQuestPanel_.Get();
  return panel != nullptr && panel->ActiveSelf();
}

// Rows whose object is gone are skipped, so a position in the result need not equal the row's
// quest index.
std::vector<engine::SceneObject*> FinishedQuestsUI::Rows() const {
  std::vector<engine::SceneObject*> out;
  for (const auto& row : rows_) {
    if (engine::SceneObject* r = row.Get()) out.push_back(r);
  }
  return out;
}

void FinishedQuestsUI::OnNewQuest(Quest* quest) {
  for (const auto& row : rows_) {
    if (engine::SceneObject* r = row.Get()) {
      // Out of the layout at once; gone at the end of the frame.
      r->SetActive(false);
      engine::Destroy(r);
    }
  }
  rows_.clear();
  const QuestSystem* system = QuestSystem::Instance();
  engine::Transform* parent = finishPanelsParent_.Get();
  // The old rows are cleared by now, so a missing system, parent or prefab leaves the list empty
  // and not out of date.
  if (system == nullptr || parent == nullptr || !rowPrefab_) return;
  const std::vector<Quest>& list = system->QuestList();
  for (size_t i = 0; i < list.size(); ++i) {
    // The quest is matched by address, so it must point into QuestList() itself; a copy or null
    // matches nothing and every quest gets a row. Example: with the new quest at index 2, rows 0
    // and 1 are made; at index 0, none.
    if (&list[i] == quest) break;
    engine::SceneObject* row = engine::Instantiate(rowPrefab_, parent);
    if (row == nullptr) break;
    row->SetName(list[i].ShortDescCode);
    if (engine::Text* text = row->GetComponentInChildren<engine::Text>(true)) text->SetText(questui::Text(list[i].ShortDescCode));
    if (FinishedQuestPanelUI* panel = row->GetComponent<FinishedQuestPanelUI>()) {
      panel->Init(this, static_cast<int>(i));
    }
    rows_.emplace_back(row);
  }
}

void FinishedQuestsUI::OnDetailedInfoClicked(int i) {
  if (isShowingDetail_) return;
  const QuestSystem* system = QuestSystem::Instance();
  engine::SceneObject* detail = detailedInfoPanel_.Get();
  if (system == nullptr || detail == nullptr || i < 0 || i >= static_cast<int>(system->QuestList().size())) return;
  isShowingDetail_ = true;
  for (const auto& row : rows_) {
    const engine::SceneObject* r = row.Get();
    const FinishedQuestPanelUI* panel = r != nullptr ? r->GetComponent<FinishedQuestPanelUI>() : nullptr;
    // Moves the panel to the tapped row, found by its stored number; without a match it stays
    // where it last was.
    if (panel != nullptr && panel->Number() == i) detail->transform().SetLocalPosition(r->transform().LocalPosition());
  }
  // Scaled to zero before it is activated, so the panel does not flash at full size ahead of the
  // pop.
  detail->transform().SetLocalScale(engine::Vec3(0.0f));
  questui::SetText(detailedInfoText_, questui::Text(system->QuestList()[static_cast<size_t>(i)].CompleteDescCode));
  detail->SetActive(true);
  engine::Ref<engine::Transform> t(&detail->transform());
  StartRoutine(ZeltLibrary::PopScaleFromZero(t, animationTime_));
  StartRoutine(ZeltLibrary::PopScaleToZeroDelay(t, animationTime_, detailedInfoShowTime_));
  // The shrinking begins after the show time and lasts the animation time, so the panel may go
  // inactive only after both. With the defaults that is 3.0 + 0.3 = 3.3 seconds after the tap, and
  // new taps are accepted from the same moment.
  const float until = detailedInfoShowTime_ + animationTime_;
  StartRoutine(ZeltLibrary::ChangeActiveState(detailedInfoPanel_, until, false));
  CallLater("DisableInfoPanel", until);
}

void FinishedQuestsUI::DisableInfoPanel() { isShowingDetail_ = false; }

void FinishedQuestsUI::Fields(engine::FieldVisitor& v) {
  v.Field("_finishQuestPanel", finishQuestPanel_);
  v.Field("_finishPanelsParent", finishPanelsParent_);
  v.Field("_finishedPanelPrefab", rowPrefab_);
  v.Field("_detailedInfoPanel", detailedInfoPanel_);
  v.Field("_detailedInfoText", detailedInfoText_);
  v.Field("_detailedInfoShowTime", detailedInfoShowTime_);
  v.Field("_finishedButtonText", finishedButtonText_);
  v.Field("_currentTaskText", currentTaskText_);
  v.Field("_closeButtonText", closeButtonText_);
  v.Field("_animationTime", animationTime_);
}
