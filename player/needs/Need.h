#pragma once

#include <limits>
#include <memory>
#include <string>

#include "core/common/ScriptableObjectWithSave.h"
#include "engine/core/Event.h"
#include "engine/data/FieldVisitor.h"
#include "player/needs/NeedType.h"

namespace engine {
struct Sprite;
}

// The saved form of a need, key "Need_" + the need asset's name. A member
// the store could not read keeps its default, not a number, so that loading
// can tell it from a real value.
struct NeedData {
  float CurrentValue = std::numeric_limits<float>::quiet_NaN();
  float MinValue = std::numeric_limits<float>::quiet_NaN();
  float MaxValue = std::numeric_limits<float>::quiet_NaN();

  template <class V>
  static void Fields(V& v) {
    v("CurrentValue", &NeedData::CurrentValue);
    v("MinValue", &NeedData::MinValue);
    v("MaxValue", &NeedData::MaxValue);
  }
};

// One of the player's needs: a value between an authored minimum and
// maximum (the maximum is the share of full the thoughts and the HUD read
// against). An asset, so its value is shared by every scene of the run; the
// save system saves, loads and refills it with the other assets that keep a
// record of their own.
class Need : public Common::ScriptableObjectWithSave {
 public:
  static constexpr const char* SaveKeyPrefix = "Need_";

  // Both carry the current (not normalised) value.
  engine::Event<float> ValueChanged;
  engine::Event<float> OnInitValue;

  NeedType Type() const { return type_; }
  const std::shared_ptr<engine::Sprite>& Icon() const { return icon_; }
  const std::string& DescriptionKey() const { return descriptionKey_; }
  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  float BaseValue() const { return baseValue_; }
  float CurrentValue() const { return currentValue_; }
  bool IsValueLoaded() const { return isValueLoaded_; }
  std::string SaveKey() const { return SaveKeyPrefix + Name(); }

  // current = clamp(current + delta, minimum, maximum), then ValueChanged
  // (also when the value did not move). A delta that is not a number is
  // refused with an error and changes nothing.
  void Change(float delta);
  // current = value, unclamped, then ValueChanged.
  void Set(float value);
  float GetNormalizedValue() const { return currentValue_ / maxValue_; }

  void Save() override;
  // The stored value (the base value when there is none), then OnInitValue
  // and ValueChanged. The authored limits hold: stored limits are not taken,
  // and a stored value outside the limits is clamped to them and reported as
  // damage.
  void Load() override;
  // A new game: the base value.
  void Refill() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  NeedType type_ = NeedType::Temperature;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float baseValue_ = 1.0f;
  std::shared_ptr<engine::Sprite> icon_;
  std::string descriptionKey_;
  float currentValue_ = 1.0f;
  bool isValueLoaded_ = false;
};
