#pragma once

#include <string>
#include <vector>

#include "core/ITutoriable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "player/needs/NeedType.h"
#include "player/needs/NeedView.h"

// The need bars of the HUD as a group: a tap on a bar shows its percentage
// and asks the tooltip to explain the need; during the tutorial the bars are
// revealed step by step with their needs set to fixed values.
class NeedsView : public engine::Component, public ITutoriable {
 public:
  // The tapped bar's position and the tooltip's text.
  static inline engine::Event<engine::Vec3, std::string> OnDescriptionClick;
  static inline engine::Event<> OnRefill;

  const std::vector<engine::Ref<NeedView>>& NeedsViews() const { return needsViews_; }

  // Bound to the bars' buttons; `num` is the bar's place in the list.
  void OnNeedClick(int num);
  // Shows every bar of `type` with its need set to `value` (unclamped).
  void OnShowNeed(NeedType type, float value);

  void OnStartTutorial() override;
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) override;
  void OnFinishTutorial() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnNeedClick", &NeedsView::OnNeedClick);
  }

  void Fields(engine::FieldVisitor& v) { v.Field("_needsViews", needsViews_); }

 private:
  // Bars from `first` on are hidden, the ones before shown.
  void ShowBarsBefore(int first);
  void SetBarShown(NeedView* bar, bool shown);

  std::vector<engine::Ref<NeedView>> needsViews_;
};
