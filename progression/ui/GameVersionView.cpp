/*
 * Builds the label by putting the prefix before the build settings' version, and writes it into
 * the text once, at start.
 */
#include "progression/ui/GameVersionView.h"

#include "engine/data/FieldCodec.h"
#include "engine/services/Services.h"

std::string GameVersionView::VersionText() {
  const engine::Services* services = engine::Services::Find();
  // Missing services and missing build settings both end in "?".
  const engine::BuildSettings* build = services != nullptr ? services->FindBuild() : nullptr;
  return std::string(Prefix) + (build != nullptr ? build->appVersion : std::string("?"));
}

void GameVersionView::Start() {
  if (engine::Text* text = versionText_.Get()) text->SetText(VersionText());
}

void GameVersionView::Fields(engine::FieldVisitor& v) { v.Field("_versionText", versionText_); }
