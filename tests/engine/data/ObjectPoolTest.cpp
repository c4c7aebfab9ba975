// Spawning template copies from the pool, taking them back and reusing them.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/ObjectPool.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Transform.h"
#include "tests/engine/data/TestData.h"

namespace {

using engine::Vec3;

// The counters live in the component and not in a global, so they carry on when an object is
// reused. That lets a test tell a recycled copy from a new one.
class Popup : public engine::Component {
 public:
  int awakes = 0;
  int enables = 0;
  int disables = 0;
  void Awake() override { ++awakes; }
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

class ObjectPoolTest : public testdata::DataTest {
 protected:
  // The scene files serve the test that loads a level: scenes.json lists the scene, and Level
  // supplies the Canvas that the copies are placed under.
  ObjectPoolTest() {
    types.Register<Popup>("Popup");
    folder.Write("scenes.json", R"({"scenes": ["Level"]})")
        .Write("scenes/Level.json", R"({"objects": [{"name": "Canvas"}]})")
        .Write("templates/Popup.json", R"({"name": "Popup", "components": [{"type": "Popup"}]})");
    popup = Install().FindTemplate("Popup");
    pool = &engine::ObjectPool::Current();
  }

  engine::ObjectPool* pool = nullptr;
  engine::Template* popup = nullptr;
};

TEST_F(ObjectPoolTest, ADespawnedCopyIsReusedUnderTheNextParent) {
  engine::SceneObject* left = engine::SceneObject::Create("Left");
  engine::SceneObject* right = engine::SceneObject::Create("Right");
  engine::SceneObject* a = pool->Spawn(*popup, &left->transform(), Vec3(1, 2, 0));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Parent(), left);
  EXPECT_EQ(a->transform().LocalPosition(), Vec3(1, 2, 0));
  EXPECT_TRUE(pool->IsFromPool(*a));

  pool->Despawn(*a);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_TRUE(a->IsKeptAcrossLoads());  // waits under the pool's holder
  EXPECT_EQ(a->Parent()->Name(), "Object Pool");
  EXPECT_EQ(pool->FreeCount(*popup), 1);
  // A second entry in the free list would let the pool hand the same object to two users.
  pool->Despawn(*a);  // twice is once
  EXPECT_EQ(pool->FreeCount(*popup), 1);

  engine::SceneObject* b = pool->Spawn(*popup, &right->transform(), Vec3(0, 5, 0));
  EXPECT_EQ(b, a);
  EXPECT_TRUE(b->ActiveInHierarchy());
  EXPECT_EQ(b->Parent(), right);
  EXPECT_EQ(b->transform().LocalPosition(), Vec3(0, 5, 0));
  Popup* p = b->GetComponent<Popup>();
  // Awake ran once because this is still the first object. It was enabled by both spawns and
  // disabled by the first Despawn; the repeated one did nothing.
  EXPECT_EQ(p->awakes, 1);
  EXPECT_EQ(p->enables, 2);
  EXPECT_EQ(p->disables, 1);
  EXPECT_EQ(pool->FreeCount(*popup), 0);

  engine::SceneObject* c = pool->Spawn(*popup, nullptr);  // none free: a new copy
  EXPECT_NE(c, a);
  EXPECT_EQ(c->GetScene(), &e.ActiveScene());
  pool->Despawn(*c);
  // While free, the copy sat under the pool's holder. Spawning it without a parent has to move it
  // out again, which the scene check below confirms.
  EXPECT_EQ(pool->Spawn(*popup, nullptr), c);
  EXPECT_EQ(c->GetScene(), &e.ActiveScene());  // back among the active scene's roots
}

TEST_F(ObjectPoolTest, DelayedDespawnTakesBackOnlyTheUseItWasMeantFor) {
  engine::SceneObject* a = pool->Spawn(*popup, nullptr);
  pool->Despawn(*a, 1.0f);
  // At 0.9 seconds the one-second delay is still running, and the next 0.2 seconds take it past
  // the end. The margins keep the result clear of rounding in the 0.1 steps.
  run.StepSeconds(0.9, 0.1f);
  EXPECT_TRUE(a->ActiveSelf());
  run.StepSeconds(0.2, 0.1f);
  EXPECT_FALSE(a->ActiveSelf());

  a = pool->Spawn(*popup, nullptr);
  // This timer is still pending when the object is taken back and spawned again. The 1.5 seconds
  // below run past its end, so a timer tied to the object alone would switch off the new use.
  pool->Despawn(*a, 1.0f);
  pool->Despawn(*a);                           // taken back early
  EXPECT_EQ(pool->Spawn(*popup, nullptr), a);  // and handed out again
  run.StepSeconds(1.5, 0.1f);
  EXPECT_TRUE(a->ActiveSelf());  // the old timer belonged to the earlier use
}

TEST_F(ObjectPoolTest, PooledCopiesOutliveScenesAndOthersAreDestroyed) {
  ASSERT_TRUE(engine::SceneLoader::Current().LoadScene("Level"));
  run.Step(0.02f);
  // Looked up after a step has followed the load request, since the objects of the level are
  // needed from here on.
  engine::SceneObject* canvas = e.FindObject("Canvas");
  engine::SceneObject* waiting = pool->Spawn(*popup, &canvas->transform());
  engine::SceneObject* shown = pool->Spawn(*popup, &canvas->transform());
  // Despawning moves this copy off the Canvas and under the pool's holder, which is kept across
  // loads. The other copy stays under the Canvas and goes with the scene.
  pool->Despawn(*waiting);
  ASSERT_TRUE(engine::SceneLoader::Current().LoadScene("Level"));
  run.Step(0.02f);
  EXPECT_TRUE(waiting->IsAlive());
  // The surviving copy is handed out, and the free count of zero after it shows that the destroyed
  // one was not put in the list.
  EXPECT_EQ(pool->Spawn(*popup, nullptr), waiting);
  EXPECT_EQ(pool->FreeCount(*popup), 0);
  (void)shown;  // destroyed with its scene; never handed out again

  engine::Log::SetEnabled(false);
  engine::LogCapture log;
  // Created directly and not by Spawn, so the pool has no template to file it under. Despawn
  // destroys it and logs a warning, and the object does not linger in the scene.
  engine::SceneObject* stranger = engine::SceneObject::Create("Stranger");
  pool->Despawn(*stranger);
  EXPECT_FALSE(stranger->IsAlive());
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "'Stranger' did not come from the object pool"));
  engine::Log::SetEnabled(true);
}

}  // namespace
