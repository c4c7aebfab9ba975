#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

// The full-screen black curtain of a scene (one per scene). The scene starts
// black and the curtain fades away when the scene starts
// (GameController::OnStart), after which its canvas stops drawing and taking
// pointers.
class BlackoutUI : public SingletonBehaviour<BlackoutUI> {
 public:
  // Fades the curtain in over the whole screen (nothing in the game calls it).
  void ShowBlackout();
  // Fades the curtain out, then switches its canvas and pointer input off.
  void HideBlackout();

  float AnimationTime() const { return animationTime_; }
  engine::Image* Blackout() const { return blackout_.Get(); }
  engine::Canvas* GetCanvas() const { return canvas_.Get(); }
  engine::GraphicRaycaster* Raycaster() const { return raycaster_.Get(); }

  void OnDisable() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("DisableCanvas", &BlackoutUI::DisableCanvas);
  }

  void Fields(engine::FieldVisitor& v);

 protected:
  void AfterInit() override;

 private:
  void SetCanvasEnabled(bool enabled);
  void DisableCanvas() { SetCanvasEnabled(false); }
  // Stops a fade still running and its pending end.
  void StopFading();

  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::GraphicRaycaster> raycaster_;
  engine::Ref<engine::Image> blackout_;
  float animationTime_ = 0.3f;
};
