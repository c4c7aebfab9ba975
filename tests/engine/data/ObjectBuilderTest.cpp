// Object entries: hierarchy, transforms, templates placed inside other files
// with overrides, and the structural problems of entries.

#include <gtest/gtest.h>

#include "engine/data/DataLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/UiRect.h"
#include "tests/engine/data/TestData.h"

namespace {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

// The default size of 1 differs from every size written in the templates, so a field that was not
// applied is easy to tell apart.
class Part : public engine::Component {
 public:
  int size = 1;
  Ref<Part> next;
  void Fields(engine::FieldVisitor& v) {
    v.Field("size", size);
    v.Field("next", next);
  }
};

class ObjectBuilderTest : public testdata::DataTest {
 protected:
  // Ids can sit on a component ("wood", "stone") or on an object entry ("fire"), and the templates
  // use both. An override without a "path" applies to the instance's root, while "Wood" is a path
  // below it. Loop and Inner contain each other, and the error cases expect that cycle to be
  // reported when one of them is built.
  ObjectBuilderTest() {
    types.Register<Part>("Part");
    folder
        .Write("templates/Fire.json", R"({
          "name": "Fire", "tag": "Fire",
          "components": [{"type": "Part", "fields": {"size": 3, "next": "wood"}}],
          "children": [{"name": "Wood", "components": [{"type": "Part", "id": "wood", "fields": {"size": 4}}]}]
        })")
        .Write("templates/Camp.json", R"({
          "name": "Camp",
          "children": [
            {"id": "fire", "template": "Fire", "name": "Fire A", "position": [0, 1, 0], "active": false,
             "overrides": [
               {"type": "Part", "fields": {"size": 10}},
               {"path": "Wood", "type": "Part", "fields": {"next": "stone"}}],
             "children": [{"name": "Spark"}]},
            {"template": "Fire"},
            {"name": "Stone", "components": [{"type": "Part", "id": "stone", "fields": {"next": "fire"}}]},
            {"name": "Panel", "ui": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -10]},
             "children": [{"name": "Label", "ui": {"anchoredPosition": [5, 6], "sizeDelta": [30, 40]}}]},
            {"name": "Bar", "ui": {"pivot": [0.5, 0], "sizeDelta": [200, 30]},
             "children": [{"name": "Fill", "ui": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]}
          ]
        })")
        .Write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "Inner"}]})")
        .Write("templates/Inner.json", R"({"name": "Inner", "children": [{"template": "Loop"}]})");
    Install();
  }
};

TEST_F(ObjectBuilderTest, TemplatesPlacedInsideWithOverridesChildrenAndUi) {
  engine::SceneObject* camp = engine::Instantiate(*data->FindTemplate("Camp"));
  ASSERT_NE(camp, nullptr);
  std::vector<std::string> names;
  for (const auto& c : camp->Children()) names.push_back(c->Name());
  // Children keep the order of their entries. The second one gives no name and so takes "Fire"
  // from its template.
  EXPECT_EQ(names, (std::vector<std::string>{"Fire A", "Fire", "Stone", "Panel", "Bar"}));

  engine::SceneObject* fireA = camp->FindChild("Fire A");
  EXPECT_FALSE(fireA->ActiveSelf());
  EXPECT_EQ(fireA->Tag(), "Fire");  // from the template
  EXPECT_EQ(fireA->transform().LocalPosition(), Vec3(0, 1, 0));
  // Children listed beside "template" are added to those the template brings: Spark joins Wood.
  ASSERT_NE(fireA->FindChild("Spark"), nullptr);
  Part* top = fireA->GetComponent<Part>();
  Part* wood = fireA->FindChild("Wood")->GetComponent<Part>();
  Part* stone = camp->FindChild("Stone")->GetComponent<Part>();
  // The first override changes size from 3 to 10 and leaves next alone, so next still follows
  // "wood" within Fire's own file. The second changes next on Wood and leaves its size at 4. Its
  // "stone" is looked up among Camp's ids, because that is the file the override is written in.
  EXPECT_EQ(top->size, 10);          // overridden
  EXPECT_EQ(top->next.Get(), wood);  // the template's own reference
  EXPECT_EQ(wood->size, 4);
  EXPECT_EQ(wood->next.Get(), stone);  // overridden with an id of the outer file
  EXPECT_EQ(stone->next.Get(), top);   // the instance root's id names its components
  // The second instance has no overrides. It must show the template's values and refer to its own
  // Wood, untouched by what was done to Fire A.
  Part* plainFire = camp->FindChild("Fire")->GetComponent<Part>();
  EXPECT_EQ(plainFire->size, 3);
  EXPECT_EQ(plainFire->next.Get(), camp->FindChild("Fire/Wood")->GetComponent<Part>());

  // An entry with "ui" gets a UiRect as its transform, so the cast fails if the builder made a
  // plain one.
  auto* label = dynamic_cast<engine::UiRect*>(&camp->FindChild("Panel/Label")->transform());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->AnchoredPosition(), Vec2(5, 6));
  // Label sets no anchors, and its size equals its sizeDelta. The default anchors therefore do not
  // stretch it with the parent.
  EXPECT_EQ(label->Size(), Vec2(30, 40));
  auto* panel = dynamic_cast<engine::UiRect*>(&camp->FindChild("Panel")->transform());
  EXPECT_EQ(panel->AnchorMax(), Vec2(1, 1));

  // A child that stretches over a parent whose pivot is off centre covers
  // it exactly: leaving out its anchored position leaves it at zero.
  auto* bar = dynamic_cast<engine::UiRect*>(&camp->FindChild("Bar")->transform());
  auto* fill = dynamic_cast<engine::UiRect*>(&camp->FindChild("Bar/Fill")->transform());
  EXPECT_EQ(fill->AnchoredPosition(), Vec2(0, 0));
  EXPECT_EQ(fill->WorldRect(), bar->WorldRect());
}

