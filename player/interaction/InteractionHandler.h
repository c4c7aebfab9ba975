#pragma once

#include <memory>
#include <vector>

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "core/ITutoriable.h"
#include "core/LocalizationIDs.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "player/interaction/InteractionTypes.h"
#include "player/interaction/InteractionView.h"
#include "progression/tutorial/PlayerActionsTypes.h"

namespace engine {
class SceneObject;
}

class BreakHandler;
class CraftWindow;
class EnergyController;
class InventoryManager;
class Item;
class ItemsContainer;
class NoteWindow;
class PlayerHandsView;
class PlayerManager;
class Slot;
class Vision;

// Carries out the action button's kind when the button is released: a swing
// or a chop, opening a container, a door or a safe, fuel for a bonfire, sleep
// in a shelter, the workbench, a note, a mini-game or a construction site, a
// switch, or the confirmation of a building. The kinds the look ray keeps
// setting while their object is in view (Open, Sleep, Workbench, BonfireFuel)
// go back to Empty on the button half a second after the object left it.
class InteractionHandler : public engine::Component,
                           public IPausable,
                           public IEventable,
                           public ITutoriable {
 public:
  static inline engine::Event<> OnBuilding;
  static inline engine::Event<> OnAddFuel;
  static inline engine::Event<PlayerActionsTypes> OnEnterSleep;
  static inline engine::Event<> OnOpenContainer;

  // Seconds after which a kind the look ray stopped refreshing expires.
  static constexpr float LostInteractionCheckTime = 0.5f;
  // Game minutes of sleep needed before the player agrees to sleep (more
  // than this).
  static constexpr int MinimumSleepTime = 15;
  // A building is confirmed only this long after its caption came up.
  static constexpr float BuildConfirmDelay = 0.3f;
  // The craft window's tabs this opens: the workbench's and the cooking one.
  static constexpr int WorkbenchCategory = 0;
  static constexpr int CookingCategory = 4;
  // Password notes that bring up a safe's lock (its code in as many parts).
  static constexpr int SafeNotes = 3;

  void Init(PlayerManager* player, InteractionView* view, BreakHandler* breakHandler,
            Vision* vision, PlayerHandsView* hands, InventoryManager* inventory);
  // The one entry for every part that changes the button.
  void SetInteractionType(InteractionTypes type);
  InteractionTypes CurrentInteractionType() const { return currentInteractionType_; }
  InteractionView* View() const { return interactionView_.Get(); }
  // The container the player opened last (null when none).
  ItemsContainer* LastContainer() const { return container_.Get(); }
  // Closes the container opened last with these cells' contents.
  void CloseLastContainer(const std::vector<std::shared_ptr<Slot>>& slots);
  // The HUD's cook button: the craft window's cooking tab at a burning fire.
  void TryToCook();
  // The button was released with `type`.
  void OnDeinteraction(InteractionTypes type);
  void CheckLostInteraction();

  void Pause() override;
  void Resume() override {}
  void SetEvents() override;
  void ClearEvents() override;
  void OnStartTutorial() override { isTutorial_ = true; }
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) override;
  void OnFinishTutorial() override { isTutorial_ = false; }

  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("CheckLostInteraction", &InteractionHandler::CheckLostInteraction);
  }

 private:
  void OnPressed(InteractionTypes type);
  void Open();
  void AddFuel();
  void EnterSleep();
  void OpenWorkbench();
  void ReadNote();
  void UseMiniGame();
  void PressSwitch();
  void Thought(LocalizationIDs key) const;
  // Both the handler's and the button's kind.
  void ResetToEmpty();

  engine::Ref<Item> bonfireFuelWood_;
  engine::Ref<Item> bonfireFuelBranch_;

  engine::Ref<PlayerManager> player_;
  engine::Ref<InteractionView> interactionView_;
  engine::Ref<BreakHandler> breakHandler_;
  engine::Ref<Vision> vision_;
  engine::Ref<ItemsContainer> container_;
  engine::Ref<PlayerHandsView> hands_;
  engine::Ref<InventoryManager> inventory_;
  engine::Ref<EnergyController> energy_;
  engine::Ref<CraftWindow> craftWindow_;
  engine::Ref<NoteWindow> noteWindow_;
  InteractionTypes currentInteractionType_ = InteractionTypes::Empty;
  InteractionTypes pressedInteractionType_ = InteractionTypes::Empty;
  InteractionTypes tutorialAllowedType_ = InteractionTypes::Empty;
  double lastInteractionTime_ = 0.0;
  bool dontHaveFuelThought_ = false;
  bool isTutorial_ = false;
  bool eventsSet_ = false;
};
