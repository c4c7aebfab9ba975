#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "progression/ads/InterstitialPlacementTypes.h"

// The in-game panel that counts down before an interstitial the game decides
// to show by itself (after a long idle spell, or on the regular timer). The
// panel is this component's object: it waits off screen, slides in for the
// countdown and leaves at once when the ad is due.
class WarningToAd : public engine::Component {
 public:
  // Seconds of the slide in.
  static constexpr float SlideTime = 0.3f;
  // How far to the right the hidden panel waits, at the least: on a canvas wider than that
  // it waits twice the canvas's width away, so that no part of it shows (it would sit by the
  // clock at the top right).
  static constexpr float HiddenOffset = 1000.0f;

  // Counts `timeToShow` seconds down and then shows an interstitial for
  // `type`. Refused while a countdown runs, while offline (or without the
  // internet check) and while no interstitial is ready.
  void TryToStartInterstitialTimer(InterstitialPlacementTypes type, int timeToShow);
  // The end of the countdown: hides the panel and shows the interstitial if
  // one is still ready.
  void ShowInterstitial();

  bool TimerIsActive() const { return timerIsActive_; }
  InterstitialPlacementTypes CurrentPlacementType() const { return currentPlacementType_; }
  engine::Vec3 ShownPosition() const { return warningPanelPos_; }

  void Start() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("ShowInterstitial", &WarningToAd::ShowInterstitial);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Vec3 HiddenPosition() const;

  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Text> timerToShow_;
  engine::Vec3 warningPanelPos_{0.0f};
  InterstitialPlacementTypes currentPlacementType_ = InterstitialPlacementTypes::OnLongAFK;
  bool timerIsActive_ = false;
};
