/*
 * Turns the command line into an Options value or one error text. The argc and argv form drops the
 * program name and passes the rest to the span form, which walks the arguments once from left to
 * right. The first bad argument ends the walk through Fail. Number helpers accept a text only if
 * all of it is the number. The rule that involves two options is checked after the walk, because
 * they may come in either order.
 */
#include "app/Options.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace app {

namespace {

// Defaults and ranges are spelled out here as plain text and some of them again in the error
// messages, so a changed option or limit must be edited in each place by hand.
constexpr std::string_view kUsage =
    "usage: frostbound [options]\n"
    "  --headless          run without a window, frames at a fixed frame time\n"
    "                      (also without one when there is no display)\n"
    "  --data DIR          the authored data (default: data)\n"
    "  --save-dir DIR      the persistent data folder: save records, settings, logs\n"
    "                      (default: $XDG_DATA_HOME/frostbound or ~/.local/share/frostbound)\n"
    "  --seed N            seed of every random generator (default: drawn at start)\n"
    "  --dt SECONDS        frame time of a headless run (default: 1/60; 0.0001 to 1)\n"
    "  --frames N          quit after N frames of the game (counted from the first scene's\n"
    "                      first frame, after the boot and the loading screen)\n"
    "  --minutes N         quit after N game minutes since the game scene's first frame\n"
    "                      (headless with neither: until the script ends, or one game hour;\n"
    "                      in the window: until it is closed or the game quits)\n"
    "  --script FILE       input script, JSON Lines; t counts from the game scene's first frame\n"
    "  --scene NAME        boot straight into this scene (default: the default game scene);\n"
    "                      \"Boot\", the first scene, runs the player's launch instead: the\n"
    "                      consent on the first run, then the menu, the game scene or the\n"
    "                      tutorial as the saved progress says. In the window a run without\n"
    "                      --scene, --new-game, --script and --screenshot-at is the player's\n"
    "                      launch; any other goes to the default game scene (a launch headless\n"
    "                      needs --script or --frames: nobody else answers its screens)\n"
    "  --new-game          clear the saved game before booting; the tutorial is skipped\n"
    "                      unless --scene names a tutorial scene, where it starts\n"
    "  --save-on-exit      save the game before quitting\n"
    "  --state-out FILE    write the end state as one JSON object on exit\n"
    "  --internet-probe URL\n"
    "                      the http or https address the internet check fetches, in place of\n"
    "                      the build setting's (a local server for tests)\n"
    "  --loading-continue auto|player\n"
    "                      who taps the loading screen's continue on the way into the first\n"
    "                      scene: the run itself as soon as it shows (auto), or the player\n"
    "                      (default: auto, except in the window without a script or a\n"
    "                      screenshot); later loading screens wait for a tap, key or script\n"
    "  --screenshot-at SECONDS FILE.png\n"
    "                      in the window: write the frame to FILE.png once SECONDS have run\n"
    "                      since the game scene's first frame (less what the script waited),\n"
    "                      then quit\n"
    "  --help              show this text\n";

// from_chars stops at the first character that does not fit, so ptr == end is what refuses "12x";
// leading spaces and a plus sign fail too. A value too large for long long sets ec. On failure out
// may already hold a partial result (12 for "12x"), so callers must test the return value first.
bool ParseWhole(std::string_view text, long long& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Only bare digits pass: "-1" is an error and never wraps to a huge seed. The largest value
// accepted is 18446744073709551615; one more overflows and fails.
bool ParseUnsigned(std::string_view text, uint64_t& out) {
  if (text.empty() || text.front() == '-' || text.front() == '+') return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Takes plain and exponent notation, so "0.01" and "1e-2" are the same. from_chars also reads
// "inf" and "nan", which the isfinite test turns away. The decimal sign is a point whatever the
// locale.
bool ParseSeconds(std::string_view text, double& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::general);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool EndsInPng(std::string_view file) {
  // At least one character must stand before the ending: ".png" alone has four and is refused,
  // "a.png" passes.
  if (file.size() <= 4) return false;
  std::string ext(file.substr(file.size() - 4));
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char can hold for bytes outside ASCII. Lower case makes "SHOT.PNG" pass as well.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png";
}

// Fills in only the error, so nothing from the arguments read so far reaches the caller.
ParsedOptions Fail(std::string message) {
  ParsedOptions r;
  r.error = std::move(message);
  return r;
}

}  // namespace

std::string_view UsageText() { return kUsage; }

// When an option with a value is repeated, the last one wins, since each simply overwrites the
// field. An empty list is valid and gives the defaults.
ParsedOptions ParseOptions(std::span<const std::string> args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The value of an option that takes one; null when it is missing.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) return nullptr;
      // Moving i forward makes the loop skip the value on its next step. The argument is taken
      // whatever it looks like: in "--data --headless" the second word is the folder's name.
      return &args[++i];
    };
    // arg was bound before value() moved i, so the message still names the option and not what
    // follows it.
    auto missing = [&](std::string_view what) {
      return Fail(arg + " needs " + std::string(what));
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--new-game") {
      o.newGame = true;
    } else if (arg == "--save-on-exit") {
      o.saveOnExit = true;
    } else if (arg == "--help" || arg == "-h") {
      // Does not end the walk: a bad argument after --help still makes the result an error.
      o.help = true;
    } else if (arg == "--data" || arg == "--save-dir" || arg == "--script" ||
               arg == "--state-out") {
      const std::string* v = value();
      // An empty argument, as a script passes for an unset variable in quotes, counts as missing.
      if (v == nullptr || v->empty()) {
        return missing(arg == "--data" || arg == "--save-dir" ? "a folder" : "a file");
      }
      if (arg == "--data") o.dataDir = *v;
      else if (arg == "--save-dir") o.saveDir = *v;
      else if (arg == "--script") o.script = *v;
      else o.stateOut = *v;
    } else if (arg == "--scene") {
      const std::string* v = value();
      if (v == nullptr || v->empty()) return missing("a scene name");
      o.scene = *v;
    } else if (arg == "--loading-continue") {
      const std::string* v = value();
      if (v != nullptr && *v == "auto") {
        o.loadingContinue = Options::LoadingContinue::Auto;
      } else if (v != nullptr && *v == "player") {
        o.loadingContinue = Options::LoadingContinue::Player;
      } else {
        // Reached both when the value is absent and when it is another word; only in the second
        // case is there something to quote.
        return Fail("--loading-continue needs auto or player" +
                    (v ? ", not \"" + *v + "\"" : std::string()));
      }
    } else if (arg == "--internet-probe") {
      const std::string* v = value();
      // rfind with position 0 can match only at the very start, so this is a prefix test. It is
      // case-sensitive and looks at nothing after the scheme.
      const bool web = v != nullptr && (v->rfind("http://", 0) == 0 || v->rfind("https://", 0) == 0);
      if (!web) {
        return Fail("--internet-probe needs an http or https address" +
                    (v ? ", not \"" + *v + "\"" : std::string()));
      }
      o.internetProbe = *v;
    } else if (arg == "--seed") {
      const std::string* v = value();
      // Parsed into a local first, so the option is set only from a number that was read
      // completely.
      uint64_t seed = 0;
      if (v == nullptr || !ParseUnsigned(*v, seed)) {
        return Fail("--seed needs a whole number from 0 to 18446744073709551615" +
                    (v ? ", not \"" + *v + "\"" : std::string()));
      }
      o.seed = seed;
    } else if (arg == "--frames" || arg == "--minutes") {
      const std::string* v = value();
      long long n = 0;
      // The null test must come first, as the parser reads through the pointer. Zero is refused
      // too: the least run is one frame or one minute.
      if (v == nullptr || !ParseWhole(*v, n) || n < 1) {
        return Fail(arg + " needs a positive whole number" +
                    (v ? ", not \"" + *v + "\"" : std::string()));
      }
      (arg == "--frames" ? o.frames : o.minutes) = n;
    } else if (arg == "--dt") {
      const std::string* v = value();
      double dt = 0.0;
      // Both limits are themselves allowed.
      if (v == nullptr || !ParseSeconds(*v, dt) || !(dt >= Options::kMinFrameTime) ||
          dt > Options::kMaxFrameTime) {
        return Fail("--dt needs a number of seconds from 0.0001 to 1" +
                    (v ? ", not \"" + *v + "\"" : std::string()));
      }
      o.dt = dt;
    } else if (arg == "--screenshot-at") {
      // Takes two arguments, seconds and then file, and both are fetched before either is checked.
      // With "--screenshot-at 5" at the end of the line the seconds are fine and the second check
      // reports the missing file.
      const std::string* seconds = value();
      const std::string* file = value();
      double at = 0.0;
      if (seconds == nullptr || !ParseSeconds(*seconds, at) || at < 0.0) {
        return Fail("--screenshot-at needs a number of seconds from 0 on and a PNG file" +
                    (seconds ? ", not \"" + *seconds + "\"" : std::string()));
      }
      if (file == nullptr || !EndsInPng(*file)) {
        return Fail("--screenshot-at needs a PNG file (a name ending in .png) after the seconds" +
                    (file ? ", not \"" + *file + "\"" : std::string()));
      }
      o.screenshotAt = at;
      o.screenshotFile = *file;
    } else {
      return Fail("unknown option \"" + arg + "\"");
    }
  }
  // Stands after the loop so that the clash is found whichever of the two options comes first.
  if (o.headless && o.screenshotAt) {
    return Fail("--screenshot-at takes a picture of the window, which --headless does not open");
  }
  ParsedOptions r;
  r.options = std::move(o);
  return r;
}

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  std::vector<std::string> args;
  // Starts at 1 to leave out the program's name. The vector owns the strings that the span form
  // only views, so it must live until that call returns.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return ParseOptions(args);
}

}  // namespace app
