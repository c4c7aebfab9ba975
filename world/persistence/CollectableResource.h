#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class SceneObject;
struct AudioClip;
}  // namespace engine

class Item;
class Outline;

// Stand-in: a resource lying in the world that the player picks up by looking
// at it. So far it holds its item and quantity and, once collected, hides its
// visible part, switches its collider and outline off and announces the
// collection. Still missing (they come with collectables): the hour of the
// collection, the saved record and the regrowth after `_hoursToRestore`.
class CollectableResource : public engine::Component {
 public:
  // The item and count collected (quests, tasks, the tutorial listen).
  static inline engine::Event<Item*, int> OnCollectItem;
  // Whether the resource has a sound of its own, and that sound.
  static inline engine::Event<bool, std::shared_ptr<engine::AudioClip>> OnCollectSound;

  engine::Ref<Item> CollectableItem;
  int Quantity = 1;

  int HoursToRestore() const { return hoursToRestore_; }
  bool IsCollected() const { return isCollected_; }

  // The look ray put `count` units into the inventory.
  void OnCollect(int count);

  void Awake() override;
  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Collider> collider_;
  engine::Ref<engine::SceneObject> dissapearOnCollectObject_;
  bool hasIndividualCollectSound_ = false;
  std::shared_ptr<engine::AudioClip> collectSound_;
  int hoursToRestore_ = 48;
  engine::Ref<Outline> collectedOutline_;
  bool isCollected_ = false;
};
