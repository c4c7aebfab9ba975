#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Template.h"

class Bonfire;
class BonfiresManager;

// The saver of the scene's bonfires (one per game scene): when it wakes it
// makes the scene object "Bonfires Manager" with the records' manager for
// the active scene and the authored bonfire template. A bonfire placed or
// removed is written at once (every bonfire record with the count); the
// save system calls Save at every save and at a new game and Load when the
// game scene loads.
class BonfireSaveSystem : public SingletonBehaviour<BonfireSaveSystem> {
 public:
  void Add(Bonfire* bonfire);
  void Remove(Bonfire* bonfire);
  virtual void Save();
  virtual void Load();
  void Clear();
  BonfiresManager* Manager() const { return bonfireManager_.Get(); }

  void Fields(engine::FieldVisitor& v);

 protected:
  void AfterInit() override;

 private:
  engine::Ref<engine::Template> bonfireTemplate_;
  engine::Ref<BonfiresManager> bonfireManager_;
};
