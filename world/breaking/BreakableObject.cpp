/*
 * Carries a breakable from its first hit to its return. GetHit lowers the health, the health
 * raises OnDie, and OnDie leads to the virtual Break, which records the game hour; CheckToRestore
 * later compares that hour with the clock. Three pieces of state have to agree at each of these
 * steps: isAlive_, the saved record data_ and the runtime health_. Awake fills them with full
 * health, so a loaded record has to be handed to InitializeData after it. The health bar belongs
 * to the player and is fetched for each use, so without a player the object still works and just
 * shows no bar.
 */
#include "world/breaking/BreakableObject.h"

#include <cmath>

#include "core/TimeSystem.h"
#include "core/common/ExtensionMethods.h"
#include "core/sound/SoundSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/PlayerManager.h"
#include "player/vision/Outline.h"
#include "world/breaking/BreakableView.h"

namespace {

int HoursSinceStart() {
  const TimeSystem* clock = TimeSystem::Instance();
  return clock != nullptr ? clock->GetHoursSinceStart() : 0;
}

BreakableView* PlayerBreakView() {
  const PlayerManager* player = PlayerManager::Instance();
  return player != nullptr ? player->BreakView() : nullptr;
}

}  // namespace

void BreakableObject::Fields(engine::FieldVisitor& v) {
  v.Field("_raycastCollider", raycastCollider_);
  v.Field("_setting", setting_);
  v.Field("_hitFx", hitFx_);
  v.Field("_breakPoint", breakPoint_);
  v.Field("_hitSounds", hitSounds_);
  v.Field("_breakSounds", breakSounds_);
  v.Field("_source", source_);
}

// Falls back to 1 without settings or with a health that is not above 0, so the maximum given to
// the health is above 0.
float BreakableObject::FullHealth() const {
  const BreakableObjectSettings* setting = setting_.Get();
  return setting != nullptr && setting->Health > 0.0f ? setting->Health : 1.0f;
}

void BreakableObject::Awake() {
  if (setting_.Get() == nullptr) {
    engine::Log::Error("The breakable '" + sceneObject().Name() + "' has no settings; it has a health of 1");
  }
  isAlive_ = true;
  const float full = FullHealth();
  health_->SetHealthMax(full, full);
  // This replaces the whole record, so an Awake that ran after InitializeData would lose the
  // loaded state.
  data_ = BreakableObjectData(full, full);
  outline_ = GetComponentInChildren<Outline>(true);
}

// The link from an empty health to Break: GetHit does not call Break itself, so without this
// subscription an object at 0 health would stay alive.
void BreakableObject::SetEvents() { health_->OnDie.Add(this, &BreakableObject::OnDie); }

void BreakableObject::ClearEvents() { health_->OnDie.Remove(this, &BreakableObject::OnDie); }

void BreakableObject::InitializeData(const BreakableObjectData& data) {
  const float full = FullHealth();
  data_ = data;
  health_->SetHealthMax(full, full);
  if (data.CurrentHealth == 0.0f && data.IsBroken) {
    CheckToRestore();
    return;
  }
  data_ = BreakableObjectData(full, full);
  health_->SetHealthMax(data_.CurrentHealth, data_.MaxHealth);
}

void BreakableObject::CheckToRestore() {
  if (!data_.IsBroken) return;
  const BreakableObjectSettings* setting = setting_.Get();
  const int restoreHours = setting != nullptr ? setting->RestoreHours : 1;
  // Broken at hour 100 with RestoreHours 48, it is still broken at hour 147 (47 < 48) and comes
  // back at hour 148. Without a clock the hour reads 0, so the difference is -100 and it stays
  // broken.
  if (HoursSinceStart() - data_.HourOfDestroy < restoreHours) {
    OnLoadDestroyed();
    // Broken it stays: no health, no hits, nothing for the look ray.
    isAlive_ = false;
    data_.CurrentHealth = 0.0f;
    // isAlive_ is already false here, so if setting 0 raises OnDie, Break returns at its guard and
    // the recorded hour of breaking is kept.
    health_->SetHealth(0.0f);
    SetRaycastCollider(false);
  } else {
    OnLoadRestored();
  }
}

// The maximum comes from the record when it is usable, so it can differ from the settings' present
// value. The negated comparison also catches NaN, which a plain "<= 0" test would let through.
void BreakableObject::OnLoadRestored() {
  // A damaged record's maximum is not trusted: the settings' full health then.
  if (!(data_.MaxHealth > 0.0f) || !std::isfinite(data_.MaxHealth)) data_.MaxHealth = FullHealth();
  isAlive_ = true;
  SetRaycastCollider(true);
  data_.CurrentHealth = data_.MaxHealth;
  data_.IsBroken = false;
  health_->SetHealthMax(data_.MaxHealth, data_.MaxHealth);
}

void BreakableObject::InitializeHealthView() {
  BreakableView* view = PlayerBreakView();
  if (view == nullptr) return;
  const BreakableObjectSettings* setting = setting_.Get();
  view->Init(setting != nullptr ? Localize(setting->ObjectName) : sceneObject().Name(),
             health_->RelativeHealth());
  view->Show();
}

void BreakableObject::GetHit(const engine::Vec3& forcePos, float damage) {
  if (!isAlive_) return;
  // Stored before the health drops, because a Break raised by that drop may read it, as Rock does
  // to find where its cells fly from.
  lastForcePos_ = forcePos;
  health_->DecreaseHealth(damage);
  data_.CurrentHealth = health_->CurrentValue();
  if (BreakableView* view = PlayerBreakView()) view->UpdateView(health_->RelativeHealth());
  ShowHitFx(forcePos);
  PlayRandom(hitSounds_);
}

void BreakableObject::ShowHitFx(const engine::Vec3&) {
  if (engine::ParticleSystem* fx = hitFx_.Get()) fx->Play();
}

void BreakableObject::Break() {
  // A second call must not get past this, or it would overwrite HourOfDestroy and put off the
  // return.
  if (!isAlive_) return;
  isAlive_ = false;
  data_.CurrentHealth = 0.0f;
  data_.IsBroken = true;
  data_.HourOfDestroy = HoursSinceStart();
  HideBreakView();
  SetRaycastCollider(false);
  SwitchOutlineOff();
  PlayRandom(breakSounds_);
}

void BreakableObject::HideBreakView() {
  if (BreakableView* view = PlayerBreakView()) view->Hide();
}

void BreakableObject::PlayRandom(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
  if (!SoundSystem::IsActive() || clips.empty()) return;
  engine::AudioSource* source = source_.Get();
  if (source == nullptr) return;
  if (auto clip = Common::ExtensionMethods::PickRandom(clips)) source->PlayOneShot(clip);
}

void BreakableObject::SwitchOutlineOff() {
  Outline* outline = outline_.Get();
  if (outline == nullptr) return;
  outline->DisableOutline();
  if (auto* collider = outline->GetComponent<engine::Collider>()) collider->SetEnabled(false);
}

void BreakableObject::SetRaycastCollider(bool enabled) {
  if (engine::Collider* collider = raycastCollider_.Get()) collider->SetEnabled(enabled);
}
