#pragma once

#include <limits>
#include <string>
#include <vector>

#include "core/ITutoriable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "player/hud/RefillOfferButton.h"
#include "player/needs/NeedType.h"
#include "player/needs/NeedView.h"

// The need bars of the HUD as a group: a tap on a bar shows its percentage
// and asks the tooltip to explain the need; during the tutorial the bars are
// revealed step by step with their needs set to fixed values.
//
// It also offers a rewarded video that fills every need: every
// OfferCheckSeconds, once the tutorial is over, rewarded offers are on and
// the last internet check found a connection, its button slides in while a
// need is at or below the ads settings' NeedsRefillMinValue and the last
// refill is more than NeedsRefillCooldown seconds old, and away otherwise.
// The game analytics' remote value "RefillNeeds" decides whether the offer
// exists at all in this run: anything but "true" ends it for good.
class NeedsView : public engine::Component, public ITutoriable {
 public:
  static constexpr float AnimationTime = RefillOfferButton::SlideTime;
  // Seconds between two offer checks, and from the start to the first.
  static constexpr float OfferCheckSeconds = 5.0f;
  // Seconds between two reads of the remote value while it is not there yet.
  static constexpr float RemoteFlagSeconds = 3.0f;
  // How far up (canvas units) the offer's button waits out of sight.
  static constexpr float HiddenOffset = 1000.0f;
  static constexpr const char* RemoteRefillKey = "RefillNeeds";

  // The tapped bar's position and the tooltip's text.
  static inline engine::Event<engine::Vec3, std::string> OnDescriptionClick;
  // A refill was earned: every need fills to its maximum.
  static inline engine::Event<> OnRefill;

  const std::vector<engine::Ref<NeedView>>& NeedsViews() const { return needsViews_; }

  // Bound to the bars' buttons; `num` is the bar's place in the list.
  void OnNeedClick(int num);
  // Shows every bar of `type` with its need set to `value` (unclamped).
  void OnShowNeed(NeedType type, float value);
  // Bound to the refill offer's button.
  void OnRefillButtonClick();
  bool IsRefillOfferShowed() const { return refillButton_.IsShown(); }
  // Whether the remote configuration still allows the offer.
  bool IsRefillOfferAllowed() const { return abTestRefillNeedsShowed_; }

  void Start() override;

  void OnStartTutorial() override;
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) override;
  void OnFinishTutorial() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnNeedClick", &NeedsView::OnNeedClick);
    calls.Add("OnRefillButtonClick", &NeedsView::OnRefillButtonClick);
    calls.Add("CheckNeedToShowRefillOffer", &NeedsView::CheckNeedToShowRefillOffer);
    calls.Add("GetABTestRefillAccess", &NeedsView::GetABTestRefillAccess);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void CheckNeedToShowRefillOffer();
  void GetABTestRefillAccess();
  void OnRefillEarned();
  // Bars from `first` on are hidden, the ones before shown.
  void ShowBarsBefore(int first);
  void SetBarShown(NeedView* bar, bool shown);

  engine::Ref<engine::SceneObject> panelBackground_;
  std::vector<engine::Ref<NeedView>> needsViews_;
  engine::Ref<engine::Transform> refillNeedButton_;
  engine::Ref<engine::Text> refillButtonText_;
  engine::Ref<engine::SceneObject> descriptionPanel_;
  RefillOfferButton refillButton_;
  // Engine seconds of the last refill (none yet: the lowest float).
  double lastRefillTime_ = -std::numeric_limits<float>::max();
  bool abTestRefillNeedsShowed_ = true;
};
