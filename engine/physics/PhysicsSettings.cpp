/*
 * Reads the physics settings from a file or a parsed document and checks their ranges. Both entry
 * points hand over to the shared settings helpers, with Fields tying each key to its member and
 * OnFieldsSet reporting bad values.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/SettingsFile.h"

namespace engine {

std::optional<PhysicsSettings> PhysicsSettings::LoadFile(const std::filesystem::path& path,
                                                         std::vector<std::string>& errors) {
  return LoadSettingsFile<PhysicsSettings>(path, errors);
}

std::optional<PhysicsSettings> PhysicsSettings::Read(const nlohmann::json& doc,
                                                     std::string_view where,
                                                     std::vector<std::string>& errors) {
  return ReadSettings<PhysicsSettings>(doc, where, errors);
}

// These strings are the keys in the data file, and OnFieldsSet repeats some of them to locate its
// errors, so a rename must change both.
void PhysicsSettings::Fields(FieldVisitor& v) {
  v.Field("gravity", gravity);
  v.Field("defaultFriction", defaultFriction);
  v.Field("defaultBounciness", defaultBounciness);
  v.Field("contactOffset", contactOffset);
  v.Field("sleepLinearSpeed", sleepLinearSpeed);
  v.Field("sleepAngularSpeed", sleepAngularSpeed);
  v.Field("sleepTime", sleepTime);
  v.Field("solverIterations", solverIterations);
}

// The checks are independent, so several bad values are reported together. Zero is accepted
// everywhere except for solverIterations.
void PhysicsSettings::OnFieldsSet(FieldContext& ctx) const {
  if (defaultFriction < 0.0f) ctx.ErrorAt("defaultFriction", "must not be negative");
  // Written as a negated range so that NaN is refused too.
  if (!(defaultBounciness >= 0.0f && defaultBounciness <= 1.0f)) {
    ctx.ErrorAt("defaultBounciness", "must lie in 0..1");
  }
  if (contactOffset < 0.0f) ctx.ErrorAt("contactOffset", "must not be negative");
  if (sleepTime < 0.0f) ctx.ErrorAt("sleepTime", "must not be negative");
  if (solverIterations < 1) ctx.ErrorAt("solverIterations", "must be at least 1");
}

}  // namespace engine
