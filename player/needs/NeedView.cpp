/*
 * Keeps one bar in step with its need. Change events lead to OnNeedChanged, which reads the need
 * afresh, compares it with lastValue_ and, past the threshold, flashes an arrow, tells
 * OnChangeNeed's listeners and redraws the filler. The tapped percentage takes a separate path:
 * ShowCounterValue writes it and schedules HideCounterValue by name.
 */
#include "player/needs/NeedView.h"

#include <cmath>
#include <string>

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Time.h"

int NeedView::FillerColorIndex(float value, int colorCount) {
  if (colorCount <= 0) return -1;
  if (!(value < 1.0f)) return colorCount - 1;  // full or above (and not a number)
  if (value <= 0.0f) return 0;
  // The cast drops the fraction: 0.6 of 4 colours gives 2.4, so index 2.
  const int index = static_cast<int>(value * static_cast<float>(colorCount));
  return index < colorCount ? index : colorCount - 1;
}

void NeedView::Start() {
  if (engine::Image* icon = icon_.Get()) {
    if (const ::Need* need = need_.Get()) icon->SetSprite(need->Icon());
  }
  // The fade runs the arrow's alpha down to 0, so the authored colours are kept here for
  // FlashArrow to put back.
  if (const engine::Image* up = arrowUp_.Get()) arrowUpColor_ = up->GetColor();
  if (const engine::Image* down = arrowDown_.Get()) arrowDownColor_ = down->GetColor();
}

void NeedView::SetEvents() {
  ::Need* need = need_.Get();
  if (need == nullptr || subscribed_) return;
  need->ValueChanged.Add(this, &NeedView::OnNeedChanged);
  need->OnInitValue.Add(this, &NeedView::OnInitValue);
  subscribed_ = true;
}

void NeedView::ClearEvents() {
  ::Need* need = need_.Get();
  if (need == nullptr || !subscribed_) return;
  need->ValueChanged.Remove(this, &NeedView::OnNeedChanged);
  need->OnInitValue.Remove(this, &NeedView::OnInitValue);
  subscribed_ = false;
}

void NeedView::OnInitValue(float value) {
  // Moves the baseline without drawing or flashing. It is later compared with
  // GetNormalizedValue(), so the argument must be a share of full too.
  if (filler_) lastValue_ = value;
}

void NeedView::Refresh() {
  ClearEvents();
  OnNeedChanged(0.0f);
  SetEvents();
}

void NeedView::OnNeedChanged(float) {
  engine::Image* filler = filler_.Get();
  const ::Need* need = need_.Get();
  if (filler == nullptr || need == nullptr) return;
  const float value = need->GetNormalizedValue();
  // Skipped changes leave lastValue_ alone and so add up: from 0.80, a fall to 0.795 draws
  // nothing, but a further one to 0.785 does. The negated test also turns away a value that is not
  // a number.
  if (!(std::fabs(value - lastValue_) > ValueDifferenceToUpdate)) return;

  const bool rose = value > lastValue_;
  engine::Image* up = arrowUp_.Get();
  engine::Image* down = arrowDown_.Get();
  if (up != nullptr) up->SetEnabled(rose);
  if (down != nullptr) down->SetEnabled(!rose);
  if (rose) {
    FlashArrow(up, arrowUpColor_, arrowUpFade_);
  } else {
    FlashArrow(down, arrowDownColor_, arrowDownFade_);
  }

  // Listeners run before lastValue_ and the filler move, so LastValue() still gives them the
  // previous share.
  OnChangeNeed.Invoke(need->Type(), value);
  lastValue_ = value;
  filler->SetFillAmount(value);
  const int index = FillerColorIndex(value, static_cast<int>(fillerColors_.size()));
  if (index >= 0) filler->SetColor(fillerColors_[static_cast<size_t>(index)]);
}

void NeedView::FlashArrow(engine::Image* arrow, const engine::Color& color,
                          engine::RoutineHandle& fade) {
  if (arrow == nullptr) return;
  // An earlier fade would go on lowering the alpha beside the new one.
  StopRoutine(fade);
  arrow->SetColor(color);
  fade = StartRoutine(ZeltLibrary::ChangeImageAlpha(arrow, 0.0f, ArrowsTimer));
}

void NeedView::ShowCounterValue() {
  engine::Text* counter = counter_.Get();
  const ::Need* need = need_.Get();
  if (counter == nullptr || need == nullptr) return;
  const float percent = need->GetNormalizedValue() * 100.0f;
  const long whole = std::isfinite(percent) ? static_cast<long>(percent) : 0;
  counter->SetText(std::to_string(whole) + "%");
  lastCounterShowTime_ = engine::Time::TimeSinceStart();
  CallLater("HideCounterValue", CounterShowTime);
}

void NeedView::HideCounterValue() {
  // After taps at 0 s and 1 s, the hide due at 2 s finds a tap 1 s old and leaves the text; the
  // one due at 3 s clears it.
  if (engine::Time::TimeSinceStart() - lastCounterShowTime_ <= CounterKeepTime) return;
  if (engine::Text* counter = counter_.Get()) counter->SetText("");
}

void NeedView::Fields(engine::FieldVisitor& v) {
  v.Field("_need", need_);
  v.Field("_icon", icon_);
  v.Field("_counter", counter_);
  v.Field("_filler", filler_);
  v.Field("_arrowUp", arrowUp_);
  v.Field("_arrowDown", arrowDown_);
  v.Field("_fillerColors", fillerColors_);
}
