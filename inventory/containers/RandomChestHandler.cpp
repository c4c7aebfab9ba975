/*
 * Replaces the chest's place and content in two steps that share one record. Redraw sinks the
 * chest and writes the new draw into chestData_; a delayed call then has CreateContainer fill the
 * chest from that record, raise it at its spawn point and save. Loading a stored record enters the
 * same path at the second step. While the delayed call is pending the record is ahead of the
 * chest's cells, which Redraw and Save both take into account.
 */
#include "inventory/containers/RandomChestHandler.h"

#include <algorithm>

#include "core/TimeSystem.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Storage.h"
#include "engine/util/Random.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemsList.h"
#include "inventory/containers/ContainerItemsManager.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/items/StartInventoryItemsSettings.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"

namespace {

engine::SaveStore& Saves() { return engine::Storage::Current().Saves(); }

}  // namespace

void RandomChestHandler::Fields(engine::FieldVisitor& v) {
  v.Field("_randomContainerObject", randomContainerObject_);
  v.Field("_spawnPoints", spawnPoints_);
  v.Field("_containersPresets", containersPresets_);
  v.Field("HideOffset", HideOffset);
}

void RandomChestHandler::Start() { CallLater("LoadContainer", LoadDelay); }

void RandomChestHandler::SetEvents() {
  // The flag keeps a repeated call from subscribing twice, and lets ClearEvents run again from
  // OnDestroy without effect.
  if (eventsSet_) return;
  eventsSet_ = true;
  TimeSystem::NewDay.Add(this, &RandomChestHandler::OnNewDay);
}

void RandomChestHandler::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  TimeSystem::NewDay.Remove(this, &RandomChestHandler::OnNewDay);
}

ItemsContainer* RandomChestHandler::Chest() const {
  engine::SceneObject* object = randomContainerObject_.Get();
  return object != nullptr ? object->GetComponent<ItemsContainer>() : nullptr;
}

engine::Transform* RandomChestHandler::SpawnPoint(int index) const {
  if (index < 0 || index >= SpawnPointCount()) return nullptr;
  return spawnPoints_[static_cast<size_t>(index)].Get();
}

// The pending call is itself the state of the redraw, so there is no separate flag to keep in step
// with it.
bool RandomChestHandler::IsRedrawing() const { return IsCallPending("CreateContainer"); }

std::vector<Slot> RandomChestHandler::CreateSlots(const ::Container& container) const {
  // The stored condition comes back as it was: a worn tool left in the chest
  // is not repaired by a reload.
  return container.ToSlots(ItemsList::Instance(), RandomChestFilename);
}

::Container RandomChestHandler::RecordOf(const ItemsContainer& chest) const {
  // No place is taken from the chest: CreateContainer puts it at the spawn point numbered in the
  // record.
  return ::Container::FromSlots(RecordMaxWeight, chest.ContainerSlots(), engine::Vec3(0.0f),
                                engine::Vec3(0.0f), true);
}

void RandomChestHandler::LoadContainer() {
  if (!Saves().Exists(RandomChestFilename)) {
    // Returning before CreateContainer leaves the authored chest untouched and unfilled, so Save
    // writes nothing for it either.
    chestData_ = RandomChestData{};
    return;
  }
  chestData_ = Saves().Load<RandomChestData>(RandomChestFilename, RandomChestData{});
  CreateContainer();
}

void RandomChestHandler::OnNewDay(int) { Redraw(); }

// With current 2 and count 4 it draws from 0 to 3 until the result is not 2. A count of one
// returns 0 at once, since the loop could never end on a single choice. It also returns 0 for a
// count of zero, so callers must rule out an empty list before indexing.
int RandomChestHandler::DrawOther(int current, int count) {
  if (count <= 1) return 0;
  int drawn = current;
  while (drawn == current) drawn = engine::Random::Shared().Range(0, count);
  return drawn;
}

