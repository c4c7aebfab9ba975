/*
 * Books creature deaths by the hour they fall due and answers which are due. AddDeadActors files
 * an entry, GetInfoToRespawn reads without removing, and RemoveDeadAnimals erases one hour.
 * Changes to the schedule must be followed by Recount, or a reset as in Refill, to keep the cached
 * death count right.
 */
#include "world/creatures/SpawnRule.h"

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Template.h"
#include "world/creatures/ISpawnable.h"

namespace AI {

void SpawnRule::Fields(engine::FieldVisitor& v) {
  v.Field("SpawnInfo", SpawnInfo);
  v.Field("initialCount", initialCount);
  v.Field("hoursToRespawn", hoursToRespawn);
  v.Field("ID", ID);
}

std::vector<ISpawnInfo*> SpawnRule::GetInfoToRespawn(int hourSinceStart) const {
  std::vector<ISpawnInfo*> ready;
  for (const auto& [hour, infos] : _deadAnimalsInfo) {
    // The map is sorted by hour, so the first later entry ends the search.
    if (hour > hourSinceStart) break;
    ready.insert(ready.end(), infos.begin(), infos.end());
  }
  return ready;
}

void SpawnRule::AddDeadActors(ISpawnable* creature, int deathHour) {
  if (hoursToRespawn < 0) {
    engine::Log::Error("There is negative hours to respawn AI");
    return;
  }
  // A death at hour 10 falls due at 34 with a delay of 24, and at 11 with 0.
  const int hour = deathHour + (hoursToRespawn == 0 ? 1 : hoursToRespawn);
  // A creature that cannot say what it was made from comes back as the
  // rule's default.
  ISpawnInfo* info = creature != nullptr ? creature->GetSpawnInfo() : nullptr;
  // The fallback points into this rule, so it is valid only while the rule lives.
  _deadAnimalsInfo[hour].push_back(info != nullptr ? info : &SpawnInfo);
  Recount();
}

bool SpawnRule::RemoveDeadAnimals(int hour) {
  const bool had = _deadAnimalsInfo.erase(hour) > 0;
  Recount();
  return had;
}

void SpawnRule::Recount() {
  _deadAmount = 0;
  for (const auto& [hour, infos] : _deadAnimalsInfo) _deadAmount += static_cast<int>(infos.size());
}

void SpawnRule::Save() { _listToSave.assign(_deadAnimalsInfo.begin(), _deadAnimalsInfo.end()); }

void SpawnRule::Load() {
  _deadAnimalsInfo = Schedule(_listToSave.begin(), _listToSave.end());
  Recount();
}

void SpawnRule::Refill() {
  _listToSave.clear();
  _deadAnimalsInfo.clear();
  _deadAmount = 0;
}

}  // namespace AI
