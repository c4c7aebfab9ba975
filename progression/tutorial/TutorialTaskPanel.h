#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

// The tutorial's current lesson line at the top of the screen: it slides in
// from above (Offset away from where it is laid out) shortly after it is
// asked for, and when the step is done its tick pops up and the panel
// slides away again.
class TutorialTaskPanel : public engine::Component {
 public:
  // Seconds between the ask and the slide in, beyond the slide itself.
  static constexpr float ShowPause = 0.5f;
  static constexpr float MarkPopTime = 0.3f;
  static constexpr float HideDelay = 0.5f;

  void ShowDelay(const std::string& lesson);
  void Show();
  void Done();

  const std::string& Lesson() const { return lesson_; }
  engine::Vec3 HomePosition() const { return defaultPos_; }

  void Awake() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) { c.Add("Show", &TutorialTaskPanel::Show); }

 private:
  engine::Routine HideAfterDelay();

  engine::Ref<engine::Transform> mark_;
  engine::Ref<engine::Text> tutorialText_;
  engine::Vec3 defaultPos_{0.0f};
  engine::Vec3 Offset{0.0f, 500.0f, 0.0f};
  float AnimationTime = 0.2f;
  std::string lesson_;
  engine::RoutineHandle move_;
  engine::RoutineHandle mark_pop_;
};
