#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
struct Collision;
}
class Tree;

// On a standing tree's root (with its static collider): a falling trunk that
// strikes it fells the tree.
class TreeCatcher : public engine::Component {
 public:
  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Ref<Tree> tree_;
};
