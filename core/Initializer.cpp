/*
 * Brings up the long-lived systems and the game's language in one pass. AfterInit makes the
 * holder, CreateSystems fills it from the templates, and the text table is loaded before
 * ChooseLanguage selects from it. UpdateSystems empties the holder and runs CreateSystems again,
 * so both paths share one creation order and raise the same event. At the first start that event
 * comes before the table is loaded and the language is set.
 */
#include "core/Initializer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/localization/DeviceLanguage.h"
#include "engine/localization/Localization.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Storage.h"

namespace {
constexpr const char* kLanguageKey = "Language";
constexpr int kFrameRate = 60;
}  // namespace

void Initializer::AfterInit() {
  engine::Log::SetEnabled(false);
  engine::Time::SetTargetFrameRate(kFrameRate);
  systems_ = engine::SceneObject::Create("Systems");
  CreateSystems();
  if (engine::DataLibrary* data = engine::DataLibrary::Find()) {
    engine::Localization::Shared().LoadTable(data->Root());
  }
  ChooseLanguage();
  // CreateSystems has moved the initializer under the holder by now, so this one call keeps it
  // across loads together with the systems.
  engine::DontDestroyOnLoad(systems_.Get());
}

void Initializer::CreateSystems() {
  engine::SceneObject* holder = systems_.Get();
  if (holder == nullptr) return;
  holder->transform().SetSiblingIndex(1);
  // Instantiating runs each system's AfterInit at once, so the order below is
  // the order of their start-up: the save store is ready before the
  // settings look for their record.
  const std::pair<engine::Ref<engine::Template>*, const char*> systems[] = {
      {&saveSystem_, "Save System"},       {&settingsSystem_, "Settings System"},
      {&monetizationSystem_, "Ads System"}, {&analyticsSystem_, "Analytics System"},
      {&timeSystem_, "Time System"},       {&internetSystem_, "Check Internet System"},
      {&vibrateSystem_, "Vibrate System"}, {&soundSystem_, "Sound System"},
  };
  // Held as references because a system can be destroyed while a later one starts up; the
  // parenting pass then skips it.
  std::vector<engine::Ref<engine::SceneObject>> made;
  for (const auto& [templateRef, name] : systems) {
    // A missing template costs only its own system; the rest are still created.
    if (!*templateRef) {
      engine::Log::Error(std::string("The start-up has no template for the ") + name);
      continue;
    }
    engine::SceneObject* system = engine::Instantiate(*templateRef);
    if (system == nullptr) continue;  // broken data, logged by the data layer
    system->SetName(name);
    made.emplace_back(system);
  }
  // Parenting waits until every system exists, so none is under the holder yet while its AfterInit
  // runs.
  for (auto& system : made) {
    if (system) system->transform().SetParent(&holder->transform());
  }
  transform().SetParent(&holder->transform());
  OnInitializeSystems.Invoke();
}

void Initializer::UpdateSystems() {
  engine::SceneObject* holder = systems_.Get();
  if (holder == nullptr) return;
  // Gathered into a list first, since destroying a child while walking Children() would change the
  // list being walked.
  std::vector<engine::Ref<engine::SceneObject>> systems;
  for (const auto& child : holder->Children()) {
    // The initializer is a child of the holder too and must be left out, or it would destroy
    // itself in the middle of this call.
    if (child.get() != &sceneObject()) systems.emplace_back(child.get());
  }
  // Destroyed at once, so that the old systems are gone before CreateSystems makes their
  // successors.
  for (auto& system : systems) engine::Engine::Current().DestroyImmediate(system.Get());
  CreateSystems();
}

std::string Initializer::GameLanguageOf(const std::string& deviceLanguage) {
  if (deviceLanguage == "Turkish" || deviceLanguage == "Russian" ||
      deviceLanguage == "Portuguese") {
    return deviceLanguage;
  }
  return "English";
}

void Initializer::ChooseLanguage() {
  engine::Storage& storage = engine::Storage::Current();
  engine::SettingsStore& settings = storage.Settings();
  engine::Localization& texts = engine::Localization::Shared();
  // The override affects what is shown, not what is stored: on a Turkish device with the override
  // set to Russian, "Turkish" is written to the settings and the texts are Russian. Once the
  // override is off, the next start reads "Turkish" back.
  if (!settings.Has(kLanguageKey) || overrideLanguage_) {
    const std::string language =
        GameLanguageOf(engine::DeviceLanguage::Detect(storage.Options().deviceLanguage));
    texts.SetLanguage(language);
    settings.SetString(kLanguageKey, language);
    if (overrideLanguage_) texts.SetLanguage(engine::NameOf(language_));
  } else if (!texts.SetLanguage(settings.GetString(kLanguageKey))) {
    // The fallback is not written back; the setting keeps its unknown value.
    engine::Log::Error("The stored language is not one of the game's; English is used");
    texts.SetLanguage("English");
  }
}

void Initializer::Fields(engine::FieldVisitor& v) {
  v.Field("_useCheckInternet", useCheckInternet_);
  v.Field("_saveSystem", saveSystem_);
  v.Field("_settingsSystem", settingsSystem_);
  v.Field("_monetizationSystem", monetizationSystem_);
  v.Field("_analyticsSystem", analyticsSystem_);
  v.Field("_timeSystem", timeSystem_);
  v.Field("_internetSystem", internetSystem_);
  v.Field("_vibrateSystem", vibrateSystem_);
  v.Field("_soundSystem", soundSystem_);
  v.Field("_buildType", buildType_);
  v.Field("_overrideLanguage", overrideLanguage_);
  v.Field("_language", language_);
}
