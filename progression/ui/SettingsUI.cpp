/*
 * Lets the player edit a copy of the preferences and writes it back on Apply. Start records where
 * each panel belongs and moves it one screen width to the left; Init then loads the copy from the
 * live record and sets the controls from it, and Show slides the panels in and starts listening to
 * the switches. Init has to run before Show, as it also cancels the switching-off that an earlier
 * Hide left pending. Apply, the back key and BackToMainMenu end in the same closing path, and
 * settingsIsOpen_ keeps most button handlers idle outside it.
 */
#include "progression/ui/SettingsUI.h"

#include <cmath>

#include "core/LocalizationIDs.h"
#include "core/SaveSystem.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/ConfirmationWindow.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/BuildSettings.h"
#include "engine/services/Services.h"
#include "engine/storage/Storage.h"
#include "player/haptics/VibrateSystem.h"
#include "progression/ui/MainMenuUI.h"
#include "progression/ui/MenuSlides.h"
#include "progression/ui/SwitchButton.h"

namespace {

using L = LocalizationIDs;

// The delays of the six panels that slide, in the order they come.
constexpr float kSoundsDelay = 0.02f;
constexpr float kVibrateDelay = 0.04f;
constexpr float kSensivityDelay = 0.06f;
constexpr float kLanguageDelay = 0.1f;
constexpr float kLinksDelay = 0.14f;
// The last panel starts at 0.16 s and moves for AnimationTime, 0.2 s, so it arrives at 0.36 s.
// Hide switches panels off after 0.4 s; a longer delay here has to stay within that.
constexpr float kApplyDelay = 0.16f;

void SetText(const engine::Ref<engine::Text>& text, L key) {
  if (engine::Text* t = text.Get()) t->SetText(Localize(key));
}

}  // namespace

