/*
 * Runs saving and loading for a hand-authored list of objects. Save, Load and LoadFresh each walk
 * the pointers that Listed gathers afresh, so list order is the order of work. The first of these
 * calls also checks the list against the scene and logs mismatches.
 */
#include "world/persistence/QuestObjectsSaveSystem.h"

#include <algorithm>

#include "core/SaveableBehaviour.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"

void QuestObjectsSaveSystem::Fields(engine::FieldVisitor& v) { v.Field("_saveableList", saveableList_); }

std::vector<SaveableBehaviour*> QuestObjectsSaveSystem::Listed() {
  std::vector<SaveableBehaviour*> objects;
  objects.reserve(saveableList_.size());
  for (const engine::Ref<SaveableBehaviour>& ref : saveableList_) {
    // Empty entries drop out without disturbing the order: A, null, B yields A, B, and the error
    // names index 1.
    if (SaveableBehaviour* saveable = ref.Get()) objects.push_back(saveable);
  }
  ReportUnlisted();
  return objects;
}

void QuestObjectsSaveSystem::ReportUnlisted() {
  if (listChecked_) return;
  // Set before the scans, so entries that change later are not reported.
  listChecked_ = true;
  for (size_t i = 0; i < saveableList_.size(); ++i) {
    if (saveableList_[i] == nullptr) {
      engine::Log::Error("The list of self-saving objects names no object at " + std::to_string(i) +
                         ": that entry is neither loaded nor saved");
    }
  }
  for (const SaveableBehaviour* saveable : engine::FindAll<SaveableBehaviour>(true)) {
    const bool listed = std::any_of(saveableList_.begin(), saveableList_.end(),
                                    [saveable](const auto& r) { return r.Get() == saveable; });
    if (!listed) {
      engine::Log::Error("The self-saving object '" + saveable->sceneObject().Name() + "' (" +
                         saveable->SaveName + ") is missing from the list _saveableList: it is "
                         "neither loaded nor saved");
    }
  }
}

void QuestObjectsSaveSystem::Save() {
  for (SaveableBehaviour* saveable : Listed()) saveable->Save();
}

void QuestObjectsSaveSystem::Load() {
  for (SaveableBehaviour* saveable : Listed()) saveable->Load();
}

void QuestObjectsSaveSystem::LoadFresh() {
  engine::SaveStore& store = engine::Storage::Current().Saves();
  for (SaveableBehaviour* saveable : Listed()) {
    // Deleting comes before this object's Load, which could otherwise pick up the old record.
    // Records of objects further down the list still exist at that point. An object with an empty
    // SaveName skips the deletion but is still loaded.
    if (!saveable->SaveName.empty()) store.Delete(saveable->SaveName);
    saveable->Load();
  }
}
