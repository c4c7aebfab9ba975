#pragma once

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

// The player's health bar on the HUD: its filler follows every change of the
// player's health, its colour running from the low colour (empty) through the
// medium one (half) to the full one. A tap asks the tooltip to explain
// health. The tutorial hides the bar until it ends.
class HealthView : public engine::Component, public IEventable, public ITutoriable {
 public:
  // The bar's position and the tooltip's text.
  static inline engine::Event<engine::Vec3, std::string> OnDescriptionClick;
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

  void SetEvents() override;
  void ClearEvents() override;
  void OnStartTutorial() override { Hide(); }
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting&) override {}
  void OnFinishTutorial() override { Show(); }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnHealthViewClick", &HealthView::OnHealthViewClick);
  }

  void Fields(engine::FieldVisitor& v) {
    v.Field("_healthBar", healthBar_);
    v.Field("_healthFiller", healthFiller_);
    v.Field("_fullColor", fullColor_);
    v.Field("_mediumColor", mediumColor_);
    v.Field("_lowColor", lowColor_);
  }

 private:
  void UpdateBar(float value);

  engine::Ref<engine::SceneObject> healthBar_;
  engine::Ref<engine::Image> healthFiller_;
  engine::Color fullColor_ = engine::Color::White();
  engine::Color mediumColor_ = engine::Color::White();
  engine::Color lowColor_ = engine::Color::White();
  bool subscribed_ = false;
};
