#pragma once

#include <vector>

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

// The solid colliders (triggers left out) that overlap `box` where it
// stands now, on every layer; `box` itself is never among them.
std::vector<engine::Collider*> SolidCollidersInside(const engine::BoxCollider& box);
