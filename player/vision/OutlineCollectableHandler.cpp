/*
 * Lights resources as they enter the volume and puts them out as they leave, with outlines_ as the
 * record of which ones it lit.
 */
#include "player/vision/OutlineCollectableHandler.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "player/vision/Outline.h"
#include "world/persistence/CollectableResource.h"

void OutlineCollectableHandler::OnTriggerEnter(engine::Collider& other) {
  Outline* outline = other.GetComponentInParent<Outline>();
  const CollectableResource* resource = other.GetComponentInParent<CollectableResource>();
  if (outline == nullptr || resource == nullptr || resource->IsCollected()) return;
  // Outlines whose objects are gone get no exit here, so they are purged on the next entry.
  std::erase_if(outlines_, [](const engine::Ref<Outline>& o) { return o == nullptr; });
  if (std::find(outlines_.begin(), outlines_.end(), outline) == outlines_.end()) {
    outlines_.emplace_back(outline);
  }
  outline->EnableOutline();
}

void OutlineCollectableHandler::OnTriggerExit(engine::Collider& other) {
  Outline* outline = other.GetComponentInParent<Outline>();
  if (outline == nullptr) return;
  const auto it = std::find(outlines_.begin(), outlines_.end(), outline);
  // Whether the resource was collected meanwhile is not asked: being listed is enough to switch
  // off.
  if (it == outlines_.end()) return;
  outlines_.erase(it);
  outline->DisableOutline();
}
