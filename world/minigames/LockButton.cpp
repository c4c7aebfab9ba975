/*
 * Lets a keypad button type once until it is returned: Press clears pressable_ and Return sets it
 * again. Start records the resting place and works out the pressed one, so it must run before
 * either move. Both moves share the handle move_.
 */
#include "world/minigames/LockButton.h"

#include "core/sound/SoundSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "world/minigames/SafeMiniGame.h"

void LockButton::Fields(engine::FieldVisitor& v) {
  v.Field("_miniGame", miniGame_);
  v.Field("_buttonPressed", buttonPressed_);
  v.Field("_pressedDistance", pressedDistance_);
  v.Field("_pressedDirection", pressedDirection_);
  v.Field("_number", number_);
}

void LockButton::Start() {
  defaultPos_ = transform().LocalPosition();
  // With the default distance 0.03 and direction (0, 0, 1), the pressed place lies 0.03 further
  // along local z.
  pressedPos_ = defaultPos_ + pressedDirection_ * pressedDistance_;
  if (engine::Button* button = buttonPressed_.Get(); button != nullptr && !subscribed_) {
    subscribed_ = true;
    button->OnClick().Add(this, &LockButton::Press);
  }
}

void LockButton::OnDestroy() {
  if (engine::Button* button = buttonPressed_.Get(); button != nullptr && subscribed_) {
    button->OnClick().Remove(this, &LockButton::Press);
  }
  subscribed_ = false;
}

bool LockButton::IsPressable() const { return pressable_ && miniGame_ && miniGame_->IsTyping(); }

void LockButton::Press() {
  if (!IsPressable()) return;
  // Cleared before the safe is told, so a Return made during that call is not overwritten
  // afterwards.
  pressable_ = false;
  if (engine::Button* button = buttonPressed_.Get()) button->SetInteractable(false);
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  miniGame_->OnLockButtonPressed(*this);
}

void LockButton::MoveToPressed() {
  // Stops a move still under way, so two routines never pull the button to different places.
  StopRoutine(move_);
  move_ = StartRoutine(ZeltLibrary::LocalSmoothMovement(&transform(), pressedPos_, AnimationTime));
}

void LockButton::Return() {
  StopRoutine(move_);
  move_ = StartRoutine(ZeltLibrary::LocalSmoothMovement(&transform(), defaultPos_, AnimationTime));
  pressable_ = true;
  if (engine::Button* button = buttonPressed_.Get()) button->SetInteractable(true);
}
