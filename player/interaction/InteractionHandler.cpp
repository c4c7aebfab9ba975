/*
 * Turns the kind of object the player faces into the button's caption, and the button's release
 * into an action. SetInteractionType records the kind and the time and updates the caption; some
 * kinds must be refreshed, or a delayed check empties it. OnDeinteraction picks a handler by the
 * released kind, and handlers that act on a faced object ask Vision for it again at that moment.
 * Init supplies the collaborators, which are tested for null where they are used.
 */
#include "player/interaction/InteractionHandler.h"

#include "core/GameController.h"
#include "core/sleep/SleepHandler.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/localization/Localization.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/InventoryManager.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/craft/ResourceCountHandler.h"
#include "inventory/craft/Workbench.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"
#include "player/bonfire/Bonfire.h"
#include "player/bonfire/BonfireHealth.h"
#include "player/elevator/Pressable.h"
#include "player/hands/PlayerHandsView.h"
#include "player/haptics/VibrateSystem.h"
#include "player/interaction/InteractiveDoor.h"
#include "player/interaction/Note.h"
#include "player/interaction/NoteWindow.h"
#include "player/needs/EnergyController.h"
#include "player/shelter/Shelter.h"
#include "player/vision/Vision.h"
#include "progression/shop/ShopUI.h"
#include "progression/ui/GameUI.h"
#include "world/breaking/BreakHandler.h"
#include "world/building/BuildableObject.h"
#include "world/minigames/MiniGame.h"
#include "world/minigames/SafeMiniGame.h"

namespace {

// A little less than the check's delay: a refresh by the look ray's next
// pass keeps the caption.
constexpr double kLostInteractionAge = 0.425;

// The component of a faced object: on it or else on its parents.
template <class T>
T* Find(engine::SceneObject* object) {
  // Accepts null, so callers can pass on what Vision returned without testing it first.
  return object != nullptr ? object->GetComponentInParent<T>() : nullptr;
}

// A part of the scene found when the hub wired the handler, or looked for
// again when it came later.
template <class T>
T* InScene(engine::Ref<T>& part) {
  // The find is written back into the caller's member, so the search is repeated only while that
  // Ref is empty.
  if (!part) part = engine::FindFirst<T>(true);
  return part.Get();
}

}  // namespace

void InteractionHandler::Fields(engine::FieldVisitor& v) {
  v.Field("_bonfireFuelWood", bonfireFuelWood_);
  v.Field("_bonfireFuelBranch", bonfireFuelBranch_);
}

void InteractionHandler::Init(PlayerManager* player, InteractionView* view,
                              BreakHandler* breakHandler, Vision* vision, PlayerHandsView* hands,
                              InventoryManager* inventory) {
  player_ = player;
  interactionView_ = view;
  breakHandler_ = breakHandler;
  vision_ = vision;
  hands_ = hands;
  inventory_ = inventory;
  energy_ = engine::FindFirst<EnergyController>(true);
  craftWindow_ = engine::FindFirst<CraftWindow>(true);
  noteWindow_ = engine::FindFirst<NoteWindow>(true);
}

void InteractionHandler::Thought(LocalizationIDs key) const {
  if (PlayerManager* player = player_.Get()) player->Thought(Localize(key));
}

// ---------------------------------------------------------------------------
// The kind on the button

void InteractionHandler::SetInteractionType(InteractionTypes type) {
  // Each call renews the time, even for an unchanged kind. CheckLostInteraction measures the
  // caption's age from it, and OnDeinteraction the delay before a building can be confirmed.
  lastInteractionTime_ = engine::Time::TimeSinceStart();
  currentInteractionType_ = type;
  if (type == InteractionTypes::BonfireFuel) {
    const InventoryManager* inventory = inventory_.Get();
    const ResourceCountHandler* counter = inventory != nullptr ? inventory->ResourceCounter() : nullptr;
    // One piece of either fuel is enough; without an inventory or a counter the player counts as
    // having none.
    const bool hasFuel = counter != nullptr && (counter->Wood() > 0 || counter->Branch() > 0);
    if (!hasFuel) {
      // Said once until fuel is seen again; the caption stays as it was.
      if (!dontHaveFuelThought_) {
        dontHaveFuelThought_ = true;
        Thought(LocalizationIDs::Thought_DontHaveFuel);
      }
      // The check is booked on this path too, so a caption left from before still goes once the
      // player looks away.
      CallLater("CheckLostInteraction", LostInteractionCheckTime);
      return;
    }
    dontHaveFuelThought_ = false;
  }
  // Only these four kinds expire by themselves; the others keep their caption until another call
  // changes it.
  switch (type) {
    case InteractionTypes::Open:
    case InteractionTypes::Sleep:
    case InteractionTypes::Workbench:
    case InteractionTypes::BonfireFuel: CallLater("CheckLostInteraction", LostInteractionCheckTime); break;
    default: break;
  }
  if (InteractionView* view = interactionView_.Get()) view->SetInteractionType(type);
}

