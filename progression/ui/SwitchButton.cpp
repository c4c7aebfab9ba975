/*
 * Animates a two-state switch and tells its listeners about it. Awake records the colours and
 * handle position the scene starts with, and those colours serve as the off look. A state set by
 * code goes through SetState into ChangeState, which reads the toggle, starts the fades and the
 * handle's movement, and raises Click.
 */
#include "progression/ui/SwitchButton.h"

#include <algorithm>

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

void SwitchButton::Awake() {
  if (const engine::UiRect* handle = uiHandleRectTransform_.Get()) handlePosition_ = handle->AnchoredPosition();
  if (const engine::Image* background = backgroundImage_.Get()) backgroundDefaultColor_ = background->GetColor();
  if (const engine::Image* handle = handleImage_.Get()) handleDefaultColor_ = handle->GetColor();
}

bool SwitchButton::IsOn() const {
  const engine::Toggle* toggle = toggle_.Get();
  return toggle != nullptr && toggle->IsOn();
}

void SwitchButton::SetState(bool on) {
  // An inactive switch ignores the call entirely, toggle included, so owners must activate it
  // first.
  if (!sceneObject().ActiveInHierarchy()) return;
  // The toggle's own change call is left out: ChangeState runs once either way.
  if (engine::Toggle* toggle = toggle_.Get()) toggle->SetIsOnWithoutNotify(on);
  ChangeState();
}

void SwitchButton::ChangeState() {
  if (!sceneObject().ActiveInHierarchy()) return;
  const bool on = IsOn();
  // A tap during the previous animation starts from where it left off.
  StopRoutine(move_);
  StopRoutine(backgroundFade_);
  StopRoutine(handleFade_);
  // The fades start from the full colour of the opposite state, whereas the handle starts from its
  // current position.
  const engine::Color backgroundFrom = on ? backgroundDefaultColor_ : backgroundActiveColor_;
  const engine::Color backgroundTo = on ? backgroundActiveColor_ : backgroundDefaultColor_;
  const engine::Color handleFrom = on ? handleDefaultColor_ : handleActiveColor_;
  const engine::Color handleTo = on ? handleActiveColor_ : handleDefaultColor_;
  if (backgroundImage_) {
    backgroundFade_ = StartRoutine(
        ZeltLibrary::ColorToColor(backgroundImage_, backgroundFrom, backgroundTo, timeToChangeColor_, 0.0f));
  }
  if (handleImage_) {
    handleFade_ = StartRoutine(ZeltLibrary::ColorToColor(handleImage_, handleFrom, handleTo, timeToChangeColor_, 0.0f));
  }
  if (uiHandleRectTransform_) move_ = StartRoutine(MoveHandle(on ? OnPosition() : OffPosition(), timeToMove_));
  // Raised at once, without waiting for the animations, and for SetState as well as for a tap.
  Click.Invoke();
}

engine::Routine SwitchButton::MoveHandle(engine::Vec2 to, float time) {
  engine::Ref<engine::UiRect> handle = uiHandleRectTransform_;
  const engine::Vec2 from = handle->AnchoredPosition();
  float passed = 0.0f;
  // Moves linearly: with a time of 0.2, after 0.05 the handle is a quarter of the way. A time of 0
  // skips the loop, so nothing is divided by zero.
  while (passed < time) {
    if (engine::UiRect* h = handle.Get()) h->SetAnchoredPosition(from + (to - from) * (passed / time));
    co_await engine::NextFrame();
    passed += engine::Time::DeltaTime();
  }
  // The last frame may step past the end time, so the exact target is set here.
  if (engine::UiRect* h = handle.Get()) h->SetAnchoredPosition(to);
}

void SwitchButton::Fields(engine::FieldVisitor& v) {
  v.Field("_uiHandleRectTransform", uiHandleRectTransform_);
  v.Field("_backgroundActiveColor", backgroundActiveColor_);
  v.Field("_handleActiveColor", handleActiveColor_);
  v.Field("_timeToChangeColor", timeToChangeColor_);
  v.Field("_timeToMove", timeToMove_);
  v.Field("_backgroundImage", backgroundImage_);
  v.Field("_handleImage", handleImage_);
  v.Field("_toggle", toggle_);
}
