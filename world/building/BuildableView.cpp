/*
 * Turns requirements and counts into rows of icons, counters and done marks, and animates the
 * panel. Init sets the icons and hides spare rows, UpdateView redraws the rows after a change, and
 * Show, Hide and Finish steer the panel through timed routines. Run collects the handles of those
 * routines in effects_, so that Show and Hide can stop what is still running before they start
 * their own.
 */
#include "world/building/BuildableView.h"

#include <string>

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/items/Item.h"

namespace {

// The row lists may differ in length, so an index past the end gives null, which callers check for
// like an unset reference.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}

void ScaleTo(engine::Transform* t, float s) {
  if (t != nullptr) t->SetLocalScale(engine::Vec3(s, s, 1.0f));
}

}  // namespace

void BuildableView::Fields(engine::FieldVisitor& v) {
  v.Field("_view", view_);
  v.Field("_panels", panels_);
  v.Field("_itemIcons", itemIcons_);
  v.Field("_doneIcons", doneIcons_);
  v.Field("_itemCounters", itemCounters_);
}

void BuildableView::Awake() {
  if (engine::SceneObject* panel = view_.Get()) panel->transform().SetLocalScale(engine::Vec3(0.0f));
}

void BuildableView::Init(const std::vector<BuildingItem>& requirements) {
  for (size_t i = 0; i < itemIcons_.size(); ++i) {
    const Item* item = i < requirements.size() ? requirements[i].Item.Get() : nullptr;
    if (engine::Image* icon = itemIcons_[i].Get(); icon != nullptr && item != nullptr) icon->SetSprite(item->Icon);
    // A row with no requirement behind it is not shown.
    if (engine::Transform* row = At(panels_, i)) row->sceneObject().SetActive(i < requirements.size());
  }
}

void BuildableView::UpdateView(const std::vector<BuildingItem>& requirements, const std::vector<int>& counters) {
  // The row asked for next is the first incomplete one: after the last
  // complete row, or the first row while none is complete.
  int lastComplete = -1;
  const size_t rows = std::min(itemIcons_.size(), requirements.size());
  for (size_t i = 0; i < rows; ++i) {
    const int have = i < counters.size() ? counters[i] : 0;
    const int need = requirements[i].Count;
    engine::Text* counter = At(itemCounters_, i);
    engine::Image* done = At(doneIcons_, i);
    // A requirement of 0 fails this test and so counts as complete at once.
    if (have < need) {
      if (counter != nullptr) counter->SetText(std::to_string(have) + "/" + std::to_string(need));
      if (done != nullptr) done->SetEnabled(false);
      continue;
    }
    ScaleTo(At(panels_, i), RowScale);
    if (done != nullptr) done->SetEnabled(true);
    if (counter != nullptr) counter->SetText("");
    lastComplete = static_cast<int>(i);
  }
  highlighted_ = -1;
  if (lastComplete + 1 < static_cast<int>(rows)) {
    highlighted_ = lastComplete + 1;
    ScaleTo(At(panels_, static_cast<size_t>(highlighted_)), 1.0f);
  }
  // Rows after the highlighted one shrink. With 5/5, 0/3 and 0/2, lastComplete is 0, row 1 has
  // full size and this starts at row 2; with none complete it starts at row 1.
  for (size_t i = static_cast<size_t>(lastComplete + 2); i < panels_.size(); ++i) ScaleTo(panels_[i].Get(), RowScale);
  if (engine::SceneObject* panel = view_.Get(); panel != nullptr && isShowed_) {
    Run(ZeltLibrary::PopScale(&panel->transform(), PopTime, true));
  }
}

void BuildableView::Show() {
  engine::SceneObject* panel = view_.Get();
  if (isFinished_ || isShowed_ || panel == nullptr) return;
  isShowed_ = true;
  panel->SetActive(true);
  // Cancels the delayed Deactivate of a Hide shortly before, which would otherwise switch the
  // reopened panel off.
  StopEffects();
  panel->transform().SetLocalScale(engine::Vec3(0.0f));
  Run(ZeltLibrary::PopScaleFromZero(&panel->transform(), ShowTime));
}

void BuildableView::Hide() {
  engine::SceneObject* panel = view_.Get();
  if (!isShowed_ || panel == nullptr) return;
  isShowed_ = false;
  StopEffects();
  Run(ZeltLibrary::LocalScale(&panel->transform(), engine::Vec3(0.0f), ShowTime));
  // Waits as long as the shrinking takes, so the panel does not vanish midway.
  Run(ZeltLibrary::Deactivate(panel, ShowTime));
}

void BuildableView::Finish() {
  isFinished_ = true;
  if (engine::SceneObject* panel = view_.Get()) Run(ZeltLibrary::Deactivate(panel, FinishDelay));
}

void BuildableView::StopEffects() {
  for (engine::RoutineHandle& h : effects_) StopRoutine(h);
  effects_.clear();
}

void BuildableView::Run(engine::Routine routine) {
  // An effect asked for while this object is inactive is dropped, not kept for later.
  if (!sceneObject().ActiveInHierarchy()) return;
  // Ended handles are cleared out here, or the list would grow with repeated updates of a shown
  // panel.
  std::erase_if(effects_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
  effects_.push_back(StartRoutine(std::move(routine)));
}
