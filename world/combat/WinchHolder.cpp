/*
 * Keeps a winch hanging while at least one of its parts stands, and remembers the destroyed parts
 * between loads. Load brings the record to the length of the part list and hands over to
 * Initialize, which replays the destroyed parts and counts those left in lifes_. From then on
 * OnHit marks a part and lowers the count, and at zero Fall releases the body and schedules the
 * sound. OnHit changes the record in memory; Save is what stores it again.
 */
#include "world/combat/WinchHolder.h"

#include <algorithm>
#include <string>

#include "core/sound/SoundSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/util/Random.h"
#include "inventory/InventoryManager.h"
#include "player/PlayerManager.h"
#include "world/combat/DestroyableDamageTaker.h"

namespace {
engine::SaveStore& Store() { return engine::Storage::Current().Saves(); }
}  // namespace

void WinchHolder::Fields(engine::FieldVisitor& v) {
  SaveableBehaviour::Fields(v);
  v.Field("_damageTakers", damageTakers_);
  v.Field("_givenItem", givenItem_);
  v.Field("_givenCount", givenCount_);
  v.Field("_collectableWhinchRb", collectableWhinchRb_);
  v.Field("_audiosource", audiosource_);
  v.Field("_breakSound", breakSound_);
  v.Field("_fallSound", fallSound_);
}

void WinchHolder::Load() {
  SaveableBehaviour::Load();
  const size_t parts = damageTakers_.size();
  if (Store().Exists(SaveName)) {
    data_ = Store().Load<DestroyableData>(SaveName, DestroyableData{std::vector<bool>(parts, false)});
    // Record and list must match entry for entry. Two saved entries for three parts gain a false
    // at the end; four entries for three parts lose the last.
    if (data_.IsDestroyedPart.size() != parts) {
      engine::Log::Error("The winch record '" + SaveName + "' names " + std::to_string(data_.IsDestroyedPart.size()) +
                         " parts, the winch has " + std::to_string(parts) + "; the missing ones stand");
      data_.IsDestroyedPart.resize(parts, false);
    }
  } else {
    // A first load writes its record at once (Save waits for Initialize).
    data_.IsDestroyedPart.assign(parts, false);
    Store().Save(SaveName, data_);
  }
  // Comes last because it reads data_ to decide which parts are gone.
  Initialize();
}

void WinchHolder::Initialize() {
  SaveableBehaviour::Initialize();
  // Counts down from the full list: 3 parts with the record {true, false, true} leave lifes_ at 1,
  // and the winch stays up. An empty list gives 0 and goes on to the check of the carried item.
  lifes_ = static_cast<int>(damageTakers_.size());
  for (size_t i = 0; i < damageTakers_.size() && i < data_.IsDestroyedPart.size(); ++i) {
    if (!data_.IsDestroyedPart[i]) continue;
    // The entry is already true, so an OnHit for this part while it is being destroyed would
    // return without lowering lifes_ a second time.
    if (DestroyableDamageTaker* taker = damageTakers_[i].Get()) taker->Destroy();
    --lifes_;
  }
  if (lifes_ >= 1) return;
  const PlayerManager* player = PlayerManager::Instance();
  const InventoryManager* inventory = player != nullptr ? player->Inventory() : nullptr;
  // With no player or inventory the count is 0, so with givenCount_ at 1 the winch falls rather
  // than disappears.
  const int carried = inventory != nullptr ? inventory->GetItemCount(givenItem_.Get()) : 0;
  if (carried < givenCount_) {
    Fall();
  } else if (engine::Rigidbody* winch = collectableWhinchRb_.Get()) {
    winch->sceneObject().SetActive(false);
  }
}

void WinchHolder::Save() {
  SaveableBehaviour::Save();
  if (!IsInitialized()) return;
  Store().Save(SaveName, data_);
}

void WinchHolder::OnHit(DestroyableDamageTaker* taker) {
  // lifes_ is also 0 until Initialize has counted the parts, so hits before that are ignored too.
  if (lifes_ <= 0) return;
  const auto it = std::find(damageTakers_.begin(), damageTakers_.end(), taker);
  if (it == damageTakers_.end()) return;
  const size_t index = static_cast<size_t>(it - damageTakers_.begin());
  if (index >= data_.IsDestroyedPart.size()) data_.IsDestroyedPart.resize(damageTakers_.size(), false);
  if (data_.IsDestroyedPart[index]) return;
  data_.IsDestroyedPart[index] = true;
  --lifes_;
  if (lifes_ <= 0) Fall();
  Play(breakSound_);
}

void WinchHolder::Fall() {
  hasFallen_ = true;
  if (engine::Rigidbody* winch = collectableWhinchRb_.Get()) {
    winch->SetKinematic(false);
    winch->SetUseGravity(true);
    engine::Random& random = engine::Random::Shared();
    winch->SetAngularVelocity(
        engine::Vec3(random.Range(-2.0f, 2.0f), random.Range(1.0f, 2.0f), random.Range(-2.0f, 2.0f)));
  }
  // The call is found by name, so the string must stay equal to the one in DeclareCalls.
  CallLater("PlayFallSound", FallSoundDelay);
}

void WinchHolder::PlayFallSound() { Play(fallSound_); }

void WinchHolder::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  engine::AudioSource* source = audiosource_.Get();
  if (!SoundSystem::IsActive() || source == nullptr || !clip) return;
  source->PlayOneShot(clip);
}
