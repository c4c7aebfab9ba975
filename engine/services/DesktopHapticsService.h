#pragma once

#include <array>

#include "engine/services/HapticsService.h"

namespace engine {

// Desktop has no vibration motor: pulses are counted (for a debug view) and
// otherwise go nowhere.
class DesktopHapticsService : public HapticsService {
 public:
  using HapticsService::HapticsService;
  void Pulse(HapticPulse pulse) override { ++counts_[static_cast<size_t>(pulse)]; }
  long long Count(HapticPulse pulse) const { return counts_[static_cast<size_t>(pulse)]; }

 private:
  std::array<long long, 4> counts_{};
};

}  // namespace engine
