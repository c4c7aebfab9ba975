/*
 * Adds a burst of blood to the common breakable, started from outside through OnDeath.
 */
#include "world/breaking/CommonBreakableObject.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/util/Random.h"

void CommonBreakableObject::Fields(engine::FieldVisitor& v) {
  BreakableObject::Fields(v);
  v.Field("_bloodSphere", bloodSphere_);
  v.Field("_count", count_);
}

// Separate from Break: isAlive_, the health and the saved record stay untouched. The collider goes
// first, so this happens even when no blood template is set; a count of 0 or less spawns nothing.
void CommonBreakableObject::OnDeath() {
  SetRaycastCollider(false);
  const engine::Template* blood = bloodSphere_.Get();
  if (blood == nullptr) return;
  engine::Random& random = engine::Random::Shared();
  const engine::Vec3 at = transform().Position();
  for (int i = 0; i < count_; ++i) {
    // Each sphere starts 2 to 3 m above the object's position, at most 0.1 m to the side on each
    // axis.
    const engine::Vec3 offset(random.Range(-0.1f, 0.1f), random.Range(2.0f, 3.0f), random.Range(-0.1f, 0.1f));
    engine::SceneObject* sphere = engine::Instantiate(*blood);
    if (sphere == nullptr) continue;
    sphere->transform().SetPosition(at + offset);
    if (auto* body = sphere->GetComponent<engine::Rigidbody>()) {
      body->SetVelocity(engine::Vec3(random.Range(-3.0f, 4.0f), random.Range(0.0f, 2.0f), random.Range(-3.0f, 3.0f)));
    }
  }
}

void CommonBreakableObject::OnLoadDestroyed() {
  if (isAlive_) HideBreakView();
}