void InteractionHandler::CheckLostInteraction() {
  // A stamp 0.3 s old is within 0.425 and keeps the caption, while one 0.45 s old empties it. Only
  // the view changes here; currentInteractionType_ keeps the last kind, unlike in ResetToEmpty.
  if (engine::Time::TimeSinceStart() - lastInteractionTime_ <= kLostInteractionAge) return;
  if (InteractionView* view = interactionView_.Get()) view->SetInteractionType(InteractionTypes::Empty);
}

// Empties both the remembered kind and the caption but leaves the time alone, so it does not count
// as a fresh look at something.
void InteractionHandler::ResetToEmpty() {
  currentInteractionType_ = InteractionTypes::Empty;
  if (InteractionView* view = interactionView_.Get()) view->SetInteractionType(InteractionTypes::Empty);
}

// ---------------------------------------------------------------------------
// The release

void InteractionHandler::OnPressed(InteractionTypes type) { pressedInteractionType_ = type; }

void InteractionHandler::OnDeinteraction(InteractionTypes type) {
  // During the tutorial a release of any kind but the allowed one is dropped, bare-handed hits
  // included.
  if (isTutorial_ && type != tutorialAllowedType_) return;
  switch (type) {
    case InteractionTypes::Empty:
      if (PlayerHandsView* hands = hands_.Get()) hands->OnSingleHit();
      break;
    case InteractionTypes::Open: Open(); break;
    case InteractionTypes::Hit:
      if (PlayerHandsView* hands = hands_.Get()) hands->OnChopHit();
      break;
    case InteractionTypes::Build: {
      // A release that comes too soon after the last SetInteractionType is ignored, so the
      // building is not placed by a release that closely follows the change of kind.
      if (engine::Time::TimeSinceStart() - lastInteractionTime_ <= BuildConfirmDelay) break;
      PlayerManager* player = player_.Get();
      // A refused placement keeps the Build kind, so the player can try again; the event is raised
      // only for an approved one.
      if (player != nullptr && player->OnApproveBuilding()) {
        SetInteractionType(InteractionTypes::Empty);
        OnBuilding.Invoke();
      }
      break;
    }
    case InteractionTypes::BonfireFuel: AddFuel(); break;
    case InteractionTypes::Sleep: EnterSleep(); break;
    case InteractionTypes::Workbench: OpenWorkbench(); break;
    case InteractionTypes::Note: ReadNote(); break;
    case InteractionTypes::MiniGame: UseMiniGame(); break;
    case InteractionTypes::Press: PressSwitch(); break;
    // Listed without an action so that the switch names these kinds openly: their release does
    // nothing here.
    case InteractionTypes::Take:
    case InteractionTypes::Mine:
    case InteractionTypes::Shop: break;
  }
}

void InteractionHandler::Open() {
  Vision* vision = vision_.Get();
  engine::SceneObject* object = vision != nullptr ? vision->GetOpenedObject() : nullptr;
  if (object == nullptr) return;
  ItemsContainer* container = Find<ItemsContainer>(object);
  // The safe is tested before the container and returns in every case, so an object carrying both
  // is not opened here as a plain container.
  if (SafeMiniGame* safe = Find<SafeMiniGame>(object)) {
    const InventoryManager* inventory = inventory_.Get();
    const ResourceCountHandler* counter = inventory != nullptr ? inventory->ResourceCounter() : nullptr;
    const int notes = counter != nullptr ? counter->PasswordNote() : 0;
    // Not all of the code known yet (or a refused entry): the safe's own
    // refusal; with more notes than the code has parts, nothing.
    const bool refused = notes < SafeNotes || (notes == SafeNotes && !safe->TryToEnterMiniGame());
    // Entry is tried only with exactly SafeNotes notes, because the conditions above
    // short-circuit. One note fewer is refused without a try; one more is not refused, so nothing
    // is said. A safe without a refusal text stays silent as well.
    if (refused && notes <= SafeNotes && !safe->NotReadyCode().empty()) {
      if (PlayerManager* player = player_.Get()) {
        player->Thought(engine::Localization::Shared().Get(safe->NotReadyCode()));
      }
    }
    return;
  }
  if (container != nullptr) {
    // Remembered for CloseLastContainer, which later hands the slots to this same container.
    container_ = container;
    if (PlayerManager* player = player_.Get()) player->TryToOpenContainer(container);
    container->OpenContainer();
    ResetToEmpty();
    // Raised last, so listeners run with the container open and the button already empty.
    OnOpenContainer.Invoke();
    return;
  }
  // Reached only when the object is neither a safe nor a container.
  if (InteractiveDoor* door = Find<InteractiveDoor>(object)) door->TryToOpen();
}

