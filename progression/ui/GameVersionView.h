#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

// Shows the application's version (the build settings' "appVersion") as
// "v. " followed by it, set when its scene starts.
class GameVersionView : public engine::Component {
 public:
  static constexpr const char* Prefix = "v. ";

  // "v. " + the version, or "v. ?" in a run without build settings.
  static std::string VersionText();

  void Start() override;
  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Text> versionText_;
};
