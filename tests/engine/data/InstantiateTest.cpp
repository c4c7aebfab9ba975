// Instantiating templates and cloning live objects.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/scene/Transform.h"
#include "tests/engine/data/TestData.h"

namespace {

using engine::Ref;
using engine::Vec3;

// Shared by every Holder in the test program, so one list shows the order of callbacks across
// different objects. It outlives a single test, which is why the fixture constructor empties it.
std::vector<std::string> g_log;

class Stone : public engine::Asset {};

class Part : public engine::Component {
 public:
  int size = 0;
  void Fields(engine::FieldVisitor& v) { v.Field("size", size); }
};

// Holds one field for each way a copy can treat a value: a plain number, a reference that points
// inside the copied hierarchy, one that points outside it, and a shared asset. The callbacks
// append to g_log in the order the engine calls them.
class Holder : public engine::Component {
 public:
  int value = 0;
  Ref<Part> part;
  Ref<engine::SceneObject> outside;
  Ref<Stone> stone;
  // Starts at a position that no test places an object at, so a Holder whose Awake did not run
  // cannot pass for a placed one.
  Vec3 positionInAwake{-1.0f};
  int copiedExtra = 0;  // not a field: copied by CopyTo
  void Fields(engine::FieldVisitor& v) {
    v.Field("value", value);
    v.Field("part", part);
    v.Field("outside", outside);
    v.Field("stone", stone);
  }
  void Awake() override {
    positionInAwake = transform().LocalPosition();
    g_log.push_back("Awake " + sceneObject().Name());
  }
  void OnEnable() override { g_log.push_back("OnEnable " + sceneObject().Name()); }
  void Start() override { g_log.push_back("Start " + sceneObject().Name()); }
  // The visitor in Fields does not mention copiedExtra, so this is the one way its value reaches a
  // clone. The cast relies on the target being a Holder too.
  void CopyTo(engine::Component& target) const override {
    static_cast<Holder&>(target).copiedExtra = copiedExtra;
  }
};

// Left out of the fixture's Register calls on purpose: the last test needs a component type that
// the registry does not know.
class NotRegistered : public engine::Component {};

class InstantiateTest : public testdata::DataTest {
 protected:
  InstantiateTest() {
    g_log.clear();
    types.Register<Part>("Part");
    types.Register<Holder>("Holder");
    types.Register<Stone>("Stone");
    // In Crate, "lid" is the id of the child object, yet it fills a Ref<Part>, so the reference
    // resolves to the Part on that object. "Flint" matches the asset's file name without its
    // extension. Broken puts its bad field on a nested child, so the error has to give the path
    // 'Broken/Inner' and not just the root.
    folder.Write("assets/Flint.json", R"({"type": "Stone"})")
        .Write("templates/Crate.json", R"({
          "name": "Crate", "position": [1, 2, 3],
          "components": [{"type": "Holder", "fields": {"value": 4, "part": "lid", "stone": "Flint"}}],
          "children": [{"id": "lid", "name": "Lid", "components": [{"type": "Part", "fields": {"size": 2}}]}]
        })")
        .Write("templates/Broken.json", R"({
          "name": "Broken", "children": [{"name": "Inner", "components": [{"type": "Holder", "fields": {"nope": 1}}]}]
        })");
    crate = Install().FindTemplate("Crate");
  }

  engine::Template* crate = nullptr;
};

TEST_F(InstantiateTest, EachCopyIsFreshWiredIntoItselfAndAwakeInsideTheCall) {
  ASSERT_NE(crate, nullptr);
  engine::SceneObject* shelf = engine::SceneObject::Create("Shelf");
  // The first copy passes no position and keeps the template's (1, 2, 3). The second replaces it
  // with (5, 0, 0) and, having no parent, becomes a root of the active scene.
  engine::SceneObject* a = engine::Instantiate(*crate, &shelf->transform());
  engine::SceneObject* b = engine::Instantiate(*crate, nullptr, Vec3(5, 0, 0));
  ASSERT_TRUE(a && b);
  // The pairs are not interleaved because each copy wakes and is enabled before its Instantiate
  // call returns. Start is absent here: it waits for the runner's next step.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Awake Crate(Clone)", "OnEnable Crate(Clone)",
                                             "Awake Crate(Clone)", "OnEnable Crate(Clone)"}));
  EXPECT_EQ(a->Parent(), shelf);
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(b->GetScene(), &e.ActiveScene());

  Holder* ha = a->GetComponent<Holder>();
  Holder* hb = b->GetComponent<Holder>();
  // Both copies come from one template, so a reference that resolved to the wrong Lid would show
  // up as a pointer into the other copy.
  EXPECT_EQ(ha->part.Get(), a->FindChild("Lid")->GetComponent<Part>());
  EXPECT_EQ(hb->part.Get(), b->FindChild("Lid")->GetComponent<Part>());
  EXPECT_EQ(ha->stone.Get(), hb->stone.Get());  // assets are shared
  EXPECT_EQ(ha->positionInAwake, Vec3(1, 2, 3));
  EXPECT_EQ(hb->positionInAwake, Vec3(5, 0, 0));  // placed before it woke
  ha->value = 99;
  EXPECT_EQ(hb->value, 4);

  g_log.clear();
  run.Step(0.02f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Start Crate(Clone)", "Start Crate(Clone)"}));

  // This is the third Holder, and the test expects FindAll to list the newest one last.
  Holder* typed = engine::InstantiateAs<Holder>(*crate);
  EXPECT_EQ(typed, engine::FindAll<Holder>().back());
  EXPECT_EQ(engine::InstantiateAs<Part>(*crate), nullptr);  // the root has none
  // The three are ha, hb and typed. The failed InstantiateAs<Part> call must not leave a fourth
  // Holder behind.
  EXPECT_EQ(engine::FindAll<Holder>().size(), 3u);
}

