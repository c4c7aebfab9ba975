#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/runtime/Routine.h"
#include "world/minigames/MiniGame.h"

namespace engine {
class Transform;
}

class LockButton;
class LockDisplayView;
class SafeNote;
class SafeSaver;

// A safe with a keypad and a small display. Its code comes from its saver
// (one per saved game); the player types digits, the display shows them with
// stars for the rest, and a complete entry either opens the safe (the door
// swings open, the contents appear, the puzzle ends) or flashes the error
// colour and clears. Tries are unlimited. While a full entry is being
// checked, further presses are ignored.
//
// The keypad and display may stand in the world (authored) or on the puzzle
// screen: buttons and a display left out of the fields are taken from the
// screen when the puzzle starts. The digit keys press the keypad's buttons
// and Escape leaves.
//
// An opened safe stays open: the opened state goes into the saver's record,
// and a loaded open record shows the safe open (door turned, contents
// shown, interaction off). A safe whose saver the scene's save list did not
// load loads it itself on its second frame, so it always has its code.
class SafeMiniGame : public MiniGame {
 public:
  static constexpr float AnimationTime = 0.3f;
  static constexpr float DoorAnimationTime = 2.0f;

  bool TryToEnterMiniGame() override;
  void LoadOpenState() override;

  // A keypad button was pressed: types its digit.
  void OnLockButtonPressed(LockButton& button);
  // Whether a press would type now (playing, not locked open, no full entry
  // being checked).
  bool IsTyping() const { return IsPlaying() && !checking_ && !unlocked_; }
  bool IsUnlocked() const { return unlocked_; }
  bool IsSolved() const override { return unlocked_; }
  int Progress() const override { return static_cast<int>(inputPassword_.size()); }
  const std::string& InputPassword() const { return inputPassword_; }
  SafeSaver* Saver() const { return dataSaver_.Get(); }

  void Update() override;
  void Fields(engine::FieldVisitor& v);

 private:
  engine::Routine KeyRoutine(engine::Ref<LockButton> button, int number);
  void ReturnButtons();
  void EnsureSaverLoaded();
  // The safe as found opened: door, contents, collider.
  void ShowOpened(bool animate);
  const std::vector<engine::Ref<LockButton>>& Buttons() const;

  std::vector<engine::Ref<LockButton>> lockButtons_;
  engine::Ref<LockDisplayView> lockDisplay_;
  engine::Ref<engine::SceneObject> safeContainer_;
  engine::Ref<engine::Transform> safeDoor_;
  engine::Ref<SafeSaver> dataSaver_;
  std::string inputPassword_;
  std::vector<int> passwordToCheck_;
  engine::Vec3 doorPos_{0.0f, 30.0f, 0.0f};
  bool firstOpen_ = true;
  bool unlocked_ = false;

  // The screen's keypad and display while playing, when not authored.
  std::vector<engine::Ref<LockButton>> screenButtons_;
  engine::Ref<LockDisplayView> screenDisplay_;
  engine::RoutineHandle door_;
  int framesSeen_ = 0;
  bool openStateApplied_ = false;
  bool checking_ = false;
};
