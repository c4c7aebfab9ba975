/*
 * Checks the path of scripted input from text to engine. InputScript::Parse, or Load for a file,
 * turns lines of JSON into a list of events or fails with an error that names the line. A
 * ScriptPlayer is then fed the current time and passes the events that are due to an
 * InputInjector, and a ManualRunner step lets the engine see them. The tests that play a script
 * build an Engine, install the platform modules and then create the injector on it. Within a frame
 * the order is Feed, then Step, then the look at Input or the widget log.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include <fstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/modules/PlatformModules.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiScene.h"

namespace {

using app::InputScript;
using app::ScriptEvent;

// Parses one script holding each input event type, then checks the events by index. The text also
// mixes accepted line forms: a blank line, a line ending in CRLF, and a last line with no newline
// at all. Fields left out on purpose show the defaults.
TEST(InputScriptTest, ReadsEveryEventTypeWithItsFields) {
  const std::string text =
      "{\"t\": 0, \"type\": \"key_down\", \"key\": \"W\"}\n"
      "\n"
      "{\"t\": 0.5, \"type\": \"key_up\", \"key\": \"LeftShift\"}\r\n"
      "{\"t\": 0.5, \"type\": \"mouse_move\", \"x\": 400, \"y\": 300.5}\n"
      "{\"t\": 1, \"type\": \"mouse_down\", \"button\": \"right\"}\n"
      "{\"t\": 1.5, \"type\": \"mouse_up\", \"x\": 10, \"y\": 20}\n"
      "{\"t\": 2, \"type\": \"touch_down\", \"id\": 2, \"x\": 100, \"y\": 200}\n"
      "{\"t\": 2.1, \"type\": \"touch_move\", \"x\": 110, \"y\": 210}\n"
      "{\"t\": 2.2, \"type\": \"touch_up\", \"id\": 2}\n"
      "{\"t\": 3, \"type\": \"tap\", \"widget\": \"Canvas/Pause Button\"}\n"
      "{\"t\": 4, \"type\": \"tap\", \"x\": 5, \"y\": 6, \"id\": 1}";
  std::string error;
  const auto script = InputScript::Parse(text, &error);
  ASSERT_TRUE(script) << error;
  const auto& e = script->Events();
  // Eleven lines give ten events, because the blank second line yields none. Stopping here on a
  // wrong count keeps the indexing below inside the list.
  ASSERT_EQ(e.size(), 10u);
  EXPECT_EQ(e[0].type, ScriptEvent::Type::KeyDown);
  EXPECT_EQ(e[0].key, engine::Key::W);
  EXPECT_EQ(e[0].line, 1);
  EXPECT_EQ(e[1].key, engine::Key::LeftShift);
  EXPECT_EQ(e[1].line, 3);  // the blank line counts
  EXPECT_EQ(*e[2].position, engine::Vec2(400.0f, 300.5f));
  EXPECT_EQ(e[3].button, engine::MouseButton::Right);
  // A mouse button event may leave out x and y; its position is then empty rather than zero, so a
  // reader has to test it before dereferencing.
  EXPECT_FALSE(e[3].position);
  // The mouse_up line gives no button, and a missing button reads as the left one.
  EXPECT_EQ(e[4].button, engine::MouseButton::Left);
  EXPECT_EQ(*e[4].position, engine::Vec2(10.0f, 20.0f));
  EXPECT_EQ(e[5].id, 2);
  // The touch_move line has no id, so it gets finger 0, although the touch_down before it used
  // finger 2.
  EXPECT_EQ(e[6].id, 0);
  EXPECT_FALSE(e[7].position);
  EXPECT_EQ(e[8].widget, "Canvas/Pause Button");
  EXPECT_EQ(e[9].id, 1);
  EXPECT_EQ(*e[9].position, engine::Vec2(5.0f, 6.0f));
  // The length is the time of the last event, here the tap at t 4.
  EXPECT_DOUBLE_EQ(script->Length(), 4.0);
}

// Puts each bad line between good ones and expects the parse to fail with an error that starts
// with the bad line's number and contains the expected words.
TEST(InputScriptTest, ABadLineIsAnErrorNamingItsNumber) {
  const std::string good = "{\"t\": 1, \"type\": \"key_down\", \"key\": \"W\"}\n";
  struct Case {
    // The bad line without its newline, which the loop adds.
    std::string line;
    // A fragment the error must contain, so the rest of the wording can change without breaking
    // the test.
    std::string says;
  };
  // The cases at t 2 come after the good line at t 1, so they pass the time order check and fail
  // for their own reason; the one at t 0.5 is there to break that order. Names are matched by
  // exact case: "W" is a key but "w" is not, and "right" is a button but "Left" is not. The range
  // cases sit just outside their limits where they can, such as a pitch of 91 against 90 or a time
  // of 86401 against 86400.
  const Case cases[] = {
      {"{\"t\": 1, \"type\": \"key_down\", \"key\": \"W\"", "not valid JSON"},
      {"[1, 2]", "one JSON object"},
      {"{\"type\": \"key_down\", \"key\": \"W\"}", "needs \"t\""},
      {"{\"t\": \"1\", \"type\": \"key_down\", \"key\": \"W\"}", "\"t\" must be a number"},
      {"{\"t\": 0.5, \"type\": \"key_down\", \"key\": \"W\"}", "time order"},
      {"{\"t\": 2}", "needs \"type\""},
      {"{\"t\": 2, \"type\": \"jump\"}", "unknown type \"jump\""},
      {"{\"t\": 2, \"type\": \"key_down\"}", "needs \"key\""},
      {"{\"t\": 2, \"type\": \"key_down\", \"key\": \"w\"}", "unknown key \"w\""},
      {"{\"t\": 2, \"type\": \"mouse_move\", \"x\": 3}", "both \"x\" and \"y\""},
      {"{\"t\": 2, \"type\": \"mouse_move\", \"x\": 3, \"y\": \"4\"}", "\"y\" must be a number"},
      {"{\"t\": 2, \"type\": \"mouse_down\", \"button\": \"Left\"}", "\"button\""},
      {"{\"t\": 2, \"type\": \"touch_down\", \"id\": -1, \"x\": 1, \"y\": 1}", "\"id\""},
      {"{\"t\": 2, \"type\": \"touch_down\", \"id\": 1.5, \"x\": 1, \"y\": 1}", "\"id\""},
      {"{\"t\": 2, \"type\": \"touch_move\", \"id\": 1}", "needs \"x\""},
      {"{\"t\": 2, \"type\": \"tap\"}", "\"widget\" or \"x\" and \"y\""},
      {"{\"t\": 2, \"type\": \"tap\", \"widget\": \"\"}", "scene-object path"},
      {"{\"t\": 2, \"type\": \"tap\", \"widget\": \"A\", \"x\": 1, \"y\": 1}", "either"},
      {"{\"t\": 2, \"type\": \"key_up\", \"key\": \"W\", \"x\": 1}", "unknown member \"x\""},
      {"{\"t\": 2, \"type\": \"place\", \"yaw\": 3}", "needs \"position\""},
      {"{\"t\": 2, \"type\": \"place\", \"position\": [1, 2]}", "[x, y, z]"},
      {"{\"t\": 2, \"type\": \"place\", \"position\": [1, \"2\", 3]}", "finite numbers"},
      {"{\"t\": 2, \"type\": \"place\", \"position\": [1, 2, 3], \"pitch\": 91}", "-90 to 90"},
      {"{\"t\": 2, \"type\": \"place\", \"position\": [1, 2, 3], \"yaw\": \"east\"}",
       "\"yaw\" must be a number"},
      {"{\"t\": 2, \"type\": \"place\", \"position\": [1, 2, 3], \"roll\": 1}", "unknown member"},
      // Values that would hang, abort or overflow a run.
      {"{\"t\": 1e400, \"type\": \"key_down\", \"key\": \"W\"}", "beyond the range of a double"},
      {"{\"t\": 86401, \"type\": \"key_down\", \"key\": \"W\"}", "\"t\" lies beyond 86400 seconds"},
      {"{\"t\": 2, \"type\": \"mouse_move\", \"x\": 1e30, \"y\": 4}", "\"x\" must lie within"},
      {"{\"t\": 2, \"type\": \"touch_down\", \"x\": 1, \"y\": -16385}", "\"y\" must lie within"},
      {"{\"t\": 2, \"type\": \"key_down\", \"key\": \"W\", \"key\": \"S\"}", "repeats the member \"key\""},
      {"{\"t\": 2, \"type\": \"key_down\", \"key\": \"" + std::string(5000, 'W') + "\"}",
       "longer than 4096 characters"},
      {"{\"t\": 2, \"type\": \"place\", \"position\": [1e300, 2, 3]}", "finite numbers"},
      {"{\"t\": 2, \"type\": \"wait\"}", "either \"widget\" or \"state\""},
      {"{\"t\": 2, \"type\": \"wait\", \"widget\": \"A\", \"state\": \"/asleep\", \"equals\": true}", "either"},
      {"{\"t\": 2, \"type\": \"wait\", \"widget\": \"A\", \"equals\": true}", "go with \"state\""},
      {"{\"t\": 2, \"type\": \"wait\", \"state\": \"/day\", \"equals\": 1, \"at_least\": 1}", "either \"equals\""},
      {"{\"t\": 2, \"type\": \"wait\", \"state\": \"/day\", \"at_least\": \"1\"}", "must be a number"},
      {"{\"t\": 2, \"type\": \"wait\", \"state\": \"asleep\", \"equals\": true}", "JSON pointer"},
      {"{\"t\": 2, \"type\": \"wait\", \"state\": \"/a~2\", \"equals\": true}", "JSON pointer"},
      {"{\"t\": 2, \"type\": \"wait\", \"state\": \"/asleep\"}", "needs either \"equals\""},
      {"{\"t\": 2, \"type\": \"wait\", \"widget\": \"A\", \"timeout\": 0}", "\"timeout\" must be above 0"},
      {"{\"t\": 2, \"type\": \"wait\", \"widget\": \"A\", \"timeout\": 1e9}", "at most a day"},
      {"{\"t\": 2, \"type\": \"wait\", \"widget\": \"A\", \"key\": \"W\"}", "unknown member"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(good + "\n" + c.line + "\n" + good, &error)) << c.line;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << c.line << " -> " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.line << " -> " << error;
  }
}

// The first place sets both angles and the second leaves them out, which must read as yaw 0 and
// pitch 0.
TEST(InputScriptTest, APlaceTakesAPointAndAViewThatDefaultsToLevelNorth) {
  std::string error;
  const auto script = InputScript::Parse(
      "{\"t\": 1, \"type\": \"place\", \"position\": [1.5, 0.9, -4], \"yaw\": 90, \"pitch\": -20}\n"
      "{\"t\": 2, \"type\": \"place\", \"position\": [0, 2, 0]}\n",
      &error);
  ASSERT_TRUE(script) << error;
  const auto& e = script->Events();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].type, ScriptEvent::Type::Place);
  EXPECT_EQ(e[0].place, engine::Vec3(1.5f, 0.9f, -4.0f));
  EXPECT_FLOAT_EQ(e[0].yaw, 90.0f);
  EXPECT_FLOAT_EQ(e[0].pitch, -20.0f);
  EXPECT_FLOAT_EQ(e[1].yaw, 0.0f);
  EXPECT_FLOAT_EQ(e[1].pitch, 0.0f);
}

// The script parses, since a place is well formed without a scene; the failure comes only when it
// is played. Nothing here creates a player object, so Feed returns false and gives the reason with
// the line of the event.
TEST(InputScriptTest, APlaceWithoutAPlayerNamesItsLine) {
  engine::Engine engine;
  engine::InstallPlatformModules(engine);
  engine::InputInjector input(engine);
  const auto script =
      InputScript::Parse("{\"t\": 0, \"type\": \"place\", \"position\": [0, 1, 0]}\n", nullptr);
  ASSERT_TRUE(script);
  app::ScriptPlayer player(*script);
  std::string error;
  EXPECT_FALSE(player.Feed(0.0, engine, input, &error));
  EXPECT_NE(error.find("line 1: no player"), std::string::npos) << error;
}

// Errors from Load carry the file name in front of the line number. A file that does not exist is
// reported by name too.
TEST(InputScriptTest, LoadNamesTheFileOfABadLine) {
  testsupport::TempFolder folder;
  const auto file = folder.Path() / "walk.jsonl";
  // The stream is a temporary, closed and flushed at the end of this statement, so Load sees the
  // whole text. The second line lacks its type.
  std::ofstream(file) << "{\"t\": 0, \"type\": \"key_down\", \"key\": \"W\"}\n{\"t\": 1}\n";
  std::string error;
  EXPECT_FALSE(InputScript::Load(file, &error));
  EXPECT_NE(error.find("walk.jsonl: line 2:"), std::string::npos) << error;
  EXPECT_FALSE(InputScript::Load(folder.Path() / "missing.jsonl", &error));
  EXPECT_NE(error.find("missing.jsonl"), std::string::npos) << error;
}

// A script that is not a regular file, or too large, is refused before it is read: a FIFO
// would hang the run, a device or an endless file would exhaust its memory.
TEST(InputScriptTest, ScriptsThatAreNotSmallRegularFilesAreRefused) {
  testsupport::TempFolder folder;
  const auto fifo = folder.Path() / "fifo.jsonl";
  // Without the FIFO the case below would fail for the wrong reason, so the test stops if it
  // cannot be made.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const auto big = folder.Path() / "big.jsonl";
  // resize_file needs an existing file, so an empty one is created first and then grown to one
  // byte over the limit.
  std::ofstream(big).close();
  std::filesystem::resize_file(big, InputScript::kMaxFileBytes + 1);  // sparse
  struct Case {
    std::filesystem::path file;
    const char* says;
  };
  for (const Case& c : {Case{folder.Path(), "is a folder"}, Case{fifo, "is not a regular file"},
                        Case{"/dev/zero", "is not a regular file"}, Case{big, "is larger than"}}) {
    std::string error;
    EXPECT_FALSE(InputScript::Load(c.file, &error)) << c.file;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.file << " -> " << error;
  }
}

// Feeds the player at 0, 0.05 and 0.1 seconds with a frame after each feed. An event goes out on
// the first feed whose time has reached its own.
TEST(InputScriptTest, EventsReachTheInputWhenTheirTimeComes) {
  engine::Engine engine;
  engine::InstallPlatformModules(engine);
  engine::ManualRunner run(engine);
  engine::InputInjector input(engine);
  const auto script = InputScript::Parse(
      "{\"t\": 0, \"type\": \"key_down\", \"key\": \"W\"}\n"
      "{\"t\": 0.1, \"type\": \"key_up\", \"key\": \"W\"}\n"
      "{\"t\": 0.1, \"type\": \"key_down\", \"key\": \"Space\"}\n",
      nullptr);
  ASSERT_TRUE(script);
  app::ScriptPlayer player(*script);
  std::string error;
  ASSERT_TRUE(player.Feed(0.0, engine, input, &error));
  run.Step(0.05f);
  EXPECT_TRUE(engine::Input::GetKey(engine::Key::W));
  // Nothing is due between 0 and 0.1, so this feed succeeds without sending anything and W stays
  // down.
  ASSERT_TRUE(player.Feed(0.05, engine, input, &error));
  run.Step(0.05f);
  EXPECT_TRUE(engine::Input::GetKey(engine::Key::W));
  EXPECT_FALSE(engine::Input::GetKey(engine::Key::Space));
  EXPECT_FALSE(player.Finished());
  // Both events at 0.1 go out in this one feed. The player counts as finished as soon as the last
  // event is sent, before the engine has stepped over it.
  ASSERT_TRUE(player.Feed(0.1, engine, input, &error));
  EXPECT_TRUE(player.Finished());
  run.Step(0.05f);
  EXPECT_FALSE(engine::Input::GetKey(engine::Key::W));
  // GetKeyDown holds only for the frame in which the key went down, so it has to be read right
  // after this step.
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::Key::Space));
}

// A tap given by widget path must reach that object as a full press and release. One feed is
// enough: the frames after it carry the tap through to the click.
TEST(InputScriptTest, AWidgetTapClicksTheObjectAtItsPath) {
  engine::Engine engine;
  engine::InstallPlatformModules(engine);
  engine::ManualRunner run(engine);
  engine::InputInjector input(engine);
  std::vector<std::string> log;
  engine::SceneObject* canvas = testsupport::MakeCanvas("Canvas");
  engine::SceneObject* panel = testsupport::MakeWidget("Panel", canvas, {0, 0, 400, 400});
  engine::SceneObject* button = testsupport::MakeWidget("Button", panel, {100, 100, 50, 50});
  // A second object of the same name elsewhere: the path picks the right one.
  std::vector<std::string> decoyLog;
  // The decoy writes to its own log, so a tap that went to the wrong button shows up as an entry
  // there.
  testsupport::MakeWidget("Button", canvas, {300, 300, 50, 50})->AddComponent<testsupport::PointerLog>(&decoyLog);
  button->AddComponent<testsupport::PointerLog>(&log);
  const auto script = InputScript::Parse("{\"t\": 0, \"type\": \"tap\", \"widget\": \"Canvas/Panel/Button\"}\n", nullptr);
  ASSERT_TRUE(script);
  app::ScriptPlayer player(*script);
  std::string error;
  run.Step(0.02f);
  ASSERT_TRUE(player.Feed(0.0, engine, input, &error)) << error;
  run.StepFrames(3, 0.02f);
  // A finger that lifts leaves the widget too.
  EXPECT_EQ(log, (std::vector<std::string>{"Button:Enter", "Button:Down", "Button:Up", "Button:Click",
                                           "Button:Exit"}));
  EXPECT_TRUE(decoyLog.empty());
}

// A wait holds the events after it until its widget shows, however long that takes, and the
// script's clock stands still meanwhile; one that waits too long names its line.
TEST(InputScriptTest, AWaitHoldsTheRestUntilItsWidgetShowsAndStopsTheScriptsClock) {
  engine::Engine engine;
  engine::InstallPlatformModules(engine);
  engine::ManualRunner run(engine);
  engine::InputInjector input(engine);
  engine::SceneObject* canvas = testsupport::MakeCanvas("Canvas");
  engine::SceneObject* dialog = testsupport::MakeWidget("Dialog", canvas, {100, 100, 200, 100});
  // The wait needs the widget to show, so the dialog exists from the start but is inactive.
  dialog->SetActive(false);
  const auto script = InputScript::Parse(
      "{\"t\": 1, \"type\": \"wait\", \"widget\": \"Canvas/Dialog\", \"timeout\": 5}\n"
      "{\"t\": 1.5, \"type\": \"key_down\", \"key\": \"Space\"}\n",
      nullptr);
  ASSERT_TRUE(script);
  app::ScriptPlayer player(*script);
  std::string error;
  run.Step(0.02f);
  // The script reaches the wait at 1.0 and stays there. At 3.0 it has waited two seconds, still
  // under the timeout of 5, and the script's time has not passed 1.
  for (double now : {0.0, 1.0, 2.0, 3.0}) {
    ASSERT_TRUE(player.Feed(now, engine, input, &error)) << error;
    run.Step(0.02f);
    EXPECT_FALSE(engine::Input::GetKey(engine::Key::Space)) << now;
    EXPECT_LE(player.ScriptTime(now), 1.0) << now;
  }
  dialog->SetActive(true);
  ASSERT_TRUE(player.Feed(4.0, engine, input, &error)) << error;
  // The wait ends on this feed after three seconds. Those seconds do not count for the script, so
  // from here its time is the given time less 3.
  EXPECT_DOUBLE_EQ(player.ScriptTime(4.0), 1.0);
  // 4.4 is script time 1.4, just before the key at 1.5; the feed at 4.5 below reaches it.
  ASSERT_TRUE(player.Feed(4.4, engine, input, &error)) << error;
  run.Step(0.02f);
  EXPECT_FALSE(engine::Input::GetKey(engine::Key::Space));
  ASSERT_TRUE(player.Feed(4.5, engine, input, &error)) << error;
  run.Step(0.02f);
  EXPECT_TRUE(engine::Input::GetKey(engine::Key::Space));
  EXPECT_TRUE(player.Finished());

  const auto never = InputScript::Parse(
      "{\"t\": 0, \"type\": \"key_down\", \"key\": \"W\"}\n"
      "{\"t\": 0, \"type\": \"wait\", \"widget\": \"Canvas/Nothing\", \"timeout\": 2}\n",
      nullptr);
  ASSERT_TRUE(never);
  app::ScriptPlayer stuck(*never);
  EXPECT_TRUE(stuck.Feed(0.0, engine, input, &error));
  // Exactly two seconds of waiting is still within the timeout of 2; only the feed at 2.1 goes
  // past it and fails.
  EXPECT_TRUE(stuck.Feed(2.0, engine, input, &error));
  EXPECT_FALSE(stuck.Feed(2.1, engine, input, &error));
  EXPECT_NE(error.find("line 2:"), std::string::npos) << error;
  EXPECT_NE(error.find("Canvas/Nothing"), std::string::npos) << error;
}

TEST(InputScriptTest, ATapOnAMissingWidgetNamesItsLine) {
  engine::Engine engine;
  engine::InstallPlatformModules(engine);
  engine::InputInjector input(engine);
  const auto script = InputScript::Parse(
      "{\"t\": 0, \"type\": \"key_down\", \"key\": \"W\"}\n"
      "{\"t\": 0, \"type\": \"tap\", \"widget\": \"Canvas/Nothing\"}\n",
      nullptr);
  ASSERT_TRUE(script);
  app::ScriptPlayer player(*script);
  std::string error;
  EXPECT_FALSE(player.Feed(0.0, engine, input, &error));
  EXPECT_NE(error.find("line 2:"), std::string::npos) << error;
  EXPECT_NE(error.find("Canvas/Nothing"), std::string::npos) << error;
}

}  // namespace
