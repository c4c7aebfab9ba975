#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"

namespace engine {
namespace {

struct Shape {
  virtual ~Shape() = default;
  virtual int Sides() const = 0;
};
struct Square : Component, Shape {
  int Sides() const override { return 4; }
};

TEST(Ref, ReadsNullOnceDestroyRequestedAndNeverNamesASuccessor) {
  Engine e;
  ManualRunner run(e);
  SceneObject* o = SceneObject::Create("o");
  auto* sq = o->AddComponent<Square>();
  Ref<Square> ref(sq);
  Ref<Shape> asShape(sq);
  Ref<Component> base = ref;
  EXPECT_EQ(asShape->Sides(), 4);
  EXPECT_TRUE(ref == asShape);  // same object through different types
  EXPECT_TRUE(base == sq);
  Destroy(o);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == nullptr);
  run.Step(0.1f);
  // The freed slot is reused; the old handle must not see the new object.
  SceneObject* again = SceneObject::Create("again");
  auto* sq2 = again->AddComponent<Square>();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(asShape);
  EXPECT_TRUE(Ref<Square>(sq2));
  std::unordered_set<Ref<Square>> set{Ref<Square>(sq2)};
  EXPECT_EQ(set.count(Ref<Square>(sq2)), 1u);
}

}  // namespace
}  // namespace engine
