#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

// Base of the modal windows (pause, game over, shop, journal, rewards,
// lessons, notes, sleep, ...). A window is hidden until Init and stays shown
// until Hide; showing it pauses the game and hiding it resumes it, so two
// windows open at once resume the game when the first of them closes.
//
// The window's own object stays active: its effects run on it. `_background`
// dims the screen; `_panel` holds the content.
class Window : public engine::Component {
 public:
  static constexpr float AnimationTime = 0.2f;
  static constexpr float BackAlpha = 0.8f;

  // Frees the cursor, pauses the game, fades the background in and pops the
  // panel up from nothing.
  virtual void Init();
  // Hides the background and the panel at once, lets the cursor lock again
  // and resumes the game.
  virtual void Hide();

  engine::Image* Background() const { return background_.Get(); }
  engine::SceneObject* Panel() const { return panel_.Get(); }

  void Fields(engine::FieldVisitor& v) {
    v.Field("_background", background_);
    v.Field("_panel", panel_);
  }

 private:
  void StopEffects();

  engine::Ref<engine::Image> background_;
  engine::Ref<engine::SceneObject> panel_;
  engine::RoutineHandle fade_;
  engine::RoutineHandle pop_;
};
