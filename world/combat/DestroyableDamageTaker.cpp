/*
 * Turns a shot into the loss of this part: the winch is told first, then the part is marked
 * destroyed, hidden and stopped from colliding.
 */
#include "world/combat/DestroyableDamageTaker.h"

#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "world/combat/WinchHolder.h"

void DestroyableDamageTaker::Fields(engine::FieldVisitor& v) {
  v.Field("_winch", winch_);
  v.Field("_collider", collider_);
  v.Field("_model", model_);
}

void DestroyableDamageTaker::OnInteraction(const Weapon*, engine::Vec3, engine::Transform*, engine::Transform*,
                                           engine::SceneObject*) {
  if (WinchHolder* winch = winch_.Get()) winch->OnHit(this);
  Destroy();
}

void DestroyableDamageTaker::Destroy() {
  // Nothing here removes the object itself, so IsDestroyed can still be asked afterwards.
  destroyed_ = true;
  if (engine::MeshRenderer* model = model_.Get()) model->SetEnabled(false);
  if (engine::Collider* collider = collider_.Get()) collider->SetEnabled(false);
}
