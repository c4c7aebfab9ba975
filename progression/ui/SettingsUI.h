#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "engine/services/BuildSettings.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class ConfirmationWindow;
class MainMenuUI;
class SwitchButton;

// The menu's settings screen: the sound and vibration switches, the look
// sensitivity slider (0 to 10), the language buttons, the privacy-policy and
// terms-of-use links, clearing the saved game, and Apply. Its panels slide
// in from the left one after another and leave the same way.
//
// The switches, the slider and the quality buttons edit a copy of the
// preferences: Apply makes the copy the live record "Settings" and stores
// it, the back key (Escape) drops it. A language button takes effect at once
// (stored under "Language" in the settings store, the texts switched and
// OnChangeLocal raised), Apply or not. The quality panel is kept off screen.
// Under its dialog (clearing the save) the back key answers no.
class SettingsUI : public engine::Component {
 public:
  static constexpr float AnimationTime = 0.2f;
  static constexpr const char* LanguageKey = "Language";

  // The language changed.
  static inline engine::Event<> OnChangeLocal;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Init();
  void Show();
  void Hide();
  void BackToMainMenu();
  void UpdateLocalization();

  void OnSoundButtonClick();
  void OnVibrateButtonClick();
  void OnSliderChanged();
  void OnLanguageButtonClick(const std::string& language);
  void OnQualityButtonClick(int qualityLevel);
  void OnClearButtonClick();
  void ApproveClearData();
  void CancelClearData();
  void OnPrivacyPolicyButtonClick();
  void OnTermsOfUseButtonClick();
  void OnApplyButton();

  bool IsOpen() const { return settingsIsOpen_; }
  // The preferences being edited (from Init to Apply or back).
  const Settings::SettingsData& TemporarySettings() const { return temporarySettings_; }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnSoundButtonClick", &SettingsUI::OnSoundButtonClick);
    calls.Add("OnVibrateButtonClick", &SettingsUI::OnVibrateButtonClick);
    calls.Add("OnSliderChanged", &SettingsUI::OnSliderChanged);
    calls.Add("OnLanguageButtonClick", &SettingsUI::OnLanguageButtonClick);
    calls.Add("OnQualityButtonClick", &SettingsUI::OnQualityButtonClick);
    calls.Add("OnClearButtonClick", &SettingsUI::OnClearButtonClick);
    calls.Add("OnPrivacyPolicyButtonClick", &SettingsUI::OnPrivacyPolicyButtonClick);
    calls.Add("OnTermsOfUseButtonClick", &SettingsUI::OnTermsOfUseButtonClick);
    calls.Add("OnApplyButton", &SettingsUI::OnApplyButton);
    calls.Add("BackToMainMenu", &SettingsUI::BackToMainMenu);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  // The seven panels.
  enum Panel { Sounds, Vibrate, Quality, Language, Links, Apply, Sensivity, PanelCount };

  engine::Transform* Get(Panel panel) const;
  void SetPanelActive(Panel panel, bool active);
  void Slide(Panel panel, engine::Vec3 to, float delay);
  void SubscribeSwitches(bool subscribe);
  void ShowSensivity(float value);
  void MarkQuality();
  void OpenLink(std::string engine::BuildSettings::*address, const char* what);
  static void Click(bool vibrate);

  engine::Ref<engine::Transform> soundsPanel_;
  engine::Ref<SwitchButton> soundSwitch_;
  engine::Ref<engine::Transform> vibratePanel_;
  engine::Ref<SwitchButton> vibrateSwitch_;
  engine::Ref<engine::Transform> qualityPanel_;
  std::vector<engine::Ref<engine::Button>> qualityButtons_;
  engine::Ref<engine::Transform> languagePanel_;
  engine::Ref<engine::Transform> linksPanel_;
  engine::Ref<engine::Transform> applyButtonPanel_;
  engine::Ref<engine::Transform> sensivityPanel_;
  engine::Ref<engine::Text> sensivityValueText_;
  engine::Ref<engine::Slider> slider_;
  engine::Ref<engine::Text> soundText_;
  engine::Ref<engine::Text> vibrateText_;
  engine::Ref<engine::Text> sensivityText_;
  engine::Ref<engine::Text> qualityText_;
  engine::Ref<engine::Text> qualityLowText_;
  engine::Ref<engine::Text> qualityMediumText_;
  engine::Ref<engine::Text> qualityHighText_;
  engine::Ref<engine::Text> languageText_;
  engine::Ref<engine::Text> privacyText_;
  engine::Ref<engine::Text> termsText_;
  engine::Ref<engine::Text> applyText_;
  engine::Ref<engine::Text> clearText_;

  Settings::SettingsData temporarySettings_;
  engine::Ref<ConfirmationWindow> confirmationWindow_;
  engine::Ref<MainMenuUI> mainUI_;
  std::array<engine::Vec3, PanelCount> shownPositions_{};
  std::array<engine::RoutineHandle, PanelCount> slides_{};
  std::array<engine::RoutineHandle, PanelCount> deactivations_{};
  engine::Vec3 buttonsOffset_{0.0f};
  bool settingsIsOpen_ = false;
  bool switchesSubscribed_ = false;
};