void InteractionHandler::AddFuel() {
  Vision* vision = vision_.Get();
  engine::SceneObject* object = vision != nullptr ? vision->GetBonfire() : nullptr;
  if (object == nullptr) return;
  Bonfire* bonfire = Find<Bonfire>(object);
  if (bonfire == nullptr) {
    engine::Log::Warning("Bonfire doesn't contain Bonfire component");
    return;
  }
  InventoryManager* inventory = inventory_.Get();
  const ResourceCountHandler* counter = inventory != nullptr ? inventory->ResourceCounter() : nullptr;
  if (counter == nullptr) return;
  // Wood goes first and branches are used only when there is none: with 2 wood and 5 branches, the
  // first two presses the fire accepts each burn a wood.
  if (counter->Wood() > 0) {
    // The fire must accept the fuel before the item is removed, so a full fire costs the player
    // nothing. A refused wood ends the press without trying a branch.
    if (!bonfire->TryAddHealth(BonfireFuelTypes::Wood)) {
      Thought(LocalizationIDs::Thought_FullBonfire);
      return;
    }
    // The inventory cannot be null here, since the counter tested above came from it.
    inventory->Remove(bonfireFuelWood_.Get(), 1, true);
    OnAddFuel.Invoke();
    if (VibrateSystem* vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
  } else if (counter->Branch() > 0) {
    if (!bonfire->TryAddHealth(BonfireFuelTypes::Branch)) {
      Thought(LocalizationIDs::Thought_FullBonfire);
      return;
    }
    inventory->Remove(bonfireFuelBranch_.Get(), 1, true);
  }
}

void InteractionHandler::EnterSleep() {
  Vision* vision = vision_.Get();
  engine::SceneObject* object = vision != nullptr ? vision->GetShelter() : nullptr;
  Shelter* shelter = Find<Shelter>(object);
  PlayerManager* player = player_.Get();
  const EnergyController* energy = InScene(energy_);
  if (shelter == nullptr || player == nullptr || energy == nullptr) return;
  // The energy need sets the length of the sleep: the same number is tested here and passed to
  // EnterSleepMode. A value equal to MinimumSleepTime is still too short.
  const int minutes = energy->TimeToRecovery();
  if (minutes <= MinimumSleepTime) {
    Thought(LocalizationIDs::Thought_DontWantToSleep);
    return;
  }
  // Tested after tiredness, so a rested player under attack hears that they do not want to sleep,
  // not that they are attacked.
  if (player->IsUnderAttack()) {
    Thought(LocalizationIDs::Thought_CantSleepUnderAttack);
    return;
  }
  if (SleepHandler* sleep = player->Sleep()) sleep->EnterSleepMode(shelter, minutes);
  OnEnterSleep.Invoke(PlayerActionsTypes::EnterSleepMode);
}

void InteractionHandler::OpenWorkbench() {
  Vision* vision = vision_.Get();
  // The workbench only has to be there; nothing is read from it, and the window opens at a fixed
  // category.
  if (vision == nullptr || Find<Workbench>(vision->GetWorkbench()) == nullptr) return;
  if (PlayerManager* player = player_.Get()) player->TryOpenInventory();
  if (CraftWindow* craft = InScene(craftWindow_)) craft->CraftCategoryButton(WorkbenchCategory);
}

void InteractionHandler::ReadNote() {
  Vision* vision = vision_.Get();
  const Note* note = Find<Note>(vision != nullptr ? vision->GetNote() : nullptr);
  NoteWindow* window = InScene(noteWindow_);
  if (note != nullptr && window != nullptr) window->Init(note->Data());
}

void InteractionHandler::UseMiniGame() {
  Vision* vision = vision_.Get();
  engine::SceneObject* object = vision != nullptr ? vision->GetMiniGame() : nullptr;
  if (object == nullptr) return;
  // One kind serves two sorts of object. A mini game takes the press whether or not it lets the
  // player in, and only an object without one is treated as a building site.
  if (MiniGame* game = Find<MiniGame>(object)) {
    if (!game->TryToEnterMiniGame()) {
      if (PlayerManager* player = player_.Get()) {
        player->Thought(engine::Localization::Shared().Get(game->NotReadyCode()));
      }
    }
    return;
  }
  BuildableObject* site = Find<BuildableObject>(object);
  InventoryManager* inventory = inventory_.Get();
  if (site == nullptr || inventory == nullptr) return;
  // A site that names no required item ends the press quietly.
  Item* item = site->GetCurrentRequiredItem();
  if (item == nullptr) return;
  if (inventory->GetItemCount(item) <= 0) {
    Thought(LocalizationIDs::Thought_DontHaveResourceToBuild);
    return;
  }
  // The site receives the item only if the inventory really gave it up, so a failed removal adds
  // nothing. Each press delivers one piece: a site needing 3 takes three presses.
  if (inventory->Remove(item, 1, true)) site->AddItem(item, 1);
}

void InteractionHandler::PressSwitch() {
  Vision* vision = vision_.Get();
  if (Pressable* pressable = Find<Pressable>(vision != nullptr ? vision->GetPressedObject() : nullptr)) {
    pressable->Press();
  }
}

void InteractionHandler::CloseLastContainer(const std::vector<std::shared_ptr<Slot>>& slots) {
  // The Ref may be empty, when no container was opened yet or the last one is gone; the slots are
  // then not handed on.
  if (ItemsContainer* container = container_.Get()) container->CloseContainer(slots);
}

void InteractionHandler::TryToCook() {
  Vision* vision = vision_.Get();
  engine::SceneObject* object = vision != nullptr ? vision->GetBonfire() : nullptr;
  const BonfireHealth* health = Find<BonfireHealth>(object);
  PlayerManager* player = player_.Get();
  // A fire whose health is exactly 0 cannot be cooked on. All tests come before the cursor and the
  // inventory are touched, so a refused request changes nothing on screen.
  if (health == nullptr || health->CurrentHealth() == 0 || player == nullptr) return;
  player->PCInput()->EnableMouseCursor();
  player->TryOpenInventory();
  // Comes after the inventory is opened, in the same order as OpenWorkbench; only the category
  // differs.
  if (CraftWindow* craft = InScene(craftWindow_)) craft->CraftCategoryButton(CookingCategory);
}

// ---------------------------------------------------------------------------
// Lifecycle

void InteractionHandler::Pause() {
  // Opening the inventory or the shop cancels only a pending building; other kinds keep their
  // caption.
  if (currentInteractionType_ == InteractionTypes::Build) ResetToEmpty();
}

void InteractionHandler::OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) {
  // Only recorded here; OnDeinteraction compares against it while the tutorial runs.
  tutorialAllowedType_ = setting.InteractionType;
}

