#pragma once

#include <vector>

#include "core/SaveableBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "world/building/BuildingData.h"
#include "world/building/BuildingItem.h"

namespace engine {
class Collider;
class FieldContext;
class SceneObject;
class Transform;
}  // namespace engine

class BuildableView;
class Item;

// A construction site: a fixed place the player finishes by handing in the
// items of its requirements, one at a time (the action button on the site's
// "MiniGame"-layer collider, InteractionHandler). With a share f of all the
// required units handed in, the first n x f of the `_openedObjects` stand
// (none at 0, all at 1) and the blocking cage has moved the share f of the
// way from its start point to its finish point; once everything is in, the
// cage goes and the panel goes a second later. The panel (BuildableView)
// shows while the player's outline volume is inside the site's trigger.
//
// Its record (BuildingData under SaveName) holds the counts handed in. A
// first load writes a record of zeros at once. A loaded list of another
// length than the requirements is cut or padded with zeros, and a count
// outside 0 to its requirement is clipped, so a record never hands in more
// than was asked. A site that asks for nothing is finished from the start.
class BuildableObject : public SaveableBehaviour {
 public:
  // The item of the first requirement not yet complete; null once finished.
  virtual Item* GetCurrentRequiredItem();
  // Adds `count` units to the first incomplete requirement for `item` (at
  // most up to its count); nothing for an item no open requirement asks
  // for, or once finished. Then everything is brought up to date.
  virtual void AddItem(Item* item, int count);
  bool TryGetReuiredItem() const { return true; }

  bool IsFinished() const;
  int CurrentRequiredCount() const { return currentRequiredCount_; }
  int TotalRequiredCount() const { return totalRequiredCount_; }
  const std::vector<int>& CurrentCounts() const { return data_.CurrentCounts; }
  const std::vector<BuildingItem>& Requirements() const { return requiriments_; }
  BuildableView* View() const { return view_.Get(); }

  void Initialize() override;
  void Save() override;
  void Load() override;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  // Fits the counts to the requirements (see the class comment).
  void FitCounts();
  void Recalculate();
  // The share handed in, 0 to 1 (1 for a site that asks for nothing).
  float Progress() const;

  std::vector<BuildingItem> requiriments_;
  std::vector<engine::Ref<engine::SceneObject>> openedObjects_;
  engine::Ref<BuildableView> view_;
  engine::Ref<engine::SceneObject> blockingCage_;
  engine::Ref<engine::Transform> blockingCageStartPoint_;
  engine::Ref<engine::Transform> blockingCageFinishPoint_;
  BuildingData data_;
  int currentRequiredCount_ = 0;
  int totalRequiredCount_ = 0;
};
