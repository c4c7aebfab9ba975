/*
 * Ties the window settings to their JSON names and checks their ranges; the loading itself is left
 * to the shared settings templates. A new setting needs its line in Fields, or the file cannot set
 * it, and its check in OnFieldsSet.
 */
#include "engine/window/WindowSettings.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/SettingsFile.h"

namespace engine {

std::optional<WindowSettings> WindowSettings::LoadFile(const std::filesystem::path& path,
                                                       std::vector<std::string>& errors) {
  return LoadSettingsFile<WindowSettings>(path, errors);
}

std::optional<WindowSettings> WindowSettings::Read(const nlohmann::json& doc,
                                                   std::string_view where,
                                                   std::vector<std::string>& errors) {
  return ReadSettings<WindowSettings>(doc, where, errors);
}

void WindowSettings::Fields(FieldVisitor& v) {
  v.Field("title", title);
  v.Field("width", width);
  v.Field("height", height);
  v.Field("resizable", resizable);
  v.Field("vsync", vsync);
  v.Field("multisamples", multisamples);
  v.Field("fontFiles", fontFiles);
  v.Field("fontBakeSize", fontBakeSize);
  v.Field("outlineColor", outlineColor);
  v.Field("outlineWidth", outlineWidth);
  v.Field("particleSize", particleSize);
}

// Each check stands alone, so one pass reports all bad values together: width 0 with fontBakeSize
// 4 gives two errors.
void WindowSettings::OnFieldsSet(FieldContext& ctx) const {
  if (width < 1) ctx.ErrorAt("width", "must be at least 1");
  if (height < 1) ctx.ErrorAt("height", "must be at least 1");
  if (multisamples < 0) ctx.ErrorAt("multisamples", "must not be negative");
  if (fontBakeSize < 8 || fontBakeSize > 256) ctx.ErrorAt("fontBakeSize", "must lie in 8..256");
  if (outlineWidth < 0.0f) ctx.ErrorAt("outlineWidth", "must not be negative");
  // Written as a negated comparison so that NaN, for which every comparison is false, is refused
  // as well.
  if (!(particleSize > 0.0f)) ctx.ErrorAt("particleSize", "must be above 0");
}

}  // namespace engine
