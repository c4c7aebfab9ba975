#pragma once

#include <algorithm>
#include <vector>

#include "engine/services/HapticsService.h"

namespace engine {

// Haptics for tests: every pulse in order, with the frame it was given in.
class FakeHapticsService : public HapticsService {
 public:
  struct Record {
    HapticPulse pulse;
    long long frame;
  };
  using HapticsService::HapticsService;

  void Pulse(HapticPulse pulse) override;
  const std::vector<Record>& Pulses() const { return pulses_; }
  int Count(HapticPulse pulse) const {
    return static_cast<int>(std::count_if(pulses_.begin(), pulses_.end(),
                                          [pulse](const Record& r) { return r.pulse == pulse; }));
  }
  void Clear() { pulses_.clear(); }

 private:
  std::vector<Record> pulses_;
};

}  // namespace engine
