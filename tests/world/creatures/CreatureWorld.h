#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IEventable.h"
#include "engine/data/DataLibrary.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "world/combat/CombatActor.h"
#include "world/combat/CombatActorRegistry.h"
#include "world/combat/ComplexHittableCollider.h"
#include "world/creatures/AnimalController.h"

namespace testsupport {

// The game booted with the data's physics and a navigation, and a small
// ground to build creatures on: a walkable floor 40 m x 40 m around the
// origin (its top at height 0), walls that carve it when asked, the
// scene's combat registry, and the player's stand-in (a combat actor of
// the player's threat with a body collider on the "Player" layer).
class CreatureWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;

  CreatureWorld() : world({folder.Path()}) {
    const std::string physics = std::string(FROSTBOUND_DATA_DIR) + "/physics/";
    std::vector<std::string> errors;
    world.Engine().AddModule<engine::PhysicsWorld>(
        engine::PhysicsSettings::LoadFile(physics + "settings.json", errors).value(),
        engine::PhysicsLayers::LoadFile(physics + "layers.json", errors).value());
    nav = &world.Engine().AddModule<engine::NavigationWorld>();
    world.Boot();
    registry = world.Build(R"({"name": "Creatures", "components": [{"type": "CombatActorRegistry"}]})")
                   ->GetComponent<CombatActorRegistry>();
  }
  ~CreatureWorld() override {
    for (const engine::Ref<engine::SceneObject>& o : eventful) {
      if (engine::SceneObject* object = o.Get()) {
        for (IEventable* e : object->GetComponentsInChildren<IEventable>(true)) e->ClearEvents();
      }
    }
  }

  // The floor (and `walls`: entries of boxes that carve it), then the mesh.
  void Ground(const std::vector<std::string>& walls = {}) {
    world.Build(R"({"name": "Floor", "layer": 13, "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [40, 1, 40], "navigationArea": 0}}]})");
    for (const std::string& wall : walls) world.Build(wall);
    ASSERT_TRUE(nav->BuildNavMesh(world.Engine().ActiveScene(), {}));
  }
  // A wall (a box on the "Default" layer that carves the mesh).
  static std::string Wall(const engine::Vec3& centre, const engine::Vec3& size) {
    return R"({"name": "Wall", "position": )" + Vec(centre) +
           R"(, "components": [{"type": "BoxCollider", "fields": {"size": )" + Vec(size) +
           R"(, "navigationArea": 1}}]})";
  }
  static std::string Vec(const engine::Vec3& v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
  }

  // The player's stand-in: its body centre at `at` (0.9 m above its feet).
  CombatActor* Player(const engine::Vec3& at) {
    engine::SceneObject* o = world.Build(R"({"name": "Player", "tag": "Player", "layer": 8, "position": )" +
                                         Vec(at) + R"(, "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8}},
        {"type": "CombatActor", "fields": {"_canUpdateGoal": false, "CombatActorConfig": "Player Combat Actor"}}]})");
    return o->GetComponent<CombatActor>();
  }
  // A creature of the game's template `name` ("Wolf", "Rabbit") standing
  // at `at`, facing `yaw` degrees from +z, started (its first frame) but
  // with its events not yet set.
  AnimalController* Creature(const std::string& name, const engine::Vec3& at, float yaw = 0.0f) {
    engine::SceneObject* o = world.Build(R"({"template": ")" + name + R"(", "position": )" + Vec(at) +
                                         R"(, "rotation": [0, )" + std::to_string(yaw) + R"(, 0]})");
    eventful.emplace_back(o);
    return o != nullptr ? o->GetComponent<AnimalController>() : nullptr;
  }
  // The game-start broadcast on what was built so far.
  void SetEvents() {
    for (IEventable* e : engine::FindAll<IEventable>()) e->SetEvents();
  }
  void Frames(int n) { world.Run().StepFrames(n, kFrame); }
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

  TempFolder folder;
  GameWorld world;
  engine::NavigationWorld* nav = nullptr;
  CombatActorRegistry* registry = nullptr;
  std::vector<engine::Ref<engine::SceneObject>> eventful;
};

}  // namespace testsupport
