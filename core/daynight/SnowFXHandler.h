#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/IEventable.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

// The snowfall: three snow effects (light, middle, heavy) switched on an
// hourly schedule. At each listed hour the playing effect stops and the
// listed one starts, each after `_timeToUpdate` seconds; every new day moves
// the whole schedule one hour later (23 becomes 0). The schedule's moves
// last as long as the scene; they are not saved.
//
// The snow starts at the first full hour after its events are set (up to
// one game hour into play): with the first setting in the list whose hour is
// at or after that hour, or with none when no setting is that late.
class SnowFXHandler : public engine::Component, public IEventable {
 public:
  enum class SnowTypes { Low = 0, Middle = 1, High = 2 };

  class SnowSetting {
   public:
    SnowTypes Type = SnowTypes::Low;
    int Hour = 0;  // 0 to 23

    void Fields(engine::FieldVisitor& v);
  };

  // The effect now playing (or about to), null before the first.
  engine::ParticleSystem* CurrentSnowFx() const { return currentSnowFx_.Get(); }
  // The strength of that snowfall; none before the first.
  std::optional<SnowTypes> CurrentSnowType() const { return currentSnowType_; }
  const std::vector<SnowSetting>& Settings() const { return snowSettings_; }
  bool IsInitialized() const { return isInitialized_; }

  void SetEvents() override;
  void ClearEvents() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  void OnNewHour(int hour);
  void OnNewDay(int day);
  void Initialize(int hour);
  void Switch(const SnowSetting& setting);
  engine::ParticleSystem* Effect(SnowTypes type) const;

  std::vector<SnowSetting> snowSettings_;
  std::array<engine::Ref<engine::ParticleSystem>, 3> snowFx_;
  float timeToUpdate_ = 0.0f;
  engine::Ref<engine::ParticleSystem> currentSnowFx_;
  std::optional<SnowTypes> currentSnowType_;
  bool isInitialized_ = false;
  bool eventsSet_ = false;
};

ENGINE_ENUM_NAMES(SnowFXHandler::SnowTypes, Low, Middle, High)
