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

// World-wide physics settings (data/physics/settings.json). Every field is
// optional in the file; a missing one keeps the default below.
//
// Errors: bad data: LoadFile and Read collect located errors ("<file>,
// field 'sleepTime': must not be negative") and return no settings.
struct PhysicsSettings {
  Vec3 gravity{0.0f, -9.81f, 0.0f};
  // The material of a collider that sets none.
  float defaultFriction = 0.6f;
  float defaultBounciness = 0.0f;
  // Two colliders closer than this count as touching for the contact callbacks.
  float contactOffset = 0.01f;
  // A dynamic body slower than both thresholds for `sleepTime` seconds sleeps.
  float sleepLinearSpeed = 0.15f;
  float sleepAngularSpeed = 0.15f;
  float sleepTime = 0.5f;
  int solverIterations = 10;

  static std::optional<PhysicsSettings> LoadFile(const std::filesystem::path& path,
                                                 std::vector<std::string>& errors);
  // From a parsed document; `where` names it in messages.
  static std::optional<PhysicsSettings> Read(const nlohmann::json& doc, std::string_view where,
                                             std::vector<std::string>& errors);

  // The file's members, as read by the fields visitor.
  void Fields(FieldVisitor& v);
  // Reports values out of their range.
  void OnFieldsSet(FieldContext& ctx) const;
};

}  // namespace engine
