#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class CameraNoise;
class Collider;
class Image;
class Material;
class NavMeshAgent;
class RawImage;
class Rigidbody;
class SceneObject;
class SkinnedMeshRenderer;
class SoftMask;
class Sprite;
class SpriteRenderer;
class Text;
class TextMesh;
class Transform;
class UiRect;
}  // namespace engine

// Timed effects as routines: moves, scales, fades, fills, rotations, camera
// shake, slow motion, counters and delayed actions, for any component.
//
// Every operation builds a routine and does nothing else: the caller starts
// it on one of its own components (component.StartRoutine(...)), which runs
// its first step inside the starting call; the engine then steps it once per
// frame, or when its scaled-time wait has elapsed, until it ends. A routine
// ends with its component's object (deactivated or destroyed) or when stopped
// by its handle, leaving the target at the last value written.
//
// Conventions shared by the interpolating members:
//  - All times are seconds of scaled time (the engine's time scale slows
//    them; a time scale of 0 stops them).
//  - A member with a delay only begins a scaled wait in its first step; a
//    delay of 0 still defers the work to a later frame.
//  - When it becomes active a member captures its start value(s) from the
//    target, sets t = 0 and rate = 1 / time; every step from then on, the
//    activation step included, runs the end test, then t += frame time x
//    rate, then writes lerp(start, end, t) (smooth members ease(t)), then
//    waits for the next frame. The step on which t reaches 1 writes the end
//    value; the end test ("t >= 1", or "t > 1" which takes one more step when
//    t lands exactly on 1) ends the routine in the step after. Members that
//    "end on the target" write the exact end value once more as they end. A
//    time of 0 writes the end value in the activation step.
//  - Every member tests its target in each step (a destroyed target, or a
//    missing component on a target object, ends the routine quietly).
//  - Euler angles are degrees; the engine reads them back in [0, 360).
//
// The arithmetic (clip, lerp, ease, arcLerp) is in ZeltMath.h.
class ZeltLibrary {
 public:
  ZeltLibrary() = delete;

  using Vec3 = engine::Vec3;
  template <class T>
  using Ref = engine::Ref<T>;

  // ---- Movement (positions) -------------------------------------------
  // World, linear; ends on `targetPos`.
  static engine::Routine LinearMovement(Ref<engine::Transform> objectToMove, Vec3 targetPos,
                                        float time);
  static engine::Routine LinearMovementWithDelay(Ref<engine::Transform> objectToMove,
                                                 Vec3 targetPos, float time, float delayTime);
  // Local, linear.
  static engine::Routine LocalLinearMovement(Ref<engine::Transform> transform, Vec3 to, float time);
  // Local, linear; ends on `targetPos`. `accuracy` is not used.
  static engine::Routine LocalLinearMovement(Ref<engine::Transform> objectToMove, Vec3 targetPos,
                                             float time, float accuracy);
  static engine::Routine LocalLinearMovementWithDelay(Ref<engine::Transform> transform, Vec3 to,
                                                      float time, float delayTime);
  // Local, smooth.
  static engine::Routine LocalSmoothMovement(Ref<engine::Transform> transform, Vec3 to, float time);
  // The delay comes first.
  static engine::Routine LocalSmoothMovementWithDelay(float delayTime,
                                                      Ref<engine::Transform> transform, Vec3 to,
                                                      float time);
  // World, smooth.
  static engine::Routine SmoothMovement(Ref<engine::Transform> transform, Vec3 to, float time);
  static engine::Routine SmoothMovementDelay(Ref<engine::Transform> transform, Vec3 to, float time,
                                             float delay);
  // World, smooth, towards the current position of `to` (read every step).
  static engine::Routine SmoothMovementUpdated(Ref<engine::Transform> transform,
                                               Ref<engine::Transform> to, float time);
  // World, linear, towards the current position of `to` plus `offset`.
  static engine::Routine LinearMovementUpdated(Ref<engine::Transform> transform,
                                               Ref<engine::Transform> to, Vec3 offset, float time);
  // World, linear (a straight line).
  static engine::Routine Throw(Ref<engine::Transform> objectToMove, Vec3 targetPos, float time);
  // World, linear; ends once within `accuracy` of `targetPos` (tested before
  // every increment).
  static engine::Routine lerpByTimeNotLocal(Ref<engine::Transform> objectToMove, Vec3 targetPos,
                                            float time, float accuracy);
  // Local; each frame covers the fraction `speed` of the remaining distance,
  // until within `accuracy`.
  static engine::Routine smoothMove(Ref<engine::Transform> objectToMove, Vec3 targetPos,
                                    float speed, float accuracy);
  // Local, linear on the game clock; stops at `end_pos` or when `time` has
  // passed (without a last write, so possibly one frame short).
  static engine::Routine smoothMoveByTime(Ref<engine::Transform> objectToMove, Vec3 end_pos,
                                          float time);
  // After `delayTime`: switches off the object's collider, makes its rigid
  // body kinematic and sinks it by `deltaY` (world, linear; ends on the end
  // point).
  static engine::Routine HideDetailWithDelay(Ref<engine::SceneObject> objectToMove, float deltaY,
                                             float time, float delayTime);
  // After `delay`: local, linear to y = screenPercent x H - H / 2 (H the
  // screen height in pixels, halved as an integer), x and z kept; t > 1.
  static engine::Routine SmoothMovementRelativeToScreenResolution(Ref<engine::Transform> transform,
                                                                  float time, float delay,
                                                                  float screenPercent);

