/*
 * Sends one trigger contact by hand through ContactDispatcher and counts which Hears components
 * receive it, with no physics module involved. The receiving collider sits on a child of the
 * object with the Rigidbody, so both the child's own behaviours and those on the body's object are
 * candidates. The counters run on across both dispatches.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

struct Hears : Component {
  int enters = 0;
  void OnTriggerEnter(Collider&) override { ++enters; }
};

TEST(ContactDispatcher, ReachesDisabledBehavioursButNotDyingOnes) {
  Engine e;
  SceneObject* body = SceneObject::Create("Body");
  body->AddComponent<Rigidbody>();
  auto* onBody = body->AddComponent<Hears>();
  SceneObject* part = SceneObject::Create("Part", &body->transform());
  auto* collider = part->AddComponent<BoxCollider>();
  auto* enabled = part->AddComponent<Hears>();
  auto* disabled = part->AddComponent<Hears>();
  disabled->SetEnabled(false);
  auto* dying = part->AddComponent<Hears>();
  // No frame runs before the dispatch, so the component still exists here and its counter can be
  // read below.
  Destroy(dying);
  auto* other = SceneObject::Create("Other")->AddComponent<BoxCollider>();

  ContactDispatcher::Trigger(*collider, *other, ContactPhase::Enter);
  EXPECT_EQ(enabled->enters, 1);
  EXPECT_EQ(disabled->enters, 1);  // may enable itself in response
  EXPECT_EQ(dying->enters, 0);
  EXPECT_EQ(onBody->enters, 1);  // the body's object hears of its part

  // A collider without a rigid body reaches its own object only.
  body->GetComponent<Rigidbody>()->SetEnabled(false);
  // With the body disabled, enabled goes from 1 to 2 while onBody keeps its 1.
  ContactDispatcher::Trigger(*collider, *other, ContactPhase::Enter);
  EXPECT_EQ(enabled->enters, 2);
  EXPECT_EQ(onBody->enters, 1);
}

}  // namespace
}  // namespace engine
