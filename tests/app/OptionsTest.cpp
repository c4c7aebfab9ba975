/*
 * Feeds argument lists to the option parser and checks what comes back: either a filled set of
 * options or an error text. The tests assert that the options are there before they read them,
 * since a refused command line leaves them empty. One test pins the values that hold without
 * arguments, another the values taken from a full command line, and a table of bad command lines
 * checks that the error names the culprit. The last two cover how many arguments an option
 * consumes.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The list starts at the first option, with no program name before it: the lone "headless" below
// is reported as unknown, not skipped.
app::ParsedOptions Parse(std::vector<std::string> args) { return app::ParseOptions(args); }

TEST(OptionsTest, DefaultsWithoutArguments) {
  const app::ParsedOptions r = Parse({});
  ASSERT_TRUE(r.options) << r.error;
  const app::Options& o = *r.options;
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.dataDir, "data");
  EXPECT_TRUE(o.saveDir.empty());
  EXPECT_FALSE(o.seed);
  EXPECT_DOUBLE_EQ(o.dt, 1.0 / 60.0);
  // False can only mean that no count was given, as the parser refuses "--frames 0".
  EXPECT_FALSE(o.frames);
  EXPECT_FALSE(o.minutes);
  EXPECT_TRUE(o.script.empty());
  EXPECT_TRUE(o.scene.empty());
  EXPECT_FALSE(o.newGame);
  EXPECT_FALSE(o.saveOnExit);
  EXPECT_TRUE(o.stateOut.empty());
}

// The values differ from the defaults pinned above, so an ignored option shows up. --screenshot-at
// is left out because it is refused beside --headless; it has its own test.
TEST(OptionsTest, EveryOptionTakesItsValue) {
  const app::ParsedOptions r =
      Parse({"--headless", "--data", "d", "--save-dir", "s", "--seed", "18446744073709551615", "--dt",
             "0.02", "--frames", "10", "--minutes", "90", "--script", "in.jsonl", "--scene", "Main Menu",
             "--new-game", "--save-on-exit", "--state-out", "out.json", "--internet-probe",
             "http://127.0.0.1:8080/probe"});
  ASSERT_TRUE(r.options) << r.error;
  const app::Options& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.saveDir, "s");
  // The largest unsigned 64-bit number, 2^64 - 1, must arrive exact; a way through a double would
  // round it. The table below refuses the next number up.
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_DOUBLE_EQ(o.dt, 0.02);
  EXPECT_EQ(o.frames, 10);
  EXPECT_EQ(o.minutes, 90);
  EXPECT_EQ(o.script, "in.jsonl");
  EXPECT_EQ(o.scene, "Main Menu");
  EXPECT_TRUE(o.newGame);
  EXPECT_TRUE(o.saveOnExit);
  EXPECT_EQ(o.stateOut, "out.json");
  EXPECT_EQ(o.internetProbe, "http://127.0.0.1:8080/probe");
}

TEST(OptionsTest, BadCommandLinesAreErrorsNamingTheOption) {
  struct Case {
    std::vector<std::string> args;
    // Searched for inside the error, so the rest of the wording may change.
    std::string named;  // a part of the error
  };
  // Numbers must be valid to their last character: "12x" and "1.5" are no frame counts. The bad
  // --dt values lie on both sides of 0.0001 to 1, and "nan" is there because it compares false
  // with either bound. In "--screenshot-at 2 --frames" the second option is taken as the file and
  // fails for not being a PNG. The clash with --headless stands in both orders, so the check can't
  // depend on which comes first.
  const Case cases[] = {
      {{"--speed", "2"}, "unknown option \"--speed\""},
      {{"-x"}, "unknown option \"-x\""},
      {{"headless"}, "unknown option \"headless\""},
      {{"--frames"}, "--frames"},
      {{"--frames", "0"}, "--frames"},
      {{"--frames", "-3"}, "--frames"},
      {{"--frames", "12x"}, "--frames"},
      {{"--frames", "1.5"}, "--frames"},
      {{"--minutes", ""}, "--minutes"},
      {{"--minutes", "ten"}, "--minutes"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--seed", "+4"}, "--seed"},
      {{"--dt", "0"}, "--dt"},
      {{"--dt", "-0.1"}, "--dt"},
      {{"--dt", "1.5"}, "--dt"},
      {{"--dt", "nan"}, "--dt"},
      {{"--dt", "inf"}, "--dt"},
      {{"--dt", "1/60"}, "--dt"},
      {{"--dt", "0.00009"}, "--dt needs a number of seconds from 0.0001 to 1"},  // for ever
      {{"--dt", "1e-300"}, "--dt"},
      {{"--data"}, "--data"},
      {{"--save-dir", ""}, "--save-dir"},
      {{"--script"}, "--script"},
      {{"--scene"}, "--scene"},
      {{"--state-out"}, "--state-out"},
      {{"--internet-probe"}, "--internet-probe needs an http or https address"},
      {{"--internet-probe", "file:///etc/hostname"}, "not \"file:///etc/hostname\""},
      {{"--internet-probe", "127.0.0.1:9"}, "--internet-probe"},
      {{"--headless", "--frames", "5", "--bogus"}, "unknown option \"--bogus\""},
      {{"--screenshot-at"}, "--screenshot-at needs a number of seconds"},
      {{"--screenshot-at", "2"}, "--screenshot-at needs a PNG file"},
      {{"--screenshot-at", "-1", "a.png"}, "not \"-1\""},
      {{"--screenshot-at", "soon", "a.png"}, "not \"soon\""},
      {{"--screenshot-at", "nan", "a.png"}, "--screenshot-at"},
      {{"--screenshot-at", "inf", "a.png"}, "--screenshot-at"},
      {{"--screenshot-at", "a.png", "2"}, "--screenshot-at needs a number of seconds"},
      {{"--screenshot-at", "2", "shot.jpg"}, "not \"shot.jpg\""},
      {{"--screenshot-at", "2", ".png"}, "--screenshot-at needs a PNG file"},
      {{"--screenshot-at", "2", "--frames"}, "--screenshot-at needs a PNG file"},
      {{"--headless", "--screenshot-at", "2", "a.png"}, "--headless"},
      {{"--screenshot-at", "2", "a.png", "--headless"}, "--headless"},
  };
  for (const Case& c : cases) {
    // Brackets keep an empty argument visible in a failure: "--minutes" with "" prints as
    // [--minutes][].
    std::string joined;
    for (const std::string& a : c.args) joined += "[" + a + "]";
    const app::ParsedOptions r = Parse(c.args);
    // EXPECT rather than ASSERT, so one failing case doesn't hide those after it.
    EXPECT_FALSE(r.options) << joined;
    EXPECT_NE(r.error.find(c.named), std::string::npos) << joined << " -> " << r.error;
  }
}

// The option consumes two arguments, and --frames after them must still be read as an option. The
// capitals in "Shot.PNG" show that the file ending is matched in either case.
TEST(OptionsTest, TheScreenshotTakesItsSecondsAndFile) {
  const app::ParsedOptions r = Parse({"--screenshot-at", "1.5", "out/Shot.PNG", "--frames", "300"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->screenshotAt, 1.5);
  EXPECT_EQ(r.options->screenshotFile, "out/Shot.PNG");
  EXPECT_EQ(r.options->frames, 300);
  // At 0 it is the game scene's first frame.
  const app::ParsedOptions first = Parse({"--screenshot-at", "0", "a.png"});
  ASSERT_TRUE(first.options) << first.error;
  EXPECT_EQ(first.options->screenshotAt, 0.0);
  EXPECT_FALSE(Parse({}).options->screenshotAt);
}

TEST(OptionsTest, AValueThatLooksLikeAnOptionIsTakenAsTheValue) {
  // "--script --headless" names a file called "--headless": the option
  // always takes the next argument.
  const app::ParsedOptions r = Parse({"--script", "--headless"});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->script, "--headless");
  // The text was used up as the script's name, so it must not switch headless on as well.
  EXPECT_FALSE(r.options->headless);
}

}  // namespace
