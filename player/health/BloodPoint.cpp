/*
 * Turns a blood drop's first contact into a stamp on the surface, then deactivates the drop rather
 * than destroying it.
 */
#include "player/health/BloodPoint.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

void BloodPoint::OnCollisionEnter(const engine::Collision& collision) {
  if (landed_) return;
  landed_ = true;
  const engine::Vec3 position = transform().Position();
  if (bloodStamp_) {
    if (engine::SceneObject* stamp = engine::Instantiate(bloodStamp_)) {
      stamp_ = stamp;
      engine::Transform& at = stamp->transform();
      at.SetPosition(position - engine::Vec3(0.0f, StampDrop, 0.0f));
      const engine::Vec3 normal = collision.contacts.empty() ? engine::Vec3(0.0f, 1.0f, 0.0f)
                                                             : collision.contacts.front().normal;
      // The stamp first faces along the normal, then a quarter turn swings that direction onto its
      // up axis. Aiming 3 m out keeps the 0.1 m drop from tilting it more than about 2 degrees.
      at.LookAt(position + normal * NormalReach);
      at.Rotate(engine::Vec3(90.0f, 0.0f, 0.0f));
    }
  }
  sceneObject().SetActive(false);
}

void BloodPoint::Fields(engine::FieldVisitor& v) {
  v.Field("_bloodStamp", bloodStamp_);
}
