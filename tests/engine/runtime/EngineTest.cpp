// The runtime's scene hand-over pieces the data layer builds on.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace {

class Looker : public engine::Component {
 public:
  size_t seen = 0;
  void Awake() override { seen = engine::FindAll<Looker>().size(); }
};

TEST(EngineScenes, DormantTreesAwakenTogetherAndMoveBetweenScenes) {
  engine::Engine e;
  auto staging = std::make_unique<engine::Scene>("Next");
  engine::Scene* next = staging.get();
  std::vector<engine::SceneObject*> roots;
  for (const char* name : {"A", "B"}) {
    engine::SceneObject* o =
        e.CreateObject(name, nullptr, engine::SceneObject::TransformKind::Spatial, true);
    o->AddComponent<Looker>();
    e.MoveToScene(*o, *next);
    roots.push_back(o);
  }
  engine::SceneObject* child = e.CreateObject("Child", roots[0]);
  EXPECT_TRUE(child->IsDormant());
  EXPECT_EQ(e.ActiveScene().RootCount(), 0);
  EXPECT_EQ(next->RootCount(), 2);
  EXPECT_TRUE(engine::FindAll<Looker>().empty());

  engine::LogCapture log;
  engine::Log::SetEnabled(false);
  e.MoveToScene(*child, e.ActiveScene());  // only roots move
  engine::Log::SetEnabled(true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Only a root object can move"));
  EXPECT_EQ(child->Parent(), roots[0]);

  engine::Scene& adopted = e.AdoptScene(std::move(staging));
  EXPECT_EQ(&adopted, next);
  EXPECT_EQ(e.FindScene("Next"), next);
  e.Awaken(roots);
  for (engine::SceneObject* o : roots) EXPECT_EQ(o->GetComponent<Looker>()->seen, 2u);
  EXPECT_FALSE(child->IsDormant());
  EXPECT_EQ(child->GetScene(), next);
}

}  // namespace
