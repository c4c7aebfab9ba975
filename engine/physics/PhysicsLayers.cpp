#include "engine/physics/PhysicsLayers.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/util/JsonFields.h"
#include "engine/util/TextFile.h"

namespace engine {
namespace {

const std::string kEmpty;

bool ValidLayer(int layer) {
  return layer >= 0 && layer < PhysicsLayers::kCount;
}

int ParseIndex(const std::string& key) {
  int value = -1;
  const char* end = key.data() + key.size();
  auto [ptr, ec] = std::from_chars(key.data(), end, value);
  if (ec != std::errc() || ptr != end) return -1;
  return value;
}

}  // namespace

PhysicsLayers::PhysicsLayers() {
  names_[0] = "Default";
  matrix_.fill(0xFFFFFFFFu);
}

PhysicsLayers PhysicsLayers::Parse(std::string_view text) {
  const nlohmann::json doc = json_fields::ParseObject(text, "physics layers");

  PhysicsLayers layers;
  layers.names_.fill(std::string());
  if (doc.contains("layers")) {
    const auto& list = doc["layers"];
    if (!list.is_object()) {
      throw std::invalid_argument("physics layers: \"layers\" must map layer indices to names");
    }
    for (const auto& [key, value] : list.items()) {
      const int index = ParseIndex(key);
      if (!ValidLayer(index)) {
        throw std::invalid_argument("physics layers: layer index \"" + key +
                                    "\" is not a whole number from 0 to 31");
      }
      if (!value.is_string()) {
        throw std::invalid_argument("physics layers: the name of layer " + key +
                                    " is not a string");
      }
      const std::string name = value.get<std::string>();
      if (name.empty()) continue;
      if (layers.NameToLayer(name) >= 0) {
        throw std::invalid_argument("physics layers: the name \"" + name + "\" is used twice");
      }
      layers.names_[index] = name;
    }
  }
  if (doc.contains("ignoreCollisions")) {
    const auto& pairs = doc["ignoreCollisions"];
    if (!pairs.is_array()) {
      throw std::invalid_argument("physics layers: \"ignoreCollisions\" must be a list of pairs");
    }
    for (const auto& pair : pairs) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
        throw std::invalid_argument(
            "physics layers: each entry of \"ignoreCollisions\" must be two layer names");
      }
      const std::string a = pair[0].get<std::string>();
      const std::string b = pair[1].get<std::string>();
      const int la = layers.NameToLayer(a);
      const int lb = layers.NameToLayer(b);
      if (la < 0 || lb < 0) {
        throw std::invalid_argument("physics layers: unknown layer \"" + (la < 0 ? a : b) +
                                    "\" in \"ignoreCollisions\"");
      }
      layers.SetCollision(la, lb, false);
    }
  }
  return layers;
}

PhysicsLayers PhysicsLayers::LoadFile(const std::string& path) {
  return Parse(ReadTextFile(path, "physics layers"));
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

void PhysicsLayers::SetLayerName(int layer, std::string name) {
  if (!ValidLayer(layer)) return;
  names_[layer] = std::move(name);
  ++version_;
}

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
