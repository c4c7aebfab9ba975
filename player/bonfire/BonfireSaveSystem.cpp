/*
 * Gives the scene's bonfires one access point to their records. AfterInit creates the manager that
 * does the work, and the other calls pass straight through to it, doing nothing while the
 * reference is empty.
 */
#include "player/bonfire/BonfireSaveSystem.h"

#include "core/SaveSystem.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "player/bonfire/BonfiresManager.h"

void BonfireSaveSystem::AfterInit() {
  engine::SceneObject* holder = engine::Engine::Current().CreateObject("Bonfires Manager");
  BonfiresManager* manager = holder->AddComponent<BonfiresManager>();
  // The active scene's name is part of the name handed over, so scenes with different names get
  // different ones: a scene called Forest gives ForestBonfire.
  manager->Init(bonfireTemplate_, SaveSystem::ActiveSceneName() + "Bonfire");
  // Stored last, so the forwarding methods reach the manager only after its Init.
  bonfireManager_ = manager;
}

void BonfireSaveSystem::Add(Bonfire* bonfire) {
  if (auto* manager = bonfireManager_.Get()) manager->Add(bonfire);
}

void BonfireSaveSystem::Remove(Bonfire* bonfire) {
  if (auto* manager = bonfireManager_.Get()) manager->Remove(bonfire);
}

void BonfireSaveSystem::Save() {
  if (BonfiresManager* manager = bonfireManager_.Get()) manager->Save();
}

void BonfireSaveSystem::Load() {
  if (BonfiresManager* manager = bonfireManager_.Get()) manager->Load();
}

void BonfireSaveSystem::Clear() {
  if (BonfiresManager* manager = bonfireManager_.Get()) manager->Clear();
}

void BonfireSaveSystem::Fields(engine::FieldVisitor& v) { v.Field("_bonfireTemplate", bonfireTemplate_); }
