#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

// A full-screen overlay image that fades in to its authored alpha and out to
// nothing. Showing a shown overlay or hiding a hidden one does nothing; a
// fade started while the other one runs takes over from it.
class UIMask : public engine::Component {
 public:
  bool IsMaskShowed() const { return isMaskShowed_; }
  engine::Image* Mask() const { return mask_.Get(); }

  void Start() override { StartUp(); }
  virtual void TryToShowMask();
  virtual void TryToHideMask();

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("TryToShowMask", &UIMask::TryToShowMask);
    calls.Add("TryToHideMask", &UIMask::TryToHideMask);
  }

  void Fields(engine::FieldVisitor& v);

 protected:
  // The subclasses' start-up step.
  virtual void StartUp() {}

 private:
  void FadeTo(float alpha);

  engine::Ref<engine::Image> mask_;
  float animationTime_ = 0.3f;  // seconds
  float alpha_ = 1.0f;          // the shown alpha
  bool isMaskShowed_ = false;
  engine::RoutineHandle fade_;
};
