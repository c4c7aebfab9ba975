#pragma once

// The member definitions of WorldObjectsSaveSystem, included by the .cpp
// file of each family's saver (which instantiates it).

#include <algorithm>
#include <concepts>
#include <optional>
#include <unordered_set>

#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "world/persistence/WorldObjectsSaveSystem.h"

namespace world_objects_detail {

// The record as it is read: a missing or null list, and null entries, stay
// apart from default ones.
template <class Traits>
struct LoadedRecord {
  std::optional<std::vector<std::optional<typename Traits::Record>>> List;

  template <class V>
  static void Fields(V& v) {
    v(Traits::kDataListField, &LoadedRecord::List);
  }
};

// "0, 3, 7" (at most the first few, and how many more).
inline std::string IndexList(const std::vector<size_t>& indices) {
  constexpr size_t kShown = 8;
  std::string text;
  for (size_t i = 0; i < indices.size() && i < kShown; ++i) {
    text += (i == 0 ? "" : ", ") + std::to_string(indices[i]);
  }
  if (indices.size() > kShown) text += " and " + std::to_string(indices.size() - kShown) + " more";
  return text;
}

}  // namespace world_objects_detail

template <class Traits>
void WorldObjectsSaveSystem<Traits>::Fields(engine::FieldVisitor& v) {
  v.Field(Traits::kSceneListField, list_);
}

template <class Traits>
std::string WorldObjectsSaveSystem<Traits>::KeyOfScene() const {
  return SaveSystem::ActiveSceneName() + Traits::kSaveSuffix;
}

template <class Traits>
void WorldObjectsSaveSystem<Traits>::Awake() {
  SaveFilename = KeyOfScene();
}

template <class Traits>
void WorldObjectsSaveSystem<Traits>::Load() {
  using world_objects_detail::IndexList;
  SaveFilename = KeyOfScene();
  ReportUnlisted();
  engine::SaveStore& store = engine::Storage::Current().Saves();
  if (!store.Exists(SaveFilename)) return;  // every object keeps its fresh state
  using Loaded = world_objects_detail::LoadedRecord<Traits>;
  const Loaded loaded = store.Load<Loaded>(SaveFilename, Loaded{});
  if (!loaded.List) {
    engine::Log::Error("The record '" + SaveFilename + "' holds no list of " + Traits::kDataListField +
                       ": every object of it starts fresh");
    return;
  }
  const std::vector<std::optional<Record>>& entries = *loaded.List;
  std::vector<size_t> nullEntries, noObject;
  for (size_t i = 0; i < entries.size() && i < list_.size(); ++i) {
    if (!entries[i]) {
      nullEntries.push_back(i);
    } else if (Object* object = list_[i].Get()) {
      object->InitializeData(*entries[i]);
    } else {
      noObject.push_back(i);
    }
  }
  const std::string where = "The record '" + SaveFilename + "'";
  if (entries.size() > list_.size()) {
    engine::Log::Error(where + " holds " + std::to_string(entries.size()) + " entries for the " +
                       std::to_string(list_.size()) + " objects of the scene list: the last " +
                       std::to_string(entries.size() - list_.size()) + " are skipped");
  }
  if (!nullEntries.empty()) {
    engine::Log::Error(where + " holds null entries (" + IndexList(nullEntries) +
                       "): their objects start fresh");
  }
  if (!noObject.empty()) {
    engine::Log::Error(where + ": the scene list names no object at " + IndexList(noObject) +
                       "; those entries are skipped");
  }
  if (entries.size() < list_.size()) {
    engine::Log::Warning(where + " holds " + std::to_string(entries.size()) + " entries for the " +
                         std::to_string(list_.size()) + " objects of the scene list: the rest start fresh");
  }
}

template <class Traits>
void WorldObjectsSaveSystem<Traits>::Save() {
  SaveFilename = KeyOfScene();
  ReportUnlisted();
  SaveClass out;
  out.List.reserve(list_.size());
  // A list element that names no object keeps its place with a fresh state,
  // so the entries after it stay with their objects.
  for (const engine::Ref<Object>& ref : list_) {
    const Object* object = ref.Get();
    out.List.push_back(object != nullptr ? object->Data() : Record{});
  }
  engine::SaveStore& store = engine::Storage::Current().Saves();
  if constexpr (std::equality_comparable<Record>) {
    // Most saves find the list as it was (hundreds of pines and rocks, a few felled now and
    // then): its text is the one written last time, and the store leaves the file as it is.
    if (savedJson_.empty() || savedKey_ != SaveFilename || savedList_ != out.List) {
      savedJson_ = engine::record::ToJson(out, SaveFilename);
      savedKey_ = SaveFilename;
      savedList_ = out.List;
    }
    store.SaveJson(SaveFilename, savedJson_);
  } else {
    store.Save(SaveFilename, out);
  }
}

template <class Traits>
void WorldObjectsSaveSystem<Traits>::CheckRestoredObjects() {
  for (const engine::Ref<Object>& ref : list_) {
    Object* object = ref.Get();
    if (object != nullptr && Traits::IsGone(object->Data())) object->CheckToRestore();
  }
}

template <class Traits>
const typename Traits::Record* WorldObjectsSaveSystem<Traits>::GetData(const Object* object) const {
  if (object == nullptr) return nullptr;
  const bool listed = std::any_of(list_.begin(), list_.end(),
                                  [object](const engine::Ref<Object>& r) { return r.Get() == object; });
  return listed ? &object->Data() : nullptr;
}

template <class Traits>
void WorldObjectsSaveSystem<Traits>::ReportUnlisted() {
  // Once per scene: the list is authored, it does not change in play.
  if (listChecked_) return;
  listChecked_ = true;
  std::unordered_set<const Object*> listed;
  for (const engine::Ref<Object>& ref : list_) listed.insert(ref.Get());
  std::vector<std::string> names;
  for (const Object* object : engine::FindAll<Object>(true)) {
    if (!listed.contains(object)) names.push_back(object->sceneObject().Name());
  }
  if (names.empty()) return;
  std::string text;
  for (size_t i = 0; i < names.size() && i < 8; ++i) text += (i == 0 ? "'" : ", '") + names[i] + "'";
  if (names.size() > 8) text += " and " + std::to_string(names.size() - 8) + " more";
  engine::Log::Error(std::string("Objects missing from the scene list ") + Traits::kSceneListField +
                     " are not saved: " + text);
}

template <class Traits>
void WorldObjectsSaveSystem<Traits>::SetEvents() {
  TimeSystem::OnStartSkipping.Add(this, &WorldObjectsSaveSystem::CheckRestoredObjects);
}

template <class Traits>
void WorldObjectsSaveSystem<Traits>::ClearEvents() {
  TimeSystem::OnStartSkipping.Remove(this, &WorldObjectsSaveSystem::CheckRestoredObjects);
}
