#pragma once

#include <array>

#include "core/IPausable.h"
#include "engine/scene/Component.h"
#include "player/vision/VisionTypes.h"

// Stand-in: the look ray. So far only its switches exist: which kinds of
// target it looks for, and whether it runs at all. The rays, the targets they
// find and the outlines come with the look ray itself.
class Vision : public engine::Component, public IPausable {
 public:
  // The ray on, every kind on.
  void Enable() {
    isActive_ = true;
    kinds_.fill(true);
  }
  // The ray off, every kind off.
  void Disable() {
    isActive_ = false;
    kinds_.fill(false);
  }
  void EnableVision(VisionTypes type) { kinds_[Index(type)] = true; }
  void DisableVision(VisionTypes type) { kinds_[Index(type)] = false; }
  void EnableAllExcept(VisionTypes type) {
    kinds_.fill(true);
    kinds_[Index(type)] = false;
  }
  void DisableAllExcept(VisionTypes type) {
    kinds_.fill(false);
    kinds_[Index(type)] = true;
  }
  bool IsVisionEnabled(VisionTypes type) const { return kinds_[Index(type)]; }
  bool IsActive() const { return isActive_; }

  void Pause() override { isActive_ = false; }
  void Resume() override { isActive_ = true; }

 private:
  static size_t Index(VisionTypes type) { return static_cast<size_t>(type); }

  std::array<bool, kVisionTypeCount> kinds_ = [] {
    std::array<bool, kVisionTypeCount> all{};
    all.fill(true);
    return all;
  }();
  bool isActive_ = true;
};
