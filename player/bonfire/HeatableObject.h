#pragma once

#include "core/IEventable.h"
#include "core/SaveableBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"

namespace engine {
class Collider;
class FieldContext;
class Transform;
}  // namespace engine

class BonfireWarmZone;
class CollisionHandler;

// The saved record of a heatable object: game minutes of heat it still
// needs before it has melted.
struct HeatableData {
  int LeftTime = 0;

  template <class V>
  static void Fields(V& v) {
    v("LeftTime", &HeatableData::LeftTime);
  }
};

// Something that melts by a fire (ice over a hatch, a frozen lock): every
// game minute the player stands in a burning bonfire's warm zone it loses a
// minute of the `_gameHoursToHeat` hours it needs, otherwise it gains one
// back up to the whole; `_objectToScale` shrinks in height with the time
// left, and at 0 it has melted for good. Its record (its SaveName) keeps the
// minutes left. The warm zone is the player's: the object melts wherever the
// player warms himself, as the game always had it.
class HeatableObject : public SaveableBehaviour, public IEventable {
 public:
  int LeftTime() const { return data_.LeftTime; }
  int TotalTime() const { return totalTime_; }
  bool IsHeatFinished() const { return isHeatFinished_; }

  void Initialize() override;
  void Save() override;
  void Load() override;
  void SetEvents() override;
  void ClearEvents() override;
  void OnDestroy() override { ClearEvents(); }
  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  void OnSensorEnter(engine::Collider& other);
  void OnSensorExit(engine::Collider& other);
  void OnNewMinute(int minute);
  void ApplyScale();

  engine::Ref<engine::Transform> objectToScale_;
  int gameHoursToHeat_ = 1;
  engine::Ref<BonfireWarmZone> currentWarmZone_;
  engine::Vec3 objectToScaleDefaultScale_{1.0f};
  HeatableData data_;
  int totalTime_ = 0;
  bool isReadyToHeat_ = true;
  bool isHeatFinished_ = false;
  engine::Ref<CollisionHandler> sensor_;
  bool eventsSet_ = false;
};
