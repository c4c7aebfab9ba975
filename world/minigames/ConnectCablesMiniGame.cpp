/*
 * Runs the cables puzzle as a countdown: entry copies the authored count into targetCount_,
 * PlaceEffect takes one off per connected cable, and Solve closes the frame at zero. The base
 * class's EnterFrame and ExitFrame decide whether the puzzle is being played, and presses,
 * connections and frame updates are ignored outside that time. The solved_ flag outlasts the frame
 * and bars another entry.
 */
#include "world/minigames/ConnectCablesMiniGame.h"

#include "core/sound/SoundSystem.h"
#include "engine/data/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "player/haptics/VibrateSystem.h"
#include "world/minigames/MiniGameInput.h"

namespace {
constexpr int kPlayFrameRate = 60;
}

void ConnectCablesMiniGame::Fields(engine::FieldVisitor& v) {
  MiniGame::Fields(v);
  v.Field("_cameraToInput", cameraToInput_);
  v.Field("_notConnectedFX", notConnectedFX_);
  v.Field("Offset", Offset);
  // The authored count is bound to cablesCount_; targetCount_ is the running count and is not a
  // field.
  v.Field("_targetCount", cablesCount_);
}

bool ConnectCablesMiniGame::TryToEnterMiniGame() {
  // Testing solved_ first keeps a solved puzzle from opening its frame at all.
  if (solved_ || !EnterFrame()) return false;
  targetCount_ = cablesCount_;
  engine::Time::SetTargetFrameRate(kPlayFrameRate);
  return true;
}

void ConnectCablesMiniGame::TryToExitMiniGame() {
  isDragged_ = false;
  draggedNumber_ = -1;
  ExitFrame(false);
}

void ConnectCablesMiniGame::EnableMiniGame() {
  MiniGame::EnableMiniGame();
  if (engine::SceneObject* fx = notConnectedFX_.Get()) fx->SetActive(true);
}

void ConnectCablesMiniGame::LoadOpenState() {
  MiniGame::LoadOpenState();
  solved_ = true;
  targetCount_ = 0;
  if (engine::SceneObject* fx = notConnectedFX_.Get()) fx->SetActive(false);
}

void ConnectCablesMiniGame::OnBatteryPressed(int num) {
  if (isDragged_ || !IsPlaying()) return;
  isDragged_ = true;
  draggedNumber_ = num;
}

void ConnectCablesMiniGame::PlaceEffect() {
  if (!IsPlaying()) return;
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  if (VibrateSystem* vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
  // With three cables the count runs 3, 2, 1, 0, and the third call solves the puzzle.
  --targetCount_;
  isDragged_ = false;
  draggedNumber_ = -1;
  if (targetCount_ <= 0) Solve();
}

void ConnectCablesMiniGame::CheckFinishMiniGame() {
  if (targetCount_ <= 0) Solve();
}

void ConnectCablesMiniGame::Solve() {
  if (!IsPlaying()) return;
  // Set before ExitFrame, so listeners of its finish event already see IsSolved as true.
  solved_ = true;
  if (engine::SceneObject* fx = notConnectedFX_.Get()) fx->SetActive(false);
  if (ExitFrame(true)) OnCompleteMiniGame.Invoke(QuestActionTypes::ConnectCabels);
}

void ConnectCablesMiniGame::Update() {
  if (!IsPlaying()) return;
  if (MiniGameInput::LeaveDown()) {
    TryToExitMiniGame();
    return;
  }
  // The drag of the cable ends with any release; the screen keeps the cable
  // taken up until a socket is pressed.
  if (isDragged_ && MiniGameInput::PointerUp()) isDragged_ = false;
}