TEST_F(InstantiateTest, BrokenTemplateGivesNullAndLeavesNothing) {
  // Turns off log output for the expected errors. The capture still receives the messages, which
  // the Contains check below depends on.
  engine::Log::SetEnabled(false);
  engine::LogCapture log;
  // Taken after the fixture has installed its data, so handles that already exist are part of the
  // baseline and a difference can only come from the two failed calls.
  const int before = engine::HandleTable::LiveCount();
  EXPECT_EQ(engine::Instantiate(*data->FindTemplate("Broken")), nullptr);
  EXPECT_EQ(engine::Instantiate(Ref<engine::Template>()), nullptr);
  EXPECT_EQ(engine::HandleTable::LiveCount(), before);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "templates/Broken.json: object 'Broken/Inner', component Holder, "
                           "field 'nope': there is no such field"));
  // The failure has to be found before any Awake runs; otherwise game code would have seen a
  // half-built object.
  EXPECT_TRUE(g_log.empty());
  // The switch is static and would stay off for later tests in the same process.
  engine::Log::SetEnabled(true);
}

TEST_F(InstantiateTest, CloneCopiesLiveStateAndRemapsOnlyInternalReferences) {
  engine::SceneObject* lamp = engine::SceneObject::Create("Lamp");
  engine::SceneObject* original = engine::Instantiate(*crate);
  original->transform().SetLocalScale(Vec3(2.0f));
  Holder* h = original->GetComponent<Holder>();
  // These values differ from the template's (7 against 4, and 9 against 2 for the Part), so a
  // clone rebuilt from the template instead of from the live object would fail the checks.
  h->value = 7;
  h->outside = lamp;
  h->copiedExtra = 5;
  original->FindChild("Lid")->GetComponent<Part>()->size = 9;
  original->FindChild("Lid")->SetActive(false);
  g_log.clear();

  // The lamp is both the target of the outside reference and the parent of the clone. It is still
  // not part of the copied hierarchy, which is Crate and Lid, so the reference to it must not be
  // remapped.
  engine::SceneObject* clone = engine::Instantiate(*original, &lamp->transform());
  ASSERT_NE(clone, nullptr);
  // The suffix is added to the name of the source, which already carried one from its own
  // instantiation.
  EXPECT_EQ(clone->Name(), "Crate(Clone)(Clone)");
  EXPECT_EQ(clone->Parent(), lamp);
  EXPECT_EQ(clone->transform().LocalScale(), Vec3(2.0f));
  Holder* c = clone->GetComponent<Holder>();
  EXPECT_EQ(c->value, 7);
  EXPECT_EQ(c->copiedExtra, 5);
  EXPECT_EQ(c->outside.Get(), lamp);  // outside: the same object
  engine::SceneObject* lid = clone->FindChild("Lid");
  EXPECT_EQ(c->part.Get(), lid->GetComponent<Part>());  // inside: the copy
  EXPECT_EQ(lid->GetComponent<Part>()->size, 9);
  EXPECT_FALSE(lid->ActiveSelf());
  EXPECT_EQ(c->stone.Get(), h->stone.Get());
  EXPECT_EQ(g_log, (std::vector<std::string>{"Awake Crate(Clone)(Clone)",
                                             "OnEnable Crate(Clone)(Clone)"}));
}

TEST_F(InstantiateTest, CloneOfAnUnregisteredComponentFailsCleanly) {
  engine::Log::SetEnabled(false);
  engine::LogCapture log;
  engine::SceneObject* original = engine::Instantiate(*crate);
  // The unknown type sits on the child, so the clone fails below the root and the message must
  // give the path of the child. The baseline is taken after this line and therefore includes the
  // added component.
  original->FindChild("Lid")->AddComponent<NotRegistered>();
  const int before = engine::HandleTable::LiveCount();
  EXPECT_EQ(engine::Instantiate(*original), nullptr);
  EXPECT_EQ(engine::HandleTable::LiveCount(), before);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cloning 'Crate(Clone)/Lid'"));
  engine::Log::SetEnabled(true);
}

}  // namespace
