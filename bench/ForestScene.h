#pragma once

// The benchmark forest: 200 m x 200 m of rolling terrain (a height field with
// a point every metre), 400 trees and 150 rocks, placed by a seeded random
// generator so every run measures the same scene. Trees and rocks collide
// (capsules and spheres) and carve the navigation mesh through obstacles,
// as the game's breakable trees and rocks do; the terrain is walkable.

#include <cmath>
#include <vector>

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/util/Random.h"

namespace forest {

constexpr float kSize = 200.0f;
constexpr int kPoints = 201;
constexpr int kTrees = 400;
constexpr int kRocks = 150;

struct Scene {
  engine::HeightFieldCollider* terrain = nullptr;
  std::vector<engine::Vec3> trees;
  std::vector<engine::Vec3> rocks;

  // World height of the terrain at world (x, z).
  float Height(float x, float z) const { return terrain->HeightAt(x + kSize / 2, z + kSize / 2); }
};

inline float TerrainHeight(float x, float z) {
  return 2.5f * std::sin(x * 0.045f) * std::cos(z * 0.038f) + 1.2f * std::sin(x * 0.13f + 1.0f) +
         0.8f * std::cos(z * 0.17f + 2.0f);
}

inline Scene Build(uint32_t seed = 7) {
  using namespace engine;
  Scene scene;
  SceneObject* ground = SceneObject::Create("Terrain");
  ground->transform().SetPosition(Vec3(-kSize / 2, 0, -kSize / 2));
  scene.terrain = ground->AddComponent<HeightFieldCollider>();
  std::vector<float> heights;
  heights.reserve(kPoints * kPoints);
  const float step = kSize / (kPoints - 1);
  for (int r = 0; r < kPoints; ++r) {
    for (int c = 0; c < kPoints; ++c) heights.push_back(TerrainHeight(c * step, r * step));
  }
  scene.terrain->SetHeights(kPoints, kPoints, heights);
  scene.terrain->SetSize(kSize, kSize);
  scene.terrain->SetNavigationArea(Collider::kNavigationWalkable);

  Random random(seed);
  auto place = [&] {
    const float x = random.Range(-kSize / 2 + 2, kSize / 2 - 2);
    const float z = random.Range(-kSize / 2 + 2, kSize / 2 - 2);
    return Vec3(x, scene.Height(x, z), z);
  };
  for (int i = 0; i < kTrees; ++i) {
    const Vec3 at = place();
    SceneObject* tree = SceneObject::Create("Tree");
    tree->transform().SetPosition(at);
    auto* trunk = tree->AddComponent<CapsuleCollider>();
    trunk->SetRadius(0.3f);
    trunk->SetHeight(10);
    trunk->SetCenter(Vec3(0, 5, 0));
    auto* obstacle = tree->AddComponent<NavMeshObstacle>();
    obstacle->SetRadius(0.35f);
    obstacle->SetHeight(3);
    obstacle->SetCenter(Vec3(0, 1, 0));
    scene.trees.push_back(at);
  }
  for (int i = 0; i < kRocks; ++i) {
    const Vec3 at = place();
    const float radius = random.Range(0.6f, 1.4f);
    SceneObject* rock = SceneObject::Create("Rock");
    rock->transform().SetPosition(at);
    rock->AddComponent<SphereCollider>()->SetRadius(radius);
    auto* obstacle = rock->AddComponent<NavMeshObstacle>();
    obstacle->SetRadius(radius);
    obstacle->SetHeight(2 * radius);
    scene.rocks.push_back(at);
  }
  return scene;
}

}  // namespace forest
