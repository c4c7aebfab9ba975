#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The 32 layers of scene objects, their names and which pairs of layers
// collide. Queries take layer masks: bit i stands for layer i.
//
// The data file (data/physics/layers.json) names the layers by index and
// lists the pairs that do not collide:
//   { "layers": { "0": "Default", "8": "Player" },
//     "ignoreCollisions": [ ["Player", "Player"] ] }
// Unnamed layers exist and collide with everything unless told otherwise.
//
// Errors: bad data: LoadFile and Read collect located errors ("<file>,
// field 'layers.32': ...") and return no layers.
class PhysicsLayers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kAllLayers = -1;

  // Only layer 0, "Default", is named; every pair collides.
  PhysicsLayers();

  // Reads the data file. Its faults (bad JSON, a layer index outside 0..31,
  // a repeated name, an unknown layer in a pair) are appended to `errors`,
  // each naming the file and the field.
  static std::optional<PhysicsLayers> LoadFile(const std::filesystem::path& path,
                                               std::vector<std::string>& errors);
  // From a parsed document; `where` names it in messages.
  static std::optional<PhysicsLayers> Read(const nlohmann::json& doc, std::string_view where,
                                           std::vector<std::string>& errors);

  // The layer index of a name, or -1.
  int NameToLayer(std::string_view name) const;
  // The name of a layer ("" when unnamed or out of range).
  const std::string& LayerToName(int layer) const;
  void SetLayerName(int layer, std::string name);
  // A mask of the named layers; unknown names are skipped.
  int GetMask(std::initializer_list<std::string_view> names) const;

  bool Collides(int a, int b) const;
  void SetCollision(int a, int b, bool collide);
  // Bit j set: layer `layer` collides with layer j.
  uint32_t CollisionMask(int layer) const;

  // Counts changes, so the physics world can refresh its filters.
  uint64_t Version() const { return version_; }

 private:
  std::array<std::string, kCount> names_;
  std::array<uint32_t, kCount> matrix_;
  uint64_t version_ = 0;
};

}  // namespace engine
