#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

class BatteryMiniGame;

// One battery of the battery puzzle's tray: battery `_batteryNum` belongs on
// target point `_batteryNum`. It can be taken up while `IsDraggable`; the
// puzzle moves it, snaps it into its slot or sends it back to the tray.
class Battery : public engine::Component {
 public:
  static constexpr float AnimationTime = 0.3f;
  // The placing pop lasts this long.
  static constexpr float PopTime = 0.2f;

  int Number() const { return batteryNum_; }
  const engine::Vec3& DefaultPos() const { return defaultPos_; }
  bool IsDraggable() const { return draggable_; }
  void SetDraggable(bool draggable);
  void SetMiniGame(BatteryMiniGame* game) { miniGame_ = game; }

  // Plays its placing effect.
  void Place();
  // 0.3 s after it snapped in: the effect, a pop, and the puzzle counts it.
  void PlaceEffect();

  void Start() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) { c.Add("PlaceEffect", &Battery::PlaceEffect); }

 private:
  engine::Ref<BatteryMiniGame> miniGame_;
  engine::Ref<engine::Collider> dragCollider_;
  engine::Ref<engine::ParticleSystem> fxOnPlacing_;
  int batteryNum_ = 0;
  engine::Vec3 defaultPos_{};
  bool draggable_ = true;
};
