#pragma once

#include <string>
#include <vector>

#include "core/GeneralGameSettings.h"
#include "core/SingletonBehaviour.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/storage/RecordRange.h"

// The player's preferences, kept as the save record "Settings", and the
// authored scene names. A persistent system.
class Settings : public SingletonBehaviour<Settings> {
 public:
  enum class QualityTypes { Low = 0, Middle = 1, High = 2 };

  // The look sensitivity's levels (the middle one, 5, is the authored sensitivity).
  static constexpr int kMinSensivityLevel = 0;
  static constexpr int kMaxSensivityLevel = 10;

  // The record "Settings".
  struct SettingsData {
    bool Sound = true;
    bool Vibrate = true;
    QualityTypes Quality = QualityTypes::Middle;
    bool RateDone = false;
    int SensivityLevel = 5;

    template <class V>
    static void Fields(V& v) {
      v("Sound", &SettingsData::Sound);
      v("Vibrate", &SettingsData::Vibrate);
      v("Quality", &SettingsData::Quality, engine::record::Range{0, 2});
      v("RateDone", &SettingsData::RateDone);
      v("SensivityLevel", &SettingsData::SensivityLevel,
        engine::record::Range{kMinSensivityLevel, kMaxSensivityLevel});
    }
  };

  static constexpr const char* SettingsDataFilename = "Settings";

  SettingsData Data;

  bool Sound() const { return Data.Sound; }
  bool Vibrate() const { return Data.Vibrate; }
  const GeneralGameSettings* CurrentSettings() const { return settings_.Get(); }
  std::string DefaultGameSceneName() const;
  std::string MainMenuSceneName() const;
  // The tutorial's scenes in order (empty without settings).
  std::vector<std::string> TutorialScenesName() const;

  // Stores Data under "Settings".
  void Save();

  void Fields(engine::FieldVisitor& v);

 protected:
  void AfterInit() override;

 private:
  engine::Ref<GeneralGameSettings> settings_;
};

ENGINE_ENUM_NAMES(Settings::QualityTypes, Low, Middle, High)
