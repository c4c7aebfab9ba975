/*
 * Counts the minutes of heat an object still needs and turns them into its height. Load and
 * Initialize prepare data_ and totalTime_, then SetEvents hooks up the player's sensor and the
 * game clock. From there the sensor handlers keep currentWarmZone_ up to date, while OnNewMinute
 * moves LeftTime by one and rescales the object. Save writes the same data_ back under SaveName.
 */
#include "player/bonfire/HeatableObject.h"

#include <algorithm>

#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Storage.h"
#include "player/bonfire/BonfireWarmZone.h"
#include "player/sensor/CollisionHandler.h"

namespace {

engine::SaveStore& Store() { return engine::Storage::Current().Saves(); }

}  // namespace

void HeatableObject::Load() {
  SaveableBehaviour::Load();
  // Needed before the record is read, as it is both the default and the upper bound: a stored 180
  // against a total of 120 is brought down to 120.
  totalTime_ = gameHoursToHeat_ * TimeSystem::MinutesInHour;
  if (Store().Exists(SaveName)) {
    data_ = Store().Load<HeatableData>(SaveName, HeatableData{totalTime_});
    data_.LeftTime = std::clamp(data_.LeftTime, 0, totalTime_);
  } else {
    data_.LeftTime = totalTime_;
    Store().Save(SaveName, data_);
  }
  Initialize();
}

void HeatableObject::Initialize() {
  SaveableBehaviour::Initialize();
  // Only x and z of this scale are used later, so reading it again after ApplyScale has changed
  // the height does no harm.
  if (engine::Transform* scaled = objectToScale_.Get()) objectToScaleDefaultScale_ = scaled->LocalScale();
  totalTime_ = gameHoursToHeat_ * TimeSystem::MinutesInHour;
  isHeatFinished_ = data_.LeftTime <= 0;
  ApplyScale();
  engine::Log::Info("Heatable initialize");
}

void HeatableObject::Save() {
  SaveableBehaviour::Save();
  if (!IsInitialized()) return;
  Store().Save(SaveName, data_);
}

void HeatableObject::SetEvents() {
  if (eventsSet_) return;
  eventsSet_ = true;
  sensor_ = CollisionHandler::Instance();
  if (CollisionHandler* sensor = sensor_.Get()) {
    sensor->OnCollisionEnter.Add(this, &HeatableObject::OnSensorEnter);
    sensor->OnCollisionExit.Add(this, &HeatableObject::OnSensorExit);
    // The player may already stand in a zone, in which case no enter event would announce it.
    if (sensor->Bonfire()) currentWarmZone_ = sensor->BonfireZone();
  }
  TimeSystem::NewMinute.Add(this, &HeatableObject::OnNewMinute);
}

void HeatableObject::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  if (CollisionHandler* sensor = sensor_.Get()) {
    sensor->OnCollisionEnter.Remove(this, &HeatableObject::OnSensorEnter);
    sensor->OnCollisionExit.Remove(this, &HeatableObject::OnSensorExit);
  }
  TimeSystem::NewMinute.Remove(this, &HeatableObject::OnNewMinute);
}

void HeatableObject::OnSensorEnter(engine::Collider& other) {
  if (BonfireWarmZone* zone = other.GetComponent<BonfireWarmZone>()) currentWarmZone_ = zone;
}

void HeatableObject::OnSensorExit(engine::Collider& other) {
  BonfireWarmZone* zone = other.GetComponent<BonfireWarmZone>();
  // Where zones overlap, the player can enter a second one before leaving the first; the
  // comparison keeps the second as current.
  if (zone != nullptr && currentWarmZone_ == zone) currentWarmZone_ = nullptr;
}

void HeatableObject::OnNewMinute(int) {
  // A finished object must stop here, or the branch that gives minutes back would let it grow
  // again.
  if (!IsInitialized() || !isReadyToHeat_ || isHeatFinished_) return;
  const BonfireWarmZone* zone = currentWarmZone_.Get();
  if (zone != nullptr && zone->ActiveMinutes() > 0) {
    --data_.LeftTime;
    if (data_.LeftTime <= 0) {
      data_.LeftTime = 0;
      isHeatFinished_ = true;
    }
  } else {
    data_.LeftTime = std::min(data_.LeftTime + 1, totalTime_);
  }
  ApplyScale();
}

void HeatableObject::ApplyScale() {
  engine::Transform* scaled = objectToScale_.Get();
  if (scaled == nullptr || totalTime_ <= 0) return;
  // The share becomes the height itself: 30 minutes left of 120 set y to 0.25.
  const float share = static_cast<float>(data_.LeftTime) / static_cast<float>(totalTime_);
  scaled->SetLocalScale(engine::Vec3(objectToScaleDefaultScale_.x, share, objectToScaleDefaultScale_.z));
}

void HeatableObject::Fields(engine::FieldVisitor& v) {
  SaveableBehaviour::Fields(v);
  v.Field("_objectToScale", objectToScale_);
  v.NonZero("_gameHoursToHeat", gameHoursToHeat_);
}

void HeatableObject::OnFieldsSet(engine::FieldContext& ctx) {
  if (gameHoursToHeat_ <= 0) ctx.Error("_gameHoursToHeat must be above 0 (the melting divides by it)");
}
