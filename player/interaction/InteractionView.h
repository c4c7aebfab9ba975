#pragma once

#include <array>
#include <string>

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "player/interaction/InteractionTypes.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class FixedTouchField;
class ShootHandler;

// The HUD's one action button: its caption names what releasing it does to
// the object the player faces (the look ray sets the kind through the
// interaction handler). Pressing and releasing raise the button's events with
// the kind shown; the pointer is handed on to the touch-look field, so a drag
// that starts on the button still turns the view. Nothing happens while the
// player aims.
//
// On desktop, while the mouse cursor is locked (free play), the authored
// action key (E) is the button, and the left mouse button is the hit button:
// it chops when the caption says Hit and swings otherwise.
class InteractionView : public engine::Component,
                        public IEventable,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
 public:
  static inline engine::Event<InteractionTypes> OnInteractionButtonPressed;
  static inline engine::Event<InteractionTypes> OnInteractionButtonReleased;

  static constexpr int kCaptionCount = 13;
  // Seconds of the pop of the button on release.
  static constexpr float ReleasePopTime = 0.3f;
  static constexpr float DelayForMouse = 0.8f;

  // Shows the caption of `type`; the kind a press or release reports.
  void SetInteractionType(InteractionTypes type);
  InteractionTypes CurrentInteractionType() const { return currentInteractionType_; }
  // The caption shown (the localised text of the kind).
  std::string Caption() const;
  // The background and the icon are hidden while the inventory, the shop or
  // the aim is up.
  bool IsHidden() const { return isHide_; }

  void OnPress(engine::PointerEventData& event);
  void OnRelease(engine::PointerEventData& event);
  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;

  void SetEvents() override;
  void ClearEvents() override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void Fields(engine::FieldVisitor& v);

 private:
  void LoadDescriptions();
  void Hide();
  void Show();
  bool IsAiming() const;
  void Press(InteractionTypes type);
  void Release(InteractionTypes type);

  engine::Ref<engine::Image> buttonBackground_;
  engine::Ref<engine::Image> buttonIcon_;
  engine::Ref<engine::Text> buttonActionText_;
  std::string actionKeyName_;
  engine::Key actionKey_ = engine::Key::None;

  engine::Ref<ShootHandler> shootHandler_;
  engine::Ref<FixedTouchField> touchField_;
  InteractionTypes currentInteractionType_ = InteractionTypes::Empty;
  std::array<std::string, kCaptionCount> interactionDescriptions_;
  float timeOfEnablingButton_ = 0.0f;
  // The kind the hit button pressed (it releases the same).
  InteractionTypes hitButtonType_ = InteractionTypes::Empty;
  bool isDescriptionLoaded_ = false;
  bool isHide_ = false;
  bool eventsSet_ = false;
};