  // ---- Rotation (Euler angles) ----------------------------------------
  // World angles along the shorter arc; t > 1.
  static engine::Routine RotateEuler(Ref<engine::Transform> objectToRotate, Vec3 targetRotate,
                                     float time);
  static engine::Routine RotateEulerDelay(Ref<engine::Transform> objectToRotate, Vec3 targetRotate,
                                          float time, float delay);
  // Local angles along the shorter arc; t > 1.
  static engine::Routine RotateLocalEuler(Ref<engine::Transform> objectToRotate, Vec3 targetRotate,
                                          float time);
  static engine::Routine RotateLocalEulerDelay(Ref<engine::Transform> objectToRotate,
                                               Vec3 targetRotate, float time, float delay);
  // World angles, plain per-axis lerp (not along the shorter arc); ends when
  // within `accuracy` or at t >= 0.999.
  static engine::Routine rotateByTime(Ref<engine::Transform> objectToRotate, Vec3 targetRotate,
                                      float time, float accuracy);
  static engine::Routine rotateLocalEulerByTime(Ref<engine::Transform> objectToRotate,
                                                Vec3 targetRotate, float time, float accuracy);
  static engine::Routine RotateLocalEulerWithDelay(Ref<engine::Transform> objectToRotate,
                                                   Vec3 targetRotate, float time, float delayTime,
                                                   float accuracy);
  // Spins the local y (z) angle by `speed` degrees per second for `time`,
  // then sets it to the start angle plus `speed` (with speed 360 the object
  // ends where it began).
  static engine::Routine RotateAroundY(Ref<engine::Transform> transform, float speed, float time);
  static engine::Routine RotateAroundZ(Ref<engine::Transform> transform, float speed, float time);
  // One full turn of the world x angle over `duration` seconds.
  static engine::Routine Rotate(Ref<engine::Transform> obj, float duration);
  // Half a turn of `cameraTransform` about `centerTransform` (axis down).
  static engine::Routine RotateAroundObject(Ref<engine::Transform> cameraTransform,
                                            Ref<engine::Transform> centerTransform, float time);
  // Keeps `looker` facing `target` plus `offset` for `time`.
  static engine::Routine LookAtUpdated(Ref<engine::Transform> looker, Ref<engine::Transform> target,
                                       Vec3 offset, float time);

  // ---- Scale and pop --------------------------------------------------
  static engine::Routine LocalScale(Ref<engine::Transform> transform, Vec3 to, float time);
  // The delay comes first.
  static engine::Routine LocalScaleWithDelay(float delayTime, Ref<engine::Transform> transform,
                                             Vec3 to, float time);
  // From `from` to `to`, resuming with the fraction `done` already done.
  static engine::Routine LocalScaleContinueFrom(Ref<engine::Transform> transform, Vec3 from,
                                                Vec3 to, float time, float done);
  static engine::Routine scaleByTime(Ref<engine::Transform> objectToScale, Vec3 targetScale,
                                     float time, float accuracy);
  static engine::Routine ScaleFromToByTime(Ref<engine::Transform> objectToScale, Vec3 fromScale,
                                           Vec3 targetScale, float time);
  // Base b -> 1.1 b -> b, each half lasting time / 2; b is (1, 1, 1) with
  // `oneAsNormal`, else the current scale.
  static engine::Routine PopScale(Ref<engine::Transform> transform, float time, bool oneAsNormal);
  static engine::Routine PopScaleDelay(Ref<engine::Transform> transform, float time, float delay,
                                       bool oneAsNormal);
  // b -> 1.1 b -> (0, 0, 0).
  static engine::Routine PopScaleToZero(Ref<engine::Transform> transform, float time);
  static engine::Routine PopScaleToZeroDelay(Ref<engine::Transform> transform, float time,
                                             float delay);
  // (0, 0, 0) -> 1.1 s -> s, s the current scale unless it is (nearly)
  // zero, then (1, 1, 1).
  static engine::Routine PopScaleFromZero(Ref<engine::Transform> transform, float time);
  static engine::Routine PopScaleFromZeroDelay(Ref<engine::Transform> transform, float time,
                                               float delay);

