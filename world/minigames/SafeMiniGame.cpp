/*
 * Runs the safe's puzzle from entry to opened door. Entering fetches the saver's record and binds
 * the keypad and display; then a key press, by pointer or digit key, reaches OnLockButtonPressed,
 * which starts one KeyRoutine per digit. The last digit's routine compares the entry and either
 * opens the safe or clears it. The flags checking_ and unlocked_ gate typing, and the saver must
 * be loaded before its code is read.
 */
#include "world/minigames/SafeMiniGame.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/minigames/LockButton.h"
#include "world/minigames/LockDisplayView.h"
#include "world/minigames/MiniGameInput.h"
#include "world/minigames/SafeNote.h"
#include "world/minigames/SafeSaver.h"

void SafeMiniGame::Fields(engine::FieldVisitor& v) {
  MiniGame::Fields(v);
  v.Field("_lockButtons", lockButtons_);
  v.Field("_lockDisplay", lockDisplay_);
  v.Field("_safeContainer", safeContainer_);
  v.Field("_safeDoor", safeDoor_);
  v.Field("_dataSaver", dataSaver_);
  v.Field("_doorPos", doorPos_);
}

// One authored button is enough to ignore the screen's keypad; the two sets are never mixed.
const std::vector<engine::Ref<LockButton>>& SafeMiniGame::Buttons() const {
  return lockButtons_.empty() ? screenButtons_ : lockButtons_;
}

// Skips a saver that is already initialized, because loading again would replace its live record,
// including an opened state not yet saved.
void SafeMiniGame::EnsureSaverLoaded() {
  SafeSaver* saver = dataSaver_.Get();
  if (saver != nullptr && !saver->IsInitialized()) saver->Load();
}

bool SafeMiniGame::TryToEnterMiniGame() {
  if (unlocked_) return false;
  EnsureSaverLoaded();
  SafeSaver* saver = dataSaver_.Get();
  // The saver is tested before EnterFrame, so a safe without one is refused before the game is
  // switched into the puzzle. The screen is looked up only afterwards, since it exists only while
  // playing.
  if (saver == nullptr || !EnterFrame()) return false;
  firstOpen_ = false;
  passwordToCheck_ = saver->Data().Code;
  inputPassword_.clear();
  checking_ = false;
  // Drops what was gathered from the previous entry's screen before searching the new one.
  screenButtons_.clear();
  screenDisplay_ = nullptr;
  if (engine::SceneObject* screen = Screen()) {
    if (lockButtons_.empty()) {
      for (LockButton* b : screen->GetComponentsInChildren<LockButton>(true)) screenButtons_.push_back(b);
    }
    if (!lockDisplay_) screenDisplay_ = screen->GetComponentInChildren<LockDisplayView>(true);
    if (SafeNote* notes = screen->GetComponentInChildren<SafeNote>(true)) notes->Show(saver->Data());
  }
  for (const engine::Ref<LockButton>& b : Buttons()) {
    if (LockButton* button = b.Get()) button->SetMiniGame(this);
  }
  LockDisplayView* display = lockDisplay_ ? lockDisplay_.Get() : screenDisplay_.Get();
  if (display != nullptr) {
    display->RenderDefault();
    display->Initialize(saver->Data().CodeLength);
  }
  return true;
}

void SafeMiniGame::OnLockButtonPressed(LockButton& button) {
  if (!IsTyping()) return;
  StartRoutine(KeyRoutine(&button, button.Number()));
}

engine::Routine SafeMiniGame::KeyRoutine(engine::Ref<LockButton> button, int number) {
  SafeSaver* saver = dataSaver_.Get();
  if (saver == nullptr) co_return;
  const int length = saver->Data().CodeLength;
  // The length test below counts characters, which matches the number of presses as long as each
  // button's number is a single digit.
  inputPassword_ += std::to_string(number);
  engine::Ref<LockDisplayView> display = lockDisplay_ ? lockDisplay_ : screenDisplay_;
  if (LockDisplayView* d = display.Get()) d->UpdatePasswordText(inputPassword_, length);
  if (LockButton* b = button.Get()) b->MoveToPressed();
  // With a four-digit code the first three presses end here; the fourth goes on to the check.
  if (static_cast<int>(inputPassword_.size()) < length) co_return;

  // Raised before the first wait, so presses during the animation time fail IsTyping and cannot
  // lengthen the entry.
  checking_ = true;
  if (inputPassword_ == saver->GetCodeAsString()) {
    co_await engine::Wait(AnimationTime);
    if (LockDisplayView* d = display.Get()) d->RenderCorrect();
    unlocked_ = true;
    // Only changes the record in memory; it is written at the saver's next Save.
    saver->SetOpen(true);
    ShowOpened(true);
    ExitFrame(true);
    ReturnButtons();
    checking_ = false;
    co_return;
  }
  if (LockDisplayView* d = display.Get()) d->RenderError();
  co_await engine::Wait(AnimationTime);
  inputPassword_.clear();
  if (LockDisplayView* d = display.Get()) {
    d->RenderDefault();
    d->Initialize(length);
  }
  // The buttons go back before checking_ is cleared, so typing resumes on a reset keypad with an
  // empty entry.
  ReturnButtons();
  checking_ = false;
}

void SafeMiniGame::ReturnButtons() {
  for (const engine::Ref<LockButton>& b : Buttons()) {
    if (LockButton* button = b.Get()) button->Return();
  }
}

// Shared by a fresh solve, which swings the door over DoorAnimationTime, and a loaded open record,
// which turns it at once.
void SafeMiniGame::ShowOpened(bool animate) {
  unlocked_ = true;
  if (engine::SceneObject* contents = safeContainer_.Get()) contents->SetActive(true);
  if (engine::Transform* door = safeDoor_.Get()) {
    // Ends an earlier swing first, so that two routines never turn the same door.
    StopRoutine(door_);
    if (animate) {
      door_ = StartRoutine(ZeltLibrary::RotateLocalEuler(door, doorPos_, DoorAnimationTime));
    } else {
      door->SetLocalEulerAngles(doorPos_);
    }
  }
  if (interactionCollider_) interactionCollider_->SetEnabled(false);
}

void SafeMiniGame::LoadOpenState() {
  MiniGame::LoadOpenState();
  ShowOpened(false);
}

void SafeMiniGame::Update() {
  // The scene's save list loads the saver in the game's first frame; a safe
  // left out of it loads its saver itself a frame later.
  if (!openStateApplied_ && ++framesSeen_ >= 2) {
    // Set before the work, so the saved state is applied once; the first Update counts to 1 and
    // the second gets here.
    openStateApplied_ = true;
    EnsureSaverLoaded();
    if (const SafeSaver* saver = dataSaver_.Get(); saver != nullptr && saver->Data().IsOpen) LoadOpenState();
  }
  if (!IsPlaying()) return;
  if (MiniGameInput::LeaveDown()) {
    // The leave key is swallowed while a full entry is being checked, as KeyRoutine is still
    // waiting to finish it.
    if (!checking_) TryToExitMiniGame();
    return;
  }
  const int digit = MiniGameInput::DigitDown();
  if (digit < 0) return;
  for (const engine::Ref<LockButton>& b : Buttons()) {
    LockButton* button = b.Get();
    if (button != nullptr && button->Number() == digit) {
      // Goes through the button instead of typing directly, so key and pointer share one path;
      // only the first button with this number is pressed.
      button->Press();
      break;
    }
  }
}
