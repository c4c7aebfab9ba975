#pragma once

#include <string>

#include "core/IEventable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

// The small tooltip that explains a HUD element when it is tapped (needs,
// health, compass, clock, coins). It pops up at the tapped element and hides
// itself 4 s after the last tap; closing the inventory hides it at once.
//
// The view sits on a holder that stays active; the panel is its content.
class DescriptionPanelUI : public engine::Component, public IEventable {
 public:
  static constexpr float ShowTime = 4.0f;
  static constexpr float AnimationTime = 0.3f;
  // A delayed hide acts only this long after the last show, so the hide of
  // an earlier tap leaves a later one on screen.
  static constexpr float MinShownTime = 3.8f;

  void ShowDescriptionPanel(engine::Vec3 position, std::string description);
  void HideDescriptionPanel();
  void HideImmediately();

  bool IsShown() const;
  engine::SceneObject* DescriptionPanel() const { return descriptionPanel_.Get(); }
  engine::Text* DescriptionText() const { return descriptionText_.Get(); }

  void SetEvents() override;
  void ClearEvents() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("HideDescriptionPanel", &DescriptionPanelUI::HideDescriptionPanel);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  // Stops the show or hide effects still running (the hide's deactivation
  // included).
  void StopAnimation();

  engine::Ref<engine::SceneObject> descriptionPanel_;
  engine::Ref<engine::Text> descriptionText_;
  engine::RoutineHandle animation_;
  engine::RoutineHandle deactivation_;
  double startTime_ = 0.0;
};
