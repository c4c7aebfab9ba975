/*
 * Pushes the player's capsule with impulses in FixedUpdate and turns the view in Update, carrying
 * the velocity round with it. A physics step keeps a fixed order: GroundCheck supplies the contact
 * normal, the input picks a target speed, the push is laid along that normal, and then drag, edge
 * sticking and the stair lift correct the velocity. The present and previous grounded flags link
 * these stages. AddSpeedKoefficient and OnChangeWeight store a factor for the next step, while
 * PlaceAt acts on the body at once.
 */
#include "player/movement/RigidbodyFirstPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "inventory/InventoryManager.h"
#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "player/interaction/InteractionView.h"
#include "progression/tutorial/LessonWindow.h"

namespace {

using engine::Vec2;
using engine::Vec3;
namespace math = engine::math;

// Inputs this far from the centre count as deliberate movement.
constexpr float kMoveActionInput = 0.7f;
// Below this squared length the input is none and the target speed stays.
constexpr float kNoInput = 1e-10f;
// Ground drag brakes the body between impulses and after the input ends; with none in the air,
// momentum is kept through a fall.
constexpr float kGroundedDrag = 5.0f;
constexpr float kAirDrag = 0.0f;
// A body slower than this with no input is put to sleep.
constexpr float kSleepSpeed = 1.0f;
// Steep moves get an extra lift: above this upward part, that part times the
// step times this.
constexpr float kSteepMoveY = 3.0f;
constexpr float kSteepLiftPerStep = 50.0f;
// Ground steeper than this does not hold the body when it walks off an edge.
constexpr float kStickMaxAngle = 85.0f;
// The stair assist: per step, this share of the horizontal speed and this
// much upward speed.
constexpr float kStairPush = 0.05f;
constexpr float kStairLift = 1.0f;
// The stair rays: a low one this long, a high one this long.
constexpr float kStairLowRayLength = 1.0f;
constexpr float kStairHighRayLength = 3.0f;
// Head bob: the bob time restarts after this.
constexpr float kHeadBobPeriod = 0.7f;
// A fall never takes the last point of health.
constexpr float kFallMinimumHealth = 1.0f;

}  // namespace

// Only authored references and curves are listed; the components found in Awake and the running
// state are not.
void RigidbodyFirstPersonController::Fields(engine::FieldVisitor& v) {
  v.Field("_movementSettings", movementSettings_);
  v.Field("_lookSettings", lookSettings_);
  v.Field("_moveHeadFloatingCurve", moveHeadFloatingCurve_);
  v.Field("_headTransform", headTransform_);
  v.Field("_slopeCurveModifier", slopeCurveModifier_);
}

void RigidbodyFirstPersonController::Awake() {
  if (auto* camera = GetComponentInChildren<engine::Camera>(true)) {
    cameraTransform_ = &camera->transform();
  }
  rigidbody_ = GetComponent<engine::Rigidbody>();
  capsuleCollider_ = GetComponent<engine::CapsuleCollider>();
  // HeadBob scales this resting position, so it is taken before any bob has moved the head.
  if (engine::Transform* head = headTransform_.Get()) headDefaultPos_ = head->LocalPosition();
  if (!cameraTransform_ || !rigidbody_ || !capsuleCollider_ || !movementSettings_ ||
      !lookSettings_) {
    engine::Log::Error("The player's body '" + sceneObject().Name() +
                       "' needs a camera among its children, a rigid body, a capsule collider "
                       "and its movement and look settings; it will not move");
  }
  // Made here rather than at the first frame: the hub restores a saved look
  // in its own first frame, which may come first.
  if (cameraTransform_ && lookSettings_) {
    Look = MouseLook(lookSettings_.Get(), transform(), *cameraTransform_);
  }
}

void RigidbodyFirstPersonController::Start() {
  isGrounded_ = false;
  IsAutorun = false;
  hasStair_ = false;
  isFalling_ = false;
  isMoveable_ = true;
  // Gives autorun a speed before the first input, since UpdateDesiredTargetSpeed changes nothing
  // while RunAxis is zero.
  if (const MovementControlSettings* settings = movementSettings_.Get()) {
    currentTargetSpeed_ = settings->DefaultSpeed;
  }
}

// A sprint factor of 1.5, a half load (1.25) and no effects (1) give 1.875.
float RigidbodyFirstPersonController::SpeedKoefficient() const {
  return runSpeedKoef_ * weightMoveSpeedKoefficient_ * additionalMoveSpeedKoefficient_;
}

// ---------------------------------------------------------------------------
// Calls from the other parts of the game

