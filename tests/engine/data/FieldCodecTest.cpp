// Every kind of bound field, read from data, written back and read again;
// and the problems bad values give.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "engine/core/Object.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Instantiate.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/data/ObjectWriter.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/data/TestData.h"

namespace {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// The order of the names matters beyond this line: the bad value test expects the error for
// "Happy" to list Calm, Angry, Sleepy in this order, so adding or moving a value means changing
// that message as well.
enum class Mood { Calm, Angry, Sleepy };
ENGINE_ENUM_NAMES(Mood, Calm, Angry, Sleepy)

struct Starter {
  enum class BuildTypes { Test, Release };
};
// For an enum nested in a class the names are declared out here at namespace scope, with the
// qualified type name.
ENGINE_ENUM_NAMES(Starter::BuildTypes, Test, Release)

class Item : public engine::Asset {
 public:
  // The default has to be nonzero because the field is bound with NonZero; an asset that gives no
  // weight, such as Apple, relies on it.
  float weight = 1.0f;
  void Fields(engine::FieldVisitor& v) { v.NonZero("weight", weight); }
};
// Adds nothing to Item, since the derived type itself is what is tested: Apple, a Food, must be
// accepted by a Ref<Item>, while Stick, a plain Item, must be refused by a Ref<Food>.
class Food : public Item {};

// A plain struct, neither component nor asset, so it is read in place as a nested object. Errors
// inside it extend the path of the outer field, as in 'drops[1].chance' or 'drop.weight'.
struct Drop {
  Ref<Item> item;
  int count = 0;
  float chance = 1.0f;
  void Fields(engine::FieldVisitor& v) {
    v.Field("item", item);
    v.Field("count", count);
    v.NonZero("chance", chance);
  }
};

// An interface with no tie to Component or Asset. It lets AllKinds hold a reference by interface,
// which must be resolved through the concrete object that implements it.
struct IHittable {
  virtual ~IHittable() = default;
  virtual int Hits() const = 0;
};

class Target : public engine::Component, public IHittable {
 public:
  // Starts at 0 so that the 3 given in the data shows which Target was reached: the one on Child
  // has 3, the one on Seven keeps 0.
  int hits = 0;
  int Hits() const override { return hits; }
  void Fields(engine::FieldVisitor& v) { v.Field("hits", hits); }
};

class AllKinds : public engine::Component {
 public:
  bool b = false;
  int i = 0;
  // Narrower than int to test the range check: 200 fits, while 300 and -1 must be reported instead
  // of wrapping round.
  uint8_t small = 0;
  float f = 0.0f;
  double d = 0.0;
  std::string s;
  Mood mood = Mood::Calm;
  Vec2 v2{0.0f};
  Vec3 v3{0.0f};
  Vec4 v4{0.0f};
  engine::Quat q = engine::IdentityQuat();
  engine::Color color;
  engine::Curve curve;
  std::vector<int> ints;
  std::vector<bool> flags;
  std::vector<Mood> moods;
  std::array<float, 3> triple{};
  Drop drop;
  std::vector<Drop> drops;
  Ref<engine::SceneObject> object;
  Ref<engine::Transform> transform;
  Ref<Target> target;
  Ref<IHittable> hittable;
  Ref<Item> item;
  Ref<Food> food;
  Ref<engine::Template> other;
  std::vector<Ref<Target>> targets;
  std::map<std::string, float> named;
  std::map<std::string, Ref<Target>> namedTargets;
  std::set<std::string> tags;
  std::optional<float> maybe;
  // Starts with a value, so that ending up empty proves the null in the data unset it. The field
  // absent below starts empty and is left out of the data, which is the other way to end up with
  // no value.
  std::optional<float> cleared{2.0f};
  std::optional<Vec3> absent;

