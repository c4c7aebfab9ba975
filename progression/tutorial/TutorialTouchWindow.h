#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

// Darkens the screen around a lit square (the hole, `_center`) that a
// tutorial step points at: four dark pieces laid around the hole. The
// window's own object is placed on the step's point by the tutorial; the
// pieces take the hole's size.
class TutorialTouchWindow : public engine::Component {
 public:
  static constexpr float AnimationTime = 0.3f;
  // How far each dark piece reaches past the hole (reference pixels).
  static constexpr float SideReach = 1500.0f;
  static constexpr float TopReach = 1000.0f;

  // Every dark image on, faded to `alpha`.
  void ShowWindow(float alpha);
  // The hole becomes size x size; the pieces close in around it.
  void SetSize(float size);
  // Every dark image fades out and is switched off.
  void HideWindow();

  void Start() override;
  void Fields(engine::FieldVisitor& v);

 private:
  engine::Routine FadeOutAndOff();
  void StopFades();

  std::vector<engine::Ref<engine::Image>> blackImages_;
  engine::Ref<engine::UiRect> center_;
  engine::Ref<engine::UiRect> left_;
  engine::Ref<engine::UiRect> right_;
  engine::Ref<engine::UiRect> top_;
  engine::Ref<engine::UiRect> bottom_;
  engine::Vec3 leftDefaultPos_{0.0f};
  engine::Vec3 rightDefaultPos_{0.0f};
  engine::Vec3 topDefaultPos_{0.0f};
  engine::Vec3 bottomDefaultPos_{0.0f};
  std::vector<engine::RoutineHandle> fades_;
  engine::RoutineHandle hide_;
};
