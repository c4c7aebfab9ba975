#include "engine/window/WindowSettings.h"

#include <stdexcept>

#include "engine/util/JsonFields.h"
#include "engine/util/TextFile.h"
#include "engine/util/JsonText.h"

namespace engine {
namespace {
constexpr std::string_view kContext = "window settings";

void ReadText(const nlohmann::json& doc, const char* key, std::string& out) {
  if (!doc.contains(key)) return;
  if (!doc[key].is_string()) {
    throw std::invalid_argument(std::string(kContext) + ": '" + key + "' must be a text");
  }
  out = doc[key].get<std::string>();
}

void ReadColor(const nlohmann::json& doc, const char* key, Color& out) {
  if (!doc.contains(key)) return;
  if (!doc[key].is_string() || !Color::FromHex(doc[key].get<std::string>(), out)) {
    throw std::invalid_argument(std::string(kContext) + ": '" + key +
                                "' must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  }
}
}  // namespace

WindowSettings WindowSettings::Parse(std::string_view json) {
  nlohmann::json doc;
  std::string error;
  if (!ParseJsonText(json, doc, error)) {
    throw std::invalid_argument(std::string(kContext) + ": the file " + error);
  }
  if (!doc.is_object()) throw std::invalid_argument(std::string(kContext) + ": expected an object");
  WindowSettings s;
  ReadText(doc, "title", s.title);
  json_fields::Read(doc, "width", s.width, kContext);
  json_fields::Read(doc, "height", s.height, kContext);
  json_fields::Read(doc, "resizable", s.resizable, kContext);
  json_fields::Read(doc, "vsync", s.vsync, kContext);
  json_fields::Read(doc, "multisamples", s.multisamples, kContext);
  if (doc.contains("fontFiles")) {
    const nlohmann::json& list = doc["fontFiles"];
    if (!list.is_array()) {
      throw std::invalid_argument(std::string(kContext) + ": 'fontFiles' must be a list of paths");
    }
    for (const nlohmann::json& f : list) {
      if (!f.is_string()) {
        throw std::invalid_argument(std::string(kContext) +
                                    ": 'fontFiles' must be a list of paths");
      }
      s.fontFiles.push_back(f.get<std::string>());
    }
  }
  json_fields::Read(doc, "fontBakeSize", s.fontBakeSize, kContext);
  ReadColor(doc, "outlineColor", s.outlineColor);
  json_fields::Read(doc, "outlineWidth", s.outlineWidth, kContext);
  json_fields::Read(doc, "particleSize", s.particleSize, kContext);
  if (s.width < 1 || s.height < 1) {
    throw std::invalid_argument(std::string(kContext) + ": width and height must be at least 1");
  }
  if (s.multisamples < 0 || s.fontBakeSize < 8 || s.fontBakeSize > 256) {
    throw std::invalid_argument(std::string(kContext) +
                                ": multisamples must not be negative and fontBakeSize must lie "
                                "in 8..256");
  }
  if (s.outlineWidth < 0.0f || s.particleSize <= 0.0f) {
    throw std::invalid_argument(std::string(kContext) +
                                ": outlineWidth must not be negative and particleSize must be "
                                "above 0");
  }
  return s;
}

WindowSettings WindowSettings::LoadFile(const std::string& path) {
  return Parse(ReadTextFile(path, "window settings"));
}

}  // namespace engine
