/*
 * Answers game events with one-shot sounds on the player's audio source. SetEvents ties each event
 * to a handler; a handler picks a clip, by the held weapon or the repaired item's type where that
 * matters, and passes it on to Play, directly or through PlayRandom, PlayNext or PlayHit. Play is
 * the single way to the audio source, so the sound setting and the checks for a missing clip or
 * source apply to every sound. The only state that changes from sound to sound is the pair of turn
 * counters for footsteps and hurts.
 */
#include "core/sound/SoundSystem.h"

#include <algorithm>

#include "core/Settings.h"
#include "core/common/ExtensionMethods.h"
#include "core/ui/SleepUI.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/Transform.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Weapon.h"
#include "inventory/slots/Slot.h"
#include "inventory/ui/InventoryDragHandler.h"
#include "inventory/usage/ItemUsageController.h"
#include "player/PlayerManager.h"
#include "player/bonfire/Bonfire.h"
#include "player/hands/PlayerHandsView.h"
#include "player/interaction/InteractionHandler.h"
#include "player/health/HealthController.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "world/combat/Arrow.h"
#include "world/combat/ShootHandler.h"
#include "world/persistence/CollectableResource.h"

namespace {
constexpr float kRotatedVolume = 0.5f;  // footsteps and hurts
constexpr float kHitVolumeAtOneMetre = 100.0f;
}  // namespace

// Keeps the scene object through scene loads, and with it the turn counters and the subscriptions.
void SoundSystem::AfterInit() { engine::DontDestroyOnLoad(&sceneObject()); }

// The quoted names are the keys the authored values are stored under, so renaming one here means
// renaming it in the data as well.
void SoundSystem::Fields(engine::FieldVisitor& v) {
  v.Field("_playerAudioSource", playerAudioSource_);
  v.Field("_footsteps", footsteps_);
  v.Field("_hurts", hurts_);
  v.Field("_whoosh", whoosh_);
  v.Field("_addFuel", addFuel_);
  v.Field("_buildingProccess", buildingProccess_);
  v.Field("_openContainer", openContainer_);
  v.Field("_startSleep", startSleep_);
  v.Field("_consumeDrink", consumeDrink_);
  v.Field("_consumeFood", consumeFood_);
  v.Field("_onWearCloth", onWearCloth_);
  v.Field("_onCollect", onCollect_);
  v.Field("_rifleStartAim", rifleStartAim_);
  v.Field("_rifleFinishAim", rifleFinishAim_);
  v.Field("_rifleShot", rifleShot_);
  v.Field("_rifleReload", rifleReload_);
  v.Field("_rifleBulletHit", rifleBulletHit_);
  v.Field("_bowStartAim", bowStartAim_);
  v.Field("_bowFinishAim", bowFinishAim_);
  v.Field("_bowShot", bowShot_);
  v.Field("_bowBulletHit", bowBulletHit_);
  v.Field("_inventoryStartDrag", inventoryStartDrag_);
  v.Field("_inventoryFinishDrag", inventoryFinishDrag_);
  v.Field("_inventoryTrashItem", inventoryTrashItem_);
  v.Field("_inventoryRepairCloth", inventoryRepairCloth_);
  v.Field("_inventoryRepairTool", inventoryRepairTool_);
  v.Field("_inventoryRepairWeapon", inventoryRepairWeapon_);
  v.Field("_click", click_);
  v.Field("_minHitSqrDistance", minHitSqrDistance_);
  v.Field("_maxHitVolume", maxHitVolume_);
}

bool SoundSystem::IsActive() {
  const Settings* settings = Settings::Instance();
  return settings == nullptr || settings->Sound();
}

// The setting is read again for each sound, so a change counts from the next one on; a one-shot
// that has already started is not stopped here.
void SoundSystem::Play(const Clip& clip, float volume) {
  if (!IsActive() || !clip) return;
  engine::AudioSource* source = playerAudioSource_.Get();
  // A source that is missing, disabled or on an inactive object drops the sound; nothing is kept
  // to be played later.
  if (source == nullptr || !source->IsActiveAndEnabled()) return;
  source->PlayOneShot(clip, volume);
}

// Play would check the setting too; checking it here first avoids drawing a clip that nobody will
// hear.
void SoundSystem::PlayRandom(const std::vector<Clip>& clips) {
  if (!IsActive() || clips.empty()) return;
  Play(Common::ExtensionMethods::PickRandom(clips));
}

