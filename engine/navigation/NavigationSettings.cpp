/*
 * Reads the navigation settings from a file or a parsed document and checks their ranges. Both
 * loaders fill a NavigationFile, whose section views write through pointers into its one
 * NavigationSettings, and then hand out that settings object alone. Check holds the range rules:
 * reading reaches it through OnFieldsSet, with a context that locates errors in the document,
 * while Validate runs it on settings made in code and turns its messages into an exception.
 */
#include "engine/navigation/NavigationSettings.h"

#include <cmath>
#include <stdexcept>

#include "engine/data/FieldCodec.h"
#include "engine/data/SettingsFile.h"

namespace engine {
namespace {

// The file's sections, each a view of its part of the settings.
struct AgentSection {
  NavigationSettings* s;
  void Fields(FieldVisitor& v) {
    v.Field("radius", s->agentRadius);
    v.Field("height", s->agentHeight);
    v.Field("maxClimb", s->agentMaxClimb);
    v.Field("maxSlope", s->agentMaxSlope);
  }
};

struct BuildSection {
  NavigationSettings* s;
  void Fields(FieldVisitor& v) {
    v.Field("cellSize", s->cellSize);
    v.Field("cellHeight", s->cellHeight);
    v.Field("tileSize", s->tileSize);
    v.Field("edgeMaxError", s->edgeMaxError);
    v.Field("maxObstacles", s->maxObstacles);
  }
};

struct QuerySection {
  NavigationSettings* s;
  void Fields(FieldVisitor& v) {
    v.Field("extents", s->queryExtents);
    v.Field("agentBindDistance", s->agentBindDistance);
    v.Field("maxSearchNodes", s->maxSearchNodes);
    v.Field("maxPathPolygons", s->maxPathPolygons);
    v.Field("maxPathCorners", s->maxPathCorners);
  }
};

// The file as written. Its sections look into its own settings, also in a
// copy.
struct NavigationFile {
  NavigationSettings settings;
  AgentSection agent{&settings};
  BuildSection build{&settings};
  QuerySection query{&settings};

  NavigationFile() = default;
  // Only the settings are copied; the section initialisers then run and point at this object's
  // settings, where a member-wise copy would leave them pointing into other. Declaring this
  // constructor also means there is no implicit move, so moving a NavigationFile comes here too.
  NavigationFile(const NavigationFile& other) : settings(other.settings) {}
  NavigationFile& operator=(const NavigationFile& other) {
    // The sections already point at this object's settings and must go on doing so; only the
    // values change.
    settings = other.settings;
    return *this;
  }