void RandomChestHandler::CloseIfOpen() {
  ItemsContainer* chest = Chest();
  PlayerManager* player = PlayerManager::Instance();
  InventoryManager* inventory = player != nullptr ? player->Inventory() : nullptr;
  ContainerItemsManager* bridge = inventory != nullptr ? inventory->ContainerBridge() : nullptr;
  // Nothing is closed when the player has another container open.
  if (chest == nullptr || bridge == nullptr || !bridge->IsContainerOpen() || bridge->CurrentContainer() != chest) {
    return;
  }
  if (InventoryView* view = inventory->View()) view->TryToHide();
  // A window the tutorial keeps open still gives the chest its cells back.
  if (bridge->IsContainerOpen() && bridge->CurrentContainer() == chest) bridge->OnCloseInventory();
}

void RandomChestHandler::Redraw() {
  ItemsContainer* chest = Chest();
  if (chest == nullptr || SpawnPointCount() == 0 || PresetCount() == 0) {
    engine::Log::Warning("The daily chest has no chest, spawn point or preset; it is not redrawn");
    return;
  }
  // Several new days at once (a long skip) make one redraw.
  if (IsRedrawing()) return;
  // The chest is closed before the delayed call is scheduled: once that is pending, Save no longer
  // copies the chest's cells into the record.
  CloseIfOpen();
  engine::Transform& where = chest->transform();
  // The former movement has to stop, or two routines would set the same transform. With the
  // default offset a chest at height 2 sinks to 1.
  StopRoutine(movement_);
  movement_ = StartRoutine(ZeltLibrary::LinearMovement(&where, where.Position() + HideOffset, HideTime));

  chestData_.CurrentPositionNumber = DrawOther(chestData_.CurrentPositionNumber, SpawnPointCount());
  chestData_.CurrentPresetNumber = DrawOther(chestData_.CurrentPresetNumber, PresetCount());
  const StartInventoryItemsSettings* preset =
      containersPresets_[static_cast<size_t>(chestData_.CurrentPresetNumber)].Get();
  ::Container content;
  // An empty preset reference gives an empty chest, which still rises at its new place.
  if (preset != nullptr) {
    for (const Slot& slot : preset->AddedItems) content.AddSlot(slot);
  }
  content._maxWeight = RecordMaxWeight;
  content.IsShop = true;
  chestData_.Container = content;
  // The delay equals the sinking time, so the new content goes in once the chest is down.
  CallLater("CreateContainer", HideTime);
}

void RandomChestHandler::CreateContainer() {
  ItemsContainer* chest = Chest();
  if (chest == nullptr) return;
  if (SpawnPointCount() == 0) {
    engine::Log::Warning("The daily chest has no spawn point; it stays where it is");
    return;
  }
  // The stored number may come from a scene with more spawn points than this one has.
  if (chestData_.CurrentPositionNumber < 0 || chestData_.CurrentPositionNumber >= SpawnPointCount()) {
    engine::Log::Warning("The saved spawn point " + std::to_string(chestData_.CurrentPositionNumber) +
                         " of the daily chest is not there; it rises at the first");
    chestData_.CurrentPositionNumber = 0;
  }
  CloseIfOpen();
  chest->PreloadSlots(CreateSlots(chestData_.Container));
  // The chest starts one offset away from the point and ends exactly on it: for a point at height
  // 0 it rises from -1 to 0 with the default offset.
  if (engine::Transform* point = SpawnPoint(chestData_.CurrentPositionNumber)) {
    engine::Transform& where = chest->transform();
    where.SetPosition(point->Position() + HideOffset);
    where.SetEulerAngles(point->EulerAngles());
    StopRoutine(movement_);
    movement_ = StartRoutine(ZeltLibrary::LinearMovement(&where, point->Position(), HideTime));
  }
  Save();
}

void RandomChestHandler::Save() {
  // Returning here leaves the record already in storage as it is.
  if (ItemsList::Instance() == nullptr) {
    engine::Log::Error("The scene has no item catalogue: the daily chest is not saved");
    return;
  }
  // Before its first build there is nothing to keep (the chest stays as
  // authored until then), and during a redraw the record already holds the
  // new content.
  const ItemsContainer* chest = Chest();
  if (chest == nullptr || !chest->IsFilled()) return;
  if (!IsRedrawing()) chestData_.Container = RecordOf(*chest);
  Saves().Save(RandomChestFilename, chestData_);
}

// Reached from ItemsContainer::CloseContainer after the cells were replaced, so the record gets
// what the player left.
void RandomChestHandler::OnCloseRandomContainer() { Save(); }