void RigidbodyFirstPersonController::DisableMovement() {
  isMoveable_ = false;
  isWalking_ = false;
  // Cleared so that the body does not set off by itself when movement is enabled again.
  IsAutorun = false;
}

void RigidbodyFirstPersonController::EnableMovement() {
  isMoveable_ = true;
  IsAutorun = false;
}

void RigidbodyFirstPersonController::SetRunAcceleration() {
  if (const MovementControlSettings* settings = movementSettings_.Get()) {
    runSpeedKoef_ = settings->RunMultiplier;
  }
}

void RigidbodyFirstPersonController::SetWalkAcceleration() { runSpeedKoef_ = 1.0f; }

void RigidbodyFirstPersonController::AddSpeedKoefficient(float value) {
  // Effects are summed, not multiplied, so each can be taken back by its negated value in any
  // order: from 1, adding -0.2 and -0.3 gives 0.5.
  additionalMoveSpeedKoefficient_ += value;
}

void RigidbodyFirstPersonController::SetShotTarget(engine::Transform* target) {
  ShotTarget = target;
  if (target != nullptr) Look.OnStartAiming(target->LocalPosition());
}

void RigidbodyFirstPersonController::ClearShotTarget() {
  ShotTarget = nullptr;
  Look.OnClearAiming();
}

void RigidbodyFirstPersonController::PlaceAt(const Vec3& position) {
  transform().SetPosition(position);
  if (engine::Rigidbody* body = rigidbody_.Get()) {
    body->SetVelocity(Vec3(0.0f));
    body->SetAngularVelocity(Vec3(0.0f));
  }
  // FallDamageCheck returns at once while this flag is clear, so a fall begun before the move is
  // not charged at the new place.
  isFalling_ = false;
  fallingSpeed_ = 0.0f;
}

void RigidbodyFirstPersonController::PlaceAt(const Vec3& position, float yaw, float pitch) {
  PlaceAt(position);
  if (engine::Transform* camera = cameraTransform_.Get()) {
    Look.SetView(transform(), *camera, yaw, pitch);
  } else {
    // Without a camera there is nothing to tilt, so the pitch is dropped.
    transform().SetLocalRotation(math::Euler(0.0f, yaw, 0.0f));
  }
}

void RigidbodyFirstPersonController::LoadRotation(const Vec3& characterRotation,
                                                  const Vec3& cameraRotation) {
  engine::Transform* camera = cameraTransform_.Get();
  if (camera == nullptr) {
    // Without a camera there is only the body to turn.
    transform().SetLocalRotation(math::Euler(characterRotation));
    return;
  }
  Look.LoadRotation(transform(), *camera, characterRotation, cameraRotation);
}

void RigidbodyFirstPersonController::OnChangeWeight(float weightLoad) {
  // Half load gives 1.25 and twice the maximum 0.5. From three times the maximum the factor is 0
  // or less, and the speed test in FixedUpdate then lets no push through.
  weightMoveSpeedKoefficient_ = 1.5f - 0.5f * weightLoad;
}

void RigidbodyFirstPersonController::OnInteractionPressed(InteractionTypes type) {
  if (type != InteractionTypes::Hit && type != InteractionTypes::Mine &&
      type != InteractionTypes::BonfireFuel) {
    return;
  }
  Look.ChangeRotationInput(false);
  // The call is found by name, so this string has to match the one registered in DeclareCalls.
  CallLater("EnableRotationAfterInteractionDelay", DelayForInteraction);
}

void RigidbodyFirstPersonController::EnableRotationAfterInteractionDelay() {
  Look.ChangeRotationInput(true);
}

void RigidbodyFirstPersonController::SetEvents() {
  // ClearEvents removes these same three handlers; a subscription added here needs its counterpart
  // there.
  InteractionView::OnInteractionButtonPressed.Add(
      this, &RigidbodyFirstPersonController::OnInteractionPressed);
  InventoryManager::OnChangeWeight.Add(this, &RigidbodyFirstPersonController::OnChangeWeight);
  LessonWindow::OnShowLessondWindow.Add(this, &RigidbodyFirstPersonController::DisableMovement);
  // The inventory announced its load while the save was loading, before this
  // subscription: take it now, so the first steps already carry it.
  if (PlayerManager* player = PlayerManager::Instance()) {
    InventoryManager* inventory = player->Inventory();
    // With no inventory or weight handler the load factor keeps its present value until the event
    // brings one.
    if (WeightHandler* weight = inventory ? inventory->Weight() : nullptr) {
      OnChangeWeight(weight->WeightLoad());
    }
  }
}

