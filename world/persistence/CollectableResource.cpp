/*
 * Keeps a resource's visible part, collider and saved record in step as it is collected, loaded
 * and grown back. Collecting stamps the record with the current game hour; CheckToRestore later
 * measures from that stamp and either keeps the resource hidden or calls OnLoadRestored.
 */
#include "world/persistence/CollectableResource.h"

#include "core/TimeSystem.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "inventory/items/Item.h"
#include "player/vision/Outline.h"

namespace {

// Hours since the start of the game, 0 before the clock exists.
int HoursSinceStart() {
  const TimeSystem* clock = TimeSystem::Instance();
  return clock != nullptr ? clock->GetHoursSinceStart() : 0;
}

}  // namespace

void CollectableResource::Fields(engine::FieldVisitor& v) {
  v.Field("CollectableItem", CollectableItem);
  v.Field("Quantity", Quantity);
  v.Field("_collider", collider_);
  v.Field("_dissapearOnCollectObject", dissapearOnCollectObject_);
  v.Field("_hasIndividualCollectSound", hasIndividualCollectSound_);
  v.Field("_collectSound", collectSound_);
  v.Field("_hoursToRestore", hoursToRestore_);
}

engine::Collider* CollectableResource::GetCollider() const { return collider_.Get(); }

void CollectableResource::Awake() {
  data_ = CollectableObjectData{};
  collectedOutline_ = GetComponent<Outline>();
}

void CollectableResource::OnCollect(int count) {
  // Both events are raised before the record changes, so a listener called here still sees the
  // resource as not collected.
  OnCollectItem.Invoke(CollectableItem.Get(), count);
  OnCollectSound.Invoke(hasIndividualCollectSound_, collectSound_);
  ShowInWorld(false);
  data_.IsCollected = true;
  data_.HourOfCollect = HoursSinceStart();
  // Looked up again in case the outline was not there yet at Awake.
  if (!collectedOutline_) collectedOutline_ = GetComponent<Outline>();
  if (Outline* outline = collectedOutline_.Get()) outline->DisableOutline();
}

void CollectableResource::InitializeData(const CollectableObjectData& data) {
  data_ = data;
  if (data_.IsCollected) {
    CheckToRestore();
  } else {
    ShowInWorld(true);
  }
}

void CollectableResource::CheckToRestore() {
  if (!data_.IsCollected) return;
  // Collected at hour 10 with 48 hours to restore, it stays hidden at hour 57 (47 passed) and
  // returns at hour 58. The wider type keeps the subtraction from overflowing.
  const long long passed = static_cast<long long>(HoursSinceStart()) - data_.HourOfCollect;
  if (passed < hoursToRestore_) {
    ShowInWorld(false);
  } else {
    OnLoadRestored();
  }
}

void CollectableResource::OnLoadRestored() {
  // HourOfCollect keeps its old value, which CheckToRestore ignores once this flag is off.
  data_.IsCollected = false;
  ShowInWorld(true);
}

void CollectableResource::ShowInWorld(bool shown) {
  if (engine::SceneObject* visible = dissapearOnCollectObject_.Get()) visible->SetActive(shown);
  if (engine::Collider* collider = collider_.Get()) collider->SetEnabled(shown);
}
