/*
 * Passes a fall from tree to tree: contact with the trunk of a tree that is no longer alive fells
 * a standing one.
 */
#include "world/breaking/FallingTree.h"

#include "engine/data/FieldCodec.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/breaking/Tree.h"

void FallingTree::Fields(engine::FieldVisitor& v) { v.Field("_tree", tree_); }

void FallingTree::FellOnContact(Tree* own, engine::SceneObject* other) {
  if (own == nullptr || other == nullptr || !own->Alive()) return;
  const FallingTree* trunk = other->GetComponent<FallingTree>();
  Tree* falling = trunk != nullptr ? trunk->GetTree() : nullptr;
  // A trunk without a tree, or one whose tree still stands, fells nothing, so two standing trees
  // may touch.
  if (falling == nullptr || falling == own || falling->Alive()) return;
  own->FellBy(other->transform().Position());
}

void FallingTree::OnCollisionEnter(const engine::Collision& collision) {
  FellOnContact(tree_.Get(), collision.OtherObject());
}
