#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

class Shelter;

// A shelter's look: one of `_shelterModels` (from intact to most worn) is
// active, chosen by the condition share v as the model at
// clamp(int((1 - v) x N), 0, N - 1); at the collapse every model goes off
// and the wreck comes on, left in the world on its own.
class ShelterView : public engine::Component {
 public:
  // The model index for a condition share with `models` models.
  static int ModelIndex(float condition, int models);
  void Show(float condition);
  void ShowDestroyed();
  int ActiveModel() const { return activeModel_; }

  void Start() override;
  void OnDestroy() override;
  void Fields(engine::FieldVisitor& v);

 private:
  void Unsubscribe();

  std::vector<engine::Ref<engine::SceneObject>> shelterModels_;
  engine::Ref<engine::SceneObject> destroyedShelterModel_;
  engine::Ref<Shelter> shelter_;
  int activeModel_ = 0;
  bool subscribed_ = false;
};
