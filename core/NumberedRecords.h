#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/Storage.h"

// A family of placed objects saved as numbered records (bonfires, shelters):
// the count is stored under the family's prefix (the scene name followed by
// the family word, "SCENE_05Bonfire") and record i under the prefix followed
// by i in four digits ("SCENE_05Bonfire0000").
//
// Reading trusts no stored count: a negative one reads as an empty family,
// one above MaxCount is cut to MaxCount (both logged), and an index whose
// record is missing is skipped.
namespace numbered_records {

// The most records a family reads back.
inline constexpr int MaxCount = 4096;

// prefix + index in (at least) four digits.
std::string KeyOf(std::string_view prefix, int index);

// The count to read: none when nothing is stored under `prefix`.
std::optional<int> StoredCount(engine::SaveStore& store, const std::string& prefix);

// Writes `count` records (`record(i)` gives record i) and then the count,
// as one batch of the store.
template <class T>
void Save(engine::SaveStore& store, const std::string& prefix, int count, const std::function<const T&(int)>& record) {
  store.BeginBatch();
  for (int i = 0; i < count; ++i) store.Save(KeyOf(prefix, i), record(i));
  store.Save(prefix, count);
  store.CommitBatch();
}

// Calls `each` with every stored record of the family, in index order,
// skipping missing ones; false when nothing is stored under `prefix`.
template <class T>
bool Load(engine::SaveStore& store, const std::string& prefix, const T& defaultRecord,
          const std::function<void(T&)>& each) {
  const std::optional<int> count = StoredCount(store, prefix);
  if (!count) return false;
  for (int i = 0; i < *count; ++i) {
    const std::string key = KeyOf(prefix, i);
    if (!store.Exists(key)) continue;
    T record = store.Load<T>(key, defaultRecord);
    each(record);
  }
  return true;
}

// Whether every coordinate is a number (a record whose place was lost to
// damage, or never stored, is dropped by its family).
inline bool IsPlace(const engine::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The live members of a family, in the order they joined; a member is a
// component whose Data() is its record. Members that are gone drop out.
template <class Member>
class Family {
 public:
  const std::vector<engine::Ref<Member>>& Members() {
    Prune();
    return members_;
  }
  // Both ignore a member already in (or not in) the list; false then.
  bool Add(Member* member) {
    Prune();
    if (member == nullptr || std::find(members_.begin(), members_.end(), member) != members_.end()) return false;
    members_.emplace_back(member);
    return true;
  }
  bool Remove(Member* member) {
    Prune();
    auto it = std::find(members_.begin(), members_.end(), member);
    if (member == nullptr || it == members_.end()) return false;
    members_.erase(it);
    return true;
  }
  void Clear() { members_.clear(); }
  // Reads the family back: false when nothing is stored under `prefix`;
  // otherwise empties the list and calls `make` with every stored record
  // that holds a place (its Position and Rotation numbers), which builds the
  // member (and adds it back).
  template <class Record, class Make>
  bool Load(engine::SaveStore& store, const std::string& prefix, Make&& make) {
    if (!store.Exists(prefix)) return false;
    Clear();
    Record unplaced;
    unplaced.Position = engine::Vec3(std::numeric_limits<float>::quiet_NaN());
    numbered_records::Load<Record>(store, prefix, unplaced, [&](Record& record) {
      if (IsPlace(record.Position) && IsPlace(record.Rotation)) make(record);
    });
    return true;
  }
  void Save(engine::SaveStore& store, const std::string& prefix) {
    Prune();
    using Record = std::remove_cvref_t<decltype(std::declval<const Member&>().Data())>;
    numbered_records::Save<Record>(store, prefix, static_cast<int>(members_.size()),
                                   [this](int i) -> const Record& { return members_[static_cast<size_t>(i)]->Data(); });
  }

 private:
  void Prune() {
    std::erase_if(members_, [](const engine::Ref<Member>& m) { return m == nullptr; });
  }
  std::vector<engine::Ref<Member>> members_;
};

// The component that keeps one family of a scene (the bonfires, the
// shelters): its members, the prefix of its records (the scene's name and
// the family word) and the template a loaded record is built from. Adding
// or removing a member writes the whole family at once; loading empties
// the list, builds a member from the template for each stored record that
// holds a place and hands it the record (Preload), then writes the family
// back once.
template <class Member, class Record>
class Manager : public engine::Component {
 public:
  void Init(engine::Ref<engine::Template> original, std::string savePrefix) {
    template_ = std::move(original);
    savePrefix_ = std::move(savePrefix);
  }
  const std::string& SavePrefix() const { return savePrefix_; }
  const std::vector<engine::Ref<Member>>& Members() { return family_.Members(); }
  bool IsLoading() const { return isLoading_; }

  // Both ignore a member already in (or not in) the list (false then).
  bool Add(Member* member) { return Written(family_.Add(member)); }
  bool Remove(Member* member) { return Written(family_.Remove(member)); }
  void Clear() { family_.Clear(); }
  void Save() { family_.Save(engine::Storage::Current().Saves(), savePrefix_); }
  void Load() {
    const engine::Template* original = template_.Get();
    isLoading_ = true;
    const bool stored =
        family_.template Load<Record>(engine::Storage::Current().Saves(), savePrefix_, [&](Record& record) {
          Member* member = original != nullptr ? engine::InstantiateAs<Member>(*original) : nullptr;
          if (member != nullptr) Preload(*member, record);
        });
    isLoading_ = false;
    if (stored) Save();
  }

 protected:
  // Brings the record's values into range and builds the member from it
  // (which adds it back while loading).
  virtual void Preload(Member& member, Record& record) = 0;

 private:
  bool Written(bool changed) {
    if (changed && !isLoading_) Save();
    return changed;
  }

  engine::Ref<engine::Template> template_;
  Family<Member> family_;
  std::string savePrefix_;
  bool isLoading_ = false;
};

}  // namespace numbered_records
