#include "progression/tutorial/LessonWindow.h"

#include "core/GameController.h"
#include "core/SaveSystem.h"
#include "core/sound/SoundSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/math/Color.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/PlayerManager.h"
#include "player/haptics/VibrateSystem.h"
#include "progression/ads/AdsSystem.h"

namespace {

std::string Text(const std::string& key) { return engine::Localization::Shared().Get(key); }

}  // namespace

void LessonWindow::Fields(engine::FieldVisitor& v) {
  Window::Fields(v);
  v.Field("_headerText", headerText_);
  v.Field("_descriptionText", descriptionText_);
  v.Field("_button", button_);
  v.Field("_buttonText", buttonText_);
  v.Field("_buttonAnimator", buttonAnimator_);
  v.Field("_buttonFiller", buttonFiller_);
  v.Field("_okKey", okKeyName_);
}

void LessonWindow::Awake() {
  if (okKeyName_.empty()) return;
  okKey_ = engine::KeyFromName(okKeyName_);
  if (okKey_ == engine::Key::None) engine::Log::Error("The lesson window knows no key '" + okKeyName_ + "'");
}

void LessonWindow::Start() {
  if (engine::Text* text = buttonText_.Get()) text->SetText(Text("Tutorial_GotIt"));
}

void LessonWindow::Open(bool pause) {
  pausedGame_ = pause;
  if (pause) {
    Window::Init();
    return;
  }
  // The same fade and pop without freeing the cursor or pausing.
  if (engine::Image* background = Background()) {
    engine::Color black = engine::Color::Black();
    black.a = 0.0f;
    background->SetColor(black);
    background->SetEnabled(true);
    StopRoutine(workingEffect_);
    workingEffect_ = StartRoutine(ZeltLibrary::ChangeImageAlpha(background, BackAlpha, AnimationTime));
  }
  if (engine::SceneObject* panel = Panel()) {
    panel->transform().SetLocalScale(engine::Vec3(0.0f));
    panel->SetActive(true);
    StopRoutine(animatorEffect_);
    animatorEffect_ = StartRoutine(ZeltLibrary::PopScaleFromZero(&panel->transform(), AnimationTime));
  }
}

void LessonWindow::ResetButton() {
  if (engine::Animator* animator = buttonAnimator_.Get()) animator->SetEnabled(false);
  if (engine::SceneObject* button = button_.Get()) button->transform().SetLocalScale(engine::Vec3(1.0f));
}

void LessonWindow::Fill(const std::string& headerKey, const std::string& descriptionKey, int holdingTime) {
  ResetButton();
  StopRoutine(fillerEffect_);
  if (engine::Image* filler = buttonFiller_.Get()) filler->SetFillAmount(1.0f);
  holdingTime_ = static_cast<float>(holdingTime);
  headerKey_ = headerKey;
  if (engine::Text* header = headerText_.Get()) header->SetText(Text(headerKey));
  if (engine::Text* description = descriptionText_.Get()) description->SetText(Text(descriptionKey));
  InitButtonFiller();
}

void LessonWindow::Init(const TutorialUI::TutorialStateSetting& setting) {
  if (isActive_) return;
  isActive_ = true;
  isPressed_ = false;
  speedKoef_ = 1.0f;
  Open(setting.Info.NeedToPause);
  const std::string name = engine::NameOf(setting.State);
  Fill(LocalizePrefix + name + LocalizeInfoHeaderPostfix, LocalizePrefix + name + LocalizeInfoDescPostfix,
       setting.Info.HoldingTime);
  OnShowLessondWindow.Invoke();
}

void LessonWindow::Init(const LessonData& data) {
  if (isActive_) return;
  isActive_ = true;
  isPressed_ = false;
  speedKoef_ = 1.0f;
  if (PlayerManager* player = PlayerManager::Instance()) player->TryCloseInventory();
  Open(true);
  Fill(data.Header, data.Description, data.HoldingTime);
  OnShowLessondWindow.Invoke();
}

void LessonWindow::InitButtonFiller() {
  startHoldingTime_ = 0.0f;
  readyToPress_ = false;
}

void LessonWindow::Update() {
  if (!isActive_) return;
  if (okKey_ != engine::Key::None) {
    if (engine::Input::GetKeyDown(okKey_)) OnOKPressedDown();
    if (engine::Input::GetKeyUp(okKey_)) OnOKPressedUp();
  }
  if (!readyToPress_) {
    startHoldingTime_ += engine::Time::DeltaTime() * speedKoef_;
    const float left = holdingTime_ > 0.0f ? 1.0f - startHoldingTime_ / holdingTime_ : 0.0f;
    if (engine::Image* filler = buttonFiller_.Get()) filler->SetFillAmount(left < 0.0f ? 0.0f : left);
    if (startHoldingTime_ >= holdingTime_) {
      readyToPress_ = true;
      if (engine::Animator* animator = buttonAnimator_.Get()) animator->SetEnabled(true);
    }
    return;
  }
  if (isPressed_) OnOKButtonClicked();
}

void LessonWindow::OnOKPressedDown() {
  if (isActive_) {
    speedKoef_ = HeldSpeed;
    if (engine::SceneObject* button = button_.Get()) {
      StopRoutine(animatorEffect_);
      animatorEffect_ = StartRoutine(ZeltLibrary::PopScale(&button->transform(), ButtonPopTime, true));
    }
  }
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  if (VibrateSystem* vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
  isPressed_ = true;
}

void LessonWindow::OnOKPressedUp() {
  speedKoef_ = 1.0f;
  isPressed_ = false;
}

void LessonWindow::OnOKButtonClicked() {
  if (!isActive_ || !readyToPress_) return;
  isActive_ = false;
  isPressed_ = false;
  speedKoef_ = 1.0f;
  StopRoutine(animatorEffect_);
  StopRoutine(workingEffect_);
  ResetButton();
  if (pausedGame_) {
    Window::Hide();
  } else {
    if (engine::Image* background = Background()) background->SetEnabled(false);
    if (engine::SceneObject* panel = Panel()) panel->SetActive(false);
  }
  OnOKButtonClick.Invoke(PlayerActionsTypes::OnLessonClick);
}

void LessonWindow::SkipTestTutorialButton() {
  if (SaveSystem* save = SaveSystem::Instance()) {
    save->Tutorial().IsBaseTutorialPassed = true;
    if (AdsSystem* ads = AdsSystem::Instance()) ads->EnableAds();
    save->Save(false);
  }
  GameController::OnTransiteScene(GameController::GameSceneName);
  GameController::LoadSceneDelay();
}
