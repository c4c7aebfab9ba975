#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Template.h"

// Lives in the boot scene and runs everything that must exist before any
// other scene: in its AfterInit it turns the engine log off, makes the
// "Systems" holder (kept across loads) with every system template under it,
// in the order of its fields, loads the "Localization" table and settles
// the language (the stored choice, else the device's, stored once).
class Initializer : public SingletonBehaviour<Initializer> {
 public:
  enum class BuildTypes { Test = 0, Release = 1 };
  enum class Languages { Russian = 0, Portuguese = 1, English = 2, Turkish = 3 };

  // Raised once the systems exist.
  static inline engine::Event<> OnInitializeSystems;

  bool CheckInternet() const { return useCheckInternet_; }
  BuildTypes BuildType() const { return buildType_; }
  engine::SceneObject* Systems() const { return systems_.Get(); }

  // Destroys every system under the holder and creates them again.
  void UpdateSystems();

  // The language name of a device language: "Turkish", "Russian" and
  // "Portuguese" stay, any other gives "English".
  static std::string GameLanguageOf(const std::string& deviceLanguage);

  void Fields(engine::FieldVisitor& v);

 protected:
  void AfterInit() override;

 private:
  void CreateSystems();
  void ChooseLanguage();

  bool useCheckInternet_ = true;
  engine::Ref<engine::Template> saveSystem_;
  engine::Ref<engine::Template> settingsSystem_;
  engine::Ref<engine::Template> monetizationSystem_;
  engine::Ref<engine::Template> analyticsSystem_;
  engine::Ref<engine::Template> timeSystem_;
  engine::Ref<engine::Template> internetSystem_;
  engine::Ref<engine::Template> vibrateSystem_;
  engine::Ref<engine::Template> soundSystem_;
  BuildTypes buildType_ = BuildTypes::Release;
  bool overrideLanguage_ = false;
  Languages language_ = Languages::English;
  engine::Ref<engine::SceneObject> systems_;
};

ENGINE_ENUM_NAMES(Initializer::BuildTypes, Test, Release)
ENGINE_ENUM_NAMES(Initializer::Languages, Russian, Portuguese, English, Turkish)
