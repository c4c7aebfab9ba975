#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

// Shared show / hide of the full-screen windows that stop play while they are
// up. Init pauses the whole game (GameController::Pause) and Hide resumes it;
// the calls are not counted, so with two windows up the first Hide already
// resumes play. Subclasses call these and add their own content.
//
// Effects run on the window's own object, which therefore stays active while
// hidden; `_background` is the dimming image (faded to BackAlpha over
// AnimationTime seconds) and `_panel` the content, popped up from scale 0.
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

  void Fields(engine::FieldVisitor& v);

 private:
  void StopEffects();

  engine::Ref<engine::Image> background_;
  engine::Ref<engine::SceneObject> panel_;
  engine::RoutineHandle fade_;
  engine::RoutineHandle pop_;
};
