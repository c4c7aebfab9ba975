/*
 * Shows one side task and slides in and out as the game asks. Awake records the laid-out position
 * from which every slide is measured, so it has to run before the panel is moved. Init loads a
 * task; UpdateTask moves the counter and the bar and, at the full count, schedules Hide by its
 * registered name. The handles slide_ and fill_ keep one slide and one fill going at a time, each
 * being stopped before its successor starts.
 */
#include "progression/tasks/TaskPanel.h"

#include <algorithm>

#include "core/LocalizationIDs.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/items/Item.h"
#include "inventory/ui/InventoryView.h"
#include "progression/tasks/Task.h"
#include "world/creatures/AnimalConfig.h"

namespace {

using L = LocalizationIDs;

std::string Key(const std::string& key) { return engine::Localization::Shared().Get(key); }

std::string ItemName(const engine::Ref<Item>& item) {
  const Item* i = item.Get();
  return i != nullptr ? Localize(i->LocalName) : std::string();
}

std::string Join(std::initializer_list<std::string> words) {
  std::string out;
  for (const std::string& w : words) {
    // Skipping empty words keeps stray blanks out: a task without an item reads "Collect 5", with
    // nothing after the number.
    if (w.empty()) continue;
    out += (out.empty() ? "" : " ") + w;
  }
  return out;
}

}  // namespace

std::string TaskPanel::Description(const Task& task) {
  const std::string count = std::to_string(task.Count);
  switch (task.Type) {
    case TaskType::Collect:
      return Join({Localize(L::Task_Collect), count, ItemName(task.Item)});
    case TaskType::Hunt: {
      const AnimalConfig* animal = task.Animal.Get();
      // The lookup key is built from the config's name, so an AnimalName of "Wolf" needs a text
      // under "Animal_Wolf".
      return Join({Localize(L::Task_Hunt), count, animal ? Key("Animal_" + animal->AnimalName) : ""});
    }
    case TaskType::Craft:
      return Join({Localize(L::Task_Craft), count, ItemName(task.Item)});
    case TaskType::Mine:
      return Join({Localize(L::Task_Mine), count, ItemName(task.Item)});
    case TaskType::Live:
      return Join({Localize(L::Task_Live), count, Localize(L::Menu_Hoursh)});
    case TaskType::Moving: {
      const engine::Transform* target = task.Target.Get();
      // The name of the target's scene object is itself the localization key, so renaming that
      // object changes which text is found.
      return Join({Localize(L::Task_Move), target ? Key(target->sceneObject().Name()) : ""});
    }
  }
  return {};
}

void TaskPanel::Awake() {
  taskPanelPos_ = transform().LocalPosition();
  transform().SetLocalPosition(taskPanelPos_ + Offset);
}

void TaskPanel::SlideTo(engine::Vec3 to) {
  StopRoutine(slide_);
  slide_ = StartRoutine(ZeltLibrary::LocalSmoothMovement(&transform(), to, AnimationTime));
}

void TaskPanel::Init(const Task& task) {
  // The previous task may have finished less than a second ago. Its pending Hide would otherwise
  // slide the new task out of view.
  CancelCall("Hide");
  isShowing_ = true;
  if (engine::Image* mark = taskMark_.Get()) mark->sceneObject().SetActive(false);
  StopRoutine(fill_);
  if (engine::Image* fill = progressFiller_.Get()) fill->SetFillAmount(0.0f);
  if (engine::Text* counter = progressCounter_.Get()) counter->SetText("0/" + std::to_string(task.Count));
  if (engine::Text* text = taskDescription_.Get()) text->SetText(Description(task));
  SlideTo(taskPanelPos_);
  isActive_ = true;
}

void TaskPanel::UpdateTask(int count, const Task& task) {
  // A task of no count is a data fault (refused at load); it reads as done.
  const int total = std::max(1, task.Count);
  // For a Count of 5, a count of 7 becomes 5: the bar goes to 1.0 and the counter reads "5/5".
  count = std::clamp(count, 0, total);
  if (engine::Image* fill = progressFiller_.Get()) {
    // The running fill is stopped before FillAmount is read, so the new one carries on from where
    // the bar stands.
    StopRoutine(fill_);
    fill_ = StartRoutine(ZeltLibrary::SmoothFillerAmount(
        fill, fill->FillAmount(), static_cast<float>(count) / static_cast<float>(total), AnimationTime));
  }
  if (engine::Text* counter = progressCounter_.Get()) {
    counter->SetText(std::to_string(count) + "/" + std::to_string(task.Count));
  }
  if (count == total) {
    if (engine::Image* mark = taskMark_.Get()) mark->sceneObject().SetActive(true);
    // Leaves the tick in view for a second before the panel slides away.
    CallLater("Hide", 1.0f);
  }
}

void TaskPanel::Show() {
  SlideTo(taskPanelPos_);
  isShowing_ = true;
}

void TaskPanel::Hide() {
  isShowing_ = false;
  SlideTo(taskPanelPos_ + Offset);
}

// Jumps out of view without sliding. The running slide must be stopped first, or it would go on
// moving the panel, and the pending Hide would start another one.
void TaskPanel::PutAway() {
  StopRoutine(slide_);
  CancelCall("Hide");
  transform().SetLocalPosition(taskPanelPos_ + Offset);
  isShowing_ = false;
}

void TaskPanel::ClearData() {
  if (engine::Image* mark = taskMark_.Get()) mark->sceneObject().SetActive(false);
  StopRoutine(fill_);
  if (engine::Image* fill = progressFiller_.Get()) fill->SetFillAmount(0.0f);
  if (engine::Text* counter = progressCounter_.Get()) counter->SetText("");
  if (engine::Text* text = taskDescription_.Get()) text->SetText("");
}

void TaskPanel::OnCloseInventory() {
  // Before the first Init the panel has no task, so closing the inventory must not bring an empty
  // panel in.
  if (isActive_) Show();
}

void TaskPanel::SetEvents() {
  // Repeated calls add the handlers once, which keeps a single Remove in ClearEvents enough.
  if (eventsSet_) return;
  eventsSet_ = true;
  InventoryView::OnOpenInventory.Add(this, &TaskPanel::Hide);
  InventoryView::OnCloseInventory.Add(this, &TaskPanel::OnCloseInventory);
}

void TaskPanel::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  InventoryView::OnOpenInventory.Remove(this, &TaskPanel::Hide);
  InventoryView::OnCloseInventory.Remove(this, &TaskPanel::OnCloseInventory);
}

void TaskPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_taskMark", taskMark_);
  v.Field("_progressFiller", progressFiller_);
  v.Field("_progressCounter", progressCounter_);
  v.Field("_taskDescription", taskDescription_);
  v.Field("Offset", Offset);
}
