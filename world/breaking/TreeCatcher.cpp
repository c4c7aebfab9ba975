/*
 * Looks up the Tree on its own object at Awake and hands the other object of a collision to
 * FallingTree's contact check.
 */
#include "world/breaking/TreeCatcher.h"

#include "engine/physics/Collision.h"
#include "world/breaking/FallingTree.h"
#include "world/breaking/Tree.h"

void TreeCatcher::Awake() { tree_ = GetComponent<Tree>(); }

void TreeCatcher::OnCollisionEnter(const engine::Collision& collision) {
  FallingTree::FellOnContact(tree_.Get(), collision.OtherObject());
}
