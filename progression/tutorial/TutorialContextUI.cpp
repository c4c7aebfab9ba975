#include "progression/tutorial/TutorialContextUI.h"

#include "core/GameController.h"
#include "core/SaveSystem.h"
#include "core/ui/TimeSkipUI.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/scene/SceneObject.h"
#include "inventory/containers/ContainerItemsManager.h"
#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "player/needs/NeedView.h"
#include "progression/shop/ShopUI.h"
#include "progression/tasks/TaskRewardWindow.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/tutorial/LessonWindow.h"

namespace {

SaveSystem::TutorialData* Record() {
  SaveSystem* save = SaveSystem::Instance();
  return save != nullptr ? &save->Tutorial() : nullptr;
}

bool UnderAttack() {
  const PlayerManager* player = PlayerManager::Instance();
  return player != nullptr && player->IsUnderAttack();
}

}  // namespace

void TutorialContextUI::Fields(engine::FieldVisitor& v) {
  v.Field("_lessonWindow", lessonWindow_);
  v.Field("_lessonsData", lessonsData_);
  v.Field("_needLimitToShowLesson", needLimitToShowLesson_);
  v.Field("_healthLimitToShowLesson", healthLimitToShowLesson_);
}

void TutorialContextUI::OnFieldsSet(engine::FieldContext& ctx) {
  if (lessonsData_.size() != kLessonCount) {
    ctx.Error("the context lessons are the four needs, the health and the random chest (" +
              std::to_string(kLessonCount) + " entries), not " + std::to_string(lessonsData_.size()));
  }
}

void TutorialContextUI::SetEvents() {
  const SaveSystem::TutorialData* record = Record();
  if (record == nullptr || !record->IsBaseTutorialPassed || record->IsContextTutorialPassed || isEventsSet_) return;
  isEventsSet_ = true;
  NeedView::OnChangeNeed.Add(this, &TutorialContextUI::OnChangeNeed);
  HealthController::OnChange.Add(this, &TutorialContextUI::OnChangeHealth);
  ContainerItemsManager::OnOpenRandomChest.Add(this, &TutorialContextUI::OnOpenRandomChest);
  TimeSkipUI::OnStartSkip.Add(this, &TutorialContextUI::StopShowingLessons);
  ShopUI::OnOpenShop.Add(this, &TutorialContextUI::StopShowingLessons);
  TimeSkipUI::OnFinishSkip.Add(this, &TutorialContextUI::ContinueShowingLessonsDelayed);
  TaskRewardWindow::OnCloseWindow.Add(this, &TutorialContextUI::ContinueShowingLessonsDelayed);
  ShopUI::OnCloseShop.Add(this, &TutorialContextUI::ContinueShowingLessonsDelayed);
  TaskSystem::OnQuestComplete.Add(this, &TutorialContextUI::OnQuestComplete);
}

void TutorialContextUI::ClearEvents() {
  if (!isEventsSet_) return;
  isEventsSet_ = false;
  NeedView::OnChangeNeed.Remove(this, &TutorialContextUI::OnChangeNeed);
  HealthController::OnChange.Remove(this, &TutorialContextUI::OnChangeHealth);
  ContainerItemsManager::OnOpenRandomChest.Remove(this, &TutorialContextUI::OnOpenRandomChest);
  TimeSkipUI::OnStartSkip.Remove(this, &TutorialContextUI::StopShowingLessons);
  ShopUI::OnOpenShop.Remove(this, &TutorialContextUI::StopShowingLessons);
  TimeSkipUI::OnFinishSkip.Remove(this, &TutorialContextUI::ContinueShowingLessonsDelayed);
  TaskRewardWindow::OnCloseWindow.Remove(this, &TutorialContextUI::ContinueShowingLessonsDelayed);
  ShopUI::OnCloseShop.Remove(this, &TutorialContextUI::ContinueShowingLessonsDelayed);
  TaskSystem::OnQuestComplete.Remove(this, &TutorialContextUI::OnQuestComplete);
}

