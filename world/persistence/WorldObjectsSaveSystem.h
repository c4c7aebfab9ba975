#pragma once

#include <string>
#include <vector>

#include "core/IEventable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

// The saver of one family of the scene's world objects that break or are
// collected and come back after their hours (the breakables, the
// collectables). It keeps their states in one record per scene, under the
// active scene's name followed by the family's word, as a list in the order
// of the authored scene list: entry i belongs to element i, so objects are
// only ever added at the list's end (a reordered list would hand saved
// states to other objects). The save system calls Load when a saved game is
// continued and Save on a new game and with every save; the regrowth check
// runs at every start of a time skip.
//
// `Traits` names the family:
//   using Object = ...;   // the component: Data() (its live record),
//                         // InitializeData(const Record&), CheckToRestore()
//   using Record = ...;   // its saved state (a record with Fields)
//   static bool IsGone(const Record&);     // broken, or collected
//   static constexpr const char* kSaveSuffix;      // "CollectableObjectsData"
//   static constexpr const char* kSceneListField;  // "_collectableObjectsList"
//   static constexpr const char* kDataListField;   // "CollectableObjectsDataList"
//
// A saved record that does not fit the scene loads what it can: entries
// beyond the scene list, null entries and list elements that name no object
// are skipped with an error; objects without an entry keep their fresh
// state. Objects of the family that are in the scene but not in the list are
// reported when the game loads or starts (their state would not be kept).
template <class Traits>
class WorldObjectsSaveSystem : public engine::Component, public IEventable {
 public:
  using Object = typename Traits::Object;
  using Record = typename Traits::Record;

  // The saved record: the objects' states in scene-list order.
  struct SaveClass {
    std::vector<Record> List;

    template <class V>
    static void Fields(V& v) {
      v(Traits::kDataListField, &SaveClass::List);
    }
  };

  // The key of the scene's record (the active scene's name and the family's
  // word), taken again at every Load and Save.
  std::string SaveFilename;

  // Hands every object its saved state; without a record every object keeps
  // its fresh state.
  virtual void Load();
  // Writes every object's live state.
  virtual void Save();
  // Every object that is gone by its live record is checked for its return.
  void CheckRestoredObjects();
  // The live record of an object of the scene list; null for any other.
  const Record* GetData(const Object* object) const;
  // The authored scene list.
  std::vector<engine::Ref<Object>>& Objects() { return list_; }

  void SetEvents() override;
  void ClearEvents() override;
  void Awake() override;
  void Fields(engine::FieldVisitor& v);

 private:
  std::string KeyOfScene() const;
  // Errors for objects of the family that the scene list leaves out (once).
  void ReportUnlisted();

  std::vector<engine::Ref<Object>> list_;
  bool listChecked_ = false;
  // The list as last saved and its text (see Save).
  std::vector<Record> savedList_;
  std::string savedKey_;
  std::string savedJson_;
};
