#pragma once

#include <memory>
#include <vector>

#include "core/IEventable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "player/health/Health.h"
#include "world/breaking/BreakableObjectSettings.h"
#include "world/breaking/IBreakableObject.h"

namespace engine {
class AudioSource;
class Collider;
class ParticleSystem;
struct AudioClip;
}  // namespace engine
class Outline;

// Base of every breakable world object (trees, rocks, a creature's body): a
// health from its settings, the health bar while it is faced, hit and break
// effects and sounds, and the saved state of breaking and coming back.
//
// Lifecycle: alive (takes hits) -> broken when its health reaches 0 (the
// game hour is recorded, the look ray no longer finds it, the kind does its
// own fall or burst) -> restored by CheckToRestore once the settings'
// RestoreHours game hours have passed. CheckToRestore runs only when the
// world's records are loaded and when a time skip starts.
//
// A broken object is not alive, has no health and takes no hits, also when
// it was loaded broken.
class BreakableObject : public engine::Component, public IEventable, public IBreakableObject {
 public:
  // The saved state of one breakable (an entry of the scene's breakables
  // record). HourOfDestroy is in game hours since the start of the game.
  struct BreakableObjectData {
    float CurrentHealth = 0.0f;
    float MaxHealth = 1.0f;
    int HourOfDestroy = 0;
    bool IsBroken = false;

    BreakableObjectData() = default;
    BreakableObjectData(float currentHealth, float maxHealth)
        : CurrentHealth(currentHealth), MaxHealth(maxHealth) {}
    bool operator==(const BreakableObjectData&) const = default;

    template <class V>
    static void Fields(V& v) {
      v("CurrentHealth", &BreakableObjectData::CurrentHealth);
      v("MaxHealth", &BreakableObjectData::MaxHealth);
      v("HourOfDestroy", &BreakableObjectData::HourOfDestroy);
      v("IsBroken", &BreakableObjectData::IsBroken);
    }
  };

  // Shared by all breakables: where broken pieces sink to (metres, from
  // where they lie), after how many seconds they stop moving and sink, and
  // how long the sinking takes.
  static inline const engine::Vec3 HideDistance{0.0f, -20.0f, 0.0f};
  static constexpr float DelayBeforeHide = 60.0f;
  static constexpr float DelayBeforePhysicDisable = 10.0f;
  static constexpr float HideTime = 10.0f;

  // The live record: the saver stores this very record.
  BreakableObjectData& Data() { return data_; }
  const BreakableObjectData& Data() const { return data_; }
  BreakableObjectSettings* Setting() const { return setting_.Get(); }
  engine::Transform* BreakPoint() const { return breakPoint_.Get(); }
  const Health& GetHealth() const { return *health_; }
  engine::Vec3 LastForcePos() const { return lastForcePos_; }
  engine::Collider* RaycastCollider() const { return raycastCollider_.Get(); }

  // Takes a loaded record. A broken one (health exactly 0, marked broken) is
  // kept and checked for coming back; any other is dropped for a fresh,
  // full-health record, so a damaged but standing object loads whole.
  void InitializeData(const BreakableObjectData& data);
  // A broken object comes back once (hours since start - HourOfDestroy) is
  // at least the settings' RestoreHours, else it stays broken (its kind
  // shows it so). Nothing for an object that is not broken.
  void CheckToRestore();
  void ShowHitFx(const engine::Vec3& forcePos);

  // IBreakableObject.
  BreakableObjectSettings* GetSettings() override { return setting_.Get(); }
  // One hit: the health drops by `damage`, the bar pops, the effect and a
  // hit sound play; at 0 the object breaks. Nothing while not alive.
  void GetHit(const engine::Vec3& forcePos, float damage) override;
  bool IsAlive() override { return isAlive_; }
  engine::Transform* GetBreakPoint() override { return breakPoint_.Get(); }
  void InitFocus() override { InitializeHealthView(); }
  void ClearFocus() override { Loss(); }
  engine::SceneObject* GetGameObject() override { return &sceneObject(); }

  bool Alive() const { return isAlive_; }

  void SetEvents() override;
  void ClearEvents() override;

  void Awake() override;
  void Fields(engine::FieldVisitor& v);

 protected:
  virtual void InitializeHealthView();
  // Breaks the object (Health.OnDie calls it); nothing when not alive.
  virtual void Break();
  virtual void OnLoadRestored();
  virtual void OnLoadDestroyed() = 0;
  // The player stopped facing it.
  virtual void Loss() = 0;

  // Hides the player's health bar, if there is one.
  static void HideBreakView();
  // Plays one of `clips` on the object's source when sound is on.
  void PlayRandom(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
  // Switches the outline off and the collider on the outline's object.
  void SwitchOutlineOff();
  void SetRaycastCollider(bool enabled);
  Outline* GetOutline() const { return outline_.Get(); }

  engine::Ref<engine::Collider> raycastCollider_;
  engine::Ref<BreakableObjectSettings> setting_;
  engine::Ref<engine::ParticleSystem> hitFx_;
  engine::Ref<engine::Transform> breakPoint_;
  std::vector<std::shared_ptr<engine::AudioClip>> hitSounds_;
  std::vector<std::shared_ptr<engine::AudioClip>> breakSounds_;
  engine::Ref<engine::AudioSource> source_;
  bool isAlive_ = true;

 private:
  void OnDie() { Break(); }
  float FullHealth() const;

  BreakableObjectData data_{1.0f, 1.0f};
  engine::Ref<Outline> outline_;
  std::unique_ptr<Health> health_ = std::make_unique<Health>(1.0f);
  engine::Vec3 lastForcePos_{0.0f};
};