  // ---- Alpha and colour -----------------------------------------------
  // These write the alpha alone and re-read red, green and blue every step,
  // so they may run on a graphic whose colour other code is changing.
  static engine::Routine ChangeImageAlpha(Ref<engine::Image> s, float target, float time);
  static engine::Routine ChangeImageAlphaDelay(Ref<engine::Image> s, float target, float time,
                                               float delay);
  // Fades to 0 and ends once the alpha is at 0 (an image already transparent
  // ends without a write).
  static engine::Routine ImageAlphaToZero(Ref<engine::Image> s, float time, float delay);
  static engine::Routine TextAlphaToZero(Ref<engine::Text> s, float time, float delay);
  static engine::Routine alphaToZero(Ref<engine::Image> s, float time);
  static engine::Routine alphaToZeroRaw(Ref<engine::RawImage> s, float time, float limit);
  static engine::Routine alphaToOneRaw(Ref<engine::RawImage> s, float time);
  static engine::Routine alphaToOneText(Ref<engine::Text> s, float time);
  static engine::Routine alphaToZeroSprite(Ref<engine::SpriteRenderer> s, float time);
  static engine::Routine alphaToOneSprite(Ref<engine::SpriteRenderer> s, float time);
  // Only raises the alpha: a sprite at or above `dest` stays as it is.
  static engine::Routine alphaToFloatSprite(Ref<engine::SpriteRenderer> s, float dest, float time);
  // Runs while the alpha is on the start's side of `value`.
  static engine::Routine AlphaToValueTextMesh(Ref<engine::TextMesh> s, float value, float time);
  static engine::Routine ChangeMaskAlpha(Ref<engine::SoftMask> mask, float target, float time);
  // The whole colour, from `from` (the current colour is not read); t > 1.
  static engine::Routine ColorToColor(Ref<engine::Image> s, engine::Color from, engine::Color to,
                                      float time, float delay);

  // ---- Fill and size --------------------------------------------------
  // Ends within 0.001 of `am`.
  static engine::Routine SmoothFillAmount(Ref<engine::Image> img, float am, float time);
  static engine::Routine SmoothFillerAmount(Ref<engine::Image> img, float from, float to,
                                            float time);
  static engine::Routine SmoothFillerAmountWithDelay(Ref<engine::Image> img, float from, float to,
                                                     float time, float delayTime);
  // Each frame the width covers the fraction `speed` of the remaining
  // difference, until within `accuracy`; the height stays.
  static engine::Routine smoothChangeSizeDelta(Ref<engine::UiRect> obj, float to, float speed,
                                               float accuracy);

