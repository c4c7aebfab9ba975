#pragma once

#include <gtest/gtest.h>

#include "core/TimeSystem.h"

namespace testsupport {

// Puts the game clock at `hours` game hours since the start of the game (the
// hour every "comes back after n hours" rule compares), on the hour.
inline void SetHoursSinceStart(TimeSystem& clock, int hours) {
  clock.SetTimeData(TimeData{static_cast<float>((clock.StartHour() + hours) * TimeSystem::MinutesInHour)});
  ASSERT_EQ(clock.GetHoursSinceStart(), hours);
}

}  // namespace testsupport
