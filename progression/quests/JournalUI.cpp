/*
 * Drives the journal window with its two pages and the quest panel of the HUD. QuestSystem events
 * slide the panel and set its text, counter and bar, while the buttons or the journal key open,
 * switch and close the window. isActive_ follows the window and isHidden_ the canvas; shop and
 * mini-game events change only the latter. Start has to record the panel's home before OnNewQuest
 * slides it there. slide_ and fill_ hold the latest animations, so that a new one can stop its
 * predecessor.
 */
#include "progression/quests/JournalUI.h"

#include <algorithm>
#include <string>

#include "core/sound/SoundSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "progression/quests/CurrentQuestUI.h"
#include "progression/quests/FinishedQuestsUI.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestSystem.h"
#include "progression/shop/ShopUI.h"
#include "world/minigames/MiniGame.h"

namespace {

// Also times the bar's fill in OnUpdateQuest, so the counter's pop and the bar end together.
constexpr float kCounterPopTime = 0.3f;
constexpr float kCompleteFillTime = 0.1f;

void Click() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
}

// The fill of `current` out of `total`; a quest of no total reads as empty.
float Fraction(int current, int total) {
  if (total <= 0) return 0.0f;
  // The casts avoid integer division: 1 of 4 gives 0.25 and not 0. The clamp holds 5 of 4 at 1.
  return std::clamp(static_cast<float>(current) / static_cast<float>(total), 0.0f, 1.0f);
}

}  // namespace

// The authored position is the place where the panel is shown; the panel then waits panelOffset_
// away from it. A second run would take that waiting place for the home.
void JournalUI::Start() {
  if (engine::SceneObject* panel = questPanel_.Get()) {
    questPanelPos_ = panel->transform().LocalPosition();
    panel->transform().SetLocalPosition(questPanelPos_ + panelOffset_);
  }
}

void JournalUI::Update() {
  // The key does nothing while the canvas is hidden, so the journal cannot be opened or closed
  // unseen behind the shop or a puzzle.
  if (journalKey_ == engine::Key::None || isHidden_ || !engine::Input::GetKeyDown(journalKey_)) return;
  if (isActive_) {
    OnCloseJournalButtonClick();
  } else {
    OnOpenJournalButtonClick();
  }
}

// The flag is kept in the Window overrides and not in the button handlers, so it stays right when
// the window is opened or hidden through the base interface too.
void JournalUI::Init() {
  Window::Init();
  isActive_ = true;
}

void JournalUI::Hide() {
  Window::Hide();
  isActive_ = false;
}

void JournalUI::OnOpenJournalButtonClick() {
  // A tap while the journal is open must not throw the player back from the finished quests to the
  // current one.
  if (isActive_) return;
  Click();
  Init();
  if (FinishedQuestsUI* finished = finishedTasksUI_.Get()) finished->Hide();
  if (CurrentQuestUI* current = currentQuestUI_.Get()) current->Show();
}

void JournalUI::OnFinishedQuestButtonClick() {
  Click();
  if (CurrentQuestUI* current = currentQuestUI_.Get()) current->Hide();
  if (FinishedQuestsUI* finished = finishedTasksUI_.Get()) finished->Show();
}

void JournalUI::OnCurrentQuestButtonClick() {
  Click();
  if (FinishedQuestsUI* finished = finishedTasksUI_.Get()) finished->Hide();
  if (CurrentQuestUI* current = currentQuestUI_.Get()) current->Show();
}

void JournalUI::OnCloseJournalButtonClick() {
  if (!isActive_) return;
  Click();
  if (FinishedQuestsUI* finished = finishedTasksUI_.Get()) finished->Hide();
  if (CurrentQuestUI* current = currentQuestUI_.Get()) current->Hide();
  Hide();
}

// Undoes HideQuestUI. isActive_ was left alone there, so a window that was open before is open
// again.
void JournalUI::ShowQuestUI() {
  isHidden_ = false;
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(true);
  if (engine::GraphicRaycaster* raycaster = raycaster_.Get()) raycaster->SetEnabled(true);
}

// The canvas stops drawing and the raycaster stops taking taps, so both are switched. The objects
// stay active, and quest events go on updating the panel meanwhile.
void JournalUI::HideQuestUI() {
  isHidden_ = true;
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(false);
  if (engine::GraphicRaycaster* raycaster = raycaster_.Get()) raycaster->SetEnabled(false);
}

void JournalUI::OnNewQuest(Quest* quest) {
  if (quest == nullptr) return;
  if (CurrentQuestUI* current = currentQuestUI_.Get()) current->OnNewQuest(quest);
  if (FinishedQuestsUI* finished = finishedTasksUI_.Get()) finished->OnNewQuest(quest);
  if (engine::Text* text = questDescription_.Get()) {
    text->SetText(quest->ShortDescCode.empty() ? "" : engine::Localization::Shared().Get(quest->ShortDescCode));
  }
  // The first reading, with a total that depends on the quest type: a Walk quest with three points
  // starts at 0/3, an InsertItems quest at 0/1. Later readings come whole from OnUpdateQuest.
  std::string counter = "0/";
  switch (quest->Type) {
    case QuestActionTypes::CollectQuestItems:
      counter += std::to_string(quest->QuestObjects.Items.size());
      break;
    case QuestActionTypes::InsertItems:
      counter += "1";
      break;
    case QuestActionTypes::Walk:
      counter += std::to_string(quest->QuestPoints.Points.size());
      break;
    default:
      break;
  }
  if (engine::Text* text = questCounter_.Get()) text->SetText(counter);
  // Stopped before the reset, or a fill still running for the last quest would write over the
  // zero.
  StopRoutine(fill_);
  if (engine::Image* fill = questFiller_.Get()) fill->SetFillAmount(0.0f);
  if (engine::SceneObject* panel = questPanel_.Get()) {
    panel->SetActive(true);
    // The slide away from the completed quest may still be running, and two slides would pull the
    // panel both ways.
    StopRoutine(slide_);
    slide_ = StartRoutine(ZeltLibrary::LocalLinearMovement(&panel->transform(), questPanelPos_, animationTime_));
  }
}