void RigidbodyFirstPersonController::ClearEvents() {
  InteractionView::OnInteractionButtonPressed.Remove(
      this, &RigidbodyFirstPersonController::OnInteractionPressed);
  InventoryManager::OnChangeWeight.Remove(this, &RigidbodyFirstPersonController::OnChangeWeight);
  LessonWindow::OnShowLessondWindow.Remove(this, &RigidbodyFirstPersonController::DisableMovement);
}

void RigidbodyFirstPersonController::Pause() {
  desiredMove_ = Vec3(0.0f);
  // Only the view input is switched off. isMoveable_ stays as it was, so Resume cannot enable
  // movement that something else had disabled.
  Look.ChangeRotationInput(false);
}

void RigidbodyFirstPersonController::Resume() { Look.ChangeRotationInput(true); }

// ---------------------------------------------------------------------------
// Each frame: the view

void RigidbodyFirstPersonController::Update() { RotateView(); }

void RigidbodyFirstPersonController::RotateView() {
  // While game time stands still the view does too.
  if (engine::Time::TimeScale() == 0.0f) return;
  engine::Transform* camera = cameraTransform_.Get();
  if (camera == nullptr) return;
  const float oldYaw = transform().EulerAngles().y;
  Look.LookRotation(transform(), *camera, BreakTarget.Get(), ShotTarget.Get(),
                    TutorialTarget.Get());
  // DeltaAngle takes the short way across the wrap: from 350 to 10 degrees is a turn of 20, not
  // -340.
  const float turn = math::DeltaAngle(oldYaw, transform().EulerAngles().y);
  if (turn == 0.0f) return;
  if (engine::Rigidbody* body = rigidbody_.Get()) {
    // Without this the body would keep sliding in its old direction after a turn. Rotating about
    // the up axis leaves the vertical speed, and so the fall, unchanged.
    body->SetVelocity(math::AngleAxis(turn, engine::vec3::up) * body->Velocity());
  }
}

// ---------------------------------------------------------------------------
// Each physics step: the body

void RigidbodyFirstPersonController::UpdateDesiredTargetSpeed(const Vec2& input) {
  const MovementControlSettings& settings = *movementSettings_.Get();
  if (input.x * input.x + input.y * input.y < kNoInput) return;
  // The order decides diagonals, as a later line overrides an earlier one: (1, 0.5) ends with
  // DefaultSpeed, (1, -0.5) with BackSpeed, and only pure sideways input keeps StrafeSpeed.
  if (input.x != 0.0f) currentTargetSpeed_ = settings.StrafeSpeed;
  if (input.y < 0.0f) currentTargetSpeed_ = settings.BackSpeed;
  if (input.y > 0.0f) currentTargetSpeed_ = settings.DefaultSpeed;
}

float RigidbodyFirstPersonController::CastRadius() const {
  // Slightly narrower than the capsule, so walls the body leans against are not taken for ground:
  // a radius of 0.5 gives 0.45.
  return capsuleCollider_->Radius() * (1.0f - ShellOffset);
}

float RigidbodyFirstPersonController::CastLength(float extra) const {
  // For a height of 2 and a radius of 0.5 this is 0.5 plus the extra. With GroundCheck's 0.1 the
  // 0.45 sphere reaches 1.05 below the centre, just 0.05 past the capsule's bottom.
  return capsuleCollider_->Height() * 0.5f - capsuleCollider_->Radius() + extra;
}

