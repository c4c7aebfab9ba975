/*
 * Turns touches on the HUD button, the action key and the left mouse button into press and release
 * events that carry an interaction kind. The pointer handlers and Update both end in Press and
 * Release, which raise the static events; carrying out the action is left to the listeners.
 * SetInteractionType chooses the kind that the pointer and the key report, with a caption from a
 * table filled once. Inventory, shop and aim events hide the images and, through isHide_, stop the
 * desktop input too; they arrive only between SetEvents and ClearEvents.
 */
#include "player/interaction/InteractionView.h"

#include "core/LocalizationIDs.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/ui/InventoryView.h"
#include "player/controls/FixedTouchField.h"
#include "progression/shop/ShopUI.h"
#include "world/combat/ShootHandler.h"

namespace {

// The caption keys, by the kind's value.
constexpr LocalizationIDs kCaptions[InteractionView::kCaptionCount] = {
    LocalizationIDs::Interaction_Empty,     LocalizationIDs::Interaction_Take,
    LocalizationIDs::Interaction_Open,      LocalizationIDs::Interaction_Hit,
    LocalizationIDs::Interaction_Mine,      LocalizationIDs::Interaction_Build,
    LocalizationIDs::Interaction_BonfireFuel, LocalizationIDs::Interaction_Sleep,
    LocalizationIDs::Interaction_Shop,      LocalizationIDs::Interaction_Workbench,
    LocalizationIDs::Interaction_Note,      LocalizationIDs::Interaction_MiniGame,
    LocalizationIDs::Interaction_Press,
};

// The kinds run from 0 to 12 without gaps, so a kind is its own index: Press (12) is the last of
// the 13 captions.
size_t Index(InteractionTypes type) { return static_cast<size_t>(type); }

}  // namespace

void InteractionView::Fields(engine::FieldVisitor& v) {
  v.Field("_buttonBackground", buttonBackground_);
  v.Field("_buttonIcon", buttonIcon_);
  v.Field("_buttonActionText", buttonActionText_);
  v.Field("_actionKey", actionKeyName_);
}

// An empty key name leaves actionKey_ at None, which Update takes as having no action key. An
// unknown name ends the same way, but is logged.
void InteractionView::Awake() {
  if (actionKeyName_.empty()) return;
  actionKey_ = engine::KeyFromName(actionKeyName_);
  if (actionKey_ == engine::Key::None) {
    engine::Log::Error("The action button knows no key '" + actionKeyName_ + "'");
  }
}

void InteractionView::Start() {
  shootHandler_ = engine::FindFirst<ShootHandler>(true);
  touchField_ = engine::FindFirst<FixedTouchField>(true);
  LoadDescriptions();
  // Replaces any kind that was set before Start ran.
  SetInteractionType(InteractionTypes::Empty);
}

// SetInteractionType can come before Start, so both call this; the flag lets the lookup happen
// once and later calls reuse the texts.
void InteractionView::LoadDescriptions() {
  if (isDescriptionLoaded_) return;
  isDescriptionLoaded_ = true;
  for (size_t i = 0; i < interactionDescriptions_.size(); ++i) {
    interactionDescriptions_[i] = Localize(kCaptions[i]);
  }
}

void InteractionView::SetInteractionType(InteractionTypes type) {
  // A value outside the table changes neither kind nor caption. A negative one is caught too,
  // since the cast to size_t makes it huge.
  if (Index(type) >= interactionDescriptions_.size()) return;
  LoadDescriptions();
  currentInteractionType_ = type;
  timeOfEnablingButton_ = static_cast<float>(engine::Time::TimeSinceStart());
  if (engine::Text* text = buttonActionText_.Get()) text->SetText(interactionDescriptions_[Index(type)]);
}

std::string InteractionView::Caption() const {
  const engine::Text* text = buttonActionText_.Get();
  return text != nullptr ? text->GetText() : std::string();
}

bool InteractionView::IsAiming() const {
  const ShootHandler* shoot = shootHandler_.Get();
  return shoot != nullptr && shoot->IsAiming();
}

void InteractionView::Press(InteractionTypes type) { OnInteractionButtonPressed.Invoke(type); }

