/*
 * Swaps a rock's whole model for loose cells when it breaks, and back again when it is restored.
 * Break starts the burst and schedules two later calls, one freezing the cells and one sinking
 * them, and HideRock in turn starts routines of its own. A restore can arrive in the middle of
 * this, so the calls and routines are kept cancellable. The cells found in Awake are reused for
 * each burst and not created anew.
 */
#include "world/breaking/Rock.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/vision/Outline.h"

void Rock::Fields(engine::FieldVisitor& v) {
  BreakableObject::Fields(v);
  v.Field("_rockModel", rockModel_);
  v.Field("_navObstacle", navObstacle_);
  v.Field("_cellsContainer", cellsContainer_);
  v.Field("_collider", collider_);
}

void Rock::Awake() {
  BreakableObject::Awake();
  engine::SceneObject* cells = cellsContainer_.Get();
  if (cells == nullptr) {
    engine::Log::Error("The rock '" + sceneObject().Name() + "' has no cells; it cannot burst");
    return;
  }
  const engine::Transform& container = cells->transform();
  for (int i = 0; i < container.ChildCount(); ++i) {
    engine::Transform* child = container.GetChild(i);
    // The three lists run in parallel, index i being the same cell in each. A child without a
    // rigid body still gets an entry, a null one, so the indexes stay aligned.
    cellsRigidbodies_.emplace_back(child->sceneObject().GetComponent<engine::Rigidbody>());
    cellsDefaultPositions_.push_back(child->LocalPosition());
    cellsDefaultRotations_.push_back(child->LocalEulerAngles());
  }
}

void Rock::Break() {
  // The burst comes before the base call because that clears isAlive_; after it this test would
  // fail and nothing would fly.
  if (isAlive_) {
    if (engine::SceneObject* model = rockModel_.Get()) model->SetActive(false);
    if (engine::SceneObject* cells = cellsContainer_.Get()) cells->SetActive(true);
    const engine::Vec3 from = LastForcePos();
    for (const engine::Ref<engine::Rigidbody>& ref : cellsRigidbodies_) {
      engine::Rigidbody* cell = ref.Get();
      if (cell == nullptr) continue;
      cell->SetKinematic(false);
      cell->SetUseGravity(true);
      const engine::Vec3 v = cell->transform().Position() - from;
      // A cell 1 m from the hit leaves at 0.3 m/s, one 2 m away at 1 * 4 * 0.3 = 1.2 m/s.
      const engine::Vec3 velocity = engine::math::Normalized(v) * engine::math::SqrMagnitude(v) * BreakForcePower;
      cell->SetVelocity(velocity);
      cell->SetAngularVelocity(velocity);
    }
    if (engine::NavMeshObstacle* obstacle = navObstacle_.Get()) obstacle->SetEnabled(false);
    CallLater("DisablePhysic", DelayBeforePhysicDisable);
    CallLater("HideRock", DelayBeforeHide);
  }
  BreakableObject::Break();
}

// Freezes the cells where they lie, so that gravity does not act on them when HideRock later moves
// their transforms.
void Rock::DisablePhysic() {
  for (const engine::Ref<engine::Rigidbody>& ref : cellsRigidbodies_) {
    if (engine::Rigidbody* cell = ref.Get()) {
      cell->SetKinematic(true);
      cell->SetUseGravity(false);
    }
  }
}

void Rock::HideRock() {
  // Stops sinking left from an earlier call, so that no cell is moved by two routines at once.
  for (engine::RoutineHandle& h : sinking_) StopRoutine(h);
  sinking_.clear();
  for (const engine::Ref<engine::Rigidbody>& ref : cellsRigidbodies_) {
    engine::Rigidbody* cell = ref.Get();
    if (cell == nullptr) continue;
    engine::Transform& t = cell->transform();
    sinking_.push_back(StartRoutine(ZeltLibrary::LinearMovement(&t, t.Position() + HideDistance, HideTime)));
  }
  StopRoutine(switchingOff_);
  // 11 s, one second longer than the sinking, so the cells reach their end before the container
  // goes.
  switchingOff_ = StartRoutine(ZeltLibrary::Deactivate(cellsContainer_.Get(), HideTime * 1.1f));
}

// The two names have to match those given in DeclareCalls and used by Break.
void Rock::StopBurstSteps() {
  CancelCall("DisablePhysic");
  CancelCall("HideRock");
  for (engine::RoutineHandle& h : sinking_) StopRoutine(h);
  sinking_.clear();
  StopRoutine(switchingOff_);
}

void Rock::OnLoadRestored() {
  BreakableObject::OnLoadRestored();
  // Has to come before the cells are put back, or a sinking routine still running would carry them
  // away from their places again.
  StopBurstSteps();
  if (Outline* outline = GetOutline()) outline->DisableOutline();
  if (engine::SceneObject* model = rockModel_.Get()) model->SetActive(true);
  if (engine::SceneObject* cells = cellsContainer_.Get()) cells->SetActive(false);
  SetRaycastCollider(true);
  for (size_t i = 0; i < cellsRigidbodies_.size(); ++i) {
    engine::Rigidbody* cell = cellsRigidbodies_[i].Get();
    if (cell == nullptr) continue;
    cell->SetKinematic(true);
    cell->SetUseGravity(false);
    cell->SetVelocity(engine::Vec3(0.0f));
    cell->SetAngularVelocity(engine::Vec3(0.0f));
    cell->transform().SetLocalPosition(cellsDefaultPositions_[i]);
    cell->transform().SetLocalEulerAngles(cellsDefaultRotations_[i]);
  }
  if (engine::NavMeshObstacle* obstacle = navObstacle_.Get()) obstacle->SetEnabled(true);
  engine::Log::Info(sceneObject().Name() + " override OnLoadRestored()");
}

// Shows the end state without the burst: neither model nor cells, and no obstacle. A time skip
// soon after breaking also leads here, and cells still lying about then vanish at once.
void Rock::OnLoadDestroyed() {
  if (engine::SceneObject* model = rockModel_.Get()) model->SetActive(false);
  if (engine::SceneObject* cells = cellsContainer_.Get()) cells->SetActive(false);
  SwitchOutlineOff();
  SetRaycastCollider(false);
  if (engine::NavMeshObstacle* obstacle = navObstacle_.Get()) obstacle->SetEnabled(false);
}

void Rock::Loss() {
  // A broken rock already hid the bar in Break. The bar is shared with other breakables, so hiding
  // it again could take it from the next target.
  if (isAlive_) HideBreakView();
}
