/*
 * Passes shelter record requests on to a manager that it creates in AfterInit and holds by
 * reference. Without a live manager the requests do nothing. New-game shelters take another path:
 * they are instantiated from the template and enter the records through their own Start.
 */
#include "player/shelter/ShelterSaveSystem.h"

#include "core/SaveSystem.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/shelter/ShelterManager.h"

void ShelterSaveSystem::AfterInit() {
  engine::SceneObject* holder = engine::Engine::Current().CreateObject("Shelters Manager");
  ShelterManager* manager = holder->AddComponent<ShelterManager>();
  // The scene name is read once, here; in a scene named "Forest" the prefix is "ForestShelter".
  manager->Init(shelterTemplate_, SaveSystem::ActiveSceneName() + "Shelter");
  shelterManager_ = manager;
}

void ShelterSaveSystem::Add(Shelter* shelter) {
  if (auto* manager = shelterManager_.Get()) manager->Add(shelter);
}

void ShelterSaveSystem::Remove(Shelter* shelter) {
  if (auto* manager = shelterManager_.Get()) manager->Remove(shelter);
}

void ShelterSaveSystem::Save() {
  if (ShelterManager* manager = shelterManager_.Get()) manager->Save();
}

void ShelterSaveSystem::Load() {
  if (ShelterManager* manager = shelterManager_.Get()) manager->Load();
}

void ShelterSaveSystem::Clear() {
  if (ShelterManager* manager = shelterManager_.Get()) manager->Clear();
}

void ShelterSaveSystem::PlaceNewGameShelters() {
  const engine::Template* original = shelterTemplate_.Get();
  if (original == nullptr) return;
  for (const Placement& place : newGameShelters_) {
    engine::SceneObject* shelter = engine::Instantiate(*original);
    // A failed copy costs just this placement; the rest are still put down.
    if (shelter == nullptr) continue;
    shelter->SetName(original->Name());
    // Shelter::Start copies the transform into the new record, so position and angles must be set
    // before it runs.
    shelter->transform().SetPosition(place.Position);
    shelter->transform().SetEulerAngles(place.Rotation);
  }
}

void ShelterSaveSystem::Placement::Fields(engine::FieldVisitor& v) {
  v.Field("Position", Position);
  v.Field("Rotation", Rotation);
}

void ShelterSaveSystem::Fields(engine::FieldVisitor& v) {
  v.Field("_shelterTemplate", shelterTemplate_);
  v.Field("_newGameShelters", newGameShelters_);
}
