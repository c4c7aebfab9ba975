/*
 * Fills in the sleep dialog's texts, switches its canvas on and off, and turns button clicks into
 * events. Init and Hide wrap the base window's versions, which pause and resume the game and
 * handle the panel. The tutorial state can change while the dialog is closed, so it is stored and
 * applied again each time the dialog opens. The click handlers do not close the dialog themselves;
 * it stays up until Hide is called.
 */
#include "core/ui/SleepUI.h"

#include <cmath>

#include "core/LocalizationIDs.h"
#include "core/sound/SoundSystem.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "player/shelter/Shelter.h"

namespace {

using L = LocalizationIDs;

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void Click() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
}

}  // namespace

// Splits the minutes by whole division: 150 gives 150 / 60 = 2 and 150 % 60 = 30, written as 02
// and 30. A space stands before the hour unit but not before the minute unit.
std::string SleepUI::RecoveryText(int recoveryTime) {
  using engine::format::TwoDigits;
  return Localize(L::Menu_FullRecovery) + " " + TwoDigits(recoveryTime / 60) + " " +
         Localize(L::Menu_Hoursh) + " " + TwoDigits(recoveryTime % 60) + Localize(L::Menu_Minutes);
}

std::string SleepUI::ConditionText(float condition) {
  // Rounds to the nearest whole percent instead of cutting off: 0.758 gives 75.8 and shows 76.
  // Nothing clamps the value, so a condition above 1 shows more than 100%.
  const long percent = std::lround(condition * 100.0f);
  return Localize(L::Menu_ShelterStatus) + " " + std::to_string(percent) + "%";
}

void SleepUI::SetCanvasEnabled(bool enabled) {
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(enabled);
  if (engine::GraphicRaycaster* raycaster = raycaster_.Get()) raycaster->SetEnabled(enabled);
}

void SleepUI::Init(Shelter* shelter, int recoveryTime) {
  SetCanvasEnabled(true);
  Window::Init();
  isShown_ = true;
  SetText(sleepHeaderText_, Localize(L::Sleep_Header));
  SetText(shelterConditionText_, shelter != nullptr ? ConditionText(shelter->Condition()) : "");
  textForFullRecovery_ = RecoveryText(recoveryTime);
  SetText(recoveryText_, textForFullRecovery_);
  SetText(sleepButtonText_, Localize(L::Sleep_Sleep));
  SetText(sleepRVButtonText_, Localize(L::Sleep_SleepRV));
  SetText(sleepRVDescText_, Localize(L::Sleep_SleepRVDesc));
  SetText(sleepCancelButtonText_, Localize(L::Sleep_CancelSleep));
  SetTutorial(isTutorial_);
}

void SleepUI::Hide() {
  isShown_ = false;
  Window::Hide();
  SetCanvasEnabled(false);
}

void SleepUI::SetTutorial(bool tutorial) {
  isTutorial_ = tutorial;
  // sleepButton_ is left out of the list, which keeps it usable during the tutorial. Passing false
  // reverses both changes, so the same code restores the dialog afterwards.
  for (const engine::Ref<engine::Button>* button : {&sleepRVButton_, &cancelButton_}) {
    if (engine::Button* b = button->Get()) {
      b->SetInteractable(!tutorial);
      b->sceneObject().SetActive(!tutorial);
    }
  }
  if (engine::Text* condition = shelterConditionText_.Get()) {
    condition->sceneObject().SetActive(!tutorial);
  }
}

void SleepUI::OnSleepClick() {
  Click();
  OnSleepButtonClicked.Invoke();
}

void SleepUI::OnRVSleepClick() {
  Click();
  OnRVSleepButtonClicked.Invoke();
}

void SleepUI::OnCancelClick() {
  Click();
  OnCancelSleepClicked.Invoke();
}

void SleepUI::Fields(engine::FieldVisitor& v) {
  // Window::Fields is not virtual and is hidden by this one, so the base's background and panel
  // are visited only through this explicit call.
  Window::Fields(v);
  v.Field("_canvas", canvas_);
  v.Field("_raycaster", raycaster_);
  v.Field("_sleepHeader", sleepHeader_);
  v.Field("_sleepHeaderText", sleepHeaderText_);
  v.Field("_recoveryText", recoveryText_);
  v.Field("_shelterConditionText", shelterConditionText_);
  v.Field("_sleepButtonText", sleepButtonText_);
  v.Field("_sleepRVButtonText", sleepRVButtonText_);
  v.Field("_sleepRVDescText", sleepRVDescText_);
  v.Field("_sleepCancelButtonText", sleepCancelButtonText_);
  v.Field("_sleepButton", sleepButton_);
  v.Field("_sleepRVButton", sleepRVButton_);
  v.Field("_cancelButton", cancelButton_);
}
