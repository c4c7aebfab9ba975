#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, CaptureRecordsEvenWhileSwitchedOff) {
  LogCapture outer;
  Log::SetEnabled(false);
  {
    LogCapture inner;
    Log::Warning("Сохранение не найдено");  // UTF-8 kept as is
    EXPECT_TRUE(inner.Contains(LogLevel::Warning, "не найдено"));
  }
  Log::Error("after");
  Log::SetEnabled(true);
  EXPECT_EQ(outer.Count(LogLevel::Warning), 1);
  EXPECT_EQ(outer.Count(LogLevel::Error, "after"), 1);
  EXPECT_EQ(outer.Count(LogLevel::Info), 0);
}

}  // namespace
}  // namespace engine
