#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/common/ScriptableObjectWithSave.h"
#include "engine/data/FieldVisitor.h"
#include "world/creatures/SimpleSpawnInfo.h"
#include "world/creatures/SpawnableID.h"

namespace AI {

class ISpawnable;
class ISpawnInfo;

// One population of creatures the game scene keeps (an asset): `initialCount`
// creatures made from `SpawnInfo`, each death booked for the game hour it may
// come back (`hoursToRespawn` after it; 0 counts as 1, negative books
// nothing with an error). Hours are the clock's hours since the game's start.
//
// The schedule of deaths lives in the asset: it carries over scene changes
// within one run, Save keeps an in-memory copy that Load brings back, Refill
// (a new game) empties both, and nothing of it is written to the save files,
// so it starts empty after the application restarts. Entries are never taken
// out by the spawn system: every due entry stays counted among the deaths.
class SpawnRule : public Common::ScriptableObjectWithSave {
 public:
  using Schedule = std::map<int, std::vector<ISpawnInfo*>>;

  SimpleSpawnInfo SpawnInfo;
  int initialCount = 0;
  int hoursToRespawn = 0;
  SpawnableID ID;

  // The spawn infos of every entry due by `hourSinceStart`, by ascending
  // hour and, within an hour, in order of death.
  std::vector<ISpawnInfo*> GetInfoToRespawn(int hourSinceStart) const;
  // Books `creature`'s species for deathHour + hoursToRespawn.
  void AddDeadActors(ISpawnable* creature, int deathHour);
  int GetDeadAmount() const { return _deadAmount; }
  // The population kept, whatever the hour.
  int GetTotalAmountForHour(int) const { return initialCount; }
  // Takes out the entry of `hour`; whether there was one.
  bool RemoveDeadAnimals(int hour);
  const Schedule& DeadAnimalsInfo() const { return _deadAnimalsInfo; }

  void Save() override;
  void Load() override;
  void Refill() override;

  void Fields(engine::FieldVisitor& v);

 private:
  void Recount();

  Schedule _deadAnimalsInfo;
  std::vector<std::pair<int, std::vector<ISpawnInfo*>>> _listToSave;
  int _deadAmount = 0;
};

}  // namespace AI