  // ---- Delayed actions (one action after a scaled wait) ---------------
  static engine::Routine Activate(Ref<engine::SceneObject> g, float time);
  static engine::Routine Deactivate(Ref<engine::SceneObject> g, float time);
  static engine::Routine ChangeActiveState(Ref<engine::SceneObject> g, float time, bool state);
  // Disables the image component; its object stays active.
  static engine::Routine DeactivateImage(Ref<engine::Image> g, float time);
  static engine::Routine ChangeImageStatus(Ref<engine::Image> i, bool status, float delay);
  static engine::Routine ChangeRaycastImage(Ref<engine::Image> i, bool status, float delay);
  static engine::Routine ActivateCollider(Ref<engine::Collider> g, float time, bool status);
  static engine::Routine ChangeAudioSource(Ref<engine::AudioSource> audio, float time, bool status);
  // Enables or disables the animator on `t`.
  static engine::Routine WorkingAnimator(Ref<engine::SceneObject> t, float time, bool status);
  static engine::Routine PlayAnimatorWithDelay(Ref<engine::Animator> g, float delay,
                                               std::string animationName);
  static engine::Routine PlayParticleDelay(Ref<engine::SceneObject> g, float time);
  // Plays, or stops emitting (live particles stay until they die).
  static engine::Routine ChangeParticlesDelay(Ref<engine::SceneObject> g, bool isActive,
                                              float delay);
  // After `delay` seconds, the mesh renderer on `g` draws with `newMat`.
  static engine::Routine ChangeMaterialDelay(Ref<engine::SceneObject> g,
                                             std::shared_ptr<engine::Material> newMat, float delay);
  static engine::Routine ChangeSpriteDelay(Ref<engine::SceneObject> obj,
                                           std::shared_ptr<engine::Sprite> s, float delayTime);
  static engine::Routine SetInteractableButton(Ref<engine::SceneObject> btn, float delay,
                                               bool status);
  // Enables the pointer-event trigger on `go` and shows its image full and
  // opaque white.
  static engine::Routine ActivateBuildingButton(Ref<engine::SceneObject> go, float delay);

  // ---- Smooth property changes ----------------------------------------
  // The main colour of the skinned mesh renderer's own material, copied into
  // its "_EmissionColor" too; t > 1.
  static engine::Routine ChangeMaterialColor(Ref<engine::SceneObject> obj, engine::Color to,
                                             float time);
  // As ChangeMaterialColor, on the mesh renderer.
  static engine::Routine ChangeMaterialMeshColor(Ref<engine::SceneObject> obj, engine::Color to,
                                                 float time);
  // After `delay`: blend shape 0 from `from` to `to`; t > 1.
  static engine::Routine ChangeBlendshape(Ref<engine::SkinnedMeshRenderer> m, float from, float to,
                                          float time, float delay);
  static engine::Routine SmoothAnimatorSpeed(Ref<engine::SceneObject> t, float to, float time);
  static engine::Routine SmoothNavAgentSpeed(Ref<engine::NavMeshAgent> t, float to, float time);
  // Volume towards `end`, ending within 0.01 of it.
  static engine::Routine smoothAudioFloat(Ref<engine::AudioSource> start, float end, float time);
  // Interpolates a private copy of `start`: nothing outside changes.
  static engine::Routine smoothFloat(float start, float end, float time);
  // After `delayTime`: the vertical field of view, ending within 0.01.
  static engine::Routine SmoothCameraFOWDelay(Ref<engine::Camera> camera, float targetFow,
                                              float time, float delayTime);
  static engine::Routine SmoothCameraOrthoSize(Ref<engine::Camera> camera, float to, float time);
  // Brakes the body over 100 frames (each keeps 95 % of its linear and
  // angular speed), leaving it at well under 1 % of what it had.
  static engine::Routine SmoothDisableRigidbody(Ref<engine::Rigidbody> t);

  // ---- Camera shake, slow motion, counters -----------------------------
  // The rig's amplitude gain from 0 up to `intensity` over time / 2 and back
  // to 0 over time / 2.
  static engine::Routine SmoothCameraShake(Ref<engine::CameraNoise> camera, float intensity,
                                           float time);
  // Slows the engine's time scale to `limit` (x0.94 a frame), holds it for
  // limit x time scaled seconds, and brings it back to 1 (x1.06 a frame); the
  // physics step follows the scale.
  static engine::Routine SlowMotion(float time, float limit);
  // Rolls the number written in `t`'s text from `from` to `to`, fast at
  // first and slower near the end (each frame closes 1 / del of the gap, and
  // at least one unit); `del` must be at least 1.
  static engine::Routine ChangeNumberSmooth(Ref<engine::SceneObject> t, float from, float to,
                                            int del);
  // Countdown shown as "mm:ss" (whole hours are not shown).
  static engine::Routine TimeToText(Ref<engine::Text> s, float time);
  // Countdown shown in whole seconds (rounded, halves up).
  static engine::Routine ReloadingTimer(Ref<engine::Text> s, float time);

  // ---- Number formatting ----------------------------------------------
  // Numbers up to 1000 as whole numbers; larger ones as a mantissa with one
  // decimal and "K", "M", "B", "T" or "Q" ("." as decimal separator).
  static std::string NumberToExponent(float i);
};