// The caller's counter moves only when sound is on and the list has clips, so muted steps do not
// use up turns. With three clips and a counter at 0, the calls play clips 1, 2, 0, 1 and so on; a
// list of one clip repeats it.
void SoundSystem::PlayNext(const std::vector<Clip>& clips, int& number) {
  if (!IsActive() || clips.empty()) return;
  ++number;
  // Comparing with >= also brings back a counter that lies beyond the end of the list, so the
  // index below is always in range.
  if (number >= static_cast<int>(clips.size())) number = 0;
  Play(clips[static_cast<size_t>(number)], kRotatedVolume);
}

// With the default limits of 1 and 4, a squared distance of 400 gives 100 / 400 = 0.25 and one of
// 50 gives 2. At 4 the quotient is 25, which the cap brings down to 4.
float SoundSystem::HitVolume(float sqrDistance) const {
  // The small constant keeps the divisor above zero even if the authored minimum is 0 or negative.
  const float floor = std::max(minHitSqrDistance_, 1e-3f);
  // NaN is tested first because std::max would hand it straight back: every comparison with it is
  // false. Such a distance counts as the nearest one, so it gets the loudest volume the limits
  // allow.
  const float d = std::isnan(sqrDistance) ? floor : std::max(sqrDistance, floor);
  return std::min(kHitVolumeAtOneMetre / d, maxHitVolume_);
}

void SoundSystem::PlayHit(const Clip& clip, engine::Vec3 hit) {
  const PlayerManager* player = PlayerManager::Instance();
  // Without a player there is no distance to measure, so the hit is silent.
  if (player == nullptr) return;
  // The squared length goes in as it is; HitVolume expects it that way and no square root is
  // taken.
  Play(clip, HitVolume(engine::math::SqrMagnitude(player->transform().Position() - hit)));
}

// Walks from the player to the inventory, the active slot and its item, and a null at any step
// ends in -1. The dynamic_cast also turns an item that is not a weapon, or an empty slot's null
// item, into -1.
int SoundSystem::HeldWeaponType() const {
  const PlayerManager* player = PlayerManager::Instance();
  const InventoryManager* inventory = player ? player->Inventory() : nullptr;
  const Slot* slot = inventory ? inventory->ActiveSlot() : nullptr;
  const auto* weapon = slot ? dynamic_cast<const Weapon*>(slot->GetItem()) : nullptr;
  return weapon ? static_cast<int>(weapon->WeaponType) : -1;
}

void SoundSystem::TryToClick() { Play(click_); }

// The position is not used: a footstep plays at the fixed volume of PlayNext, unlike a hit, whose
// volume depends on where it lands.
void SoundSystem::OnFootstep(engine::Vec3) { PlayNext(footsteps_, footstepNumber_); }
void SoundSystem::OnHurt() { PlayNext(hurts_, hurtNumber_); }
void SoundSystem::OnStartDrag() { Play(inventoryStartDrag_); }
void SoundSystem::OnFinishDrag() { Play(inventoryFinishDrag_); }

void SoundSystem::OnRepair(ItemFilterType type) {
  switch (type) {
    case ItemFilterType::Instrument: Play(inventoryRepairTool_); break;
    case ItemFilterType::Weapon: Play(inventoryRepairWeapon_); break;
    case ItemFilterType::Cloth: Play(inventoryRepairCloth_); break;
    // Items of other types are repaired without a sound.
    default: break;
  }
}

void SoundSystem::OnTrashItem() { Play(inventoryTrashItem_); }
void SoundSystem::OnWearCloth() { Play(onWearCloth_); }
void SoundSystem::OnStartSleep() { Play(startSleep_); }
void SoundSystem::OnConsumeFood() { Play(consumeFood_); }
void SoundSystem::OnConsumeDrink() { Play(consumeDrink_); }
void SoundSystem::OnStartHit() { Play(whoosh_); }
void SoundSystem::OnAddFuel() { PlayRandom(addFuel_); }
void SoundSystem::OnOpenContainer() { Play(openContainer_); }
void SoundSystem::OnBuilding() { Play(buildingProccess_); }

void SoundSystem::OnCollectSound(bool isIndividual, std::shared_ptr<engine::AudioClip> clip) {
  // Both the flag and a clip are required, so a resource marked as individual but sent with a null
  // clip still gets the common sound.
  Play(isIndividual && clip ? Clip(std::move(clip)) : onCollect_);
}

