#pragma once

#include <memory>
#include <vector>

#include "core/IEventable.h"
#include "core/SingletonBehaviour.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "inventory/items/ItemFilterType.h"

// The player's own sounds, kept across scenes: one-shots on one 2D audio
// source in answer to other parts' events (footsteps, hurts, swings,
// inventory actions, aiming and shots, eating and drinking, building, lying
// down, picking up) and the UI click every button asks for. Nothing plays
// while the "Sound" setting is off.
//
// Footsteps and hurts take turns through their lists: each one advances the
// index first, so the first footstep of a run is the list's second clip.
// Hit sounds of shots land at 100 / (squared distance to the player); the
// squared distance is floored and the volume capped by authored limits, so
// a hit at the player's feet is loud, not infinite.
class SoundSystem : public SingletonBehaviour<SoundSystem>, public IEventable {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  // Sound is on in the settings (on when there are no settings yet).
  static bool IsActive();
  // The UI click.
  void TryToClick();

  // The volume scale of a hit heard at `sqrDistance` (squared metres).
  float HitVolume(float sqrDistance) const;

  void SetEvents() override;
  void ClearEvents() override;

  void Fields(engine::FieldVisitor& v);

  // Event handlers (public so tests and stand-ins can name them).
  void OnFootstep(engine::Vec3 position);
  void OnHurt();
  void OnStartDrag();
  void OnFinishDrag();
  void OnRepair(ItemFilterType type);
  void OnTrashItem();
  void OnWearCloth();
  void OnStartSleep();
  void OnConsumeFood();
  void OnConsumeDrink();
  void OnStartHit();
  void OnAddFuel();
  void OnOpenContainer();
  void OnBuilding();
  // A picked-up resource's own clip when it has one (`isIndividual`), else
  // the common pick-up sound.
  void OnCollectSound(bool isIndividual, std::shared_ptr<engine::AudioClip> clip);
  void OnStartAim();
  void OnFinishAim();
  void OnShoot();
  void OnRifleReload();
  void OnRifleBulletHit(engine::Vec3 hit);
  void OnBowBulletHit(engine::Vec3 hit);

 protected:
  void AfterInit() override;

 private:
  // The held weapon's kind (as Weapon::WeaponTypes), or -1 when no weapon is held.
  int HeldWeaponType() const;
  void Play(const Clip& clip, float volume = 1.0f);
  void PlayRandom(const std::vector<Clip>& clips);
  void PlayHit(const Clip& clip, engine::Vec3 hit);
  // Advances `number` through `clips` and plays that one at 0.5.
  void PlayNext(const std::vector<Clip>& clips, int& number);

  engine::Ref<engine::AudioSource> playerAudioSource_;
  std::vector<Clip> footsteps_;
  std::vector<Clip> hurts_;
  Clip whoosh_;
  std::vector<Clip> addFuel_;
  Clip buildingProccess_;
  Clip openContainer_;
  Clip startSleep_;
  Clip consumeDrink_;
  Clip consumeFood_;
  Clip onWearCloth_;
  Clip onCollect_;
  Clip rifleStartAim_;
  Clip rifleFinishAim_;
  std::vector<Clip> rifleShot_;
  Clip rifleReload_;
  Clip rifleBulletHit_;
  Clip bowStartAim_;
  Clip bowFinishAim_;
  std::vector<Clip> bowShot_;
  Clip bowBulletHit_;
  Clip inventoryStartDrag_;
  Clip inventoryFinishDrag_;
  Clip inventoryTrashItem_;
  Clip inventoryRepairCloth_;
  Clip inventoryRepairTool_;
  Clip inventoryRepairWeapon_;
  Clip click_;
  int footstepNumber_ = 0;
  int hurtNumber_ = 0;
  // The hit rule's limits: squared metres (above 0) and a volume scale.
  float minHitSqrDistance_ = 1.0f;
  float maxHitVolume_ = 4.0f;
};
