/*
 * Keeps the layer names and a collision matrix with one 32-bit row per layer, and builds both from
 * a settings document. Loading goes through LayersFile, whose check applies the entries to a
 * PhysicsLayers that Built then moves out. Names have to be set before the ignored pairs, which
 * are looked up by name. The matrix stays symmetric because SetCollision writes both rows, and
 * each accepted change raises the version.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>
#include <charconv>
#include <map>

#include "engine/data/FieldCodec.h"
#include "engine/data/SettingsFile.h"

namespace engine {
namespace {

// LayerToName returns a reference, so the empty name must outlive the call.
const std::string kEmpty;

bool ValidLayer(int layer) {
  return layer >= 0 && layer < PhysicsLayers::kCount;
}

// The whole key must be a number: "8" gives 8, while "", "8x" and a value too large for int give
// -1. "-3" parses as -3 and is left for ValidLayer to refuse.
int ParseIndex(const std::string& key) {
  int value = -1;
  const char* end = key.data() + key.size();
  auto [ptr, ec] = std::from_chars(key.data(), end, value);
  if (ec != std::errc() || ptr != end) return -1;
  return value;
}

// The file as written: layer names by index, and pairs of names that do not
// collide. Checking it builds the layers.
struct LayersFile {
  std::map<std::string, std::string> layers;
  std::vector<std::array<std::string, 2>> ignoreCollisions;
  PhysicsLayers built;

  void Fields(FieldVisitor& v) {
    v.Field("layers", layers);
    v.Field("ignoreCollisions", ignoreCollisions);
  }

  void OnFieldsSet(FieldContext& ctx) {
    built.SetLayerName(0, "");  // the file names every layer it has
    for (const auto& [key, name] : layers) {
      const int index = ParseIndex(key);
      if (!ValidLayer(index)) {
        ctx.ErrorAt("layers." + key, "is not a layer index (a whole number from 0 to 31)");
        continue;
      }
      // An empty name is allowed and leaves the layer unnamed.
      if (name.empty()) continue;
      // The map sorts its keys as text, so "10" comes before "2"; if both have the same name, the
      // error lands on "2".
      if (built.NameToLayer(name) >= 0) {
        ctx.ErrorAt("layers." + key, "the name \"" + name + "\" is used twice");
        continue;
      }
      built.SetLayerName(index, name);
    }
    for (size_t i = 0; i < ignoreCollisions.size(); ++i) {
      auto scope = ctx.Enter("ignoreCollisions");
      auto element = ctx.EnterIndex(i);
      int pair[2];
      // Looks up both sides before deciding, so two unknown names in one pair are both reported.
      for (int side = 0; side < 2; ++side) {
        pair[side] = built.NameToLayer(ignoreCollisions[i][side]);
        if (pair[side] < 0) ctx.Error("unknown layer \"" + ignoreCollisions[i][side] + "\"");
      }
      if (pair[0] >= 0 && pair[1] >= 0) built.SetCollision(pair[0], pair[1], false);
    }
  }
};

std::optional<PhysicsLayers> Built(std::optional<LayersFile> file) {
  if (!file) return std::nullopt;
  return std::move(file->built);
}

}  // namespace

PhysicsLayers::PhysicsLayers() {
  names_[0] = "Default";
  matrix_.fill(0xFFFFFFFFu);
}

std::optional<PhysicsLayers> PhysicsLayers::LoadFile(const std::filesystem::path& path,
                                                     std::vector<std::string>& errors) {
  return Built(LoadSettingsFile<LayersFile>(path, errors));
}

std::optional<PhysicsLayers> PhysicsLayers::Read(const nlohmann::json& doc, std::string_view where,
                                                 std::vector<std::string>& errors) {
  return Built(ReadSettings<LayersFile>(doc, where, errors));
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (names_[i] == name) return i;
  }
  return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
  return ValidLayer(layer) ? names_[layer] : kEmpty;
}

// Does not look for duplicates; if two layers share a name, NameToLayer finds the lower index.
void PhysicsLayers::SetLayerName(int layer, std::string name) {
  if (!ValidLayer(layer)) return;
  names_[layer] = std::move(name);
  ++version_;
}

// Layers 0 and 8 give 0x101, which is 257. With all 32 bits set the result is -1, the same as
// kAllLayers.
int PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

bool PhysicsLayers::Collides(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (matrix_[a] >> b) & 1u;
}

// Changes bit b of row a and bit a of row b, so Collides gives the same answer in either order.
// For a == b both writes hit the same bit. The version rises even if the pair already had this
// value.
void PhysicsLayers::SetCollision(int a, int b, bool collide) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  if (collide) {
    matrix_[a] |= 1u << b;
    matrix_[b] |= 1u << a;
  } else {
    matrix_[a] &= ~(1u << b);
    matrix_[b] &= ~(1u << a);
  }
  ++version_;
}

uint32_t PhysicsLayers::CollisionMask(int layer) const {
  return ValidLayer(layer) ? matrix_[layer] : 0u;
}

}  // namespace engine