void SoundSystem::OnStartAim() {
  // The kind is looked up when the event arrives and is not remembered from an earlier one.
  // Anything but a bow or a rifle, including the -1 for no weapon, reaches the default and stays
  // silent.
  switch (static_cast<Weapon::WeaponTypes>(HeldWeaponType())) {
    case Weapon::WeaponTypes::Bow: Play(bowStartAim_); break;
    case Weapon::WeaponTypes::Rifle: Play(rifleStartAim_); break;
    default: break;
  }
}

// If the active slot has changed since aiming began, the item now in it decides the sound.
void SoundSystem::OnFinishAim() {
  switch (static_cast<Weapon::WeaponTypes>(HeldWeaponType())) {
    case Weapon::WeaponTypes::Bow: Play(bowFinishAim_); break;
    case Weapon::WeaponTypes::Rifle: Play(rifleFinishAim_); break;
    default: break;
  }
}

// Shots draw from a list at random, so the same clip can come twice in a row, which PlayNext
// avoids for lists of two or more.
void SoundSystem::OnShoot() {
  switch (static_cast<Weapon::WeaponTypes>(HeldWeaponType())) {
    case Weapon::WeaponTypes::Bow: PlayRandom(bowShot_); break;
    case Weapon::WeaponTypes::Rifle: PlayRandom(rifleShot_); break;
    default: break;
  }
}

void SoundSystem::OnRifleReload() { Play(rifleReload_); }
void SoundSystem::OnRifleBulletHit(engine::Vec3 hit) { PlayHit(rifleBulletHit_, hit); }
// The arrow reports its own hit, so the bow's hit sound does not depend on what the player holds
// by the time it lands.
void SoundSystem::OnBowBulletHit(engine::Vec3 hit) { PlayHit(bowBulletHit_, hit); }

// Every subscription here is undone in ClearEvents, handler for handler.
#define FROSTBOUND_SOUND_EVENTS(X)                                       \
  X(RigidbodyFirstPersonController::OnFootstep, SoundSystem::OnFootstep) \
  X(HealthController::OnGettingOutsideDamage, SoundSystem::OnHurt)       \
  X(InventoryDragHandler::OnStartDrag, SoundSystem::OnStartDrag)         \
  X(InventoryDragHandler::OnFinishDrag, SoundSystem::OnFinishDrag)       \
  X(InventoryDragHandler::OnRepair, SoundSystem::OnRepair)               \
  X(InventoryManager::OnAddToTrash, SoundSystem::OnTrashItem)            \
  X(InventoryManager::OnWearCloth, SoundSystem::OnWearCloth)             \
  X(SleepUI::OnSleepButtonClicked, SoundSystem::OnStartSleep)            \
  X(ItemUsageController::OnConsumeFood, SoundSystem::OnConsumeFood)      \
  X(ItemUsageController::OnConsumeDrink, SoundSystem::OnConsumeDrink)    \
  X(PlayerHandsView::OnStartHitSignal, SoundSystem::OnStartHit)          \
  X(Bonfire::OnAddingFuel, SoundSystem::OnAddFuel)                       \
  X(InteractionHandler::OnOpenContainer, SoundSystem::OnOpenContainer)   \
  X(InteractionHandler::OnBuilding, SoundSystem::OnBuilding)             \
  X(CollectableResource::OnCollectSound, SoundSystem::OnCollectSound)    \
  X(ShootHandler::OnStartAim, SoundSystem::OnStartAim)                   \
  X(ShootHandler::OnFinishAim, SoundSystem::OnFinishAim)                 \
  X(ShootHandler::OnShoot, SoundSystem::OnShoot)                         \
  X(ShootHandler::OnRifleReload, SoundSystem::OnRifleReload)             \
  X(ShootHandler::OnRifleBulletHit, SoundSystem::OnRifleBulletHit)       \
  X(Arrow::OnHit, SoundSystem::OnBowBulletHit)

// Expands the list above into one Add for each row. A new row therefore reaches ClearEvents as
// well, and its handler must accept the arguments that its event sends.
void SoundSystem::SetEvents() {
#define FROSTBOUND_ADD(event, handler) event.Add(this, &handler);
  FROSTBOUND_SOUND_EVENTS(FROSTBOUND_ADD)
#undef FROSTBOUND_ADD
}

// An entry is removed by the same object and handler it was added with. The events belong to
// classes, not to this object, so an entry left behind would still point here after the object is
// gone.
void SoundSystem::ClearEvents() {
#define FROSTBOUND_REMOVE(event, handler) event.Remove(this, &handler);
  FROSTBOUND_SOUND_EVENTS(FROSTBOUND_REMOVE)
#undef FROSTBOUND_REMOVE
}
