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
class Text;
}  // namespace engine

class ConfirmationWindow;

// The game-over window the player hub opens when the player dies: how long
// he survived and three ways on. Revive watches a rewarded video and, once
// it is watched, raises OnRevive (the health and the needs refill on it) and
// closes; without a video the window stays with the not-ready notice. Load
// asks first, then reloads the last save (or the scene from the start when
// there is none). Menu leaves to the main menu at once.
//
// Its canvas is off while it is closed; it pauses the game while open.
class GameOverUI : public Window {
 public:
  static inline engine::Event<> OnRevive;


  // "You survived: 03d 07h 05m" (as the language says it).
  static std::string SurvivedText(int day, int hour, int minute);

  void Init() override;
  void Hide() override;
  bool IsActive() const { return isActive_; }

  void ContinueButtonClick();
  // The video was watched: the player lives again.
  void ReviveRV();
  void LoadButtonClick();
  // The load was approved: ignored once the window closed.
  void LoadLastSave();
  void MenuButtonClick();
  void ApproveExitToMenu();

  // The survived text shown.
  std::string Survived() const;

  void Start() override;
  void OnDestroy() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("ContinueButtonClick", &GameOverUI::ContinueButtonClick);
    calls.Add("LoadButtonClick", &GameOverUI::LoadButtonClick);
    calls.Add("MenuButtonClick", &GameOverUI::MenuButtonClick);
  }
  void Fields(engine::FieldVisitor& v);

 private:
  void SetCanvasEnabled(bool enabled);
  void UnsubscribeConfirmation();

  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::GraphicRaycaster> raycaster_;
  engine::Ref<ConfirmationWindow> confirmationWindow_;
  engine::Ref<engine::Text> gameOverLogo_;
  engine::Ref<engine::Text> survivedText_;
  engine::Ref<engine::Button> continueButton_;
  engine::Ref<engine::Button> loadButton_;
  engine::Ref<engine::Button> menuButton_;
  engine::Ref<engine::Text> continueText_;
  engine::Ref<engine::Text> loadText_;
  engine::Ref<engine::Text> menuText_;

  WindowSlides slides_;
  int logo_ = -1, survived_ = -1, revive_ = -1, load_ = -1, menu_ = -1;
  engine::Ref<ConfirmationWindow> subscribedWindow_;
  bool isActive_ = false;
};
