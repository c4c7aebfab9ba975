#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Stand-in: the tutorial's lesson window. So far only its show event exists;
// the window comes with the tutorial panels.
class LessonWindow : public engine::Component {
 public:
  static inline engine::Event<> OnShowLessondWindow;
};
