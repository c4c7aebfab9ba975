#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

class SaveableBehaviour;

// Loads and saves the scene's self-saving objects (winches, safes,
// construction sites, ...: SaveableBehaviours, each under its own SaveName),
// in the order of the authored list `_saveableList`, on the scene object
// that carries the breakables' saver. An object takes part by being in that
// list; one of the scene that is not is reported once when the game loads or
// starts, since nothing would load or save it.
class QuestObjectsSaveSystem : public engine::Component {
 public:
  // Save, then Load, of every object of the list in order.
  virtual void Save();
  virtual void Load();
  // A new game: each object's record of an earlier game is deleted first, so
  // every object makes a fresh one (a new safe code, a standing winch).
  virtual void LoadFresh();

  // The authored list.
  std::vector<engine::Ref<SaveableBehaviour>>& SaveableList() { return saveableList_; }

  void Fields(engine::FieldVisitor& v);

 private:
  // The objects of the list; an element that names no object is reported
  // (once) and left out.
  std::vector<SaveableBehaviour*> Listed();
  void ReportUnlisted();

  std::vector<engine::Ref<SaveableBehaviour>> saveableList_;
  bool listChecked_ = false;
};
