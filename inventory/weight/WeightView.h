#pragma once

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WeightHandler;

// The bar and the "12.5/40.0 kg" text of one slot collection's carried
// weight. It shows the handler it was given (Init) at each change of its
// load, and nothing while cleared (a shop collection). The inventory's own
// view also colours its bar by the load and announces whether the player is
// overloaded (OnOverheadWeight above 0.9 of the maximum, OnNormalWeight at or
// below it) at every change.
//
// The view follows one handler at a time; a handler that is destroyed first
// lets it go (the view then shows its last values until it is given another).
class WeightView : public engine::Component, public IEventable {
 public:
  // Above this load the inventory is overloaded.
  static constexpr float AlmostFullLoad = 0.9f;

  static inline engine::Event<> OnOverheadWeight;
  static inline engine::Event<> OnNormalWeight;

  // Shows `handler` as it is and follows it (none: inactive) from now on.
  void Init(WeightHandler* handler);
  // An empty bar and no text; inactive until the next Init.
  void ClearView();
  bool IsActiveView() const { return isActiveView_; }
  bool IsInventoryView() const { return isInventoryView_; }
  WeightHandler* Handler() const { return weightData_; }
  // `handler` no longer shows itself here (it is going away, or has another
  // view): forgotten when it is the one shown.
  void ForgetHandler(const WeightHandler* handler);

  void SetEvents() override {}
  void ClearEvents() override { Unsubscribe(); }
  void OnDestroy() override { Unsubscribe(); }

  void Fields(engine::FieldVisitor& v);

 private:
  void UpdateView(float load);
  void Unsubscribe();

  bool isInventoryView_ = false;
  engine::Ref<engine::Image> barFiller_;
  engine::Color normalColor_ = engine::Color::White();
  engine::Color almostFullColor_ = engine::Color::White();
  engine::Color fullColor_ = engine::Color::White();
  engine::Ref<engine::Text> weightTextValue_;
  // Plain objects owned by their collections; a dying handler calls
  // ForgetHandler, so this never dangles.
  WeightHandler* weightData_ = nullptr;
  bool subscribed_ = false;
  bool isActiveView_ = false;
};
