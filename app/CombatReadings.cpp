/*
 * Takes snapshots of the ranged combat from the live scene objects, reading them without changing
 * them, and leaves a field at its default when the object it comes from is absent.
 */
#include "app/CombatReadings.h"

#include "app/PlayerReadings.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/InventoryManager.h"
#include "inventory/craft/ResourceCountHandler.h"
#include "inventory/items/Weapon.h"
#include "player/PlayerManager.h"
#include "world/combat/Arrow.h"
#include "world/combat/ShootHandler.h"
#include "world/combat/ShootPanelUI.h"

namespace app {

std::optional<AimReading> ReadAim() {
  const PlayerManager* player = PlayerManager::Instance();
  const ShootHandler* shoot = player != nullptr ? player->GetComponent<ShootHandler>() : nullptr;
  if (shoot == nullptr) return std::nullopt;
  AimReading r;
  r.aiming = shoot->IsAiming();
  // Both tests must pass; otherwise weapon and ammunition stay empty together, while aiming and
  // offer are still reported.
  if (const Weapon* weapon = shoot->CurrentWeapon(); weapon != nullptr && shoot->HasWeapon()) {
    r.weapon = weapon->Name();
    const InventoryManager* inventory = player->Inventory();
    const ResourceCountHandler* counter = inventory != nullptr ? inventory->ResourceCounter() : nullptr;
    if (counter != nullptr) {
      // Ammunition follows the weapon's type: with 12 arrows and 40 bullets, a bow reads 12 and a
      // pistol 40. Another type, or no counter, leaves it empty, which differs from a count of 0.
      if (weapon->WeaponType == Weapon::WeaponTypes::Bow) r.ammunition = counter->Arrows();
      if (weapon->WeaponType == Weapon::WeaponTypes::Rifle || weapon->WeaponType == Weapon::WeaponTypes::Pistol) {
        r.ammunition = counter->Bullets();
      }
    }
  }
  if (const ShootPanelUI* panel = engine::FindFirst<ShootPanelUI>(true)) {
    const engine::SceneObject* offer = panel->OfferButton();
    r.offer = offer != nullptr && offer->ActiveInHierarchy();
  }
  return r;
}

std::vector<ArrowReading> ReadArrows() {
  std::vector<ArrowReading> out;
  for (const Arrow* arrow : engine::FindAll<Arrow>(true)) {
    const engine::SceneObject& o = arrow->sceneObject();
    if (!o.ActiveSelf()) continue;  // waiting in the pool
    // Past this line an arrow that is not flying has a parent, so "stuck" below holds and stuckIn
    // gets filled. A flying arrow passes with or without a parent, and its stuckIn stays empty.
    if (!arrow->IsFlying() && o.transform().Parent() == nullptr) continue;  // not launched
    ArrowReading r;
    r.state = arrow->IsFlying() ? "flying" : "stuck";
    r.position = o.transform().Position();
    if (!arrow->IsFlying()) {
      if (const engine::Transform* parent = o.transform().Parent()) r.stuckIn = PathOf(parent->sceneObject());
    }
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace app
