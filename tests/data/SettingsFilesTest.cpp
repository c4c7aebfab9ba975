// The settings files of data/ (physics, layers, navigation, window) are read
// through the fields visitor: a bad file is a located error naming the file
// and the field, and its loader gives nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/navigation/NavigationSettings.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/window/WindowSettings.h"
#include "tests/support/TempFolder.h"

namespace {

using Path = std::filesystem::path;
using Errors = std::vector<std::string>;
// Loads a file; true when it gave settings.
using Loader = std::function<bool(const Path&, Errors&)>;

// A settings file paired with its loader, so that one table can drive loaders whose settings have
// different types. The lambdas below reduce each result to whether it holds a value, because these
// tests look at the errors and not at the settings.
struct SettingsFile {
  const char* file;  // as in data/
  Loader load;
};

const SettingsFile kPhysics{"physics/settings.json", [](const Path& p, Errors& e) {
                              return engine::PhysicsSettings::LoadFile(p, e).has_value();
                            }};
const SettingsFile kLayers{"physics/layers.json", [](const Path& p, Errors& e) {
                             return engine::PhysicsLayers::LoadFile(p, e).has_value();
                           }};
const SettingsFile kNavigation{"navigation/settings.json", [](const Path& p, Errors& e) {
                                 return engine::NavigationSettings::LoadFile(p, e).has_value();
                               }};
const SettingsFile kWindow{"window/settings.json", [](const Path& p, Errors& e) {
                             return engine::WindowSettings::LoadFile(p, e).has_value();
                           }};

// Each text holds a single fault. The loader must refuse the whole file for it and report it once,
// without follow-up errors.
TEST(SettingsFiles, ABadFileIsALocatedErrorAndLoadsNothing) {
  struct Case {
    const SettingsFile* settings;
    const char* text;
    // The error reads "<file>" + `at` + ...`says`...
    const char* at;
    // Looked for anywhere in the message, so the wording around it can change without failing the
    // test.
    const char* says;
  };
  // The path in a message locates the fault: members are joined by dots and list items carry an
  // index from 0, so a cost of 0.5 in the second area is reported at areas[1].cost. Faults of the
  // text as a whole name no field in this way: "{" ends too early, 1e400 is beyond the largest
  // double (about 1.8e308), and a repeated "agent" is an error instead of one value replacing the
  // other.
  const Case cases[] = {
      {&kPhysics, R"({"sleepTime": -1})", ", field 'sleepTime': ", "must not be negative"},
      {&kPhysics, R"({"gravity": [0, 1]})", ", field 'gravity': ", "expected a list of 3 numbers"},
      {&kPhysics, R"({"solverIterations": 1.5})", ", field 'solverIterations': ",
       "expected a whole number"},
      {&kPhysics, R"({"defaultBounciness": 2})", ", field 'defaultBounciness': ", "0..1"},
      {&kPhysics, R"({"gravty": [0, -9, 0]})", ", field 'gravty': ", "no such field"},
      {&kPhysics, "{", " is not valid JSON", "line 1"},
      {&kLayers, R"({"layers": {"32": "Far"}})", ", field 'layers.32': ", "not a layer index"},
      {&kLayers, R"({"layers": {"1": "A", "2": "A"}})", ", field 'layers.2': ", "used twice"},
      {&kLayers, R"({"layers": {"0": "Default"}, "ignoreCollisions": [["Default", "Nowhere"]]})",
       ", field 'ignoreCollisions[0]': ", "unknown layer \"Nowhere\""},
      {&kLayers, R"({"ignoreCollisions": [["Default"]]})", ", field 'ignoreCollisions[0]': ",
       "expected a list of 2"},
      {&kNavigation, R"({"agent": {"radius": -1}})", ", field 'agent.radius': ", "must be positive"},
      {&kNavigation, R"({"agent": "big"})", ", field 'agent': ", "expected an object"},
      {&kNavigation, R"({"agent": {"radius": 1e400}})", " holds a number beyond the range of a double",
       "line 1"},
      {&kNavigation, R"({"agent": {"radius": 0.3}, "agent": {"radius": 0.4}})",
       " repeats the member \"agent\"", "the top"},
      {&kNavigation, R"({"build": {"tileSize": 300}})", ", field 'build.tileSize': ", "8.."},
      {&kNavigation, R"({"query": {"extents": [1, 0, 1]}})", ", field 'query.extents': ",
       "positive"},
      {&kNavigation, R"({"areas": [{"name": "A"}, {"name": "B", "cost": 0.5}]})",
       ", field 'areas[1].cost': ", "at least 1"},
      {&kWindow, R"({"width": 0})", ", field 'width': ", "at least 1"},
      {&kWindow, R"({"outlineColor": "yellow"})", ", field 'outlineColor': ", "expected a colour"},
      {&kWindow, R"({"fontFiles": ["a.ttf", 1]})", ", field 'fontFiles[1]': ", "expected a text"},
      {&kWindow, "[1]", ": ", "expected an object of fields"},
  };
  testsupport::TempFolder folder;
  for (const Case& c : cases) {
    // Rows of the same loader share one path, so each text must replace the one written before it.
    const Path file = folder / c.settings->file;
    std::filesystem::create_directories(file.parent_path());
    testsupport::WriteFile(file, c.text);
    Errors errors;
    EXPECT_FALSE(c.settings->load(file, errors)) << c.settings->file << " " << c.text;
    ASSERT_EQ(errors.size(), 1u) << c.settings->file << " " << c.text;
    // generic_string gives forward slashes on Windows too, and the errors have to print the path
    // in that form.
    const std::string at = file.generic_string() + c.at;
    // A reverse search from position 0 can match only at the very start, so this requires the
    // message to begin with the path and field.
    EXPECT_EQ(errors[0].rfind(at, 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
  }
}

TEST(SettingsFiles, EveryProblemOfAFileIsCollectedAndAMissingFileIsOne) {
  testsupport::TempFolder folder;
  const Path file = folder / "settings.json";
  // Values out of range are checked once every value was read.
  for (const char* text : {R"({"sleepTime": -1, "solverIterations": 0})",
                           R"({"gravity": 1, "gravty": [0, -9, 0]})"}) {
    // The first text has two values of the right type but out of range, the second a value of the
    // wrong type and an unknown name. Two errors each time show that loading goes on after the
    // first problem.
    testsupport::WriteFile(file, text);
    Errors errors;
    EXPECT_FALSE(kPhysics.load(file, errors)) << text;
    EXPECT_EQ(errors.size(), 2u) << text;
  }

  // Nothing creates missing.json, so the loaders have to turn a failed read into one error instead
  // of returning default settings.
  for (const SettingsFile* settings : {&kPhysics, &kLayers, &kNavigation, &kWindow}) {
    Errors missing;
    EXPECT_FALSE(settings->load(folder / "missing.json", missing)) << settings->file;
    ASSERT_EQ(missing.size(), 1u) << settings->file;
    EXPECT_NE(missing[0].find("missing.json cannot be read"), std::string::npos) << missing[0];
  }
}

}  // namespace