TEST_F(ObjectBuilderTest, StructuralProblemsAreNamedAndNothingStays) {
  struct Case {
    std::string entry;
    std::string message;
  };
  // Each entry has one defect, and the message shows how the location is built up. A child that
  // has no object yet is reported as "under" its parent, and an error inside a template is
  // prefixed with the file and object that placed it. The ids 1 and "1" clash, so numbers and
  // strings are compared as the same text.
  const Case cases[] = {
      {R"({"components": []})", "test.json: an object entry needs a \"name\""},
      {R"({"name": "A", "colour": 1})", "test.json: object 'A': unknown key 'colour'"},
      {R"({"name": "A", "components": [{"type": "Nope"}]})",
       "test.json: object 'A': unknown component type 'Nope'"},
      {R"({"name": "A", "children": [{"id": 1, "name": "B"}, {"id": "1", "name": "C"}]})",
       "test.json: object 'A/C': the id '1' is used twice in test.json"},
      {R"({"name": "A", "layer": 40})", "test.json: object 'A', field 'layer': a layer is 0 to 31"},
      {R"({"name": "A", "position": [0, "up", 0]})",
       "test.json: object 'A', field 'position': expected a list of 3 numbers"},
      {R"({"name": "A", "children": [{"template": "Fire", "ui": {}}]})",
       "test.json: object 'A/Fire': \"ui\" is only for UI objects"},
      {R"({"name": "A", "children": [{"template": "Nope"}]})",
       "test.json: under 'A': there is no template named 'Nope'"},
      {R"({"template": "Fire", "overrides": [{"path": "Log", "type": "Part"}]})",
       "test.json: object 'Fire': the instance has no child 'Log'"},
      {R"({"template": "Fire", "overrides": [{"type": "Part", "fields": {"size": "big"}}]})",
       "test.json: object 'Fire', override of Part, field 'size': expected a whole number"},
      {R"({"template": "Loop"})",
       "test.json: object 'Loop': in template 'Loop': templates/Loop.json: object 'Loop/Inner': in "
       "template 'Inner': templates/Inner.json: under 'Inner': the template 'Loop' would contain "
       "itself "
       "(Loop > Inner > Loop)"},
  };
  // Taken once before the loop, so anything a case leaves behind fails at that case, and the
  // message names its entry.
  const int before = engine::HandleTable::LiveCount();
  for (const Case& c : cases) {
    // Build destroys whatever was made before it returns, including the parts of an entry that
    // were built before the error was found.
    const std::vector<std::string> errors = Build(c.entry);
    // Must be fatal, because the next line reads errors[0].
    ASSERT_FALSE(errors.empty()) << c.entry;
    // Only the start of the first problem is compared, so text after the expected part and any
    // follow-up errors do not matter.
    EXPECT_EQ(errors[0].substr(0, c.message.size()), c.message) << errors[0];
    EXPECT_EQ(engine::HandleTable::LiveCount(), before) << "left behind by " << c.entry;
  }
}

TEST_F(ObjectBuilderTest, WorkIsCountedSoABuildCanBeSliced) {
  const nlohmann::json json =
      nlohmann::json::parse(R"({"name": "A", "components": [{"type": "Part", "fields": {}}],
                                   "children": [{"name": "B"}, {"template": "Fire"}]})");
  engine::ObjectBuilder builder(*data, "test.json");
  builder.Add(json, nullptr);
  // The objects are A, B and the placed Fire, and the set of fields belongs to the Part on A. Fire
  // counts as one unit: its inner Wood and the field sets in its template add nothing to the
  // total.
  EXPECT_EQ(builder.TotalUnits(), 4);  // three objects, one set of fields
  int steps = 0;
  while (!builder.Step(1)) ++steps;
  // Step returns true on the call that finishes the work. Four units at one per call take four
  // calls, and the loop counts the three that returned false.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(builder.DoneUnits(), 4);
  // Finishing the build does not wake the objects. They stay dormant until another step wakes
  // them, so a sliced build cannot run game code halfway through.
  EXPECT_TRUE(builder.Roots().front()->IsDormant());
  builder.DestroyAll();
}

}  // namespace
