#pragma once

#include <climits>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/storage/RecordRange.h"

namespace engine {
class Collider;
class SceneObject;
struct AudioClip;
}  // namespace engine

class Item;
class Outline;

// A resource lying in the world (branches, a stone, a berry bush) that the
// player picks up by looking at it. Once collected its visible part is
// hidden and its collider is off; it grows back `_hoursToRestore` game hours
// after the collection, at the first regrowth check from then on (the
// scene's collectables saver checks when the saved game loads and when a
// time skip starts; nothing checks in between). Its state is one
// CollectableObjectData, written into the scene's collectables record.
class CollectableResource : public engine::Component {
 public:
  // The saved state of one resource. HourOfCollect counts game hours since
  // the start of the game (TimeSystem::GetHoursSinceStart).
  struct CollectableObjectData {
    int HourOfCollect = 0;
    bool IsCollected = false;

    template <class V>
    static void Fields(V& v) {
      v("HourOfCollect", &CollectableObjectData::HourOfCollect, engine::record::Range{0, INT_MAX});
      v("IsCollected", &CollectableObjectData::IsCollected);
    }
  };

  // The item and count collected (quests, tasks, the tutorial listen).
  static inline engine::Event<Item*, int> OnCollectItem;
  // Whether the resource has a sound of its own, and that sound.
  static inline engine::Event<bool, std::shared_ptr<engine::AudioClip>> OnCollectSound;

  engine::Ref<Item> CollectableItem;
  int Quantity = 1;

  int HoursToRestore() const { return hoursToRestore_; }
  // The collider the look ray finds it by (off while it is collected).
  engine::Collider* GetCollider() const;
  bool IsCollected() const { return data_.IsCollected; }
  // The live record: what the next save writes.
  const CollectableObjectData& Data() const { return data_; }

  // The look ray put `count` units into the inventory: the resource is gone
  // from the world from now on, collected at the current game hour.
  void OnCollect(int count);
  // Takes a saved record as its own and shows what it says: a resource
  // saved as collected stays gone until its hours have passed (then it is
  // back at once); one saved as not collected is shown.
  void InitializeData(const CollectableObjectData& data);
  // A collected resource whose restore hours have passed comes back; one
  // still within them stays gone. Nothing for a resource not collected.
  void CheckToRestore();
  // Back in the world: shown, its collider on, not collected.
  virtual void OnLoadRestored();

  void Awake() override;
  void Fields(engine::FieldVisitor& v);

 private:
  // Hides or shows the visible part and switches the collider with it.
  void ShowInWorld(bool shown);

  engine::Ref<engine::Collider> collider_;
  engine::Ref<engine::SceneObject> dissapearOnCollectObject_;
  bool hasIndividualCollectSound_ = false;
  std::shared_ptr<engine::AudioClip> collectSound_;
  int hoursToRestore_ = 48;
  engine::Ref<Outline> collectedOutline_;
  CollectableObjectData data_;
};
