#include "world/building/BuildingHandler.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/PlayerManager.h"

namespace {

// What a structure may stand on: the ground, built surfaces and the
// scene's default layer (floors).
constexpr int kStandLayers = (1 << 0) | (1 << 13) | (1 << 14);
// How far above and below the player's feet the ground is looked for.
constexpr float kGroundSearch = 4.0f;

}  // namespace

void BuildingHandler::OnBuild() {
  if (!isBuildingModeActive_) return;
  const auto index = static_cast<size_t>(currentBuildingType_);
  const engine::Template* original = index < buildingPrefabs_.size() ? buildingPrefabs_[index].Get() : nullptr;
  const PlayerManager* player = PlayerManager::Instance();
  if (original == nullptr || player == nullptr) {
    engine::Log::Error("Nothing is built: no structure template for " +
                       std::string(engine::NameOf(currentBuildingType_)) + " or no player");
    OnCancel();
    return;
  }
  const engine::Transform& body = player->transform();
  engine::Vec3 forward = body.Forward();
  forward.y = 0.0f;
  if (glm::dot(forward, forward) < 1e-6f) forward = engine::vec3::forward;
  forward = glm::normalize(forward);
  engine::Vec3 spot = body.Position() + forward * placeDistance_;
  engine::Ray down{spot + engine::Vec3(0.0f, kGroundSearch, 0.0f), engine::vec3::down};
  if (auto hit = engine::Physics::Raycast(down, kGroundSearch * 2.0f, kStandLayers, engine::QueryTriggers::Ignore)) {
    spot = hit->point;
  }
  const float yaw = std::atan2(-forward.x, -forward.z) * engine::math::kRad2Deg;  // facing the player
  engine::SceneObject* built = engine::Instantiate(*original);
  if (built != nullptr) {
    built->SetName(original->Name());
    built->transform().SetPosition(spot);
    built->transform().SetEulerAngles(engine::Vec3(0.0f, yaw, 0.0f));
    lastBuilt_ = built;
  }
  OnCancel();
}

void BuildingHandler::Fields(engine::FieldVisitor& v) {
  v.Field("_buildingPrefabs", buildingPrefabs_);
  v.Field("_placeDistance", placeDistance_);
}
