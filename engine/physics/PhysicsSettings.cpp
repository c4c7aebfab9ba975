#include "engine/physics/PhysicsSettings.h"

#include <stdexcept>

#include "engine/util/JsonFields.h"
#include "engine/util/TextFile.h"

namespace engine {

PhysicsSettings PhysicsSettings::Parse(std::string_view json) {
  constexpr std::string_view kContext = "physics settings";
  const nlohmann::json doc = json_fields::ParseObject(json, kContext);
  PhysicsSettings s;
  json_fields::Read(doc, "gravity", s.gravity, kContext);
  json_fields::Read(doc, "defaultFriction", s.defaultFriction, kContext);
  json_fields::Read(doc, "defaultBounciness", s.defaultBounciness, kContext);
  json_fields::Read(doc, "contactOffset", s.contactOffset, kContext);
  json_fields::Read(doc, "sleepLinearSpeed", s.sleepLinearSpeed, kContext);
  json_fields::Read(doc, "sleepAngularSpeed", s.sleepAngularSpeed, kContext);
  json_fields::Read(doc, "sleepTime", s.sleepTime, kContext);
  json_fields::Read(doc, "solverIterations", s.solverIterations, kContext);
  if (s.defaultFriction < 0.0f || s.defaultBounciness < 0.0f || s.defaultBounciness > 1.0f) {
    throw std::invalid_argument(
        "physics settings: friction must not be negative and bounciness must lie in 0..1");
  }
  if (s.contactOffset < 0.0f || s.sleepTime < 0.0f || s.solverIterations < 1) {
    throw std::invalid_argument(
        "physics settings: contactOffset and sleepTime must not be negative, solverIterations "
        "must be at least 1");
  }
  return s;
}

PhysicsSettings PhysicsSettings::LoadFile(const std::string& path) {
  return Parse(ReadTextFile(path, "physics settings"));
}

}  // namespace engine
