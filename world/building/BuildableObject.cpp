/*
 * Keeps the count handed in per requirement and derives the site's look from it. Load reads or
 * creates the record and ends in Initialize, which fits the counts, sums the requirements and
 * calls Recalculate; AddItem raises one count and calls it too. Recalculate sets the parts, the
 * cage and the panel from the counts alone, so it can be run again without adding anything up
 * twice. Save writes the same counts back, while AddItem itself stores nothing.
 */
#include "world/building/BuildableObject.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Record.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/Storage.h"
#include "inventory/items/Item.h"
#include "player/vision/OutlineCollectableHandler.h"
#include "world/building/BuildableView.h"

namespace {
engine::SaveStore& Store() { return engine::Storage::Current().Saves(); }
}  // namespace

void BuildingItem::Fields(engine::FieldVisitor& v) {
  v.Field("Item", Item);
  v.Field("Count", Count);
}

void BuildableObject::Fields(engine::FieldVisitor& v) {
  SaveableBehaviour::Fields(v);
  v.Field("_requiriments", requiriments_);
  v.Field("_openedObjects", openedObjects_);
  v.Field("_view", view_);
  v.Field("_blockingCage", blockingCage_);
  v.Field("_blockingCageStartPoint", blockingCageStartPoint_);
  v.Field("_blockingCageFinishPoint", blockingCageFinishPoint_);
}

void BuildableObject::OnFieldsSet(engine::FieldContext& ctx) {
  for (const BuildingItem& r : requiriments_) {
    if (!r.Item) ctx.ErrorAt("_requiriments", "names an item for every requirement");
    if (r.Count < 0) ctx.ErrorAt("_requiriments", "asks for no negative count");
  }
}

void BuildableObject::Load() {
  SaveableBehaviour::Load();
  if (Store().Exists(SaveName)) {
    data_ = Store().Load<BuildingData>(SaveName, BuildingData{});
    engine::Log::Info("Load building data");
    engine::Log::Info("Load list? " + std::to_string(data_.CurrentCounts.size()));
    if (data_.CurrentCounts.size() != requiriments_.size()) {
      engine::Log::Warning("The construction site '" + SaveName + "' has " +
                           std::to_string(data_.CurrentCounts.size()) + " saved counts for " +
                           std::to_string(requiriments_.size()) + " requirements; they are fitted");
    }
    FitCounts();
  } else {
    data_.CurrentCounts.assign(requiriments_.size(), 0);
    // A first load writes its record at once (Save waits for Initialize).
    Store().Save(SaveName, data_);
  }
  Initialize();
}

void BuildableObject::Save() {
  SaveableBehaviour::Save();
  if (!isInitialized_) return;
  Store().Save(SaveName, data_);
}

void BuildableObject::Initialize() {
  SaveableBehaviour::Initialize();
  FitCounts();
  totalRequiredCount_ = 0;
  for (const BuildingItem& r : requiriments_) totalRequiredCount_ += std::max(0, r.Count);
  if (BuildableView* view = view_.Get()) {
    view->Init(requiriments_);
    view->UpdateView(requiriments_, data_.CurrentCounts);
  }
  Recalculate();
}

void BuildableObject::FitCounts() {
  data_.CurrentCounts.resize(requiriments_.size(), 0);
  for (size_t i = 0; i < requiriments_.size(); ++i) {
    // The inner max keeps the upper bound at 0 or more, as clamp needs its bounds in order.
    // Requirements of 5 and 2 with a single saved count of 7 end as 5 and 0.
    data_.CurrentCounts[i] = std::clamp(data_.CurrentCounts[i], 0, std::max(0, requiriments_[i].Count));
  }
}

// Compares two cached sums, so it answers for the state of the last Recalculate; before Initialize
// both are 0 and it says true.
bool BuildableObject::IsFinished() const { return currentRequiredCount_ >= totalRequiredCount_; }

Item* BuildableObject::GetCurrentRequiredItem() {
  for (size_t i = 0; i < requiriments_.size() && i < data_.CurrentCounts.size(); ++i) {
    if (data_.CurrentCounts[i] < requiriments_[i].Count) return requiriments_[i].Item.Get();
  }
  return nullptr;
}

void BuildableObject::AddItem(Item* item, int count) {
  if (item != nullptr && count > 0 && !IsFinished()) {
    for (size_t i = 0; i < requiriments_.size() && i < data_.CurrentCounts.size(); ++i) {
      int& have = data_.CurrentCounts[i];
      const int need = requiriments_[i].Count;
      // A full entry is passed over, so an item named by two requirements fills the first and, in
      // later calls, the second.
      if (requiriments_[i].Item.Get() != item || have >= need) continue;
      // Units beyond the need are dropped, not carried to a later entry: 4 of 5 plus 3 more gives
      // 5.
      have = std::min(need, have + count);
      break;
    }
  }
  Recalculate();
}

float BuildableObject::Progress() const {
  if (totalRequiredCount_ <= 0) return 1.0f;
  return std::clamp(static_cast<float>(currentRequiredCount_) / static_cast<float>(totalRequiredCount_), 0.0f, 1.0f);
}

void BuildableObject::Recalculate() {
  currentRequiredCount_ = 0;
  for (int c : data_.CurrentCounts) currentRequiredCount_ += c;
  const float f = Progress();
  // With 4 parts and 3 of 10 units in, this is 1.2, so parts 0 and 1 stand; the strict comparison
  // below keeps part 0 down while nothing is handed in.
  const float shown = static_cast<float>(openedObjects_.size()) * f;
  for (size_t i = 0; i < openedObjects_.size(); ++i) {
    if (engine::SceneObject* part = openedObjects_[i].Get()) part->SetActive(shown > static_cast<float>(i));
  }
  const engine::Transform* start = blockingCageStartPoint_.Get();
  const engine::Transform* finish = blockingCageFinishPoint_.Get();
  engine::SceneObject* cage = blockingCage_.Get();
  if (cage != nullptr && start != nullptr && finish != nullptr) {
    const engine::Vec3 from = start->LocalPosition();
    // Measured from the start point, not from where the cage is now, so repeated calls do not add
    // up. Going from 0 to 4 with a share of 0.25, it stands at 1.
    cage->transform().SetLocalPosition(from + (finish->LocalPosition() - from) * f);
  }
  BuildableView* view = view_.Get();
  if (view != nullptr) view->UpdateView(requiriments_, data_.CurrentCounts);
  if (IsFinished()) {
    // Recalculate can run again after the site is finished, so the view is asked first and its
    // delayed switch-off is started once.
    if (view != nullptr && !view->IsFinished()) view->Finish();
    if (cage != nullptr) cage->SetActive(false);
  }
}

void BuildableObject::OnTriggerEnter(engine::Collider& other) {
  if (other.sceneObject().GetComponent<OutlineCollectableHandler>() == nullptr) return;
  if (BuildableView* view = view_.Get()) view->Show();
}

void BuildableObject::OnTriggerExit(engine::Collider& other) {
  if (other.sceneObject().GetComponent<OutlineCollectableHandler>() == nullptr) return;
  if (BuildableView* view = view_.Get()) view->Hide();
}
