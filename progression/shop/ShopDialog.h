#pragma once

#include "core/ui/Window.h"
#include "engine/runtime/Routine.h"

// A dialog over the open shop window: it fades its background in and pops
// its panel up as every window does, but leaves the game's pause to the
// shop (showing or hiding it neither pauses nor resumes the game).
class ShopDialog : public Window {
 public:
  void Init() override;
  void Hide() override;
  bool IsShown() const { return isShown_; }

 private:
  engine::RoutineHandle fade_;
  engine::RoutineHandle pop_;
  bool isShown_ = false;
};
