#pragma once

#include <string>

#include "core/ui/Window.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "progression/ui/WindowSlides.h"

namespace engine {
class Button;
class Canvas;
class GraphicRaycaster;
class SceneObject;
class Text;
}  // namespace engine

class ConfirmationWindow;
class SwitchButton;

// The pause window: the sound and vibration switches (each flip is stored
// at once), Save (once per opening, with its confirmation, or the notice
// that the game could not be saved), Continue and Exit to the main menu
// (after a confirmation; leaving does not save). It opens from the HUD's
// pause button, Escape or the application being minimised, never while the
// tutorial runs; while it is open the game is paused and its canvas is on.
class PauseUI : public Window {
 public:
  static inline engine::Event<> OnClosePauseWindow;
  // The sound switch was flipped (the music and the ambience follow).
  static inline engine::Event<> OnChangeSound;
  // Declared for the ads' removal by a video; nothing raises it.
  static inline engine::Event<> OnAdsDisabledByRV;

  void Init() override;
  void Show();
  void Hide() override;
  bool IsActive() const { return isActive_; }
  // Whether Save was used in this opening.
  bool IsSaveUsed() const { return isSaveUsed_; }
  // The confirmation shown under Save (empty until Save was used).
  bool IsSaveMessageShown() const;
  std::string SaveMessage() const;

  void OnSoundButtonClick();
  void OnVibrateButtonClick();
  void SaveButtonClick();
  void ContinueButtonClick();
  void ExitButtonClick();
  void ApproveExitToMenu();
  void CancelExitToMenu();

  void Start() override;
  void OnDestroy() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("SaveButtonClick", &PauseUI::SaveButtonClick);
    calls.Add("ContinueButtonClick", &PauseUI::ContinueButtonClick);
    calls.Add("ExitButtonClick", &PauseUI::ExitButtonClick);
  }
  void Fields(engine::FieldVisitor& v);

 private:
  void SetCanvasEnabled(bool enabled);
  void Unsubscribe();

  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::GraphicRaycaster> raycaster_;
  engine::Ref<ConfirmationWindow> confirmationWindow_;
  engine::Ref<engine::SceneObject> soundsPanel_;
  engine::Ref<SwitchButton> soundSwitch_;
  engine::Ref<engine::SceneObject> vibratePanel_;
  engine::Ref<SwitchButton> vibrateSwitch_;
  engine::Ref<engine::Button> saveButton_;
  engine::Ref<engine::SceneObject> saveDoneMessage_;
  engine::Ref<engine::Button> continueButton_;
  engine::Ref<engine::Button> exitButton_;
  engine::Ref<engine::Text> pauseHeader_;
  engine::Ref<engine::Text> saveDoneMessageText_;
  engine::Ref<engine::Text> soundText_;
  engine::Ref<engine::Text> vibrateText_;
  engine::Ref<engine::Text> saveText_;
  engine::Ref<engine::Text> continueText_;
  engine::Ref<engine::Text> exitText_;

  WindowSlides slides_;
  int header_ = -1, sounds_ = -1, vibrate_ = -1, save_ = -1, continue_ = -1, exit_ = -1;
  // What Show subscribed, so Hide removes exactly that.
  engine::Ref<ConfirmationWindow> subscribedWindow_;
  engine::Ref<SwitchButton> subscribedSound_;
  engine::Ref<SwitchButton> subscribedVibrate_;
  bool isActive_ = false;
  bool isSaveUsed_ = false;
  // The player had the cursor free when the window opened (Escape, or the
  // pause button clicked): Continue leaves it free, so Escape brings the
  // window back at once.
  bool cursorFreeBefore_ = false;
};
