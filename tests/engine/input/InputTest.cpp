/*
 * Checks how held movement keys turn into a two-axis stick. Each case runs a fresh engine for one
 * frame and compares KeyStick with the two named axes, which must agree with it. An unknown axis
 * name is tested on its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/modules/PlatformModules.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"

namespace engine {
namespace {

struct StickCase {
  std::vector<Key> held;
  Vec2 stick;
};

class KeyStickTest : public ::testing::TestWithParam<StickCase> {};

// Each axis adds its positive key and its negative key, so W with the down arrow gives 1 - 1 = 0.
// A diagonal stays (1, 1) and is not shortened to length 1.
TEST_P(KeyStickTest, MovementKeysReadAsAStick) {
  Engine engine;
  InstallPlatformModules(engine);
  ManualRunner run(engine);
  InputInjector in(engine);
  for (Key k : GetParam().held) in.KeyDown(k);
  // Injected keys count from the next frame, so the step has to come before the reads.
  run.Step(0.02f);
  EXPECT_EQ(Input::KeyStick(), GetParam().stick);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), GetParam().stick.x);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), GetParam().stick.y);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyStickTest,
    ::testing::Values(StickCase{{}, Vec2(0, 0)}, StickCase{{Key::W}, Vec2(0, 1)},
                      StickCase{{Key::S}, Vec2(0, -1)}, StickCase{{Key::A}, Vec2(-1, 0)},
                      StickCase{{Key::D, Key::W}, Vec2(1, 1)},
                      StickCase{{Key::UpArrow, Key::LeftArrow}, Vec2(-1, 1)},
                      // Opposite keys cancel, also across the two sets.
                      StickCase{{Key::A, Key::D}, Vec2(0, 0)},
                      StickCase{{Key::W, Key::DownArrow}, Vec2(0, 0)},
                      // Keys that are not movement keys do nothing.
                      StickCase{{Key::E, Key::Space}, Vec2(0, 0)}));

TEST(InputAxisTest, AnUnknownAxisLogsAndReadsZero) {
  Engine engine;
  InstallPlatformModules(engine);
  LogCapture log;
  EXPECT_EQ(Input::GetAxisRaw("Mouse Wheel"), 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Mouse Wheel"));
}

}  // namespace
}  // namespace engine
