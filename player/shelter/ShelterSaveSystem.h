#pragma once

#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Template.h"
#include "engine/math/Math.h"

class Shelter;
class ShelterManager;

// The saver of the scene's shelters (one per game scene): when it wakes it
// makes the scene object "Shelters Manager" with the records' manager for
// the active scene and the authored shelter template. A shelter placed or
// collapsed is written at once (every shelter record with the count), so
// none is lost to a quit before the next save; the save system calls Save at
// every save and Load when the game scene loads. A new game first puts down
// the scene's authored shelters (`_newGameShelters`: position and Euler
// angles), which then wear and are saved as built ones.
class ShelterSaveSystem : public SingletonBehaviour<ShelterSaveSystem> {
 public:
  struct Placement {
    engine::Vec3 Position{0.0f};
    engine::Vec3 Rotation{0.0f};
    void Fields(engine::FieldVisitor& v);
  };

  void Add(Shelter* shelter);
  void Remove(Shelter* shelter);
  virtual void Save();
  virtual void Load();
  void Clear();
  // Puts the authored shelters of a new game down.
  void PlaceNewGameShelters();
  ShelterManager* Manager() const { return shelterManager_.Get(); }

  void Fields(engine::FieldVisitor& v);

 protected:
  void AfterInit() override;

 private:
  engine::Ref<engine::Template> shelterTemplate_;
  std::vector<Placement> newGameShelters_;
  engine::Ref<ShelterManager> shelterManager_;
};
