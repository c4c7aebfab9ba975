#pragma once

#include <memory>
#include <string>

#include "core/IEventable.h"
#include "core/ITutoriable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/render/SpriteAsset.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CharacterThought;
class ExchangeResourceManager;
class NewDayInformer;
class PlayerTemperature;

// Front of the game scene's message canvas (made by the player hub). Other
// code reaches it through the hub: CallThought goes to the bubble, the two
// pop-up calls to the queue of signed counts. By itself it answers the save
// (the slide-in "saved" notice, once per 2.35 s), a scene change (the black
// curtain over 0.5 s) and the screens that take over (it hides the HUD
// panels or its whole canvas while they are up). OnShowText reports each
// text as it appears, for headless runs that print what the player sees.
class MessagesUI : public engine::Component, public IEventable, public ITutoriable {
 public:
  static constexpr float AnimationTime = 0.5f;
  static constexpr float SaveMessageDelay = 1.3f;
  // From a save to the notice being ready again.
  static constexpr float SaveMessageTime = 2.35f;

  // Raised whenever the canvas puts a text on screen, with that text: a
  // thought as it appears, a pop-up's count as it starts, the saved notice.
  // For reports of what the player sees (the headless game prints them).
  static inline engine::Event<const std::string&> OnShowText;

  MessagesUI();
  ~MessagesUI() override;

  void CallThought(const std::string& message);
  void CallResourceThought(std::shared_ptr<engine::Sprite> icon, int count);
  void CallMoneyThought(int count);

  void ShowTimePanel();
  void HideTimePanel();
  void ShowPlayerConditionPanel();
  void HidePlayerConditionPanel();
  // Called by the player hub around dialogs; nothing to do here.
  void OnOpenConfirmationWindow() {}
  void OnCloseConfirmationWindow() {}

  CharacterThought* Thought() const { return thought_.Get(); }
  ExchangeResourceManager* ExchangeResourceView() const { return exchangeResourceView_.Get(); }
  PlayerTemperature* Temperature() const { return temperature_.Get(); }
  NewDayInformer* DayCounter() const { return newDayInformer_.get(); }
  bool IsSaveMessageShowed() const { return isSaveMessageShowed_; }

  void SetEvents() override;
  void ClearEvents() override;
  void OnStartTutorial() override;
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) override;
  void OnFinishTutorial() override;

  void Start() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("ReadyToShowSaveMessage", &MessagesUI::ReadyToShowSaveMessage);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void ShowSaveMessage();
  void ReadyToShowSaveMessage() { isSaveMessageShowed_ = false; }
  void ShowBlackCurtain();
  void ShowNavigationPanel();
  void HideNavigationPanel();
  void EnableCanvas();
  void DisableCanvas();
  void SetCanvasEnabled(bool enabled);

  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::GraphicRaycaster> raycaster_;
  engine::Ref<engine::SceneObject> playerConditionPanel_;
  engine::Ref<engine::SceneObject> testPanels_;
  engine::Ref<engine::SceneObject> navigationPanel_;
  engine::Ref<engine::SceneObject> timePanel_;
  engine::Ref<engine::Image> blackCurtain_;
  engine::Ref<engine::Transform> gameSavedPanel_;
  engine::Ref<engine::Text> gameSaveText_;
  std::shared_ptr<engine::Sprite> moneyIcon_;
  std::unique_ptr<NewDayInformer> newDayInformer_;
  engine::Vec3 gameSavedPanelPos_{0.0f};
  engine::Vec3 gameSaveMessageOffset_{1000.0f, 0.0f, 0.0f};
  engine::Ref<CharacterThought> thought_;
  engine::Ref<ExchangeResourceManager> exchangeResourceView_;
  engine::Ref<PlayerTemperature> temperature_;
  bool isSaveMessageShowed_ = false;
};
