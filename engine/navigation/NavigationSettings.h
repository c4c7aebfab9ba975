#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class FieldContext;
class FieldVisitor;

// One area of the navigation mesh: a name and the cost factor of walking it.
struct NavigationArea {
  std::string name;
  float cost = 1.0f;

  void Fields(FieldVisitor& v);
};

// How the navigation mesh is built and queried (data/navigation/settings.json).
// Every field is optional in the file; a missing one keeps the default. The
// file groups them in sections:
//   {"agent": {"radius", "height", "maxClimb", "maxSlope"},
//    "build": {"cellSize", "cellHeight", "tileSize", "edgeMaxError", "maxObstacles"},
//    "query": {"extents", "agentBindDistance", "maxSearchNodes", "maxPathPolygons",
//              "maxPathCorners"},
//    "areas": [{"name", "cost"}, ...]}
//
// Errors: bad data: LoadFile and Read collect located errors ("<file>,
// field 'agent.radius': must be positive") and return no settings. Settings
// made in code with a value out of range are a programmer's mistake:
// Validate (and the navigation world built from them) throws.
//
// Areas are numbered by their place in the list; area 1 is the one that
// carves (no mesh is made on it). At most kMaxAreas areas; area masks have
// bit i for area i.
struct NavigationSettings {
  static constexpr int kMaxAreas = 16;

  // The agent the mesh is built for (metres, degrees).
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;
  // Voxels and tiles: the mesh is built in square tiles of tileSize cells.
  float cellSize = 0.25f;
  float cellHeight = 0.2f;
  int tileSize = 48;
  float edgeMaxError = 1.3f;
  int maxObstacles = 2048;
  // Queries: how far from the mesh a path's start and end may lie (half
  // extents of the search box), how far an agent may stand from the mesh to
  // be placed on it, and the size limits of a search.
  Vec3 queryExtents{2.0f, 4.0f, 2.0f};
  float agentBindDistance = 1.0f;
  int maxSearchNodes = 4096;
  int maxPathPolygons = 1024;
  int maxPathCorners = 256;
  std::vector<NavigationArea> areas = {{"Walkable", 1.0f}, {"Not Walkable", 1.0f}, {"Jump", 2.0f}};

  // The area's index by name, or -1.
  int AreaFromName(std::string_view name) const;

  static std::optional<NavigationSettings> LoadFile(const std::filesystem::path& path,
                                                    std::vector<std::string>& errors);
  // From a parsed document; `where` names it in messages.
  static std::optional<NavigationSettings> Read(const nlohmann::json& doc, std::string_view where,
                                                std::vector<std::string>& errors);
  // Reports every value out of its range, at its field in the file.
  void Check(FieldContext& ctx) const;
  // Throws std::invalid_argument listing what Check reports.
  void Validate() const;
};

}  // namespace engine
