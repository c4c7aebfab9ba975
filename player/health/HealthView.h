#pragma once

#include <limits>
#include <string>

#include "core/IEventable.h"
#include "core/ITutoriable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/hud/RefillOfferButton.h"

// The player's health bar on the HUD: its filler follows every change of the
// player's health, its colour running from the low colour (empty) through the
// medium one (half) to the full one. A tap asks the tooltip to explain
// health. The tutorial hides the bar until it ends.
//
// At each change of health it also weighs a rewarded video that refills it:
// while rewarded offers are on and the last internet check found a
// connection, the offer's button slides in when health is at or below the
// ads settings' HealthRefillMinValue and the last refill is at least
// HealthRefillCooldown seconds old, and away at a change that no longer
// calls for it.
class HealthView : public engine::Component, public IEventable, public ITutoriable {
 public:
  static constexpr float AnimationTime = RefillOfferButton::SlideTime;
  // How far left (canvas units) the offer's button waits out of sight.
  static constexpr float HiddenOffset = 1000.0f;

  // The bar's position and the tooltip's text.
  static inline engine::Event<engine::Vec3, std::string> OnDescriptionClick;
  // A refill was earned: health fills to its maximum.
  static inline engine::Event<> OnRVRefillHealth;

  // The bar's colour at `value` of full health (kept within 0..1).
  static engine::Color BarColor(float value, const engine::Color& low, const engine::Color& medium,
                                const engine::Color& full);

  engine::SceneObject* HealthBar() const { return healthBar_.Get(); }
  engine::Image* Filler() const { return healthFiller_.Get(); }

  // Bound to the bar's button.
  void OnHealthViewClick();
  void Show();
  void Hide();
  // Bound to the refill offer's button.
  void OnRefillButtonClick();
  bool IsRefillOfferShowed() const { return refillButton_.IsShown(); }

  void Start() override;

  void SetEvents() override;
  void ClearEvents() override;
  void OnStartTutorial() override { Hide(); }
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting&) override {}
  void OnFinishTutorial() override { Show(); }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnHealthViewClick", &HealthView::OnHealthViewClick);
    calls.Add("OnRefillButtonClick", &HealthView::OnRefillButtonClick);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void UpdateBar(float value);
  void CheckRefillOffer(float value);
  void OnRefillEarned();

  engine::Ref<engine::SceneObject> healthBar_;
  engine::Ref<engine::Image> healthFiller_;
  engine::Ref<engine::Transform> refillHealthButton_;
  engine::Ref<engine::Text> refillButtonText_;
  engine::Ref<engine::SceneObject> descriptionPanel_;
  engine::Color fullColor_ = engine::Color::White();
  engine::Color mediumColor_ = engine::Color::White();
  engine::Color lowColor_ = engine::Color::White();
  RefillOfferButton refillButton_;
  // Engine seconds of the last refill (none yet: the lowest float).
  double lastRefillTime_ = -std::numeric_limits<float>::max();
  bool subscribed_ = false;
};