void RigidbodyFirstPersonController::FixedUpdate() {
  engine::Rigidbody* body = rigidbody_.Get();
  // The helpers called below dereference these without a test of their own and rely on this one.
  if (body == nullptr || !capsuleCollider_ || !cameraTransform_ || !movementSettings_) return;
  // Outside a physics world there is no ground to walk on.
  if (engine::Physics::Queries() == nullptr) return;
  // Without a first mark, a body starting far from the origin would count that distance as walked.
  if (!hasLastStepPos_) {
    lastStepPos_ = transform().Position();
    hasLastStepPos_ = true;
  }

  // Runs before the movement test, so that the fall of a body held asleep in the air is still
  // restarted.
  GroundCheck();
  if (!isMoveable_) {
    hasStair_ = false;
    body->Sleep();
    return;
  }

  Vec2 input = RunAxis;
  UpdateDesiredTargetSpeed(input);
  // Tested before autorun replaces the input, so autorun alone does not count as the player's
  // action.
  if (std::fabs(input.x) > kMoveActionInput || std::fabs(input.y) > kMoveActionInput) {
    OnMovement.Invoke(PlayerActionsTypes::Move);
  }
  if (IsAutorun) input = Vec2(0.0f, 1.0f);

  const float k = SpeedKoefficient();
  if (input.x != 0.0f || input.y != 0.0f) {
    const engine::Transform& camera = *cameraTransform_.Get();
    desiredMove_ = camera.Forward() * input.y + camera.Right() * input.x;
    // Projecting and normalizing give a full-length push along the ground even when the camera
    // looks down. The size of the input is lost as well: 0.3 pushes as hard as 1.
    desiredMove_ = math::Normalized(math::ProjectOnPlane(desiredMove_, groundContactNormal_));
    StairCheck();
    desiredMove_ *= currentTargetSpeed_;
    const Vec3 velocity = body->Velocity();
    // k scales the squared speed, so the limit grows with its square root: a target of 4 with k =
    // 2.25 stops the pushes at 6 m/s. Vertical speed counts too.
    if (math::SqrMagnitude(velocity) < currentTargetSpeed_ * currentTargetSpeed_ * k) {
      // An impulse is not scaled by the step length, so changing the fixed step also changes how
      // fast the body accelerates.
      body->AddForce(desiredMove_ * SlopeMultiplier() * k, engine::ForceMode::Impulse);
      // At speed 5 up a 45 degree slope the upward part is about 3.5, over the threshold; with a
      // step of 0.02 s the extra lift is 3.5 x 0.02 x 50 = 3.5.
      if (desiredMove_.y > kSteepMoveY) {
        body->AddForce(engine::vec3::up * (desiredMove_.y * engine::Time::FixedDeltaTime() *
                                           kSteepLiftPerStep),
                       engine::ForceMode::Impulse);
      }
    }
    HeadBob(k);
  } else {
    // The stair lift needs forward input, so here the check only keeps HasStair current.
    StairCheck();
    isWalking_ = false;
  }

  const Vec3 position = transform().Position();
  // The mark moves on in the air as well, so a long fall is not saved up as walked distance.
  if (math::SqrMagnitude(lastStepPos_ - position) > DistanceToFootstep) {
    lastStepPos_ = position;
    if (isGrounded_) OnFootstep.Invoke(position);
  }

  if (isGrounded_) {
    body->SetDrag(kGroundedDrag);
    // Stops a nearly resting body from creeping down a slope.
    if (input.x == 0.0f && input.y == 0.0f && math::Magnitude(body->Velocity()) < kSleepSpeed) {
      body->Sleep();
    }
  } else {
    body->SetDrag(kAirDrag);
    // True only in the first step after the ground was lost, so a longer fall is not bent along
    // the surface below.
    if (isPreviouslyGrounded_) StickToGroundHelper();
  }

  // Comes last, because StickToGroundHelper could otherwise remove the lift in the same step. Each
  // step adds 1 m/s upwards until the speed reaches 6, so 5.5 still becomes 6.5.
  if (hasStair_ && input.y > 0.0f) {
    const Vec3 velocity = body->Velocity();
    if (velocity.y < StairMaxVelocityY) {
      body->SetVelocity(Vec3(velocity.x + kStairPush * velocity.x, velocity.y + kStairLift,
                             velocity.z + kStairPush * velocity.z));
    }
  }
}

void RigidbodyFirstPersonController::HeadBob(float speedKoefficient) {
  isWalking_ = true;
  // The factor speeds up the bob: at 1.5 the 0.7 period passes in about 0.47 s.
  headFloatingKoef_ += engine::Time::FixedDeltaTime() * speedKoefficient;
  if (engine::Transform* head = headTransform_.Get()) {
    // The curve gives a factor on the resting height, so 1 means no bob and 1.05 lifts a head at
    // 1.6 to 1.68.
    head->SetLocalPosition(Vec3(headDefaultPos_.x,
                                moveHeadFloatingCurve_.Evaluate(headFloatingKoef_) * headDefaultPos_.y,
                                headDefaultPos_.z));
  }
  // The time jumps back to 0, so the curve needs about the same value at 0.7 as at 0 to loop
  // smoothly.
  if (headFloatingKoef_ > kHeadBobPeriod) headFloatingKoef_ = 0.0f;
}