  void Fields(FieldVisitor& v) {
    v.Field("agent", agent);
    v.Field("build", build);
    v.Field("query", query);
    v.Field("areas", settings.areas);
  }
  void OnFieldsSet(FieldContext& ctx) const { settings.Check(ctx); }
};

std::optional<NavigationSettings> SettingsOf(std::optional<NavigationFile> file) {
  if (!file) return std::nullopt;
  return std::move(file->settings);
}

}  // namespace

void NavigationArea::Fields(FieldVisitor& v) {
  v.Field("name", name);
  v.Field("cost", cost);
}

int NavigationSettings::AreaFromName(std::string_view name) const {
  for (size_t i = 0; i < areas.size(); ++i) {
    // An exact match, and the first one wins. The index is also the area's bit in masks: "Jump" in
    // the default list gives 2, so its mask is 1 << 2 = 4. Callers must test for -1 before
    // shifting by it.
    if (areas[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::optional<NavigationSettings> NavigationSettings::LoadFile(const std::filesystem::path& path,
                                                               std::vector<std::string>& errors) {
  return SettingsOf(LoadSettingsFile<NavigationFile>(path, errors));
}

std::optional<NavigationSettings> NavigationSettings::Read(const nlohmann::json& doc,
                                                           std::string_view where,
                                                           std::vector<std::string>& errors) {
  return SettingsOf(ReadSettings<NavigationFile>(doc, where, errors));
}

void NavigationSettings::Check(FieldContext& ctx) const {
  // The negated comparison also reports NaN, which compares false with everything.
  if (!(agentRadius > 0.0f)) ctx.ErrorAt("agent.radius", "must be positive");
  if (!(agentHeight > 0.0f)) ctx.ErrorAt("agent.height", "must be positive");
  if (agentMaxClimb < 0.0f) ctx.ErrorAt("agent.maxClimb", "must not be negative");
  if (!(agentMaxSlope > 0.0f) || agentMaxSlope >= 90.0f) {
    ctx.ErrorAt("agent.maxSlope", "must lie between 0 and 90");
  }
  // The checks counted in cells divide by these two sizes, so they run only when both are
  // positive.
  const bool cells = cellSize > 0.0f && cellHeight > 0.0f;
  if (!(cellSize > 0.0f)) ctx.ErrorAt("build.cellSize", "must be positive");
  if (!(cellHeight > 0.0f)) ctx.ErrorAt("build.cellHeight", "must be positive");
  // The mesh is built in whole cells, counted in ints: the agent's height and climb must each
  // span a count of cells that a tile can hold (its radius is held by the tile's border below).
  if (cells && agentHeight > 0.0f && !(agentHeight / cellHeight <= 255.0f)) {
    // With the default cell height of 0.2 an agent 2 high spans 10 cells; at 0.005 it would span
    // 400 and be reported.
    ctx.ErrorAt("agent.height", "must span at most 255 cells (build.cellHeight)");
  }
  if (cells && agentMaxClimb >= 0.0f && !(agentMaxClimb / cellHeight <= 255.0f)) {
    ctx.ErrorAt("agent.maxClimb", "must span at most 255 cells (build.cellHeight)");
  }
  if (cells && agentRadius > 0.0f) {
    // A tile and its border of agent radius plus three cells must fit 255 cells.
    const float border = std::ceil(agentRadius / cellSize) + 3.0f;
    // The border lies on both sides of the tile. By default it is ceil(0.5 / 0.25) + 3 = 5 cells,
    // which leaves 255 - 10 = 245, so a tileSize of 48 fits. With a radius of 31 it is 127 and
    // leaves 1, below the smallest tile of 8.
    const float most = 255.0f - 2.0f * border;
    if (most < 8.0f) {
      ctx.ErrorAt("agent.radius", "is too large for the cell size: no tile can hold its border");
    } else if (tileSize < 8 || static_cast<float>(tileSize) > most) {
      ctx.ErrorAt("build.tileSize", "must lie in 8.." + std::to_string(static_cast<int>(most)) +
                                        " for this agent radius and cell size");
    }
  }
  if (cells && agentHeight > 0.0f && agentHeight / cellHeight < 3.0f) {
    ctx.ErrorAt("agent.height", "must be at least three cells (build.cellHeight) high");
  }
  if (maxObstacles < 1 || maxObstacles > 65535) {
    ctx.ErrorAt("build.maxObstacles", "must lie in 1..65535");
  }
  if (maxSearchNodes < 16 || maxSearchNodes > 65535) {
    ctx.ErrorAt("query.maxSearchNodes", "must lie in 16..65535");
  }
  if (maxPathPolygons < 2) ctx.ErrorAt("query.maxPathPolygons", "must be at least 2");
  if (maxPathCorners < 2) ctx.ErrorAt("query.maxPathCorners", "must be at least 2");
  if (!(queryExtents.x > 0.0f && queryExtents.y > 0.0f && queryExtents.z > 0.0f)) {
    ctx.ErrorAt("query.extents", "must be positive in every direction");
  }
  if (!(agentBindDistance > 0.0f)) ctx.ErrorAt("query.agentBindDistance", "must be positive");
  // Index 1 is the area that carves and has to exist, hence at least two; the upper limit keeps
  // one mask bit for each area.
  if (areas.size() < 2 || areas.size() > static_cast<size_t>(kMaxAreas)) {
    ctx.ErrorAt("areas", "must list 2 to " + std::to_string(kMaxAreas) + " areas");
  }
  for (size_t i = 0; i < areas.size(); ++i) {
    // Both locals live for one turn of the loop, so errors at "name" and "cost" land on this
    // area's entry.
    auto list = ctx.Enter("areas");
    auto area = ctx.EnterIndex(i);
    if (areas[i].name.empty()) ctx.ErrorAt("name", "an area needs a name");
    if (!(areas[i].cost >= 1.0f)) ctx.ErrorAt("cost", "must be at least 1");
    // Only earlier areas are compared, so a pair is reported once, at the later one, which
    // AreaFromName could never find. Empty names are left to the error above.
    for (size_t j = 0; j < i; ++j) {
      if (areas[j].name == areas[i].name && !areas[i].name.empty()) {
        ctx.ErrorAt("name", "the area name \"" + areas[i].name + "\" is used twice");
      }
    }
  }
}

void NavigationSettings::Validate() const {
  // Check collects instead of stopping at the first error, so one exception lists the problems
  // together, joined by "; ".
  std::vector<std::string> problems;
  FieldContext ctx(&problems);
  ctx.SetWhere("navigation settings");
  Check(ctx);
  if (problems.empty()) return;
  std::string message;
  for (const std::string& p : problems) message += (message.empty() ? "" : "; ") + p;
  throw std::invalid_argument(message);
}

}  // namespace engine
