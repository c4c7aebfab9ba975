/*
 * Finds the scene's compass at start and keeps the marker made for testTarget_. Without a compass
 * it stops silently, without a target it logs a warning, and either way no marker is created.
 */
#include "progression/tasks/TaskManager.h"

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "player/compass/Compass.h"
#include "player/compass/Marker.h"

void TaskManager::Fields(engine::FieldVisitor& v) {
  v.Field("_testTarget", testTarget_);
}

void TaskManager::Start() {
  compass_ = engine::FindFirst<Compass>(true);
  Compass* compass = compass_.Get();
  if (compass == nullptr) return;
  if (testTarget_.Get() == nullptr) {
    engine::Log::Warning("TaskManager: no test target to mark on the compass");
    return;
  }
  currentMarker_ = compass->CreateMarker(MarkerTypes::QuestPoint, testTarget_.Get());
}