void InteractionHandler::SetEvents() {
  // Makes a repeated call harmless, so each handler is added once.
  if (eventsSet_) return;
  eventsSet_ = true;
  // The press only notes its kind; the action waits for the release.
  InteractionView::OnInteractionButtonPressed.Add(this, &InteractionHandler::OnPressed);
  InteractionView::OnInteractionButtonReleased.Add(this, &InteractionHandler::OnDeinteraction);
  InventoryView::OnOpenInventory.Add(this, &InteractionHandler::Pause);
  ShopUI::OnOpenShop.Add(this, &InteractionHandler::Pause);
  GameUI::OnCookClick.Add(this, &InteractionHandler::TryToCook);
}

// Must mirror SetEvents pair by pair: these events belong to the classes, not to an object, and
// would otherwise keep a handler of a component that is gone.
void InteractionHandler::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  InteractionView::OnInteractionButtonPressed.Remove(this, &InteractionHandler::OnPressed);
  InteractionView::OnInteractionButtonReleased.Remove(this, &InteractionHandler::OnDeinteraction);
  InventoryView::OnOpenInventory.Remove(this, &InteractionHandler::Pause);
  ShopUI::OnOpenShop.Remove(this, &InteractionHandler::Pause);
  GameUI::OnCookClick.Remove(this, &InteractionHandler::TryToCook);
}
