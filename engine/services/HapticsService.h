#pragma once

#include "engine/services/Service.h"

namespace engine {

enum class HapticPulse { Light, Medium, Heavy, Selection };
const char* HapticPulseName(HapticPulse pulse);

// Vibration hardware behind one call per pulse kind (HapticPulse); devices
// without haptics accept the calls and do nothing.
class HapticsService : public Service {
 public:
  using Service::Service;
  virtual void Pulse(HapticPulse pulse) = 0;
};

}  // namespace engine
