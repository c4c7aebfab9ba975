/*
 * Frees or locks the desktop cursor through the mover's look, which Mouse() fetches anew for each
 * call and gives as null when the mover is gone.
 */
#include "player/controls/PCInputHelper.h"

#include "engine/input/Input.h"
#include "player/movement/RigidbodyFirstPersonController.h"

PCInputHelper::PCInputHelper(RigidbodyFirstPersonController* mover) : mover_(mover) {}

MouseLook* PCInputHelper::Mouse() const {
  RigidbodyFirstPersonController* mover = mover_.Get();
  return mover != nullptr ? &mover->Look : nullptr;
}

void PCInputHelper::EnableMouseCursor() const {
  // The look gives up its lock before the cursor is freed; the two engine calls below work even
  // without a mover.
  if (MouseLook* look = Mouse()) look->SetCursorLock(false);
  engine::Cursor::SetLockState(engine::CursorLockMode::None);
  engine::Cursor::SetVisible(true);
}

void PCInputHelper::DisableMouseCursor() const {
  if (MouseLook* look = Mouse()) look->SetCursorLock(true);
}

bool PCInputHelper::IsCursorLockedInPlay() const {
  const MouseLook* look = Mouse();
  return look != nullptr && look->IsCursorLocked();
}

void PCInputHelper::KeepCursorFree() const {
  if (MouseLook* look = Mouse()) look->KeepCursorFree();
}