  // These strings are the keys in the data and also appear in the expected error messages, so a
  // renamed field must be changed here, in kThing and in the test cases together.
  void Fields(engine::FieldVisitor& v) {
    v.Field("b", b);
    v.Field("i", i);
    v.Field("small", small);
    v.Field("f", f);
    v.Field("d", d);
    v.Field("s", s);
    v.Field("mood", mood);
    v.Field("v2", v2);
    v.Field("v3", v3);
    v.Field("v4", v4);
    v.Field("q", q);
    v.Field("color", color);
    v.Field("curve", curve);
    v.Field("ints", ints);
    v.Field("flags", flags);
    v.Field("moods", moods);
    v.Field("triple", triple);
    v.Field("drop", drop);
    v.Field("drops", drops);
    v.Field("object", object);
    v.Field("transform", transform);
    v.Field("target", target);
    v.Field("hittable", hittable);
    v.Field("item", item);
    v.Field("food", food);
    v.Field("other", other);
    v.Field("targets", targets);
    v.Field("named", named);
    v.Field("namedTargets", namedTargets);
    v.Field("tags", tags);
    v.Field("maybe", maybe);
    v.Field("cleared", cleared);
    v.Field("absent", absent);
  }
};

// References use ids that sit further down in the same text, so they point forward. "child" is an
// object id, "hitter" the id of the Target on that object, and 7 a numeric id. A component field
// may name either the component or the object that holds it: target uses "child", hittable uses
// "hitter".
const char* kThing = R"({
  "name": "Thing",
  "components": [{"type": "AllKinds", "fields": {
    "b": true, "i": -42, "small": 200, "f": 0.25, "d": 1e-9, "s": "Привет",
    "mood": "Sleepy", "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "q": [0, 90, 0],
    "color": "#FF000080",
    "curve": [[0, 0], [1, 2, 0.5, "Infinity"]],
    "ints": [1, 2, 3], "flags": [true, false, true], "moods": ["Angry", "Calm"],
    "triple": [0.5, 1.5, 2.5],
    "drop": {"item": "Apple", "count": 2},
    "drops": [{"item": "Stick", "count": 1, "chance": 0.5}, {"count": 3}],
    "object": "child", "transform": "child", "target": "child", "hittable": "hitter",
    "item": "Apple", "food": "Apple", "other": "Other",
    "targets": ["hitter", null, 7],
    "named": {"b": -2, "a": 1.5}, "namedTargets": {"first": "hitter", "none": null},
    "tags": ["snow", "ice"],
    "maybe": 0.75, "cleared": null
  }}],
  "children": [
    {"id": "child", "name": "Child", "components": [{"type": "Target", "id": "hitter", "fields": {"hits": 3}}]},
    {"id": 7, "name": "Seven", "components": [{"type": "Target"}]}
  ]
})";

// Sets up the types and files that both fixture tests share. The names registered here are the
// ones the JSON gives under "type", and the asset and template names are the ones that the
// reference fields look up.
class FieldCodecTest : public testdata::DataTest {
 protected:
  FieldCodecTest() {
    types.Register<AllKinds>("AllKinds");
    types.Register<Target>("Target");
    types.Register<Item>("Item");
    types.Register<Food>("Food");
    folder.Write("templates/Thing.json", kThing)
        .Write("templates/Other.json", R"({"name": "Other"})")
        .Write("assets/items.json", R"({"assets": [
          {"type": "Item", "name": "Stick", "fields": {"weight": 0.5}},
          {"type": "Food", "name": "Apple"}]})");
    Install();
  }
};

