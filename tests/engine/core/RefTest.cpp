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

// Handles are equal when they name one object, alive or gone, and hashed
// containers agree: two different dead handles stay two keys.
TEST(Ref, EqualityIsIdentityAndAgreesWithTheHash) {
  Engine e;
  ManualRunner run(e);
  auto* a = SceneObject::Create("a")->AddComponent<Square>();
  auto* b = SceneObject::Create("b")->AddComponent<Square>();
  Ref<Square> ra(a);
  Ref<Square> rb(b);
  Ref<Shape> aAsShape(a);
  std::unordered_set<Ref<Component>> set{ra, rb};
  Destroy(&a->sceneObject());
  Destroy(&b->sceneObject());
  run.Step(0.1f);
  EXPECT_TRUE(ra == nullptr);
  EXPECT_TRUE(rb == nullptr);
  EXPECT_FALSE(ra == rb);
  EXPECT_FALSE(ra == Ref<Square>());
  EXPECT_TRUE(ra == aAsShape);
  EXPECT_EQ(set.size(), 2u);
  EXPECT_EQ(set.count(ra), 1u);
  EXPECT_EQ(set.count(rb), 1u);
  set.erase(ra);
  EXPECT_EQ(set.count(rb), 1u);

  // Something that is not an engine object (a plain listener) is held as
  // given, one identity whichever interface names it.
  struct Sides {
    virtual ~Sides() = default;
  };
  struct Plain : Shape, Sides {
    int Sides() const override { return 3; }
  } plain;
  Ref<Shape> asShape(&plain);
  Ref<Sides> asSides(&plain);
  ASSERT_TRUE(asShape);
  EXPECT_EQ(asShape->Sides(), 3);
  EXPECT_TRUE(asShape == asSides);
  EXPECT_EQ(std::hash<Ref<Shape>>{}(asShape), std::hash<Ref<Sides>>{}(asSides));
  EXPECT_FALSE(asShape == aAsShape);
}

}  // namespace
}  // namespace engine
