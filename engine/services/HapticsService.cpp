/*
 * Maps each haptic pulse kind to a fixed name, with "?" for a value outside the enumerators.
 */
#include "engine/services/HapticsService.h"

namespace engine {

const char* HapticPulseName(HapticPulse pulse) {
  switch (pulse) {
    case HapticPulse::Light:
      return "Light";
    case HapticPulse::Medium:
      return "Medium";
    case HapticPulse::Heavy:
      return "Heavy";
    case HapticPulse::Selection:
      return "Selection";
  }
  return "?";
}

}  // namespace engine
