#pragma once

#include <vector>

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/needs/Need.h"
#include "player/needs/NeedType.h"

// One need's bar on the HUD: its icon, a filler that shows the need's share
// of full in a colour picked from an authored scale (empty to full), an arrow
// that flashes up or down as the need rises or falls, and a percentage that
// a tap shows for two seconds.
//
// The bar moves only when the need has moved by more than
// ValueDifferenceToUpdate since it was last drawn, so the small change of
// every game minute shows in whole-per-cent steps.
class NeedView : public engine::Component, public IEventable {
 public:
  static constexpr float ValueDifferenceToUpdate = 0.01f;
  // Seconds the arrow takes to fade out.
  static constexpr float ArrowsTimer = 1.0f;
  // Seconds the tapped percentage stays, and how long after the last tap a
  // pending hide still waits.
  static constexpr float CounterShowTime = 2.0f;
  static constexpr float CounterKeepTime = 1.8f;

  // The need and its new share of full, each time the bar moves.
  static inline engine::Event<NeedType, float> OnChangeNeed;

  // The position in `colorCount` colours (empty to full) of a need at
  // `value` of full; values outside 0..1 (the tutorial sets needs freely)
  // take the end colours. -1 without colours.
  static int FillerColorIndex(float value, int colorCount);

  ::Need* GetNeed() const { return need_.Get(); }
  float LastValue() const { return lastValue_; }
  engine::Image* Filler() const { return filler_.Get(); }
  engine::Text* Counter() const { return counter_.Get(); }
  engine::Image* ArrowUp() const { return arrowUp_.Get(); }
  engine::Image* ArrowDown() const { return arrowDown_.Get(); }

  // Runs the change step once with the bar's subscriptions lifted (so a
  // change made meanwhile is not drawn twice), then subscribes the bar.
  void Refresh();
  // The percentage, for two seconds after the last call.
  void ShowCounterValue();
  void HideCounterValue();

  void Start() override;
  void SetEvents() override;
  void ClearEvents() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("HideCounterValue", &NeedView::HideCounterValue);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  // The need's ValueChanged (its argument is not read: the bar reads the need).
  void OnNeedChanged(float);
  void OnInitValue(float value);
  void FlashArrow(engine::Image* arrow, const engine::Color& color, engine::RoutineHandle& fade);

  engine::Ref<::Need> need_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> counter_;
  engine::Ref<engine::Image> filler_;
  engine::Ref<engine::Image> arrowUp_;
  engine::Ref<engine::Image> arrowDown_;
  std::vector<engine::Color> fillerColors_;
  float lastValue_ = 1.0f;
  engine::Color arrowUpColor_ = engine::Color::White();
  engine::Color arrowDownColor_ = engine::Color::White();
  double lastCounterShowTime_ = 0.0;
  engine::RoutineHandle arrowUpFade_;
  engine::RoutineHandle arrowDownFade_;
  bool subscribed_ = false;
};
