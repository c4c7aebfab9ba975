/*
 * Checks how engine::record writes C++ values as compact JSON and reads them back. A struct lists
 * its stored members in a static Fields template, which passes a visitor each name with its member
 * pointer; the order of those calls is the order of the JSON. Reading goes through
 * RecordDocument::Parse and then record::Read, which fills an existing object, so whatever the
 * JSON lacks keeps the value it had. Members that cannot be read or written faithfully are logged,
 * and a LogCapture made before the call lets a test look for those messages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/Record.h"
#include "tests/support/SampleRecords.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
namespace record = engine::record;

using Transform = testsupport::PlayerTransfrom;

// A record type with a member that its (inherited) field list leaves out.
struct Location : testsupport::PlayerLocationData {
  float notStored = 7;
};

// Stored as its number, so High is written as 2; reordering the enumerators would change the text.
enum class QualityTypes { Low, Middle, High };

struct Base {
  int Id = 3;
  template <class V>
  static void Fields(V& v) {
    v("Id", &Base::Id);
  }
};

// Gathers the kinds of value a record can hold. Several defaults are neither zero nor empty, so a
// test can tell a kept default from a member that was reset.
struct Everything : Base {
  QualityTypes Quality = QualityTypes::Middle;
  std::array<bool, 4> Flags{};
  std::array<int, 3> Counts{1, 2, 3};
  std::vector<int> Items;
  std::vector<bool> Opened;
  std::vector<Transform> Places;
  uint8_t Small = 9;
  int64_t Big = 0;
  double Precise = 0.5;
  engine::Quat Turn = engine::IdentityQuat();
  engine::Color Tint = engine::Color::White();
  std::string Text = "default";

  template <class V>
  static void Fields(V& v) {
    // Called first so that Id leads the JSON. Without this call the base's member would be neither
    // written nor read.
    Base::Fields(v);
    v("Quality", &Everything::Quality);
    v("Flags", &Everything::Flags);
    v("Counts", &Everything::Counts);
    v("Items", &Everything::Items);
    v("Opened", &Everything::Opened);
    v("Places", &Everything::Places);
    v("Small", &Everything::Small);
    v("Big", &Everything::Big);
    v("Precise", &Everything::Precise);
    v("Turn", &Everything::Turn);
    v("Tint", &Everything::Tint);
    v("Text", &Everything::Text);
  }
};

// Reads the root of json over a default-built T. Read is expected to return true even when single
// members are of the wrong kind: those are logged and keep their defaults, while a root of the
// wrong kind makes Read return false.
template <class T>
T FromJson(std::string_view json) {
  auto doc = engine::RecordDocument::Parse(json);
  EXPECT_TRUE(doc) << json;
  T out{};
  EXPECT_TRUE(record::Read(doc->Root("test"), out)) << json;
  return out;
}

TEST(Record, WritesCompactJsonInDeclarationOrder) {
  Location location;
  location.CurrentScene = "SCENE_05";
  location.CurrentPositionOnScene.Position = {1.5f, 0.0f, -2.0f};
  location.CurrentPositionOnScene.CameraRotation = {0.1f, 350.0f, 0.0f};
  location.IsSaveOnTransitionScene = true;
  EXPECT_EQ(record::ToJson(location, "PlayerLocaltionData"),
            R"({"CurrentScene":"SCENE_05","CurrentPositionOnScene":{"Position":{"x":1.5,"y":0.0,)"
            R"("z":-2.0},"CharacterRotation":{"x":0.0,"y":0.0,"z":0.0},"CameraRotation":{"x":0.1,)"
            R"("y":350.0,"z":0.0},"Health":1.0},"IsSaveOnTransitionScene":true})");
}

TEST(Record, BareValuesEnumsArraysAndBaseFields) {
  EXPECT_EQ(record::ToJson(-1, "count"), "-1");
  EXPECT_EQ(record::ToJson(std::string("a\"b\\c\n\x01"), "s"), R"("a\"b\\c\n\u0001")");
  Everything e;
  e.Quality = QualityTypes::High;
  e.Flags = {true, false, true, false};
  e.Items = {4, 5};
  e.Places.resize(1);
  // Beyond 32 bits, so a writer that narrowed the value to int would show here.
  e.Big = -9000000000;
  EXPECT_EQ(record::ToJson(e, "e"),
            R"({"Id":3,"Quality":2,"Flags":[true,false,true,false],"Counts":[1,2,3],)"
            R"("Items":[4,5],"Opened":[],"Places":[{"Position":{"x":0.0,"y":0.0,"z":0.0},)"
            R"("CharacterRotation":{"x":0.0,"y":0.0,"z":0.0},"CameraRotation":{"x":0.0,"y":0.0,)"
            R"("z":0.0},"Health":1.0}],"Small":9,"Big":-9000000000,"Precise":0.5,)"
            R"("Turn":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"Tint":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},)"
            R"("Text":"default"})");
}

TEST(Record, RoundTripsEveryKindExactly) {
  Everything e;
  e.Id = -7;
  e.Quality = QualityTypes::Low;
  e.Flags = {false, true, true, true};
  e.Counts = {-1, 0, 2147483647};
  e.Items = {1, -2, 3};
  e.Opened = {true, false, true};
  e.Places.resize(2);
  // 0.1 has no exact binary form, 1e-30 is tiny, and 3.4e38 lies just under the largest float,
  // about 3.4028e38.
  e.Places[1].Position = {0.1f, 1e-30f, 3.4e38f};
  e.Places[1].Health = 0.3f;
  e.Small = 255;
  e.Big = INT64_MIN;
  e.Precise = 0.1;
  // The constructor takes w first while the JSON puts it last; w is the 0.5 checked at the end.
  e.Turn = engine::Quat(0.5f, -0.5f, 0.25f, 0.125f);
  e.Tint = engine::Color(0.2f, 0.4f, 0.6f, 0.8f);
  e.Text = "Привет, мир ✓";
  Everything back = FromJson<Everything>(record::ToJson(e, "e"));
  // Comparing texts covers every listed member at once, but a value already rounded in the first
  // writing would still match itself. The direct comparisons below catch that.
  EXPECT_EQ(record::ToJson(back, "e"), record::ToJson(e, "e"));
  EXPECT_EQ(back.Places[1].Position.x, 0.1f);
  EXPECT_EQ(back.Places[1].Position.z, 3.4e38f);
  EXPECT_EQ(back.Big, INT64_MIN);
  EXPECT_EQ(back.Opened, e.Opened);
  EXPECT_EQ(back.Text, e.Text);
  EXPECT_EQ(back.Turn.w, 0.5f);
}

TEST(Record, MissingUnknownAndNullMembersKeepDefaults) {
  Everything e = FromJson<Everything>(
      R"({"Unknown":{"deep":[1,2]},"Id":11,"Text":null,"Counts":[9],"Flags":[true,true,true,true,true,true],)"
      R"("Places":[{"Health":0.5,"Extra":1},{}],"Turn":{"w":2}})");
  EXPECT_EQ(e.Id, 11);
  EXPECT_EQ(e.Text, "default");
  EXPECT_EQ(e.Quality, QualityTypes::Middle);
  // A fixed array takes what fits and keeps its defaults beyond.
  EXPECT_EQ(e.Counts, (std::array<int, 3>{9, 2, 3}));
  // Six values arrive for four places, and the last two are dropped.
  EXPECT_EQ(e.Flags, (std::array<bool, 4>{true, true, true, true}));
  ASSERT_EQ(e.Places.size(), 2u);
  EXPECT_EQ(e.Places[0].Health, 0.5f);
  // The empty object still makes an element, with its Health left at the default of 1.
  EXPECT_EQ(e.Places[1].Health, 1.0f);
  // The JSON gives w alone; x, y and z keep the zeros of the identity.
  EXPECT_EQ(e.Turn, engine::Quat(2.0f, 0.0f, 0.0f, 0.0f));  // glm: (w, x, y, z)
}

TEST(Record, ValuesOfTheWrongKindKeepDefaultsAndAreLogged) {
  LogCapture log;
  Everything e = FromJson<Everything>(
      R"({"Id":"seven","Small":256,"Big":1.5,"Items":[1,"x",3],"Quality":true,)"
      R"("Places":{"not":"an array"},"Turn":{"x":"a","y":1e39}})");
  EXPECT_EQ(e.Id, 3);
  // 256 is one past what a uint8_t holds; it is refused, not wrapped round to 0.
  EXPECT_EQ(e.Small, 9);
  // 1.5 is not cut down to 1, since an integer member refuses a fraction.
  EXPECT_EQ(e.Big, 0);
  // The bad element keeps its place as 0, so the 3 after it stays at index 2.
  EXPECT_EQ(e.Items, (std::vector<int>{1, 0, 3}));
  EXPECT_EQ(e.Quality, QualityTypes::Middle);
  EXPECT_TRUE(e.Places.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Id is string"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Items[1]"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Turn.x"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Turn.y"));  // beyond the range of a float
  // One error for each refused value: Id, Small, Big, Items[1], Quality, Places, Turn.x and
  // Turn.y.
  EXPECT_EQ(log.Count(LogLevel::Error), 8);

  // A whole value of the wrong kind is refused to the caller.
  auto doc = engine::RecordDocument::Parse(R"({"a":1})");
  int count = 5;
  EXPECT_FALSE(record::Read(doc->Root("count"), count));
  EXPECT_EQ(count, 5);
}

// A reader that must tell a null or missing entry from a default one.
struct Sparse {
  // The outer optional tells a null list from an empty one, the inner one a null entry from an
  // entry full of defaults.
  std::optional<std::vector<std::optional<Transform>>> Places;
  std::optional<int> Count;
  template <class V>
  static void Fields(V& v) {
    v("Places", &Sparse::Places);
    v("Count", &Sparse::Count);
  }
};

TEST(Record, OptionalsAreNullWhenEmptyAndReadNullAsEmpty) {
  Sparse s;
  EXPECT_EQ(record::ToJson(s, "s"), R"({"Places":null,"Count":null})");
  // Makes two empty entries. The second is then filled, so the first is written as null.
  s.Places.emplace(2);
  (*s.Places)[1].emplace().Health = 0.5f;
  s.Count = 4;
  EXPECT_EQ(record::ToJson(s, "s"),
            R"({"Places":[null,{"Position":{"x":0.0,"y":0.0,"z":0.0},"CharacterRotation":)"
            R"({"x":0.0,"y":0.0,"z":0.0},"CameraRotation":{"x":0.0,"y":0.0,"z":0.0},)"
            R"("Health":0.5}],"Count":4})");

  Sparse back = FromJson<Sparse>(R"({"Places":[{},null,{"Health":0.25}]})");
  EXPECT_FALSE(back.Count);
  ASSERT_TRUE(back.Places);
  ASSERT_EQ(back.Places->size(), 3u);
  EXPECT_TRUE((*back.Places)[0]);  // present, all of it default
  EXPECT_FALSE((*back.Places)[1]);
  EXPECT_EQ((*back.Places)[2]->Health, 0.25f);
  EXPECT_FALSE(FromJson<Sparse>(R"({"Places":null})").Places);

  LogCapture log;
  Sparse wrong = FromJson<Sparse>(R"({"Places":[7],"Count":"x"})");
  // A value of the wrong kind leaves the optional empty, just as null does; the log is what tells
  // the two apart.
  EXPECT_FALSE((*wrong.Places)[0]);
  EXPECT_FALSE(wrong.Count);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Places[0]"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Count"));
}

TEST(Record, NonFiniteFloatsAreWrittenAsTheFieldDefault) {
  LogCapture log;
  Transform t;
  // JSON has no form for NaN or infinity. The default belongs to the field, so Health falls back
  // to 1.0 and Position.y to 0.0.
  t.Health = std::nanf("");
  t.Position.y = INFINITY;
  EXPECT_EQ(record::ToJson(t, "T"),
            R"({"Position":{"x":0.0,"y":0.0,"z":0.0},"CharacterRotation":{"x":0.0,"y":0.0,)"
            R"("z":0.0},"CameraRotation":{"x":0.0,"y":0.0,"z":0.0},"Health":1.0})");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"T\": Health is not a finite number"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Position.y"));
}

TEST(Record, InvalidUtf8IsReplacedSoTheTextReadsBack) {
  // Four replacement characters result: one for 0xff, one for 0xc3, which lacks its second byte,
  // and one for each of the two bytes of the unfinished sequence at the end. The '(' after 0xc3 is
  // kept.
  const std::string json = record::ToJson(std::string("ok\xff\xc3(\xe2\x82"), "s");
  EXPECT_EQ(json, "\"ok\xef\xbf\xbd\xef\xbf\xbd(\xef\xbf\xbd\xef\xbf\xbd\"");
  EXPECT_TRUE(engine::RecordDocument::Parse(json));
}

}  // namespace