TEST_F(FieldCodecTest, EveryKindReadsWritesAndReadsBack) {
  // Stops here if the files gave problems, before the result of FindTemplate is dereferenced
  // below.
  ASSERT_TRUE(data->Problems().empty());
  engine::SceneObject* thing = engine::Instantiate(*data->FindTemplate("Thing"));
  ASSERT_NE(thing, nullptr);
  const AllKinds& k = *thing->GetComponent<AllKinds>();
  engine::SceneObject* child = thing->FindChild("Child");
  engine::SceneObject* seven = thing->FindChild("Seven");
  EXPECT_TRUE(k.b);
  EXPECT_EQ(k.i, -42);
  EXPECT_EQ(k.small, 200);
  EXPECT_EQ(k.f, 0.25f);
  EXPECT_EQ(k.d, 1e-9);
  EXPECT_EQ(k.s, "Привет");
  EXPECT_EQ(k.mood, Mood::Sleepy);
  EXPECT_EQ(k.v2, Vec2(1, 2));
  EXPECT_EQ(k.v3, Vec3(1, 2, 3));
  EXPECT_EQ(k.v4, Vec4(1, 2, 3, 4));
  // Compared approximately because the angles went through a quaternion and back, which costs a
  // little precision.
  EXPECT_TRUE(engine::math::Approximately(engine::math::EulerAngles(k.q), Vec3(0, 90, 0)));
  // The last pair of hex digits is alpha: 80 in hex is 128, so 128 / 255.
  EXPECT_EQ(k.color, engine::Color(1, 0, 0, 128 / 255.0f));
  ASSERT_EQ(k.curve.Keys().size(), 2u);
  // The key [1, 2, 0.5, "Infinity"] carries its tangents in third and fourth place. Infinity is
  // given as text because JSON has no number for it.
  EXPECT_EQ(k.curve.Keys()[1].inTangent, 0.5f);
  EXPECT_TRUE(std::isinf(k.curve.Keys()[1].outTangent));
  EXPECT_EQ(k.ints, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(k.flags, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(k.moods, (std::vector<Mood>{Mood::Angry, Mood::Calm}));
  EXPECT_EQ(k.triple[2], 2.5f);
  // The field is a Ref<Item> and Apple is a Food, so this also covers a reference to a derived
  // type.
  EXPECT_EQ(k.drop.item.Get(), data->FindAsset("Apple"));
  EXPECT_EQ(k.drop.count, 2);
  ASSERT_EQ(k.drops.size(), 2u);
  EXPECT_EQ(k.drops[0].item.Get(), data->FindAsset("Stick"));
  EXPECT_EQ(k.drops[1].chance, 1.0f);  // absent: the default stays
  EXPECT_EQ(k.object.Get(), child);
  // The data names the object "child", and the field's type picks the Transform from it.
  EXPECT_EQ(k.transform.Get(), &child->transform());
  EXPECT_EQ(k.target.Get(), child->GetComponent<Target>());
  ASSERT_NE(k.hittable.Get(), nullptr);
  EXPECT_EQ(k.hittable->Hits(), 3);
  EXPECT_EQ(k.food.Get(), data->FindAsset<Food>("Apple"));
  EXPECT_EQ(k.other.Get(), data->FindTemplate("Other"));
  ASSERT_EQ(k.targets.size(), 3u);
  EXPECT_EQ(k.targets[1].Get(), nullptr);
  // The entry 7 is the numeric id of an object, from which its Target is taken.
  EXPECT_EQ(k.targets[2].Get(), seven->GetComponent<Target>());
  EXPECT_EQ(k.named, (std::map<std::string, float>{{"a", 1.5f}, {"b", -2.0f}}));
  EXPECT_EQ(k.namedTargets.at("first").Get(), child->GetComponent<Target>());
  EXPECT_EQ(k.namedTargets.at("none").Get(), nullptr);
  EXPECT_EQ(k.tags, (std::set<std::string>{"ice", "snow"}));
  EXPECT_EQ(k.maybe, std::optional<float>(0.75f));
  EXPECT_EQ(k.cleared, std::nullopt);  // null unsets
  EXPECT_EQ(k.absent, std::nullopt);

  // Written, read back and written again: the same data, references into the
  // new copy.
  engine::ObjectWriter writer(types);
  const nlohmann::json first = writer.Write(*thing);
  // The streamed text is evaluated only when the assertion fails, so front() is not called on an
  // empty list.
  ASSERT_TRUE(writer.Errors().empty()) << writer.Errors().front();
  engine::ObjectBuilder builder(*data, "written.json");
  builder.Add(first, nullptr);
  builder.Run();
  ASSERT_FALSE(builder.Failed()) << builder.Errors().front();
  engine::SceneObject* copy = builder.Roots().front();
  // Comparing the whole JSON covers all that was written, but a field lost in both writes would
  // still match. The checks on the copy below guard some of the fields against that.
  EXPECT_EQ(writer.Write(*copy), first);
  const AllKinds& c = *copy->GetComponent<AllKinds>();
  // The first object is still alive, so a reference wrongly left pointing at it would not be null.
  // Comparing with the copy's own children is what tells the two apart.
  EXPECT_EQ(c.target.Get(), copy->FindChild("Child")->GetComponent<Target>());
  EXPECT_EQ(c.targets[2].Get(), copy->FindChild("Seven")->GetComponent<Target>());
  EXPECT_EQ(c.namedTargets.at("first").Get(), copy->FindChild("Child")->GetComponent<Target>());
  EXPECT_EQ(c.tags, k.tags);
  EXPECT_EQ(c.curve, k.curve);
  EXPECT_EQ(c.color, k.color);
  EXPECT_EQ(c.maybe, k.maybe);
  EXPECT_EQ(c.cleared, std::nullopt);
  EXPECT_EQ(c.absent, std::nullopt);
  // Comes last because copy and c refer to what the builder made.
  builder.DestroyAll();
}

TEST_F(FieldCodecTest, BadValuesNameFileObjectComponentAndField) {
  const std::string at = "test.json: object 'Thing', component AllKinds, field ";
  // The fields text is spliced into an AllKinds component, and message is the start of the one
  // error expected from it.
  struct Case {
    std::string fields;
    std::string message;
  };
  // Paths in the messages count list entries from 0 and join nested names with a dot: in [{},
  // {"chance": 0}] the empty first entry is valid, so the error is at 'drops[1].chance'. The ids
  // "plain" and "kinds" come from the object built in the loop: an object without a Target, and
  // the AllKinds component itself.
  const Case cases[] = {
      {R"("i": "3")", at + "'i': expected a whole number, got the text \"3\""},
      {R"("i": 1.5)", at + "'i': expected a whole number, got the number 1.5"},
      {R"("small": 300)", at + "'small': the number 300 is out of range"},
      {R"("small": -1)", at + "'small': the number -1 is out of range"},
      {R"("nope": 1)", at + "'nope': there is no such field"},
      {R"("mood": "Happy")", at + "'mood': 'Happy' is not one of Calm, Angry, Sleepy"},
      {R"("v3": [1, 2])", at + "'v3': expected a list of 3 numbers, got a list of 2"},
      {R"("color": "red")", at + "'color': expected a colour"},
      {R"("curve": [[0]])", at + "'curve[0]': expected a key"},
      {R"("flags": [true, 1])", at + "'flags[1]': expected true or false, got the number 1"},
      {R"("drops": [{}, {"chance": 0}])", at + "'drops[1].chance': must not be zero"},
      {R"("drop": {"weight": 1})", at + "'drop.weight': there is no such field"},
      {R"("target": "ghost")",
       at + "'target': there is no object or component with id 'ghost' in test.json"},
      {R"("target": "plain")", at + "'target': the object 'plain' has no Target"},
      {R"("transform": "kinds")",
       at + "'transform': 'kinds' is of type AllKinds, not engine::Transform"},
      {R"("item": "Nothing")", at + "'item': there is no asset named 'Nothing'"},
      {R"("food": "Stick")", at + "'food': the asset 'Stick' is of type Item, not Food"},
      {R"("other": "Missing")", at + "'other': there is no template named 'Missing'"},
      {R"("named": [1])", at + "'named': expected an object of named values, got a list of 1"},
      {R"("named": {"a": "x"})", at + "'named.a': expected a number, got the text \"x\""},
      {R"("tags": ["x", "x"])", at + "'tags[1]': \"x\" is listed twice"},
      {R"("maybe": "x")", at + "'maybe': expected a number, got the text \"x\""},
      {R"("hittable": {"asset": "Stick"})",
       at + "'hittable': the asset 'Stick' is of type Item, not"},
  };
  // Taken after the fixture has loaded its data, so those handles are in both counts and a
  // difference comes from the builds below.
  const int before = engine::HandleTable::LiveCount();
  for (const Case& c : cases) {
    const std::vector<std::string> errors = Build(
        R"({"name": "Thing", "components": [{"type": "AllKinds", "id": "kinds", "fields": {)" +
        c.fields + R"(}}], "children": [{"id": "plain", "name": "Plain"}]})");
    // One bad value must give exactly one error, with no follow-up errors. The assertion also
    // protects the errors[0] below.
    ASSERT_EQ(errors.size(), 1u) << c.fields;
    // Only the start is compared, so a message may go on after the expected part, as in the
    // hittable case, which stops at "not" and leaves the interface's name open.
    EXPECT_EQ(errors[0].substr(0, c.message.size()), c.message) << errors[0];
    // A failed build must leave no live handles, including those for the parts of the object that
    // were valid.
    EXPECT_EQ(engine::HandleTable::LiveCount(), before) << "left behind by " << c.fields;
  }
}

TEST(EnumNames, NamesAndParsesValuesWithGapsToo) {
  // The values start at -1, so a value cannot serve directly as an index into the list of names.
  enum class Accept { Declined = -1, Unknown = 0, Accepted = 1 };
  struct Local {
    static const engine::EnumTable<Accept>& Table() {
      using enum Accept;
      // Built once, on the first call, and shared by later ones. Values and names are paired by
      // position, so both lists must keep the same order.
      static const engine::EnumTable<Accept> t({Declined, Unknown, Accepted},
                                               "Declined, Unknown, Accepted");
      return t;
    }
  };
  EXPECT_EQ(*Local::Table().NameOf(Accept::Declined), "Declined");
  EXPECT_EQ(Local::Table().Parse("Accepted"), Accept::Accepted);
  // An unknown name gives an empty result, not some default value.
  EXPECT_FALSE(Local::Table().Parse("Maybe").has_value());
  EXPECT_EQ(engine::NameOf(Mood::Angry), "Angry");
  EXPECT_EQ(engine::ParseEnum<Mood>("Sleepy"), Mood::Sleepy);
  EXPECT_EQ(engine::NameOf(Starter::BuildTypes::Release), "Release");  // nested in a class
}

}  // namespace
