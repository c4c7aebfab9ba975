/*
 * Switches between the shelter's models as its condition events arrive, until the collapse
 * replaces them with the wreck and ends the subscription.
 */
#include "player/shelter/ShelterView.h"

#include <algorithm>

#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/shelter/Shelter.h"

// With 4 models, a condition of 0.6 gives int(1.6), model 1. A condition of 0 gives 4, which the
// clamp brings to the last model, 3. Without models it returns early, since the clamp's upper
// bound would be -1, below its lower one.
int ShelterView::ModelIndex(float condition, int models) {
  if (models <= 0) return 0;
  return std::clamp(static_cast<int>((1.0f - condition) * static_cast<float>(models)), 0, models - 1);
}

void ShelterView::Start() {
  if (!shelter_) shelter_ = GetComponent<Shelter>();
  if (Shelter* shelter = shelter_.Get(); shelter != nullptr && !subscribed_) {
    shelter->OnChangeCondition.Add(this, &ShelterView::Show);
    subscribed_ = true;
  }
}

void ShelterView::Show(float condition) {
  activeModel_ = ModelIndex(condition, static_cast<int>(shelterModels_.size()));
  for (size_t i = 0; i < shelterModels_.size(); ++i) {
    if (engine::SceneObject* model = shelterModels_[i].Get()) model->SetActive(static_cast<int>(i) == activeModel_);
  }
}

void ShelterView::ShowDestroyed() {
  for (const auto& model : shelterModels_) {
    if (model) model->SetActive(false);
  }
  if (engine::SceneObject* wreck = destroyedShelterModel_.Get()) {
    wreck->SetActive(true);
    wreck->transform().SetParent(nullptr, true);  // stays when the shelter goes
  }
  // A later condition change would otherwise switch a model on again beside the wreck.
  Unsubscribe();
}

void ShelterView::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (Shelter* shelter = shelter_.Get()) shelter->OnChangeCondition.Remove(this, &ShelterView::Show);
}

void ShelterView::OnDestroy() { Unsubscribe(); }

void ShelterView::Fields(engine::FieldVisitor& v) {
  v.Field("_shelterModels", shelterModels_);
  v.Field("_destroyedShelterModel", destroyedShelterModel_);
  v.Field("_shelter", shelter_);
}