void TutorialContextUI::OnDestroy() {
  ClearEvents();
  if (LessonWindow* lesson = lessonWindow_.Get()) {
    lesson->OnOKButtonClick.Remove(this, &TutorialContextUI::OnNeedLessonOKClick);
    lesson->OnOKButtonClick.Remove(this, &TutorialContextUI::OnHealthLessonOKClick);
    lesson->OnOKButtonClick.Remove(this, &TutorialContextUI::OnRandomChestOKClick);
  }
}

void TutorialContextUI::Open(size_t lesson, void (TutorialContextUI::*ok)(PlayerActionsTypes)) {
  LessonWindow* window = lessonWindow_.Get();
  if (window == nullptr || lesson >= lessonsData_.size() || window->IsOpen()) return;
  // A card hidden with its canvas (the tutorial's, once the tutorial is over) would pause the
  // game behind nothing: the lesson waits, unseen, for a card on screen.
  if (!window->sceneObject().ActiveInHierarchy()) return;
  isLessonShowed_ = true;
  window->Init(lessonsData_[lesson]);
  window->OnOKButtonClick.Add(this, ok);
  GameController::Pause();
}

void TutorialContextUI::Closed(void (TutorialContextUI::*ok)(PlayerActionsTypes)) {
  isLessonShowed_ = false;
  if (LessonWindow* window = lessonWindow_.Get()) window->OnOKButtonClick.Remove(this, ok);
}

void TutorialContextUI::OnChangeNeed(NeedType type, float value) {
  SaveSystem::TutorialData* record = Record();
  const size_t index = static_cast<size_t>(type);
  if (record == nullptr || index >= kNeedLessons || value >= needLimitToShowLesson_) return;
  if (record->NeedsTutorial[index] || isLessonShowed_ || UnderAttack()) return;
  lessonNeedType_ = type;
  Open(index, &TutorialContextUI::OnNeedLessonOKClick);
}

void TutorialContextUI::OnChangeHealth(float value) {
  const SaveSystem::TutorialData* record = Record();
  if (record == nullptr || value >= healthLimitToShowLesson_) return;
  if (record->HealthTutorial || isLessonShowed_ || UnderAttack()) return;
  Open(kNeedLessons, &TutorialContextUI::OnHealthLessonOKClick);
}

void TutorialContextUI::OnOpenRandomChest() {
  const SaveSystem::TutorialData* record = Record();
  if (record == nullptr || record->RandomContainerTutorial || isLessonShowed_) return;
  Open(kNeedLessons + 1, &TutorialContextUI::OnRandomChestOKClick);
}

void TutorialContextUI::OnNeedLessonOKClick(PlayerActionsTypes) {
  Closed(&TutorialContextUI::OnNeedLessonOKClick);
  if (SaveSystem::TutorialData* record = Record()) record->NeedsTutorial[static_cast<size_t>(lessonNeedType_)] = true;
  CheckFinish();
}

void TutorialContextUI::OnHealthLessonOKClick(PlayerActionsTypes) {
  Closed(&TutorialContextUI::OnHealthLessonOKClick);
  if (SaveSystem::TutorialData* record = Record()) record->HealthTutorial = true;
  CheckFinish();
}

void TutorialContextUI::OnRandomChestOKClick(PlayerActionsTypes) {
  Closed(&TutorialContextUI::OnRandomChestOKClick);
  if (SaveSystem::TutorialData* record = Record()) record->RandomContainerTutorial = true;
  CheckFinish();
  if (PlayerManager* player = PlayerManager::Instance()) player->TryCloseInventory();
}

void TutorialContextUI::CheckFinish() {
  SaveSystem::TutorialData* record = Record();
  if (record == nullptr) return;
  for (bool seen : record->NeedsTutorial) {
    if (!seen) return;
  }
  if (!record->HealthTutorial) return;
  record->IsContextTutorialPassed = true;
  ClearEvents();
}

void TutorialContextUI::StopShowingLessons() { isLessonShowed_ = true; }

void TutorialContextUI::OnQuestComplete(int, std::string) { isLessonShowed_ = true; }

void TutorialContextUI::ContinueShowingLessonsDelayed() {
  CallLater("ContinueShowingLessons", DelayToContinueShowLessons);
}

void TutorialContextUI::ContinueShowingLessons() { isLessonShowed_ = false; }
