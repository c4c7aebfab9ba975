#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "progression/quests/QuestActionTypes.h"
#include "world/minigames/MiniGame.h"

namespace engine {
class Transform;
}

// A lock of several levels picked with a knife. In each level the knife sits
// in a hole; while the player holds the pointer (a finger, the left mouse
// button, or Space) the knife and the hole turn steadily, and on release the
// hole's angle is compared with the level's marked zone: within
// ApprovedDeltaAngle degrees (the shortest way round, so 355 and 5 lie 10
// apart) lifts the hole out and goes up a level, otherwise the player goes
// back a level. Clearing the last level solves the lock.
//
// Only the solved lock reports OnCompleteMiniGame; leaving it before then
// keeps the levels reached for the next try. `_unlockedObject` (what the
// lock kept shut) is shown once it is solved.
class LockpickingMiniGame : public MiniGame {
 public:
  static inline engine::Event<QuestActionTypes> OnCompleteMiniGame;

  static constexpr float AnimationTime = 0.3f;
  static constexpr float RotateSpeed = 60.0f;  // degrees per second
  static constexpr float ApprovedDeltaAngle = 20.0f;

  int CurrentLevel() const { return currentLevel_; }
  int Levels() const { return static_cast<int>(holeZones_.size()); }
  bool IsSolved() const override { return solved_; }
  int Progress() const override { return currentLevel_; }
  bool IsTurning() const { return isRotateActive_; }

  bool TryToEnterMiniGame() override;
  void TryToExitMiniGame() override;
  void LoadOpenState() override;

  // The press and the release of the hold (the input of a frame calls them;
  // tests call them directly).
  void StartTurning();
  void StopTurning();

  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  // Whether the current hole's angle lies within the zone's.
  bool InZone() const;
  void CheckAngle();
  void Correct();
  void Wrong();
  void Solve();
  engine::Transform* Knife() const;

  bool continueOnLess_ = false;
  engine::Ref<engine::SceneObject> knife_;
  std::vector<engine::Ref<engine::SceneObject>> levels_;
  std::vector<engine::Ref<engine::Transform>> knifePoints_;
  std::vector<engine::Ref<engine::Transform>> holeZones_;
  std::vector<engine::Ref<engine::Transform>> holes_;
  std::vector<engine::Vec3> holesPositions_;
  engine::Vec3 Offset{0.0f, 0.0f, 1.0f};
  engine::Ref<engine::SceneObject> unlockedObject_;
  int currentLevel_ = 0;
  int targetCount_ = 0;
  bool isReadyToRotate_ = false;
  bool isRotateActive_ = false;
  bool solved_ = false;
};