void InteractionView::Release(InteractionTypes type) {
  OnInteractionButtonReleased.Invoke(type);
  engine::Image* background = buttonBackground_.Get();
  // The event has already gone out here, so a listener that hides the button also prevents the
  // pop.
  if (background != nullptr && background->sceneObject().ActiveInHierarchy()) {
    StartRoutine(ZeltLibrary::PopScale(&background->transform(), ReleasePopTime, true));
  }
}

void InteractionView::OnPress(engine::PointerEventData& event) {
  // While aiming the touch is dropped whole: no event is raised and the look field doesn't get the
  // pointer either.
  if (IsAiming()) return;
  Press(currentInteractionType_);
  if (FixedTouchField* field = touchField_.Get()) field->OnPointerDown(event);
}

void InteractionView::OnRelease(engine::PointerEventData& event) {
  if (IsAiming()) return;
  // The kind is read anew on release: pressed on Take and released after a change to Open, the
  // button reports Open.
  Release(currentInteractionType_);
  if (FixedTouchField* field = touchField_.Get()) field->OnPointerUp(event);
}

void InteractionView::OnPointerDown(engine::PointerEventData& event) { OnPress(event); }

void InteractionView::OnPointerUp(engine::PointerEventData& event) { OnRelease(event); }

void InteractionView::Update() {
  // The desktop's keys work in free play only: a free cursor points at
  // windows, and a hidden button cannot be pressed.
  if (isHide_ || IsAiming() || engine::Cursor::LockState() != engine::CursorLockMode::Locked) return;
  if (actionKey_ != engine::Key::None) {
    if (engine::Input::GetKeyDown(actionKey_)) Press(currentInteractionType_);
    if (engine::Input::GetKeyUp(actionKey_)) Release(currentInteractionType_);
  }
  if (engine::Input::GetMouseButtonDown(engine::MouseButton::Left)) {
    // Fixed at button down, so a caption that changes during the click doesn't alter what the
    // release reports. With Take shown, a click presses and releases Empty.
    hitButtonType_ = currentInteractionType_ == InteractionTypes::Hit ? InteractionTypes::Hit
                                                                       : InteractionTypes::Empty;
    Press(hitButtonType_);
  }
  if (engine::Input::GetMouseButtonUp(engine::MouseButton::Left)) Release(hitButtonType_);
}

// ---------------------------------------------------------------------------
// Hiding while other things take the screen

void InteractionView::Hide() {
  // Set even when an image is missing, because Update looks at this flag and not at the images.
  isHide_ = true;
  if (engine::Image* background = buttonBackground_.Get()) background->sceneObject().SetActive(false);
  if (engine::Image* icon = buttonIcon_.Get()) icon->sceneObject().SetActive(false);
}

void InteractionView::Show() {
  // One flag serves the inventory, the shop and the aim, so the latest event decides.
  isHide_ = false;
  if (engine::Image* background = buttonBackground_.Get()) background->sceneObject().SetActive(true);
  if (engine::Image* icon = buttonIcon_.Get()) icon->sceneObject().SetActive(true);
}

void InteractionView::SetEvents() {
  // A second call must not add the handlers twice. The events are static and outlive this object,
  // so each Add here has its Remove in ClearEvents.
  if (eventsSet_) return;
  eventsSet_ = true;
  InventoryView::OnOpenInventory.Add(this, &InteractionView::Hide);
  ShopUI::OnOpenShop.Add(this, &InteractionView::Hide);
  ShootHandler::OnStartAim.Add(this, &InteractionView::Hide);
  InventoryView::OnCloseInventory.Add(this, &InteractionView::Show);
  ShopUI::OnCloseShop.Add(this, &InteractionView::Show);
  ShootHandler::OnFinishAim.Add(this, &InteractionView::Show);
}

void InteractionView::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  InventoryView::OnOpenInventory.Remove(this, &InteractionView::Hide);
  ShopUI::OnOpenShop.Remove(this, &InteractionView::Hide);
  ShootHandler::OnStartAim.Remove(this, &InteractionView::Hide);
  InventoryView::OnCloseInventory.Remove(this, &InteractionView::Show);
  ShopUI::OnCloseShop.Remove(this, &InteractionView::Show);
  ShootHandler::OnFinishAim.Remove(this, &InteractionView::Show);
}
