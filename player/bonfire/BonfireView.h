#pragma once

#include <limits>
#include <string>

#include "core/IEventable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "player/vision/IContainsLookEffect.h"

namespace engine {
class Light;
class MeshRenderer;
class ParticleSystem;
class SceneObject;
class TextMesh;
class Transform;
}  // namespace engine

class BonfireHealth;

// What a bonfire shows: flames sized by the fuel (between the two particle
// scales), a light on while it burns, and over it a fuel bar that faces the
// player while he looks at the fire: the filler's pivot (at the bar's left
// end) is scaled along x by the fuel share, the filler's colour goes from full to middle to low, and the text says the
// time left as "~hh:mm" (minutes rounded down to tens).
class BonfireView : public engine::Component, public IContainsLookEffect, public IEventable {
 public:
  // The smallest change of the fuel share that redraws the bar and flames.
  static constexpr float HealthDeltaToUpdate = 0.01f;

  void Init(BonfireHealth* health);
  // "~01:30" for 95 minutes.
  static std::string TimeText(int minutes);
  bool IsPlayerLooking() const { return isPlayerLookOnBonfire_; }

  void OnStartLook() override;
  void OnFinishLook() override;
  void SetEvents() override {}
  void ClearEvents() override;
  void Update() override;
  void OnDestroy() override { ClearEvents(); }
  void Fields(engine::FieldVisitor& v);

 private:
  void Refresh();
  void OnDeath();
  void OnAlive();
  void FacePlayer();
  void ShowBar(bool show);

  engine::Ref<engine::ParticleSystem> fireParticle_;
  float minParticleScale_ = 0.3f;
  float maxParticleScale_ = 1.0f;
  engine::Ref<engine::Light> fireLight_;
  engine::Ref<engine::SceneObject> healthView_;
  engine::Ref<engine::MeshRenderer> healthFiller_;
  // Scaled along x by the fuel share; the filler hangs from its left end.
  engine::Ref<engine::Transform> healthFillerPivot_;
  engine::Ref<engine::TextMesh> healthTime_;
  engine::Color fullFillerColor_{0.3f, 0.85f, 0.3f, 1.0f};
  engine::Color middleFillerColor_{0.95f, 0.8f, 0.2f, 1.0f};
  engine::Color lowFillerColor_{0.9f, 0.25f, 0.15f, 1.0f};

  engine::Ref<BonfireHealth> health_;
  engine::Ref<engine::Transform> playerTransform_;
  float lastHealth_ = -std::numeric_limits<float>::max();
  bool isPlayerLookOnBonfire_ = false;
};
