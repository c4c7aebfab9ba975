/*
 * Turns trigger contacts into a list of warm zones, two nearby flags and events for other
 * components. Entry and exit update the list at once and PickActiveZone chooses from it, while a
 * repeating named call checks the active zone's fuel state. Outside listeners run before the
 * sensor updates its own state, so inside their callbacks the flags and the active zone are still
 * the old ones.
 */
#include "player/sensor/CollisionHandler.h"

#include <algorithm>

#include "core/OutOfLevelDefender.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "inventory/craft/Workbench.h"
#include "player/PlayerManager.h"
#include "player/bonfire/BonfireHealth.h"
#include "player/bonfire/BonfireWarmZone.h"
#include "player/controls/MobileController.h"

void CollisionHandler::Start() { UpdateBonfireStatus(); }

void CollisionHandler::PickActiveZone() {
  std::erase_if(zones_, [](const engine::Ref<BonfireWarmZone>& z) { return z == nullptr; });
  activeBonfireZone_ = zones_.empty() ? nullptr : zones_.back();
}

void CollisionHandler::OnTriggerEnter(engine::Collider& other) {
  engine::Ref<engine::Collider> entered = &other;
  OnCollisionEnter.Invoke(other);
  if (!entered) return;  // a listener destroyed it
  if (BonfireWarmZone* zone = other.GetComponent<BonfireWarmZone>()) {
    // Erasing first keeps a zone from being listed twice and moves a re-entered one to the back,
    // where PickActiveZone looks.
    std::erase(zones_, engine::Ref<BonfireWarmZone>(zone));
    zones_.emplace_back(zone);
    PickActiveZone();
    // Set without asking the bonfire's health; the next UpdateBonfireStatus turns it off if the
    // fire is out.
    nearBonfire_ = true;
  }
  if (other.GetComponent<::Workbench>() != nullptr) nearWorkbench_ = true;
  if (other.GetComponent<OutOfLevelDefender>() != nullptr) {
    PlayerManager* hub = PlayerManager::Instance();
    MobileController* mobile = hub != nullptr ? hub->MobileFpsController() : nullptr;
    // The player manager's controller comes first; one on this same object is the fallback.
    if (mobile == nullptr) mobile = GetComponent<MobileController>();
    if (mobile != nullptr) mobile->ReturnToStartPoint();
  }
}

void CollisionHandler::OnTriggerExit(engine::Collider& other) {
  engine::Ref<engine::Collider> left = &other;
  OnCollisionExit.Invoke(other);
  if (!left) return;
  if (BonfireWarmZone* zone = other.GetComponent<BonfireWarmZone>()) {
    std::erase(zones_, engine::Ref<BonfireWarmZone>(zone));
    PickActiveZone();
    // Still inside another zone: the next check tells whether it burns.
    nearBonfire_ = activeBonfireZone_ != nullptr;
  }
  if (other.GetComponent<::Workbench>() != nullptr) nearWorkbench_ = false;
}

void CollisionHandler::UpdateBonfireStatus() {
  PickActiveZone();
  if (const BonfireWarmZone* zone = activeBonfireZone_.Get()) {
    const BonfireHealth* health = zone->Health();
    if (health != nullptr && health->CurrentHealth() != 0) {
      nearBonfire_ = true;
      OnReviveBonfire.Invoke();
    } else {
      nearBonfire_ = false;
      OnLosingBonfire.Invoke();
    }
  }
  // Each run books the next one, by the name registered in DeclareCalls, so the two must match.
  CallLater("UpdateBonfireStatus", BonfireStatusInterval);
}
