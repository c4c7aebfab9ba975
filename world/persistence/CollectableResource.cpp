#include "world/persistence/CollectableResource.h"

#include "engine/audio/AudioClipAsset.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "inventory/items/Item.h"
#include "player/vision/Outline.h"

void CollectableResource::Fields(engine::FieldVisitor& v) {
  v.Field("CollectableItem", CollectableItem);
  v.Field("Quantity", Quantity);
  v.Field("_collider", collider_);
  v.Field("_dissapearOnCollectObject", dissapearOnCollectObject_);
  v.Field("_hasIndividualCollectSound", hasIndividualCollectSound_);
  v.Field("_collectSound", collectSound_);
  v.Field("_hoursToRestore", hoursToRestore_);
}

void CollectableResource::Awake() { collectedOutline_ = GetComponent<Outline>(); }

void CollectableResource::OnCollect(int count) {
  OnCollectItem.Invoke(CollectableItem.Get(), count);
  OnCollectSound.Invoke(hasIndividualCollectSound_, collectSound_);
  if (engine::SceneObject* visible = dissapearOnCollectObject_.Get()) visible->SetActive(false);
  if (engine::Collider* collider = collider_.Get()) collider->SetEnabled(false);
  isCollected_ = true;
  if (!collectedOutline_) collectedOutline_ = GetComponent<Outline>();
  if (Outline* outline = collectedOutline_.Get()) outline->DisableOutline();
}
