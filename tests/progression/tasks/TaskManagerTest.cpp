// The compass tool: a quest-point marker on its target once it starts.
#include "progression/tasks/TaskManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/compass/Compass.h"
#include "player/compass/Marker.h"
#include "tests/player/PlayerTestScene.h"

namespace {

class TaskManagerTest : public testsupport::PlayerTestScene {};

TEST_F(TaskManagerTest, MarksItsTargetOnTheCompassAsAQuestPointWhenItStarts) {
  Compass* compass = engine::FindFirst<Compass>();
  ASSERT_NE(compass, nullptr);
  // The scene may already hold markers, so the test compares against this count instead of
  // expecting exactly one.
  const size_t before = compass->Markers().size();
  engine::SceneObject* tool = world.Build(R"({"name": "Compass Tool", "components": [
      {"type": "TaskManager", "fields": {"_testTarget": "flag"}}],
    "children": [{"id": "flag", "name": "Flag", "position": [10, 0, 20]}]})");
  auto* manager = tool->GetComponent<TaskManager>();
  // The marker is read after a frame has run, because the tool is expected to place it when it
  // starts, not while it is being built.
  Frames(1);
  Marker* marker = manager->CurrentMarker();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->Type(), MarkerTypes::QuestPoint);
  // The field names the child by its id "flag", while Find goes by its name "Flag"; both must lead
  // to the same object.
  EXPECT_EQ(marker->Target(), tool->transform().Find("Flag"));
  EXPECT_EQ(compass->Markers().size(), before + 1);

  // Without a target it marks nothing and says why.
  engine::LogCapture log;
  // The first tool stays in the scene, so its marker still counts and the total must remain at
  // before + 1.
  auto* idle = world.Build(R"({"name": "Idle Tool", "components": [{"type": "TaskManager"}]})")
                   ->GetComponent<TaskManager>();
  Frames(1);
  EXPECT_EQ(idle->CurrentMarker(), nullptr);
  EXPECT_EQ(compass->Markers().size(), before + 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no test target"));
}

}  // namespace
