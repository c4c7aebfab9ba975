#include "engine/navigation/NavigationSettings.h"

#include <cmath>
#include <stdexcept>

#include "engine/util/JsonFields.h"
#include "engine/util/TextFile.h"

namespace engine {
namespace {
constexpr std::string_view kContext = "navigation settings";
}

int NavigationSettings::AreaFromName(std::string_view name) const {
  for (size_t i = 0; i < areas.size(); ++i) {
    if (areas[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

NavigationSettings NavigationSettings::Parse(std::string_view json) {
  const nlohmann::json doc = json_fields::ParseObject(json, kContext);
  NavigationSettings s;
  if (const auto* agent = json_fields::Section(doc, "agent", kContext)) {
    json_fields::Read(*agent, "radius", s.agentRadius, kContext);
    json_fields::Read(*agent, "height", s.agentHeight, kContext);
    json_fields::Read(*agent, "maxClimb", s.agentMaxClimb, kContext);
    json_fields::Read(*agent, "maxSlope", s.agentMaxSlope, kContext);
  }
  if (const auto* build = json_fields::Section(doc, "build", kContext)) {
    json_fields::Read(*build, "cellSize", s.cellSize, kContext);
    json_fields::Read(*build, "cellHeight", s.cellHeight, kContext);
    json_fields::Read(*build, "tileSize", s.tileSize, kContext);
    json_fields::Read(*build, "edgeMaxError", s.edgeMaxError, kContext);
    json_fields::Read(*build, "maxObstacles", s.maxObstacles, kContext);
  }
  if (const auto* query = json_fields::Section(doc, "query", kContext)) {
    json_fields::Read(*query, "extents", s.queryExtents, kContext);
    json_fields::Read(*query, "agentBindDistance", s.agentBindDistance, kContext);
    json_fields::Read(*query, "maxSearchNodes", s.maxSearchNodes, kContext);
    json_fields::Read(*query, "maxPathPolygons", s.maxPathPolygons, kContext);
    json_fields::Read(*query, "maxPathCorners", s.maxPathCorners, kContext);
  }
  if (auto it = doc.find("areas"); it != doc.end()) {
    if (!it->is_array())
      throw std::invalid_argument("navigation settings: \"areas\" must be a list");
    s.areas.clear();
    for (const auto& entry : *it) {
      if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        throw std::invalid_argument("navigation settings: every area needs a \"name\"");
      }
      NavigationArea area;
      area.name = entry["name"].get<std::string>();
      json_fields::Read(entry, "cost", area.cost, kContext);
      s.areas.push_back(area);
    }
  }
  s.Validate();
  return s;
}

NavigationSettings NavigationSettings::LoadFile(const std::string& path) {
  return Parse(ReadTextFile(path, kContext));
}

void NavigationSettings::Validate() const {
  auto fail = [](const std::string& what) {
    throw std::invalid_argument("navigation settings: " + what);
  };
  if (!(agentRadius > 0.0f) || !(agentHeight > 0.0f) || agentMaxClimb < 0.0f) {
    fail("the agent needs a positive radius and height and a climb of at least 0");
  }
  if (!(agentMaxSlope > 0.0f) || agentMaxSlope >= 90.0f) fail("maxSlope must lie between 0 and 90");
  if (!(cellSize > 0.0f) || !(cellHeight > 0.0f)) fail("cellSize and cellHeight must be positive");
  // The mesh is built in whole cells, counted in ints: the agent's radius, height and climb
  // must each span a count of cells that a tile can hold.
  if (!(agentRadius / cellSize <= 255.0f) || !(agentHeight / cellHeight <= 255.0f) ||
      !(agentMaxClimb / cellHeight <= 255.0f)) {
    fail("the agent's radius, height and climb must each span at most 255 cells");
  }
  const int border = static_cast<int>(std::ceil(agentRadius / cellSize)) + 3;
  if (tileSize < 8 || tileSize + 2 * border > 255) {
    fail("tileSize must be at least 8 and at most " + std::to_string(255 - 2 * border) +
         " for this agent radius and cell size");
  }
  if (agentHeight / cellHeight < 3.0f) fail("the agent must be at least three cells high");
  if (maxObstacles < 1 || maxObstacles > 65535) fail("maxObstacles must lie in 1..65535");
  if (maxSearchNodes < 16 || maxSearchNodes > 65535 || maxPathPolygons < 2 || maxPathCorners < 2) {
    fail("the search limits are too small (or maxSearchNodes above 65535)");
  }
  if (queryExtents.x <= 0.0f || queryExtents.y <= 0.0f || queryExtents.z <= 0.0f ||
      agentBindDistance <= 0.0f) {
    fail("the query extents and the bind distance must be positive");
  }
  if (areas.size() < 2 || areas.size() > static_cast<size_t>(kMaxAreas)) {
    fail("there must be 2 to " + std::to_string(kMaxAreas) + " areas");
  }
  for (size_t i = 0; i < areas.size(); ++i) {
    if (areas[i].name.empty()) fail("area " + std::to_string(i) + " has no name");
    if (!(areas[i].cost >= 1.0f)) fail("the cost of area \"" + areas[i].name + "\" is below 1");
    for (size_t j = 0; j < i; ++j) {
      if (areas[j].name == areas[i].name)
        fail("the area name \"" + areas[i].name + "\" is used twice");
    }
  }
}

}  // namespace engine