void RigidbodyFirstPersonController::GroundCheck() {
  // Has to be saved before the cast result overwrites isGrounded_.
  isPreviouslyGrounded_ = isGrounded_;
  const engine::Ray down{transform().Position(), engine::vec3::down};
  const auto hit = engine::Physics::SphereCast(down, CastRadius(), CastLength(GroundCheckDistance),
                                               engine::PhysicsLayers::kAllLayers,
                                               engine::QueryTriggers::Ignore);
  if (hit) {
    isGrounded_ = true;
    groundContactNormal_ = hit->normal;
    FallDamageCheck();
    return;
  }
  // isGrounded_ still holds the last step's result, so a fall starts once, on leaving the ground.
  // A body that starts in the air has no fall running, and its first landing costs nothing.
  if (isGrounded_) {
    isFalling_ = true;
    fallingStartTime_ = engine::Time::TimeSinceStart();
    fallingSpeed_ = 0.0f;
  }
  if (isFalling_) {
    if (rigidbody_->IsSleeping()) {
      // Held in the air (the inventory, a pause, aiming): the body is not
      // falling, so the fall starts again when it is let go.
      fallingStartTime_ = engine::Time::TimeSinceStart();
      fallingSpeed_ = 0.0f;
    } else {
      fallingSpeed_ = rigidbody_->Velocity().y;
    }
  }
  isGrounded_ = false;
  // With the normal set upright, pushes in the air stay horizontal and SlopeMultiplier evaluates
  // its curve at 0 degrees.
  groundContactNormal_ = engine::vec3::up;
}

void RigidbodyFirstPersonController::FallDamageCheck() {
  if (!isFalling_) return;
  // Cleared before the tests below, so one fall is judged only once, whether or not it hurts.
  isFalling_ = false;
  const MovementControlSettings& settings = *movementSettings_.Get();
  const double airTime = engine::Time::TimeSinceStart() - fallingStartTime_;
  // The landing speed: the contact may already have stopped the body in the
  // step that met the ground, so the speed of its last step in the air
  // counts (or the present one, if it is still faster downwards).
  const float landingSpeed = std::fabs(std::min(fallingSpeed_, rigidbody_->Velocity().y));
  // Both limits must be passed. With limits of 0.5 s and 10 m/s, landing after 0.8 s at 12 m/s
  // hurts, while exactly 10 m/s does not.
  if (airTime < settings.MinTimeToFalling || landingSpeed <= settings.MinForceToFalling) return;
  HealthController* health = GetComponentInChildren<HealthController>(true);
  if (health == nullptr) return;
  // The whole landing speed counts, not just the part above the limit: 12 m/s at 5 per unit gives
  // 60.
  float damage = std::fabs(settings.FallingDamagePerForce * landingSpeed);
  // A fall never kills and never heals: at least 1 point stays, and at or
  // below 1 point a fall takes nothing.
  damage = std::max(0.0f, std::min(damage, health->CurrentValue() - kFallMinimumHealth));
  // With 40 health a damage of 60 arrives here as 39; with 0.5 health it arrives as 0, and the
  // call is still made.
  health->OnFallDamage(damage);
}

void RigidbodyFirstPersonController::StickToGroundHelper() {
  const engine::Ray down{transform().Position(), engine::vec3::down};
  const auto hit = engine::Physics::SphereCast(down, CastRadius(),
                                               CastLength(StickToGroundHelperDistance),
                                               engine::PhysicsLayers::kAllLayers,
                                               engine::QueryTriggers::Ignore);
  if (!hit) return;
  if (math::Angle(hit->normal, engine::vec3::up) < kStickMaxAngle) {
    engine::Rigidbody& body = *rigidbody_.Get();
    // Takes out the velocity along the surface normal, so the body follows the ground instead of
    // flying off the edge: over a flat floor (4, 1, 0) becomes (4, 0, 0).
    body.SetVelocity(math::ProjectOnPlane(body.Velocity(), hit->normal));
  }
}

void RigidbodyFirstPersonController::StairCheck() {
  hasStair_ = false;
  const Vec3 centre = transform().Position();
  const Vec3 forward = transform().Forward();
  const float height = capsuleCollider_->Height();
  // For a height of 2 the low ray starts 0.8 below the centre, 0.2 above the feet. It follows the
  // body's facing, not the direction of the movement.
  const engine::Ray low{centre - engine::vec3::up * (height * StairCheckOffset), forward};
  if (!engine::Physics::Raycast(low, kStairLowRayLength, engine::PhysicsLayers::kAllLayers,
                                engine::QueryTriggers::Ignore)) {
    return;
  }
  const engine::Ray high{centre + engine::vec3::up * StairHeightCheckOffset, forward};
  // A step is something the low ray hits and the high ray clears; an obstacle reaching the
  // centre's height counts as a wall and gets no lift.
  hasStair_ = !engine::Physics::Raycast(high, kStairHighRayLength,
                                        engine::PhysicsLayers::kAllLayers,
                                        engine::QueryTriggers::Ignore);
}

float RigidbodyFirstPersonController::SlopeMultiplier() const {
  // The angle has no sign, so going down a slope weakens the push as much as going up it.
  const float angle = math::Angle(groundContactNormal_, engine::vec3::up);
  return slopeCurveModifier_.Evaluate(angle);
}
