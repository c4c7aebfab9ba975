#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// How the desktop window opens and draws, read from data/window/settings.json:
//
//   {"title": "Frostbound", "width": 1280, "height": 720, "resizable": true,
//    "vsync": false, "multisamples": 4,
//    "fontFiles": ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"],
//    "fontBakeSize": 48,
//    "outlineColor": "#FFD54A", "outlineWidth": 0.04,
//    "particleSize": 0.06}
//
// Every field is optional. The first font file that exists draws every
// text. Outline width is in world units around a looked-at object; the
// particle size scales the particles' start size when they are drawn as
// billboards.
//
// Errors: bad data: LoadFile and Read collect located errors ("<file>,
// field 'width': must be at least 1") and return no settings.
struct WindowSettings {
  std::string title = "Frostbound";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool vsync = false;
  int multisamples = 4;
  std::vector<std::string> fontFiles;
  int fontBakeSize = 48;
  Color outlineColor{1.0f, 0.84f, 0.29f, 1.0f};
  float outlineWidth = 0.04f;
  float particleSize = 1.0f;

  static std::optional<WindowSettings> LoadFile(const std::filesystem::path& path,
                                                std::vector<std::string>& errors);
  // From a parsed document; `where` names it in messages.
  static std::optional<WindowSettings> Read(const nlohmann::json& doc, std::string_view where,
                                            std::vector<std::string>& errors);

  // The file's members, as read by the fields visitor.
  void Fields(FieldVisitor& v);
  // Reports values out of their range.
  void OnFieldsSet(FieldContext& ctx) const;
};

}  // namespace engine
