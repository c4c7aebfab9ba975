/*
 * Turns a handler's load events into bar fill, text and, for the inventory's view, a colour and an
 * announcement. Init subscribes and draws at once, later events arrive in UpdateView, and
 * Unsubscribe ends the link. subscribed_ keeps the subscription single, and weightData_ must still
 * point at the old handler when Unsubscribe runs.
 */
#include "inventory/weight/WeightView.h"

#include <cstdio>

#include "engine/data/FieldCodec.h"
#include "inventory/weight/WeightHandler.h"

void WeightView::Init(WeightHandler* handler) {
  // Comes before weightData_ changes, since Unsubscribe removes from the handler it points at. The
  // same handler given again keeps its one subscription.
  if (handler != weightData_) Unsubscribe();
  weightData_ = handler;
  if (handler != nullptr && !subscribed_) {
    handler->OnChangeWeight.Add(this, &WeightView::UpdateView);
    subscribed_ = true;
  }
  isActiveView_ = handler != nullptr;
  // Shown as it is now, not only from its next change.
  if (handler != nullptr) UpdateView(handler->WeightLoad());
}

void WeightView::ClearView() {
  // weightData_ stays set, but subscribed_ becomes false, so Init with the same handler subscribes
  // anew.
  Unsubscribe();
  if (engine::Image* filler = barFiller_.Get()) filler->SetFillAmount(0.0f);
  if (engine::Text* text = weightTextValue_.Get()) text->SetText("");
  isActiveView_ = false;
}

void WeightView::ForgetHandler(const WeightHandler* handler) {
  if (handler == nullptr || handler != weightData_) return;
  Unsubscribe();  // the handler is still whole while it lets go
  weightData_ = nullptr;
  isActiveView_ = false;
}

void WeightView::Unsubscribe() {
  if (subscribed_ && weightData_ != nullptr) weightData_->OnChangeWeight.Remove(this, &WeightView::UpdateView);
  subscribed_ = false;
}

void WeightView::UpdateView(float load) {
  if (!isActiveView_ || weightData_ == nullptr) return;
  if (engine::Image* filler = barFiller_.Get()) filler->SetFillAmount(load);
  if (engine::Text* text = weightTextValue_.Get()) {
    char value[64];
    std::snprintf(value, sizeof value, "%.1f/%.1f kg", weightData_->CurrentWeight(),
                  weightData_->MaxWeight());
    text->SetText(value);
  }
  if (!isInventoryView_) return;
  const float current = weightData_->WeightLoad();
  engine::Image* filler = barFiller_.Get();
  // With a maximum of 40 kg, 30 kg (0.75) is normal, 38 kg (0.95) almost full and 40 kg (1.0)
  // full.
  if (current <= AlmostFullLoad) {
    if (filler != nullptr) filler->SetColor(normalColor_);
    OnNormalWeight.Invoke();
  } else {
    if (filler != nullptr) filler->SetColor(current < 1.0f ? almostFullColor_ : fullColor_);
    OnOverheadWeight.Invoke();
  }
}

void WeightView::Fields(engine::FieldVisitor& v) {
  v.Field("_isInventoryView", isInventoryView_);
  v.Field("_barFiller", barFiller_);
  v.Field("_normalColor", normalColor_);
  v.Field("_almostFullColor", almostFullColor_);
  v.Field("_fullColor", fullColor_);
  v.Field("_weightTextValue", weightTextValue_);
}
