#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace engine {

class DesktopAdsService;

// The full-screen panel of a desktop stand-in ad (the template named by
// "panelTemplate" in data/services.json). The desktop ads service makes it
// when an ad starts and destroys it when the ad closes; each frame it shows
// the ad's kind, the seconds left (for a rewarded video, until the reward),
// and a close button whose label says whether closing now forfeits the
// reward, and a line saying that it stands in for an ad. While it shows, the mouse cursor is free so the button can be
// clicked. Its texts are keys of the localisation table.
class StandInAdView : public Component {
 public:
  static constexpr const char* kInterstitialTitle = "StandInAd_Interstitial";
  static constexpr const char* kRewardedTitle = "StandInAd_Rewarded";
  static constexpr const char* kEndsIn = "StandInAd_EndsIn";
  static constexpr const char* kRewardIn = "StandInAd_RewardIn";
  static constexpr const char* kRewardEarned = "StandInAd_RewardEarned";
  static constexpr const char* kSeconds = "StandInAd_Seconds";
  static constexpr const char* kClose = "StandInAd_Close";
  static constexpr const char* kCloseWithoutReward = "StandInAd_CloseWithoutReward";
  static constexpr const char* kNote = "StandInAd_Note";

  // The close button.
  void Close();

  void Awake() override { Refresh(); }
  void Update() override { Refresh(); }
  void LateUpdate() override;

  static void DeclareCalls(NamedCalls& calls) { calls.Add("Close", &StandInAdView::Close); }

  void Fields(FieldVisitor& v);

 private:
  static DesktopAdsService* Service();
  // Writes the ad's state into the texts (from its first frame on).
  void Refresh();

  Ref<Text> title_;
  Ref<Text> countdown_;
  Ref<Text> closeLabel_;
  Ref<Text> note_;
};

}  // namespace engine