void JournalUI::OnUpdateQuest(int current, int total) {
  if (engine::Text* text = questCounter_.Get()) {
    text->SetText(std::to_string(current) + "/" + std::to_string(total));
    StartRoutine(ZeltLibrary::PopScale(&text->transform(), kCounterPopTime, true));
  }
  if (engine::Image* fill = questFiller_.Get()) {
    // The new fill starts from the amount the stopped one had reached, so quick updates go on
    // without a jump. Example: at 2 of 4 the bar heads for 0.5 from wherever it stood.
    StopRoutine(fill_);
    fill_ = StartRoutine(
        ZeltLibrary::SmoothFillerAmount(fill, fill->FillAmount(), Fraction(current, total), kCounterPopTime));
  }
}

void JournalUI::OnCompleteQuest(Quest* quest) {
  if (engine::Image* fill = questFiller_.Get()) {
    StopRoutine(fill_);
    // At 0.1 seconds the bar is full well before the panel has left, which takes 0.5 by default.
    fill_ = StartRoutine(ZeltLibrary::SmoothFillerAmount(fill, fill->FillAmount(), 1.0f, kCompleteFillTime));
  }
  if (engine::Text* text = questCounter_.Get()) text->SetText("");
  if (engine::SceneObject* panel = questPanel_.Get()) {
    StopRoutine(slide_);
    slide_ = StartRoutine(
        ZeltLibrary::LocalLinearMovement(&panel->transform(), questPanelPos_ + panelOffset_, animationTime_));
    // Waits as long as the slide lasts, so the panel is not switched off while still in view.
    StartRoutine(ZeltLibrary::ChangeActiveState(questPanel_, animationTime_, false));
  }
}

void JournalUI::SetEvents() {
  // Repeated calls attach the handlers just once. Each Add below needs its matching Remove in
  // ClearEvents.
  if (eventsSet_) return;
  eventsSet_ = true;
  QuestSystem::OnNewQuest.Add(this, &JournalUI::OnNewQuest);
  QuestSystem::OnUpdateQuest.Add(this, &JournalUI::OnUpdateQuest);
  QuestSystem::OnCompleteQuest.Add(this, &JournalUI::OnCompleteQuest);
  ShopUI::OnOpenShop.Add(this, &JournalUI::HideQuestUI);
  ShopUI::OnCloseShop.Add(this, &JournalUI::ShowQuestUI);
  MiniGame::OnStartMiniGame.Add(this, &JournalUI::HideQuestUI);
  MiniGame::OnFinishMiniGame.Add(this, &JournalUI::ShowQuestUI);
}

void JournalUI::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  QuestSystem::OnNewQuest.Remove(this, &JournalUI::OnNewQuest);
  QuestSystem::OnUpdateQuest.Remove(this, &JournalUI::OnUpdateQuest);
  QuestSystem::OnCompleteQuest.Remove(this, &JournalUI::OnCompleteQuest);
  ShopUI::OnOpenShop.Remove(this, &JournalUI::HideQuestUI);
  ShopUI::OnCloseShop.Remove(this, &JournalUI::ShowQuestUI);
  MiniGame::OnStartMiniGame.Remove(this, &JournalUI::HideQuestUI);
  MiniGame::OnFinishMiniGame.Remove(this, &JournalUI::ShowQuestUI);
}

void JournalUI::Fields(engine::FieldVisitor& v) {
  Window::Fields(v);
  v.Field("_canvas", canvas_);
  v.Field("_raycaster", raycaster_);
  v.Field("_currentQuestUI", currentQuestUI_);
  v.Field("_finishedTasksUI", finishedTasksUI_);
  v.Field("_questPanel", questPanel_);
  v.Field("_questFiller", questFiller_);
  v.Field("_questDescription", questDescription_);
  v.Field("_questCounter", questCounter_);
  v.Field("_panelOffset", panelOffset_);
  v.Field("_animationTime", animationTime_);
  v.Field("_journalKey", journalKeyName_);
}

// Fields fills only the key's name, so this has to run after it for the shortcut to work. An empty
// name leaves Key::None, which Update takes as no shortcut; an unknown name gives None too, but is
// reported as an error of the field.
void JournalUI::OnFieldsSet(engine::FieldContext& ctx) {
  if (journalKeyName_.empty()) return;
  journalKey_ = engine::KeyFromName(journalKeyName_);
  if (journalKey_ == engine::Key::None) ctx.ErrorAt("_journalKey", "is no key: " + journalKeyName_);
}
