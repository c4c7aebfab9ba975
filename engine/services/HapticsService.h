#pragma once

#include "engine/services/Service.h"

namespace engine {

enum class HapticPulse { Light, Medium, Heavy, Selection };
const char* HapticPulseName(HapticPulse pulse);

// The device's haptics: light, medium and heavy impact pulses and a
// selection tick.
class HapticsService : public Service {
 public:
  using Service::Service;
  virtual void Pulse(HapticPulse pulse) = 0;
};

}  // namespace engine
