#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

// A HUD offer to switch the ads off for a rewarded video. Shown, it slides up
// into its place from OffsetShare of the screen's height below over SlideTime
// seconds and slides away again after ShowTime seconds. RemoveAdsByRV (the
// reward of its video) raises OnAdsDisabledByRV and hides it. The game places
// and shows it nowhere, its button does nothing and nothing answers the
// event: switching the ads off is not built.
class RemoveAdsInGameOffer : public engine::Component {
 public:
  static inline engine::Event<> OnAdsDisabledByRV;

  static constexpr float SlideTime = 1.0f;
  static constexpr float ShowTime = 5.0f;
  static constexpr float OffsetShare = 0.3f;

  void ShowOffer();
  void HideOffer();
  void RemoveAdsByRV();

  bool IsShowing() const { return isShowing_; }

  void Awake() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("ShowOffer", &RemoveAdsInGameOffer::ShowOffer);
    calls.Add("HideOffer", &RemoveAdsInGameOffer::HideOffer);
    calls.Add("RemoveAdsByRV", &RemoveAdsInGameOffer::RemoveAdsByRV);
  }

 private:
  // Its place less the offset: where it hides.
  engine::Vec3 HiddenPosition() const;
  void SlideTo(const engine::Vec3& to);

  engine::Vec3 offerPos_{0.0f};
  engine::RoutineHandle slide_;
  bool isShowing_ = false;
};
