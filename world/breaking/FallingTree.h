#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {
struct Collision;
}
class Tree;

// On a tree's trunk: names the tree, so that what the trunk strikes knows a
// falling tree hit it, and fells a standing tree whose trunk this falling
// one strikes (or that strikes this one while it falls).
class FallingTree : public engine::Component {
 public:
  Tree* GetTree() const { return tree_.Get(); }

  // The contact rule of both sides (this and TreeCatcher): when `other`
  // carries a trunk of a tree that is not alive (falling) and `own` stands,
  // `own` is felled by it.
  static void FellOnContact(Tree* own, engine::SceneObject* other);

  void OnCollisionEnter(const engine::Collision& collision) override;
  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<Tree> tree_;
};
