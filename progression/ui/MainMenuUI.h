#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class SceneLoadOperation;
}
class ConfirmationWindow;
class DayNightSystem;
class SettingsUI;
class AboutGameWindow;

// The main menu of "Main Menu": the title and the buttons Continue, New
// game, Settings, Exit and About, which slide in from the sides (the title
// from the right, the buttons from the left, 0.1 s apart). Continue shows
// only while a game is saved. New game asks first when it would overwrite a
// save, with the tutorial's tick box; Continue and New game leave through the
// black curtain and the loading scene. The back key (Escape) asks to quit
// while the menu is open (not while it slides in or out, nor under a dialog
// or the settings).
//
// Once the menu started leaving for a game, every button and key of it is
// inert: one click starts one game.
class MainMenuUI : public engine::Component {
 public:
  static constexpr float AnimationTime = 0.2f;
  // The delays of the slides after the title (Continue slides with it).
  static constexpr std::array<float, 5> ButtonDelays = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f};

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  void UpdateLocalization();

  void NewGameClick();
  void LoadGameClick();
  void SettingsClick();
  void AboutCLick();
  void ExitClick();

  void StartNewGame();
  void UpdateTutorialState(bool isActive);
  void CancelStartNewGame();
  void ExitGame();
  void CancelExit();

  bool IsMenuOpen() const { return menuIsOpen_; }
  // Whether the menu is on screen (shown or sliding in), not hidden for
  // another screen or left.
  bool IsShown() const { return shown_; }
  bool IsLeaving() const { return isLeaving_; }
  bool IsTutorialActive() const { return isTutorialActive_; }
  const std::string& NextSceneName() const { return nextSceneName_; }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("NewGameClick", &MainMenuUI::NewGameClick);
    calls.Add("LoadGameClick", &MainMenuUI::LoadGameClick);
    calls.Add("SettingsClick", &MainMenuUI::SettingsClick);
    calls.Add("AboutCLick", &MainMenuUI::AboutCLick);
    calls.Add("ExitClick", &MainMenuUI::ExitClick);
    calls.Add("OnOpenMenu", &MainMenuUI::OnOpenMenu);
    calls.Add("StartSceneTransition", &MainMenuUI::StartSceneTransition);
    calls.Add("LoadSceneDelay", &MainMenuUI::LoadSceneDelay);
    calls.Add("LoadScene", &MainMenuUI::LoadScene);
    calls.Add("DisableCurtain", &MainMenuUI::DisableCurtain);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  // The title and the five buttons, in the order of their delays.
  enum Element { Title, Continue, NewGame, Settings, Exit, About, ElementCount };

  void OnOpenMenu();
  void StartSceneTransition();
  void LoadSceneDelay();
  void LoadScene();
  void DisableCurtain();
  // The curtain closes, then the game's scene change starts.
  void LeaveMenu();
  void Slide(Element element, engine::Vec3 to, float delay);
  engine::Transform* Get(Element element) const;
  void SubscribeConfirmation(bool newGame);
  void UnsubscribeConfirmation();
  static void Click();

  engine::Ref<engine::Transform> gameNameHeader_;
  engine::Ref<engine::Transform> newGameButtonTransform_;
  engine::Ref<engine::Transform> loadGameButtonTransform_;
  engine::Ref<engine::Transform> settingsButtonTransform_;
  engine::Ref<engine::Transform> exitButtonTransform_;
  engine::Ref<engine::Transform> aboutButtonTransform_;
  engine::Ref<engine::Image> blackCurtain_;
  engine::Ref<DayNightSystem> backgroundDaySystem_;
  engine::Ref<engine::Text> gameNameHeaderText_;
  engine::Ref<engine::Text> continueGameText_;
  engine::Ref<engine::Text> newGameText_;
  engine::Ref<engine::Text> settingsText_;
  engine::Ref<engine::Text> exitText_;
  engine::Ref<engine::Text> aboutText_;
  bool isTutorialActive_ = false;

  engine::Ref<ConfirmationWindow> confirmationWindow_;
  engine::Ref<SettingsUI> settings_;
  engine::Ref<AboutGameWindow> about_;
  std::array<engine::Vec3, ElementCount> shownPositions_{};
  std::array<engine::RoutineHandle, ElementCount> slides_{};
  engine::Vec3 buttonsOffset_{0.0f};
  std::shared_ptr<engine::SceneLoadOperation> sceneLoader_;
  std::string nextSceneName_;
  bool menuIsOpen_ = true;
  bool shown_ = false;
  bool isLeaving_ = false;
  bool subscribedLocalization_ = false;
  bool backgroundTimed_ = false;
};
