/*
 * Checks what the task panel writes for a task, how its counter and bar follow the count, and when
 * it slides in and out. The tests run in the booted game scene, drive the panel through Init and
 * UpdateTask or through the inventory's static events, and let game time pass with Seconds before
 * reading the result. The position tells the state: at HomePosition the panel has slid in,
 * anywhere else it is away or moving.
 */
#include "progression/tasks/TaskPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "inventory/ui/InventoryView.h"
#include "tests/progression/tasks/TaskWorld.h"
#include "world/creatures/AnimalConfig.h"

namespace {

using tasktest::TaskWorld;

class TaskPanelTest : public TaskWorld {
 protected:
  // Accepts just a direct child of the panel, since other parts of the interface may use the same
  // object names.
  engine::Text* Text(const char* name) {
    for (auto* t : engine::FindAll<engine::Text>(true)) {
      if (t->sceneObject().Name() == name && t->transform().Parent() == &panel->transform()) return t;
    }
    ADD_FAILURE() << name;
    return nullptr;
  }
  // The bar's image sits two levels below the panel, so the grandparent is compared, unlike in
  // Text.
  engine::Image* Fill() {
    for (auto* i : engine::FindAll<engine::Image>(true)) {
      if (i->sceneObject().Name() == "Fill" && i->transform().Parent()->Parent() == &panel->transform()) return i;
    }
    ADD_FAILURE() << "no fill";
    return nullptr;
  }
};

TEST_F(TaskPanelTest, EachKindReadsAsItsSentence) {
  struct Case {
    TaskType type;
    const char* what;
    int count;
    const char* text;
  };
  for (const Case& c : {Case{TaskType::Collect, "Branch", 4, "Collect 4 Branches"},
                        Case{TaskType::Mine, "Wood", 5, "Gather 5 Wood"},
                        Case{TaskType::Craft, "Torch", 1, "Craft 1 Torch"},
                        Case{TaskType::Hunt, "Rabbit Config", 2, "Hunt 2 rabbits"},
                        Case{TaskType::Live, "", 6, "Survive 6 h"},
                        Case{TaskType::Moving, "", 5, "Get to the antenna"}}) {
    Task task;
    task.Type = c.type;
    task.Count = c.count;
    if (c.type == TaskType::Hunt) {
      task.Animal = Find<AnimalConfig>(c.what);
    } else if (c.type == TaskType::Moving) {
      // The target is borrowed from the first task of the scene's list, so reordering that list
      // can change what this case checks.
      task.Target = tasks->Tasks()[0].Target;
    } else if (*c.what) {
      task.Item = Find(c.what);
    }
    EXPECT_EQ(TaskPanel::Description(task), c.text);
  }
}

TEST_F(TaskPanelTest, TheCounterAndBarStopAtTheCountAndADoneTaskSlidesAway) {
  Task task = tasks->Tasks()[1];
  panel->Init(task);
  Seconds(0.6);
  EXPECT_EQ(panel->transform().LocalPosition(), panel->HomePosition());
  EXPECT_EQ(Text("Counter")->GetText(), "0/" + std::to_string(task.Count));
  // UpdateTask takes the total counted so far, not an increase. With a count of 5, a total of 2
  // reads "2/5" and fills 0.4 of the bar; the later total of 12 must read "5/5" and fill it to 1.
  panel->UpdateTask(2, task);
  Seconds(0.6);
  EXPECT_EQ(Text("Counter")->GetText(), "2/" + std::to_string(task.Count));
  EXPECT_NEAR(Fill()->FillAmount(), 2.0f / task.Count, 1e-4);
  panel->UpdateTask(task.Count + 7, task);
  Seconds(0.6);
  EXPECT_EQ(Text("Counter")->GetText(), std::to_string(task.Count) + "/" + std::to_string(task.Count));
  EXPECT_NEAR(Fill()->FillAmount(), 1.0f, 1e-4);
  Seconds(1.2);
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_NE(panel->transform().LocalPosition(), panel->HomePosition());
}

TEST_F(TaskPanelTest, ATaskOfNoCountShowsDoneWithoutDividingByZero) {
  Task task = tasks->Tasks()[1];
  // The task is a copy, so the scene's own list keeps its count. A plain 3 / 0 would give the bar
  // infinity instead of a full 1.
  task.Count = 0;
  panel->Init(task);
  panel->UpdateTask(3, task);
  Seconds(0.6);
  EXPECT_EQ(Fill()->FillAmount(), 1.0f);
}

TEST_F(TaskPanelTest, TheInventoryHidesThePanelAndBringsItBack) {
  ASSERT_TRUE(panel->IsActive()) << "the first task is shown";
  InventoryView::OnOpenInventory.Invoke();
  Seconds(0.6);
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_NE(panel->transform().LocalPosition(), panel->HomePosition());
  InventoryView::OnCloseInventory.Invoke();
  Seconds(0.6);
  EXPECT_TRUE(panel->IsShowing());
  EXPECT_EQ(panel->transform().LocalPosition(), panel->HomePosition());
}

}  // namespace