// The sound is tried on each call, the light haptic tap only when asked for.
void SettingsUI::Click(bool vibrate) {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  if (!vibrate) return;
  if (VibrateSystem* haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
}

// Gives null for a panel that is not assigned, so callers check the result before using it.
engine::Transform* SettingsUI::Get(Panel panel) const {
  switch (panel) {
    case Sounds: return soundsPanel_.Get();
    case Vibrate: return vibratePanel_.Get();
    case Quality: return qualityPanel_.Get();
    case Language: return languagePanel_.Get();
    case Links: return linksPanel_.Get();
    case Apply: return applyButtonPanel_.Get();
    case Sensivity: return sensivityPanel_.Get();
    default: return nullptr;
  }
}

void SettingsUI::SetPanelActive(Panel panel, bool active) {
  // Hide leaves a routine that switches the panel off 0.4 s later. If the screen were reopened
  // after 0.3 s without this stop, the panel would vanish 0.1 s into the new opening.
  StopRoutine(deactivations_[panel]);
  if (engine::Transform* t = Get(panel)) t->sceneObject().SetActive(active);
}

void SettingsUI::Start() {
  buttonsOffset_ = engine::Vec3(ScreenWidthOf(sceneObject()), 0.0f, 0.0f);
  for (int p = Sounds; p < PanelCount; ++p) {
    engine::Transform* t = Get(static_cast<Panel>(p));
    if (t == nullptr) continue;
    // The position must be stored before the panel is moved, since Show slides back to it. With a
    // width of 1920, a panel at x = 100 is stored as 100 and moved to -1820.
    shownPositions_[p] = t->LocalPosition();
    t->SetLocalPosition(shownPositions_[p] - buttonsOffset_);
  }
  confirmationWindow_ = sceneObject().GetComponentInChildren<ConfirmationWindow>(true);
  mainUI_ = engine::FindFirst<MainMenuUI>(true);
  if (engine::Slider* slider = slider_.Get()) {
    // Dragging the slider thereby updates both the number shown and the edited copy.
    slider->OnValueChanged().Add(this, &SettingsUI::ShowSensivity);
  }
  UpdateLocalization();
}

void SettingsUI::OnDestroy() {
  SubscribeSwitches(false);
  if (ConfirmationWindow* dialog = confirmationWindow_.Get()) {
    dialog->OnApprove.RemoveAll(this);
    dialog->OnCancel.RemoveAll(this);
  }
}

// Looks each text up again, so it serves both the first fill in Start and a change of language.
void SettingsUI::UpdateLocalization() {
  SetText(soundText_, L::Settings_Sound);
  SetText(vibrateText_, L::Settings_Vibrate);
  SetText(sensivityText_, L::Settings_Sensivity);
  SetText(qualityText_, L::Settings_Quality);
  SetText(qualityLowText_, L::Settings_QualityLow);
  SetText(qualityMediumText_, L::Settings_QualityNormal);
  SetText(qualityHighText_, L::Settings_QualityHigh);
  SetText(languageText_, L::Settings_Language);
  SetText(privacyText_, L::Settings_Privacy);
  SetText(termsText_, L::Settings_Terms);
  SetText(applyText_, L::Settings_Apply);
  SetText(clearText_, L::Menu_ClearAllDataHeader);
}

void SettingsUI::Init() {
  // Overwrites whatever an earlier visit left in the copy, which is how edits that were not
  // applied are dropped. Without a live Settings object the copy keeps its previous values.
  if (const ::Settings* live = ::Settings::Instance()) temporarySettings_ = live->Data;
  // These two panels are switched on before their switches are set, because SwitchButton::SetState
  // does nothing on an inactive object.
  SetPanelActive(Sounds, true);
  SetPanelActive(Vibrate, true);
  // The subscriptions come in Show, after this: setting a switch raises its Click.
  SubscribeSwitches(false);
  if (SwitchButton* sound = soundSwitch_.Get()) sound->SetState(temporarySettings_.Sound);
  if (SwitchButton* vibrate = vibrateSwitch_.Get()) vibrate->SetState(temporarySettings_.Vibrate);
  MarkQuality();
  if (engine::Slider* slider = slider_.Get()) {
    slider->SetValueWithoutNotify(static_cast<float>(temporarySettings_.SensivityLevel));
  }
  // Setting the slider without notifying skips its handler, so the number is refreshed by hand.
  ShowSensivity(static_cast<float>(temporarySettings_.SensivityLevel));
  SetPanelActive(Language, true);
  SetPanelActive(Sensivity, true);
  SetPanelActive(Links, true);
  SetPanelActive(Apply, true);
}

// Button i stands for quality value i. The chosen one cannot be clicked: with value 1 chosen,
// buttons 0 and 2 respond and button 1 does not.
void SettingsUI::MarkQuality() {
  const int chosen = static_cast<int>(temporarySettings_.Quality);
  for (size_t i = 0; i < qualityButtons_.size(); ++i) {
    if (engine::Button* b = qualityButtons_[i].Get()) b->SetInteractable(static_cast<int>(i) != chosen);
  }
}

void SettingsUI::ShowSensivity(float value) {
  // The fraction is cut off, not rounded: 7.9 shows and stores 7. The level goes to the copy, so
  // the live record is untouched until Apply.
  const int level = static_cast<int>(std::trunc(value));
  if (engine::Text* text = sensivityValueText_.Get()) text->SetText(std::to_string(level));
  temporarySettings_.SensivityLevel = level;
}

void SettingsUI::Slide(Panel panel, engine::Vec3 to, float delay) {
  engine::Transform* t = Get(panel);
  if (t == nullptr) return;
  // One movement per panel: closing the screen while it is still opening replaces the first slide,
  // so the two do not pull the panel in different directions.
  StopRoutine(slides_[panel]);
  slides_[panel] = StartRoutine(
      ZeltLibrary::LocalSmoothMovementWithDelay(delay, engine::Ref<engine::Transform>(t), to, AnimationTime));
}

void SettingsUI::Show() {
  Slide(Sounds, shownPositions_[Sounds], kSoundsDelay);
  Slide(Vibrate, shownPositions_[Vibrate], kVibrateDelay);
  Slide(Sensivity, shownPositions_[Sensivity], kSensivityDelay);
  Slide(Language, shownPositions_[Language], kLanguageDelay);
  Slide(Links, shownPositions_[Links], kLinksDelay);
  Slide(Apply, shownPositions_[Apply], kApplyDelay);
  SubscribeSwitches(true);
  settingsIsOpen_ = true;
}

void SettingsUI::Hide() {
  Slide(Sounds, shownPositions_[Sounds] - buttonsOffset_, kSoundsDelay);
  Slide(Vibrate, shownPositions_[Vibrate] - buttonsOffset_, kVibrateDelay);
  Slide(Sensivity, shownPositions_[Sensivity] - buttonsOffset_, kSensivityDelay);
  Slide(Language, shownPositions_[Language] - buttonsOffset_, kLanguageDelay);
  Slide(Links, shownPositions_[Links] - buttonsOffset_, kLinksDelay);
  Slide(Apply, shownPositions_[Apply] - buttonsOffset_, kApplyDelay);
  for (Panel p : {Sounds, Vibrate, Language, Links, Apply}) {
    StopRoutine(deactivations_[p]);
    if (engine::Transform* t = Get(p)) {
      // Waits twice the slide time so that the panel is off screen before it is switched off. The
      // handle is kept so that SetPanelActive can cancel it.
      deactivations_[p] = StartRoutine(
          ZeltLibrary::Deactivate(engine::Ref<engine::SceneObject>(&t->sceneObject()), 2.0f * AnimationTime));
    }
  }
  SubscribeSwitches(false);
}

void SettingsUI::SubscribeSwitches(bool subscribe) {
  // The flag makes repeated calls harmless: a second subscribe would otherwise make one tap flip
  // the setting twice, back to where it was.
  if (subscribe == switchesSubscribed_) return;
  switchesSubscribed_ = subscribe;
  SwitchButton* sound = soundSwitch_.Get();
  SwitchButton* vibrate = vibrateSwitch_.Get();
  if (subscribe) {
    if (sound) sound->Click.Add(this, &SettingsUI::OnSoundButtonClick);
    if (vibrate) vibrate->Click.Add(this, &SettingsUI::OnVibrateButtonClick);
  } else {
    if (sound) sound->Click.Remove(this, &SettingsUI::OnSoundButtonClick);
    if (vibrate) vibrate->Click.Remove(this, &SettingsUI::OnVibrateButtonClick);
  }
}

void SettingsUI::Update() {
  if (!settingsIsOpen_ || !engine::Input::GetKeyDown(engine::Key::Escape)) return;
  if (ConfirmationWindow* dialog = confirmationWindow_.Get(); dialog != nullptr && dialog->IsShown()) {
    // Escape answers the open dialog first and stops there, so one press does not close the
    // settings screen too.
    dialog->NoButtonClick();
    return;
  }
  BackToMainMenu();
}

void SettingsUI::BackToMainMenu() {
  if (!settingsIsOpen_) return;
  // Cleared before the closing starts, so a second call returns at the guard and the menu is shown
  // once.
  settingsIsOpen_ = false;
  Hide();
  if (MainMenuUI* menu = mainUI_.Get()) menu->Show();
}

void SettingsUI::OnSoundButtonClick() {
  // The copy is flipped without asking the switch; they match because Init set the switch from the
  // copy.
  temporarySettings_.Sound = !temporarySettings_.Sound;
  Click(true);
}

void SettingsUI::OnVibrateButtonClick() {
  temporarySettings_.Vibrate = !temporarySettings_.Vibrate;
  Click(false);
}

void SettingsUI::OnSliderChanged() {
  if (const engine::Slider* slider = slider_.Get()) ShowSensivity(slider->Value());
}

void SettingsUI::OnLanguageButtonClick(const std::string& language) {
  if (!settingsIsOpen_) return;
  Click(true);
  // Only a language of the table: the stored name is what start-up sets the texts by.
  if (!engine::Localization::Shared().SetLanguage(language)) return;
  // Stored directly, outside the edited copy, so leaving without Apply does not undo it.
  // OnChangeLocal is raised last, when this screen's texts are already switched.
  engine::Storage::Current().Settings().SetString(LanguageKey, language);
  UpdateLocalization();
  OnChangeLocal.Invoke();
}

void SettingsUI::OnQualityButtonClick(int qualityLevel) {
  if (!settingsIsOpen_) return;
  Click(true);
  // The number comes from the button's call, so it is checked before the cast; a value outside Low
  // to High leaves the choice as it was.
  if (qualityLevel < static_cast<int>(Settings::QualityTypes::Low) ||
      qualityLevel > static_cast<int>(Settings::QualityTypes::High)) {
    engine::Log::Warning("There is no quality level " + std::to_string(qualityLevel));
    return;
  }
  temporarySettings_.Quality = static_cast<Settings::QualityTypes>(qualityLevel);
  MarkQuality();
}

void SettingsUI::OnClearButtonClick() {
  if (!settingsIsOpen_) return;
  Click(true);
  ConfirmationWindow* dialog = confirmationWindow_.Get();
  if (dialog == nullptr) return;
  // Earlier subscriptions are removed first, or clicking Clear twice would run the approval twice.
  dialog->OnApprove.RemoveAll(this);
  dialog->OnCancel.RemoveAll(this);
  dialog->OnApprove.Add(this, &SettingsUI::ApproveClearData);
  dialog->OnCancel.Add(this, &SettingsUI::CancelClearData);
  dialog->Init(ConfirmationTypes::ClearData, "", false);
}

void SettingsUI::ApproveClearData() {
  // Used here just to drop the dialog subscriptions; the clearing itself follows below.
  CancelClearData();
  // The save system's own clearing: the location record goes and the cleared coins are
  // stored at once.
  if (SaveSystem* save = SaveSystem::Instance()) save->ClearSave();
}

void SettingsUI::CancelClearData() {
  if (ConfirmationWindow* dialog = confirmationWindow_.Get()) {
    dialog->OnApprove.RemoveAll(this);
    dialog->OnCancel.RemoveAll(this);
  }
}

// The address is a pointer to a BuildSettings member, so both links share this code. The null test
// on build comes first and also covers services, since build is found through it.
void SettingsUI::OpenLink(std::string engine::BuildSettings::*address, const char* what) {
  if (!settingsIsOpen_) return;
  Click(true);
  const engine::Services* services = engine::Services::Find();
  const engine::BuildSettings* build = services != nullptr ? services->FindBuild() : nullptr;
  // The address is a build setting, never the player's input; the device's opener takes only
  // web and mail links.
  if (build == nullptr || !services->LinkOpener().OpenUrl(build->*address)) {
    engine::Log::Warning(std::string("The ") + what + " cannot be opened");
  }
}

void SettingsUI::OnPrivacyPolicyButtonClick() {
  OpenLink(&engine::BuildSettings::privacyPolicyUrl, "privacy policy");
}

void SettingsUI::OnTermsOfUseButtonClick() { OpenLink(&engine::BuildSettings::termsOfUseUrl, "terms of use"); }

void SettingsUI::OnApplyButton() {
  if (!settingsIsOpen_) return;
  if (::Settings* live = ::Settings::Instance()) {
    // The whole record is replaced, so a preference changed elsewhere since Init goes back to the
    // value copied then.
    live->Data = temporarySettings_;
    live->Save();
  }
  Click(true);
  BackToMainMenu();
}

void SettingsUI::Fields(engine::FieldVisitor& v) {
  v.Field("_soundsPanel", soundsPanel_);
  v.Field("_soundSwitch", soundSwitch_);
  v.Field("_vibratePanel", vibratePanel_);
  v.Field("_vibrateSwitch", vibrateSwitch_);
  v.Field("_qualityPanel", qualityPanel_);
  v.Field("_qualityButtons", qualityButtons_);
  v.Field("_languagePanel", languagePanel_);
  v.Field("_linksPanel", linksPanel_);
  v.Field("_applyButtonPanel", applyButtonPanel_);
  v.Field("_sensivityPanel", sensivityPanel_);
  v.Field("_sensivityValueText", sensivityValueText_);
  v.Field("_slider", slider_);
  v.Field("_soundText", soundText_);
  v.Field("_vibrateText", vibrateText_);
  v.Field("_sensivityText", sensivityText_);
  v.Field("_qualityText", qualityText_);
  v.Field("_qualityLowText", qualityLowText_);
  v.Field("_qualityMediumText", qualityMediumText_);
  v.Field("_qualityHighText", qualityHighText_);
  v.Field("_languageText", languageText_);
  v.Field("_privacyText", privacyText_);
  v.Field("_termsText", termsText_);
  v.Field("_applyText", applyText_);
  v.Field("_clearText", clearText_);
}
