/*
 * Holds the figures behind one load value and pushes that value to listeners. Each weight or
 * video-bonus change stores its field first and raises the load afterwards, so a listener that
 * reads the handler back sees the new numbers.
 */
#include "inventory/weight/WeightHandler.h"

#include "engine/core/Log.h"
#include "inventory/weight/WeightView.h"

WeightHandler::WeightHandler(WeightView* view, float maxWeight) : view_(view), maxWeight_(maxWeight) {
  if (view != nullptr) view->Init(this);
}

WeightHandler::~WeightHandler() {
  if (WeightView* view = view_.Get()) view->ForgetHandler(this);
}

float WeightHandler::WeightLoad() const {
  const float max = MaxWeight();
  // Avoids dividing by zero: with a maximum of 0, a rounding remainder of 0.0005 kg gives 0 and 2
  // kg gives 1.
  if (max <= 0.0f) return currentWeight_ > kWeightTolerance ? 1.0f : 0.0f;
  return currentWeight_ / max;
}

void WeightHandler::SetWeightView(WeightView* view, bool isNotShop) {
  WeightView* previous = view_.Get();
  // The old view must unsubscribe before view_ is replaced, or it would go on following this
  // handler.
  if (previous != nullptr && previous != view) previous->ForgetHandler(this);
  view_ = view;
  if (view == nullptr) return;
  if (!isNotShop) {
    view->ClearView();
    return;
  }
  view->Init(this);
  RaiseLoad();
}

void WeightHandler::OnRVWeightBonus(float value) {
  rvWeightBonus_ = value;
  RaiseLoad();
}

void WeightHandler::OnFinishRVWeightBonus() {
  rvWeightBonus_ = 0.0f;
  RaiseLoad();
}

void WeightHandler::UpdateWeight(float weight) {
  currentWeight_ = weight;
  RaiseLoad();
}

void WeightHandler::AddWeight(float value) {
  if (value < 0.0f) engine::Log::Error("Try to add negative weight");
  currentWeight_ += value;
  RaiseLoad();
}

void WeightHandler::RemoveWeight(float value) {
  if (value <= 0.0f) engine::Log::Error("Try to remove negative weight");
  currentWeight_ -= value;
  RaiseLoad();
}
