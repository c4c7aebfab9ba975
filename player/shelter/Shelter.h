#pragma once

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "player/shelter/ShelterData.h"

class ShelterSettings;
class ShelterView;

// A shelter the player sleeps in (facing its bed, the action button offers
// the sleep). It wears every game hour (by the settings' loss, and by the
// sleep loss besides while the player sleeps); its view shows ever more worn
// models, and at 0 or below it collapses into its wreck, leaves the records
// and is switched off.
//
// Placed in play it starts intact and joins the scene's shelter records
// (which are written at once); built from a saved record
// (OnPreloadShelter, right after it was made) it stands and looks as the
// record says.
class Shelter : public engine::Component, public IEventable {
 public:
  // The condition changed (the new condition / 100).
  engine::Event<float> OnChangeCondition;

  const ShelterSettings* Setting() const { return settings_.Get(); }
  const ShelterData& Data() const { return data_; }
  // The condition as a share of full, 0 to 1.
  float Condition() const {
    return static_cast<float>(data_.Condition) / static_cast<float>(ShelterData::MaxCondition);
  }
  ShelterView* View() const { return view_.Get(); }

  void OnPreloadShelter(const ShelterData& data);

  void Start() override;
  void SetEvents() override {}
  void ClearEvents() override;
  void OnDestroy() override { ClearEvents(); }
  void Fields(engine::FieldVisitor& v);

 private:
  void Subscribe();
  void OnNewHour(int hour);
  void OnSleep(bool asleep) { isSleep_ = asleep; }

  engine::Ref<ShelterSettings> settings_;
  ShelterData data_;
  engine::Ref<ShelterView> view_;
  bool isPreloadedShelter_ = false;
  bool isSleep_ = false;
  bool subscribed_ = false;
};
