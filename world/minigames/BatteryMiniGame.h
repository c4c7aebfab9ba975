#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "progression/quests/QuestActionTypes.h"
#include "world/minigames/MiniGame.h"

namespace engine {
class Camera;
class ParticleSystem;
class Transform;
}  // namespace engine

class Battery;

// Battery i of the tray and the slot it belongs on, target point i.
struct BatteriesTransforms {
  std::vector<engine::Ref<engine::Transform>> Batteries;
  std::vector<engine::Ref<engine::Transform>> TargetPoints;

  void Fields(engine::FieldVisitor& v);
};

// The battery puzzle: the player drags each battery from the tray onto its
// own slot. A battery dropped with its squared distance to its own target
// point below `_distanceToApply` snaps in (and counts 0.3 s later, with a
// click and a light vibration); dropped anywhere else it goes back to the
// tray. When every battery sits in place the light switches on and the
// puzzle is solved (OnCompleteMiniGame). A battery pressed while another is
// dragged is left as it is.
//
// Input: a press of the pointer near a battery (within `_pickRadius` of the
// screen's height, through `_cameraToInput`) takes it up, the pointer carries
// it one metre in front of that camera, the release drops it. With keys, a
// digit takes up battery n (1 for the first) and the next digit drops it on
// slot n.
class BatteryMiniGame : public MiniGame {
 public:
  static inline engine::Event<QuestActionTypes> OnCompleteMiniGame;

  static constexpr float AnimationTime = 0.3f;
  // How far in front of the input camera a dragged battery is carried (m).
  static constexpr float DragDepth = 1.0f;

  int TargetCount() const { return targetCount_; }
  int DraggedNumber() const { return isDragged_ ? draggedNumber_ : -1; }
  bool IsSolved() const override { return solved_; }
  int Progress() const override { return Count() - targetCount_; }
  int Count() const { return static_cast<int>(batteries_.Batteries.size()); }

  bool TryToEnterMiniGame() override;
  void TryToExitMiniGame() override;
  void LoadOpenState() override;

  // A press on battery `battery`: it is taken up when nothing is dragged.
  void OnBatteryPressed(Battery& battery);
  // Carries the dragged battery to `world`.
  void DragTo(const engine::Vec3& world);
  // Ends the drag and snaps or returns the battery.
  void Drop();
  // A battery's placing effect ran: it counts.
  void OnBatteryPlaced(Battery& battery);

  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  Battery* BatteryAt(int index) const;
  Battery* Pick(const engine::Vec2& screen) const;
  void Check(Battery& battery);
  void Finish();

  engine::Ref<engine::Transform> batteriesPanel_;
  BatteriesTransforms batteries_;
  engine::Ref<engine::Camera> cameraToInput_;
  float distanceToApply_ = 0.01f;
  // Authored with the tray but not read: a battery snaps to its slot of
  // `_batteries`' TargetPoints.
  std::vector<engine::Ref<engine::Transform>> targetPoints_;
  float pickRadius_ = 0.08f;
  engine::Ref<engine::SceneObject> offLight_;
  engine::Ref<engine::SceneObject> onLight_;
  engine::Ref<engine::ParticleSystem> finishFx_;
  engine::Vec3 panelDefaultPos_{};
  engine::Vec3 Offset{0.0f, -2.0f, 0.0f};
  int draggedNumber_ = -1;
  int targetCount_ = 0;
  bool isDragged_ = false;
  bool solved_ = false;
  bool keyDrag_ = false;
  std::vector<bool> placed_;
};
