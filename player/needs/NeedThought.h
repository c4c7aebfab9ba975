#pragma once

#include <array>

#include "core/IEventable.h"
#include "core/LocalizationIDs.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "player/needs/NeedType.h"

class TemperatureController;
class EnergyController;
class HungerController;

// Makes the player think a short line when a need runs low: once below a
// half, once below a quarter and once below a twentieth. The half line may
// come again after the need has risen above a half; the other two come once
// while the scene lives. At most one line per need in any 10 seconds of real
// time: a line held back is tried again at the need's next change.
class NeedThought : public engine::Component, public IEventable {
 public:
  enum class LimitType { Start = 0, Middle = 1, Empty = 2 };

  static constexpr float StartLimitToShowNeedMessage = 0.5f;
  static constexpr float MiddleLimitToShowNeedMessage = 0.25f;
  static constexpr float EmptyLimitToShowNeedMessage = 0.05f;
  static constexpr float HighLimitValueToClearMessageFlag = 0.5f;
  static constexpr float MinimumTimeBetweenMessages = 10.0f;

  void Start() override;
  void SetEvents() override;
  void ClearEvents() override;

  void Fields(engine::FieldVisitor& v);

 private:
  static constexpr int NeedCount = 4;

  void OnChangeNeed(NeedType type, float value);
  // Thinks the line of `limit` unless it was shown already or this need's
  // last line came less than 10 s ago.
  void TryToThink(NeedType type, LimitType limit, std::array<bool, NeedCount>& shown);
  static LocalizationIDs ThoughtKey(NeedType type, LimitType limit);

  engine::Ref<TemperatureController> temperature_;
  engine::Ref<EnergyController> energy_;
  engine::Ref<HungerController> hunger_;
  engine::Ref<HungerController> thirst_;
  std::array<float, NeedCount> messageShowedTimers_{};
  std::array<bool, NeedCount> isMessageOnStartShowed_{};
  std::array<bool, NeedCount> isMessageOnMiddleShowed_{};
  std::array<bool, NeedCount> isMessageOnEmptyShowed_{};
};
