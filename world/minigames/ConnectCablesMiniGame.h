#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "progression/quests/QuestActionTypes.h"
#include "world/minigames/MiniGame.h"

namespace engine {
class Camera;
}

// The cables puzzle: a frame whose connecting steps are bound to its screen
// (ConnectCablesMiniGameUI). Each connected cable clicks, pulses a light
// vibration and counts down `_targetCount`; when none is left the puzzle is
// solved: the not-connected effect goes, and OnCompleteMiniGame reports the
// cables connected. Leaving before that reports nothing, and the next entry
// (a new screen) starts from the authored count again.
class ConnectCablesMiniGame : public MiniGame {
 public:
  static inline engine::Event<QuestActionTypes> OnCompleteMiniGame;

  static constexpr float AnimationTime = 0.3f;

  int TargetCount() const { return targetCount_; }
  int DraggedNumber() const { return draggedNumber_; }
  bool IsDragged() const { return isDragged_; }
  bool IsSolved() const override { return solved_; }
  int Progress() const override { return solved_ ? cablesCount_ : (IsPlaying() ? cablesCount_ - targetCount_ : 0); }

  bool TryToEnterMiniGame() override;
  void TryToExitMiniGame() override;
  void EnableMiniGame() override;
  void LoadOpenState() override;

  // A cable was taken up: it is dragged while nothing else is.
  void OnBatteryPressed(int num);
  // A cable was connected.
  void PlaceEffect();
  // Solves the puzzle when no cable is left.
  void CheckFinishMiniGame();

  void Update() override;
  void Fields(engine::FieldVisitor& v);

 private:
  void Solve();

  engine::Ref<engine::Camera> cameraToInput_;
  engine::Ref<engine::SceneObject> notConnectedFX_;
  engine::Vec3 Offset{0.0f, -2.0f, 0.0f};
  int draggedNumber_ = -1;
  int targetCount_ = 0;
  int cablesCount_ = 0;
  bool isDragged_ = false;
  bool solved_ = false;
};
