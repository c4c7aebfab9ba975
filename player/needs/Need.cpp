/*
 * Holds one need's value and announces its changes through ValueChanged. Gameplay moves the value
 * with Change, while Set, Load and Refill replace it outright. The limits come from the authored
 * fields, and Load uses the saved ones only to warn of a difference.
 */
#include "player/needs/Need.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAsset.h"
#include "engine/storage/Storage.h"

void Need::Change(float delta) {
  // Infinities are refused too. A NaN would pass through the clamp and then survive every later
  // addition.
  if (!std::isfinite(delta)) {
    engine::Log::Error("Need " + Name() + ": a change that is not a number is ignored");
    return;
  }
  currentValue_ = std::clamp(currentValue_ + delta, minValue_, maxValue_);
  // Raised even when the clamp left the value where it was: NeedController relies on this to take
  // health each minute while a need stays at zero.
  ValueChanged.Invoke(currentValue_);
}

void Need::Set(float value) {
  currentValue_ = value;
  ValueChanged.Invoke(value);
}

void Need::Save() {
  engine::Storage::Current().Saves().Save(SaveKey(), NeedData{currentValue_, minValue_, maxValue_});
}

void Need::Load() {
  // The authored limits hold whatever the record says; the stored value is kept within them.
  engine::SaveStore& store = engine::Storage::Current().Saves();
  const NeedData authored{baseValue_, minValue_, maxValue_};
  // With no record the authored values come back, so a new need starts at its base value without a
  // warning.
  const NeedData data = store.Load(SaveKey(), authored);
  if (data.MinValue != minValue_ || data.MaxValue != maxValue_) {
    engine::Log::Warning("The saved need " + Name() + " has other limits than its authored " +
                         std::to_string(minValue_) + " to " + std::to_string(maxValue_) +
                         "; the authored ones hold");
  }
  // This check has to precede the range test, since a NaN compares false on both sides and would
  // slip past it.
  float value = std::isfinite(data.CurrentValue) ? data.CurrentValue : baseValue_;
  if (value < minValue_ || value > maxValue_) {
    const float kept = std::clamp(value, minValue_, maxValue_);
    store.ReportDamaged(SaveKey(), "its value " + std::to_string(value) + " is outside " +
                                       std::to_string(minValue_) + " to " + std::to_string(maxValue_) +
                                       "; it is read as " + std::to_string(kept));
    value = kept;
  }
  currentValue_ = value;
  OnInitValue.Invoke(currentValue_);
  ValueChanged.Invoke(currentValue_);
  // NeedController::Start reads this flag and leaves a loaded value alone instead of setting the
  // base value.
  isValueLoaded_ = true;
}

void Need::Refill() {
  // This is the base value, which may be below the maximum; NeedController::Refill goes to the
  // maximum.
  currentValue_ = baseValue_;
  ValueChanged.Invoke(baseValue_);
}

void Need::Fields(engine::FieldVisitor& v) {
  v.Field("_type", type_);
  v.Field("_minValue", minValue_);
  v.NonZero("_maxValue", maxValue_);
  v.Field("_baseValue", baseValue_);
  v.Field("_icon", icon_);
  v.Field("_descriptionKey", descriptionKey_);
}

void Need::OnFieldsSet(engine::FieldContext& ctx) {
  // GetNormalizedValue divides by the maximum, hence the demand that it be above 0. The minimum
  // may be negative.
  if (!std::isfinite(minValue_) || !std::isfinite(maxValue_) || !(minValue_ < maxValue_) || maxValue_ <= 0.0f) {
    ctx.Error("the need's limits must be numbers with _minValue below _maxValue and _maxValue above 0");
  } else if (!std::isfinite(baseValue_) || baseValue_ < minValue_ || baseValue_ > maxValue_) {
    ctx.Error("_baseValue must lie between _minValue and _maxValue");
  }
  currentValue_ = baseValue_;
}
