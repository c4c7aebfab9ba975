#pragma once

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "player/interaction/InteractionTypes.h"
#include "player/look/CameraControlSettings.h"
#include "player/look/MouseLook.h"
#include "player/movement/MovementControlSettings.h"
#include "progression/tutorial/PlayerActionsTypes.h"

namespace engine {
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

// Physics movement of the player's capsule. In each physics step it reads
// RunAxis (or straight ahead under autorun), picks the target speed of that
// direction, and pushes the body with impulses until it moves at that speed
// times the sprint, load and effect factors, less uphill. It also lifts the
// body up single steps, keeps it on the ground over small edges, bobs the
// head, raises OnFootstep every sqrt(6) m on the ground and charges a hard
// landing to the player's health (never below 1 point). Look (the view) is
// turned from Update.
//
// The body's position is the capsule's centre: the ground is looked for from
// there, straight down, past the bottom of the capsule.
class RigidbodyFirstPersonController : public engine::Component, public IEventable, public IPausable {
 public:
  // Every few metres walked on the ground, with the body's position.
  static inline engine::Event<engine::Vec3> OnFootstep;
  // Movement input (the tutorial waits for it).
  static inline engine::Event<PlayerActionsTypes> OnMovement;

  // The look; made with its settings when the body is created.
  MouseLook Look;
  // x strafe, y forward, each -1..1.
  engine::Vec2 RunAxis{0.0f, 0.0f};
  bool IsAutorun = false;

  // What the aim assist turns towards (null for none).
  engine::Ref<engine::Transform> BreakTarget;
  engine::Ref<engine::Transform> ShotTarget;
  engine::Ref<engine::Transform> TutorialTarget;

  // True when the last physics step pushed the body (input or autorun).
  bool Walking() const { return isWalking_; }
  bool Running() const { return false; }
  // Whether the body may move at all.
  bool Movement() const { return isMoveable_; }
  void SetMovement(bool moveable) { isMoveable_ = moveable; }
  bool IsGrounded() const { return isGrounded_; }
  bool HasStair() const { return hasStair_; }
  float CurrentTargetSpeed() const { return currentTargetSpeed_; }
  // The product of the sprint, carried-weight and effect factors.
  float SpeedKoefficient() const;
  float WeightMoveSpeedKoefficient() const { return weightMoveSpeedKoefficient_; }
  float AdditionalMoveSpeedKoefficient() const { return additionalMoveSpeedKoefficient_; }
  engine::Transform* CameraTransform() const { return cameraTransform_.Get(); }
  engine::Rigidbody* Body() const { return rigidbody_.Get(); }
  const MovementControlSettings* Settings() const { return movementSettings_.Get(); }

  void DisableMovement();
  void EnableMovement();
  void SetRunAcceleration();
  void SetWalkAcceleration();
  void AddSpeedKoefficient(float value);
  void SetShotTarget(engine::Transform* target);
  void ClearShotTarget();
  // Puts the body's centre at `position` at rest: no velocity, not falling
  // (so the move neither hurts on landing nor carries the old speed). The
  // second form also sets the view (MouseLook::SetView).
  void PlaceAt(const engine::Vec3& position);
  void PlaceAt(const engine::Vec3& position, float yaw, float pitch);
  // Restores a saved look (the body's and the camera's angles).
  void LoadRotation(const engine::Vec3& characterRotation, const engine::Vec3& cameraRotation);
  // The carried load (weight over the maximum): 1.5 times as fast when empty,
  // normal speed at full load, slower beyond.
  void OnChangeWeight(float weightLoad);
  // A tap on the action button that hits or feeds a fire briefly freezes the
  // view, so the tap does not also turn it.
  void OnInteractionPressed(InteractionTypes type);
  void EnableRotationAfterInteractionDelay();

  void SetEvents() override;
  void ClearEvents() override;
  void Pause() override;
  void Resume() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) {
    c.Add("EnableRotationAfterInteractionDelay",
          &RigidbodyFirstPersonController::EnableRotationAfterInteractionDelay);
  }

  static constexpr float GroundCheckDistance = 0.1f;
  static constexpr float StickToGroundHelperDistance = 0.5f;
  static constexpr float ShellOffset = 0.1f;
  static constexpr float StairCheckOffset = 0.4f;
  static constexpr float StairMaxVelocityY = 6.0f;
  static constexpr float StairHeightCheckOffset = 0.0f;
  static constexpr float DelayForInteraction = 0.15f;
  // Compared with the squared distance walked since the last footstep.
  static constexpr float DistanceToFootstep = 6.0f;

 private:
  // Turns the body and the camera; momentum follows the view.
  void RotateView();
  void UpdateDesiredTargetSpeed(const engine::Vec2& input);
  void GroundCheck();
  void FallDamageCheck();
  void StairCheck();
  void StickToGroundHelper();
  float SlopeMultiplier() const;
  void HeadBob(float speedKoefficient);
  // Radius of the ground sphere and the length of the cast below the centre
  // down to the capsule's bottom sphere.
  float CastRadius() const;
  float CastLength(float extra) const;

  // Authored.
  engine::Ref<MovementControlSettings> movementSettings_;
  engine::Ref<CameraControlSettings> lookSettings_;
  engine::Curve moveHeadFloatingCurve_;
  engine::Ref<engine::Transform> headTransform_;
  engine::Curve slopeCurveModifier_{{{-90.0f, 1.0f}, {0.0f, 1.0f}, {90.0f, 0.0f}}};

  engine::Ref<engine::Transform> cameraTransform_;
  engine::Ref<engine::Rigidbody> rigidbody_;
  engine::Ref<engine::CapsuleCollider> capsuleCollider_;

  engine::Vec3 groundContactNormal_{0.0f, 1.0f, 0.0f};
  engine::Vec3 desiredMove_{0.0f};
  engine::Vec3 lastStepPos_{0.0f};
  engine::Vec3 headDefaultPos_{0.0f};

  float weightMoveSpeedKoefficient_ = 1.0f;
  float additionalMoveSpeedKoefficient_ = 1.0f;
  float runSpeedKoef_ = 1.0f;
  float currentTargetSpeed_ = 0.0f;
  float headFloatingKoef_ = 0.0f;
  double fallingStartTime_ = 0.0;
  // The vertical speed (m/s, negative downwards) of the last step in the
  // air; 0 while the body is held asleep in the air.
  float fallingSpeed_ = 0.0f;

  bool isPreviouslyGrounded_ = false;
  bool isGrounded_ = false;
  bool isMoveable_ = true;
  bool isWalking_ = false;
  bool hasStair_ = false;
  bool isFalling_ = false;
  bool hasLastStepPos_ = false;
};
