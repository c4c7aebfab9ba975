#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"

namespace engine {
namespace {

struct Speaks {
  virtual ~Speaks() = default;
  virtual int Word() const = 0;
};
struct Quiet : EngineModule {};
struct Loud : EngineModule, Speaks {
  int Word() const override { return 7; }
};

TEST(Engine, FindModuleFindsTheFirstModuleOfAnInterface) {
  Engine e;
  EXPECT_EQ(e.FindModule<Speaks>(), nullptr);
  e.AddModule<Quiet>();
  Loud& loud = e.AddModule<Loud>();
  ASSERT_EQ(e.FindModule<Speaks>(), &loud);
  EXPECT_EQ(e.FindModule<Speaks>()->Word(), 7);
  EXPECT_NE(e.FindModule<Quiet>(), nullptr);
}

}  // namespace
}  // namespace engine
