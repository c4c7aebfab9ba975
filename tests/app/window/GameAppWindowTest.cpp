// Runs the game executable in a real window under Xvfb (a virtual X display)
// with Mesa's software OpenGL: it boots into the game scene, takes a
// screenshot a moment later and quits. Without xvfb-run the tests are
// skipped.

#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>
#include <functional>
#include <sys/wait.h>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveStore.h"
#include "tests/support/DataSettings.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/Picture.h"
#include "tests/support/TempFolder.h"

namespace {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the game under Xvfb with `options` after the data and save folders;
// its exit status (0 when it ended normally). On a busy machine the virtual
// display now and then takes no clients yet when the game starts; such a
// run is tried again, twice at most.
int RunGame(const testsupport::TempFolder& folder, const std::string& options,
            const std::filesystem::path& data = FROSTBOUND_DATA_DIR) {
  const std::string command = testsupport::UnderXvfb(
      "'" + std::string(FROSTBOUND_GAME) + "' --data '" + data.string() + "' --save-dir '" +
          (folder / "save").string() + "' --internet-probe " + testsupport::kUnansweredProbeUrl +
          " " + options,
      (folder / "log.txt").string());
  int status = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    status = std::system(command.c_str());
    if (ReadText(folder / "log.txt").find("only SDL's offscreen video driver started") ==
        std::string::npos) {
      break;
    }
  }
  return status;
}

// Reads a screenshot of the 1280 x 720 window.
testing::AssertionResult LoadShot(const std::filesystem::path& shot, testsupport::Picture& p) {
  std::string error;
  if (!p.Load(shot.string(), error)) return testing::AssertionFailure() << error;
  if (p.width != 1280 || p.height != 720) {
    return testing::AssertionFailure() << "the picture is " << p.width << " x " << p.height;
  }
  return testing::AssertionSuccess();
}

// A new game whose script places the player at `position` (a JSON list), turned by `yaw` and
// `pitch` degrees, and presses E from 2.5 s to 3.5 s; the window is shot at 7 s and the state
// file read at the end.
testing::AssertionResult PressEFacing(const testsupport::TempFolder& folder, const std::string& name,
                                      const std::string& position, int yaw, int pitch, nlohmann::json& end,
                                      testsupport::Picture& p) {
  const std::filesystem::path script = folder / (name + ".jsonl");
  std::ofstream(script) << "{\"t\": 0.2, \"type\": \"place\", \"position\": " << position << ", \"yaw\": " << yaw
                        << ", \"pitch\": " << pitch << "}\n"
                        << "{\"t\": 2.5, \"type\": \"key_down\", \"key\": \"E\"}\n"
                           "{\"t\": 3.5, \"type\": \"key_up\", \"key\": \"E\"}\n";
  const std::filesystem::path shot = folder / (name + ".png");
  const std::filesystem::path state = folder / (name + ".json");
  if (RunGame(folder, "--new-game --seed 5 --script '" + script.string() + "' --screenshot-at 7 '" + shot.string() +
                          "' --state-out '" + state.string() + "'") != 0) {
    return testing::AssertionFailure() << ReadText(folder / "log.txt");
  }
  end = nlohmann::json::parse(ReadText(state));
  return LoadShot(shot, p);
}

TEST(GameAppWindowTest, TheGameSceneAndItsHudShowInTheWindow) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  const std::filesystem::path shot = folder / "shot.png";
  const std::filesystem::path state = folder / "state.json";
  ASSERT_EQ(RunGame(folder, "--new-game --seed 5 --screenshot-at 1 '" + shot.string() +
                                "' --state-out '" + state.string() + "'"),
            0)
      << ReadText(folder / "log.txt");

  // The game ran into its game scene and quit the normal way after the picture.
  const nlohmann::json end = nlohmann::json::parse(ReadText(state));
  EXPECT_EQ(end["scene"], "SCENE_05");
  EXPECT_EQ(end["alive"], true);
  EXPECT_NE(ReadText(folder / "log.txt").find("Day 0 08:00"), std::string::npos)
      << ReadText(folder / "log.txt");

  testsupport::Picture p;
  ASSERT_TRUE(LoadShot(shot, p));
  const int w = p.width;
  const int h = p.height;

  // Not a blank frame: the ground below the horizon is bright snow (between
  // the hotbar and the inventory button), the top of the picture is not (sky
  // and trees), and the picture has several colours.
  auto bright = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  const int ground = p.Count(900, h - 60, 1180, h, bright);
  EXPECT_GT(ground, (1180 - 900) * 60 * 9 / 10);
  const int top = p.Count(0, 0, w, 60, bright);
  EXPECT_LT(top, w * 60 / 5);
  std::map<int, int> colours;  // 32 levels a channel
  for (int i = 0; i < w * h; ++i) {
    const uint8_t* c = &p.rgba[static_cast<size_t>(i) * 4];
    ++colours[(c[0] >> 3) << 10 | (c[1] >> 3) << 5 | (c[2] >> 3)];
  }
  int distinct = 0;
  for (const auto& [colour, n] : colours) distinct += n >= 200 ? 1 : 0;
  EXPECT_GE(distinct, 4);

  // The HUD: the on-screen joystick at the lower left, a dark translucent
  // square that darkens what lies behind it, with its light handle in the
  // middle (laid out for 1920 x 1080 and scaled: the square spans x 93..307
  // and y 414..627, the handle x 147..253 and y 467..574).
  int darker = 0;
  for (int y = 480; y < 620; ++y) {
    auto sum = [&](int x) { const uint8_t* c = p.At(x, y); return c[0] + c[1] + c[2]; };
    if (sum(120) + 60 < sum(70)) ++darker;
  }
  EXPECT_GT(darker, 140 * 9 / 10);
  const int handle = p.Count(160, 480, 240, 560, [](int r, int g, int b) {
    return r > 170 && r < 250 && g > 170 && g < 250 && b > 170 && b < 250;
  });
  EXPECT_GT(handle, 80 * 80 * 9 / 10);

  // The hotbar at the bottom centre: five dark translucent cells 80 px wide,
  // 88 px apart from x 424, rows 624..704, over the snow; the snow shows
  // between them. (What the cells hold is filled in 0.2 s of game time after
  // the start, which a slow first frame can outlast: the headless hotbar
  // tests check it.)
  for (int cell = 0; cell < 5; ++cell) {
    const int x = 424 + 88 * cell;
    EXPECT_LT(p.Count(x + 4, 660, x + 76, 700, bright), 72 * 40 / 5) << "cell " << cell + 1;
    EXPECT_GT(p.Count(x + 81, 640, x + 87, 690, bright), 6 * 50 * 8 / 10) << "gap after cell " << cell + 1;
  }

}

TEST(GameAppWindowTest, AScriptPlaysInRealTimeAndTheFrameLimitEndsTheRun) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  const std::filesystem::path script = folder / "walk.jsonl";
  std::ofstream(script) << "{\"t\": 0, \"type\": \"key_down\", \"key\": \"W\"}\n";
  const std::filesystem::path state = folder / "state.json";
  // The script ends at once; in the window the run goes on until the frame
  // limit (headless it would end with the script).
  ASSERT_EQ(RunGame(folder, "--new-game --seed 5 --frames 90 --script '" + script.string() +
                                "' --state-out '" + state.string() + "'"),
            0)
      << ReadText(folder / "log.txt");
  const nlohmann::json end = nlohmann::json::parse(ReadText(state));
  ASSERT_TRUE(end["position"].is_array()) << end.dump();
  // W held through the window's frames walked the player forward (+z).
  EXPECT_GT(end["position"][2].get<double>(), 1.0) << end.dump();
}

// Placed 3 m west of the cabin's door and facing it: the look ray outlines
// the door in yellow and the action button reads its caption; with the axe
// taken (key 1) the hands show it in the lower right. The same run without
// the axe is the picture to compare with.
TEST(GameAppWindowTest, TheFacedDoorIsOutlinedAndTheHeldAxeShowsInTheLowerRight) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  testsupport::Picture pictures[2];
  for (int axe = 0; axe < 2; ++axe) {
    const std::filesystem::path script = folder / ("door" + std::to_string(axe) + ".jsonl");
    std::ofstream out(script);
    out << "{\"t\": 0.2, \"type\": \"place\", \"position\": [2.0, 0.9, 0.0], \"yaw\": 90, \"pitch\": 0}\n";
    if (axe == 1) {
      // Once the hotbar has its tools (0.4 s of game time in, which slow
      // software-drawn frames can stretch), and held to the end: a slow frame
      // that took both the press and the release would see no press.
      out << "{\"t\": 2.5, \"type\": \"key_down\", \"key\": \"Alpha1\"}\n";
    }
    out.close();
    const std::filesystem::path shot = folder / ("door" + std::to_string(axe) + ".png");
    const std::filesystem::path state = folder / ("door" + std::to_string(axe) + ".json");
    ASSERT_EQ(RunGame(folder, "--new-game --seed 5 --script '" + script.string() + "' --screenshot-at 6 '" +
                                  shot.string() + "' --state-out '" + state.string() + "'"),
              0)
        << ReadText(folder / "log.txt");
    const nlohmann::json end = nlohmann::json::parse(ReadText(state));
    ASSERT_TRUE(end["looking_at"].is_object()) << end.dump();
    EXPECT_EQ(end["looking_at"]["object"], "Cabin/Door/Hinge/Leaf");
    EXPECT_EQ(end["hands"], axe == 1 ? nlohmann::json("Axe") : nlohmann::json(nullptr));
    std::string error;
    ASSERT_TRUE(pictures[axe].Load(shot.string(), error)) << error;
    ASSERT_EQ(pictures[axe].width, 1280);
    ASSERT_EQ(pictures[axe].height, 720);
  }
  // The door's outline: a yellow hull around the leaf in the middle of the
  // view (nothing else there is yellow).
  auto yellow = [](int r, int g, int b) { return r > 200 && g > 150 && b < 120 && r - b > 110; };
  for (const testsupport::Picture& p : pictures) EXPECT_GT(p.Count(440, 120, 840, 600, yellow), 300);
  // The action button (120 units square, its centre 150 units from the right
  // and 300 from the bottom; the HUD is laid out for 1920 x 1080, so on this
  // 1280 x 720 screen a unit is 2/3 of a pixel: x 1140..1220, rows from the top
  // 480..560) shows its light caption on a dark grey background, over the
  // cabin's darker logs.
  auto light = [](int r, int g, int b) { return r > 190 && g > 190 && b > 190; };
  auto grey = [](int r, int g, int b) {
    return r > 35 && r < 80 && std::abs(r - g) < 12 && std::abs(r - b) < 12;
  };
  for (const testsupport::Picture& p : pictures) {
    EXPECT_GT(p.Count(1143, 507, 1217, 533, light), 40);
    EXPECT_GT(p.Count(1142, 482, 1218, 558, grey), 76 * 76 * 3 / 4);
  }
  // The axe in the lower right: there the two pictures differ far more than
  // in a patch of the same size elsewhere (the same door at the same place;
  // only falling snow differs there).
  const auto differs = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const uint8_t* a = pictures[0].At(x, y);
        const uint8_t* b = pictures[1].At(x, y);
        n += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 90 ? 1 : 0;
      }
    }
    return n;
  };
  const int aroundTheAxe = differs(840, 360, 1140, 720);
  const int elsewhere = differs(100, 0, 400, 360);
  EXPECT_GT(aroundTheAxe, 2000);
  EXPECT_GT(aroundTheAxe, 3 * elsewhere + 1000) << elsewhere;
}

// The power shed's lockbox entered by E in the window: its close-up camera shows the lock with
// the first level's green zone mark, and its screen the header banner at the top and the red
// Leave button at the lower left.
TEST(GameAppWindowTest, AnEnteredPuzzleShowsItsCloseUpAndItsScreen) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  nlohmann::json end;
  testsupport::Picture p;
  ASSERT_TRUE(PressEFacing(folder, "lock", "[8.6, 0.9, 8.2]", 90, 20, end, p));
  EXPECT_EQ(end["minigame"], "Power Shed/Lockbox") << end.dump();
  // The Leave button: 220 x 100 at (40, 40) from the lower left of 1920 x 1080, so about
  // x 27..173, y 627..693 of the 1280 x 720 picture.
  auto red = [](int r, int g, int b) { return r > 130 && g < 90 && b < 80; };
  EXPECT_GT(p.Count(35, 635, 165, 685, red), 130 * 50 / 2);
  // The banner across the top middle: dark blue-grey.
  auto banner = [](int r, int g, int b) { return r < 60 && g < 70 && b < 80 && b >= r; };
  EXPECT_GT(p.Count(300, 30, 980, 120, banner), 680 * 90 / 3);
  // The zone's bright green mark on the lock in the close-up.
  auto green = [](int r, int g, int b) { return g > 150 && g > r + 50 && g > b + 50; };
  EXPECT_GT(p.Count(200, 150, 1080, 600, green), 20);
}

// The cabin's box opened by E in the window: the inventory shows the box's panel in place of the
// craft window, with its cells and the green take-all button at the panel's lower left; the
// state file lists what the box holds.
TEST(GameAppWindowTest, AnOpenedBoxShowsItsPanelBesideTheInventory) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  nlohmann::json end;
  testsupport::Picture p;
  ASSERT_TRUE(PressEFacing(folder, "box", "[9.1, 0.9, -2.3]", 90, 42, end, p));
  bool listed = false;
  for (const auto& c : end["containers"]) listed = listed || (c["name"] == "Cabin Box" && c["items"].size() == 5);
  EXPECT_TRUE(listed) << end["containers"].dump();
  // The take-all button: 205 x 56 at (1450, 110) from the lower left of 1920 x 1080, so about
  // x 967..1103, y 609..647 of the 1280 x 720 picture.
  auto green = [](int r, int g, int b) { return g > 90 && g > r + 35 && g > b + 35; };
  EXPECT_GT(p.Count(972, 614, 1098, 642, green), 126 * 28 / 2);
  // The cells: the first row of three (about 108 px cells from (1450, 732) down, so about
  // x 967..1185, y 232..305): the items' icons on the cells' frames, not one flat colour.
  std::set<int> colours;
  for (int y = 240; y < 300; y += 4) {
    for (int x = 975; x < 1180; x += 4) {
      const uint8_t* c = p.At(x, y);
      colours.insert((c[0] / 32) * 64 + (c[1] / 32) * 8 + c[2] / 32);
    }
  }
  EXPECT_GT(colours.size(), 6u);
}

TEST(GameAppWindowTest, ARunThatEndsBeforeItsScreenshotFails) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  const std::filesystem::path shot = folder / "shot.png";
  const int status = RunGame(folder, "--new-game --frames 20 --screenshot-at 30 '" + shot.string() + "'");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_NE(ReadText(folder / "log.txt").find("the run ended before the screenshot was due"),
            std::string::npos)
      << ReadText(folder / "log.txt");
  EXPECT_FALSE(std::filesystem::exists(shot));
}

// A copy of the game's data with `edit` applied to the JSON file `file`.
void EditDataFile(const std::filesystem::path& data, const std::string& file,
                  const std::function<void(nlohmann::json&)>& edit) {
  nlohmann::json doc = nlohmann::json::parse(ReadText(data / file), nullptr, true, true);
  edit(doc);
  std::ofstream(data / file, std::ios::trunc) << doc.dump(2);
}

// The ads record of a player who finished the tutorial (the members left out
// keep their defaults when the game reads it).
struct AdsRecordAfterTutorial {
  bool IsAdsDisabledOnTutorial = false;
  bool IsCheckInternetEnabled = true;
  template <class V>
  static void Fields(V& v) {
    v("IsAdsDisabledOnTutorial", &AdsRecordAfterTutorial::IsAdsDisabledOnTutorial);
    v("IsCheckInternetEnabled", &AdsRecordAfterTutorial::IsCheckInternetEnabled);
  }
};

TEST(GameAppWindowTest, TheStandInInterstitialCoversTheWindowWithItsCountdownAndCloseButton) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  // The game's data with quick pacing: an idle second brings the warning at
  // the idle check 5 s in, a one-second warning, and an interstitial that
  // stays a minute. The picture is taken well after (a loaded machine runs
  // the game's clock behind the real one).
  const std::filesystem::path data = folder / "data";
  std::filesystem::copy(FROSTBOUND_DATA_DIR, data, std::filesystem::copy_options::recursive);
  EditDataFile(data, "assets/settings/AdsSettings.json", [](nlohmann::json& d) {
    d["fields"]["AFKInterTime"] = 1.0;
    d["fields"]["StartDelayBeforeShowingInter"] = 0.0;
    d["fields"]["MinDelayBetweenShowAdsInter"] = 0.0;
    d["fields"]["InterPauseAfterAnyRewarded"] = 0.0;
  });
  EditDataFile(data, "templates/systems/AdsSystem.json", [](nlohmann::json& d) {
    d["components"][0]["fields"]["_interstitialWarningSeconds"] = 1;
  });
  EditDataFile(data, "services.json",
               [](nlohmann::json& d) { d["standInAds"]["interstitialSeconds"] = 60.0; });
  {
    engine::SaveStoreOptions options;
    options.password = testsupport::GameSavePassword();
    options.folder = folder / "save";
    engine::SaveStore store(options);
    ASSERT_TRUE(store.Save("AdsSettings", AdsRecordAfterTutorial{}));
  }
  testsupport::LocalHttpServer server(204);  // online
  const std::filesystem::path shot = folder / "shot.png";
  const std::filesystem::path state = folder / "state.json";
  ASSERT_EQ(RunGame(folder,
                    "--new-game --seed 5 --internet-probe " + server.Url() + " --screenshot-at 14 '" +
                        shot.string() + "' --state-out '" + state.string() + "'",
                    data),
            0)
      << ReadText(folder / "log.txt");
  const nlohmann::json end = nlohmann::json::parse(ReadText(state));
  EXPECT_EQ(end["ads"]["shown_interstitial"], 1) << end.dump();

  testsupport::Picture p;
  ASSERT_TRUE(LoadShot(shot, p));
  // Laid out for 1920 x 1080 and drawn at two thirds: the dark panel over the
  // whole window (no snow shows at its corners), the yellow frame of 800 x 427
  // around the middle, and the red close button at the top right (x 947..1253,
  // y 27..100) with its white label.
  auto dark = [](int r, int g, int b) { return r < 40 && g < 50 && b < 60; };
  EXPECT_GT(p.Count(0, 620, 200, 720, dark), 200 * 100 * 9 / 10);
  EXPECT_GT(p.Count(1080, 620, 1280, 720, dark), 200 * 100 * 9 / 10);
  auto yellow = [](int r, int g, int b) { return r > 200 && g > 150 && g < 200 && b < 90; };
  EXPECT_GT(p.Count(240, 146, 1040, 154, yellow), 800 * 6 * 8 / 10) << "the frame's top edge";
  auto red = [](int r, int g, int b) { return r > 150 && g < 80 && b < 80; };
  EXPECT_GT(p.Count(950, 30, 1250, 97, red), 300 * 67 * 6 / 10);
  auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  EXPECT_GT(p.Count(950, 30, 1250, 97, white), 100) << "the close button's label";
  EXPECT_GT(p.Count(260, 160, 1020, 300, white), 300) << "the title";
}

// Canvas units (1920 x 1080, origin lower left) to the picture's pixels (1280
// x 720, origin upper left).
int X(float units) { return static_cast<int>(units * 1280.0f / 1920.0f); }
int Row(float units) { return 720 - static_cast<int>(units * 720.0f / 1080.0f); }

// The loading screen: the player walks into the forest's east exit and
// approves (a tap on Yes); a moment later the loading screen is up and
// ready: the winter picture (a dark blue sky along the top, the snow at the
// sides below the trees), the hint on its dark panel and "Tap to continue"
// in white under it, the black curtain gone.
TEST(GameAppWindowTest, AnExitsLoadingScreenShowsThePictureTheHintAndThePrompt) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  const std::filesystem::path script = folder / "exit.jsonl";
  std::ofstream(script) << "{\"t\": 0.3, \"type\": \"place\", \"position\": [87.2, -0.8, 0], \"yaw\": 90}\n"
                           "{\"t\": 0.6, \"type\": \"key_down\", \"key\": \"W\"}\n"
                           "{\"t\": 3.0, \"type\": \"key_up\", \"key\": \"W\"}\n"
                           "{\"t\": 4.0, \"type\": \"tap\", \"widget\": \"Exit Confirmation/Panel/Yes\"}\n";
  const std::filesystem::path shot = folder / "loading.png";
  const std::filesystem::path end = folder / "state.json";
  ASSERT_EQ(RunGame(folder, "--new-game --seed 5 --script '" + script.string() + "' --screenshot-at 8 '" +
                                shot.string() + "' --state-out '" + end.string() + "'"),
            0)
      << ReadText(folder / "log.txt");
  const nlohmann::json state = nlohmann::json::parse(ReadText(end));
  ASSERT_EQ(state["scene"], "Transition Scene") << state.dump();
  EXPECT_TRUE(state["loading"]["continue_shown"].get<bool>()) << state.dump();
  testsupport::Picture p;
  ASSERT_TRUE(LoadShot(shot, p));

  auto sky = [](int r, int g, int b) { return b > r + 20 && b > 50 && r < 90; };
  EXPECT_GT(p.Count(0, 0, 1280, 60, sky), 1280 * 60 * 9 / 10);
  auto snow = [](int r, int g, int b) { return r > 110 && g > 115 && b > 125; };
  EXPECT_GT(p.Count(0, 600, 150, 640, snow), 150 * 40 / 2);
  // Laid out for 1920 x 1080: the prompt's line 160 units up, the hint's panel 300 up.
  auto white = [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; };
  EXPECT_GT(p.Count(X(510), Row(200), X(1410), Row(120), white), 300) << "the prompt";
  auto light = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  EXPECT_GT(p.Count(X(210), Row(375), X(1710), Row(225), light), 300) << "the hint";
  auto black = [](int r, int g, int b) { return r < 8 && g < 8 && b < 8; };
  EXPECT_LT(p.Count(0, 0, 1280, 720, black), 1280 * 720 / 4) << "the curtain";
}

// The inventory window: Tab opens it over the game, and the picture shows its
// panels, the items' icons in the backpack cells and the character preview,
// laid out for 1280 x 720.
TEST(GameAppWindowTest, TabOpensTheInventoryWindowWithItsPanelsIconsAndPreview) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  const std::filesystem::path script = folder / "open.jsonl";
  // The picture 2.8 s after the window shows, however long a slow machine took to open it.
  std::ofstream(script) << "{\"t\": 2, \"type\": \"key_down\", \"key\": \"Tab\"}\n"
                           "{\"t\": 2.2, \"type\": \"key_up\", \"key\": \"Tab\"}\n"
                           "{\"t\": 2.2, \"type\": \"wait\", \"widget\": \"UI/Inventory Window/Window/Backpack Panel\"}\n";
  const std::filesystem::path shot = folder / "inventory.png";
  const std::filesystem::path state = folder / "state.json";
  ASSERT_EQ(RunGame(folder, "--new-game --seed 5 --script '" + script.string() + "' --screenshot-at 5 '" +
                                shot.string() + "' --state-out '" + state.string() + "'"),
            0)
      << ReadText(folder / "log.txt");

  testsupport::Picture p;
  ASSERT_TRUE(LoadShot(shot, p));
  auto dark = [](int r, int g, int b) { return r + g + b < 200; };
  auto colourful = [](int r, int g, int b) {
    const int hi = std::max({r, g, b});
    const int lo = std::min({r, g, b});
    return hi - lo > 40 && hi > 90;
  };

  // The backpack panel (x 680..1430, y 170..980 in canvas units): dark, with
  // the start items' coloured icons in its first row of cells.
  const int panelArea = (X(1430) - X(680)) * (Row(170) - Row(980));
  EXPECT_GT(p.Count(X(680), Row(980), X(1430), Row(170), dark), panelArea / 2);
  const int firstRow = p.Count(X(700), Row(840), X(1410), Row(730), colourful);
  EXPECT_GT(firstRow, 1500);
  // The character panel (x 40..640, y 170..700) with the preview's figure in
  // the middle: skin and the grey underclothes.
  auto skin = [](int r, int g, int b) { return r > 180 && g > 140 && b > 100 && r > b + 40; };
  EXPECT_GT(p.Count(X(190), Row(680), X(450), Row(200), skin), 150);
  // The clothes cells at the panel's left show a dim picture of what goes
  // there (the body cell: a shirt, lighter than the dark cell).
  EXPECT_GT(p.Count(X(60), Row(555), X(170), Row(445), [](int r, int g, int b) { return r + g + b > 150; }), 50);
  // The close button at the top right: a red disc.
  auto red = [](int r, int g, int b) { return r > 140 && g < 90 && b < 90; };
  EXPECT_GT(p.Count(X(1792), Row(940), X(1880), Row(852), red), 300);
  // The hotbar stays over the window at the bottom centre.
  EXPECT_GT(p.Count(X(636), Row(144), X(1284), Row(24), colourful), 500);
}

// In the window the dragged item follows the mouse: pressed and held on the
// first backpack cell (the axe), the mouse moves over the empty craft area,
// and the axe's icon floats there, 11 % of the screen height above the
// pointer, while its own cell looks empty.
TEST(GameAppWindowTest, ADraggedItemsIconFollowsTheMouse) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  const std::filesystem::path script = folder / "drag.jsonl";
  // Screen pixels of the 1280 x 720 window (lower left origin): the first
  // cell's centre (755, 785 in canvas units) and a point of the craft area
  // (1660, 400).
  auto px = [](float units) { return std::to_string(units * 720.0f / 1080.0f); };
  // Tab is held for several frames, so a slow frame cannot swallow both its
  // press and its release.
  std::ofstream(script) << "{\"t\": 2, \"type\": \"key_down\", \"key\": \"Tab\"}\n"
                           "{\"t\": 2.6, \"type\": \"key_up\", \"key\": \"Tab\"}\n"
                           "{\"t\": 3.4, \"type\": \"mouse_move\", \"x\": " + px(755) + ", \"y\": " + px(785) + "}\n"
                           "{\"t\": 3.6, \"type\": \"mouse_down\", \"button\": \"left\"}\n"
                           "{\"t\": 5.6, \"type\": \"mouse_move\", \"x\": " + px(1660) + ", \"y\": " + px(400) + "}\n"
                           "{\"t\": 8.6, \"type\": \"mouse_up\", \"button\": \"left\"}\n";
  const std::filesystem::path shot = folder / "drag.png";
  // The press is held well past the drag's hold even on a slow frame.
  ASSERT_EQ(RunGame(folder, "--new-game --seed 5 --script '" + script.string() + "' --screenshot-at 7.1 '" +
                                shot.string() + "'"),
            0)
      << ReadText(folder / "log.txt");

  testsupport::Picture p;
  ASSERT_TRUE(LoadShot(shot, p));
  auto colourful = [](int r, int g, int b) {
    const int hi = std::max({r, g, b});
    const int lo = std::min({r, g, b});
    return hi - lo > 40 && hi > 90;
  };
  // The icon: centred 119 canvas units above the pointer.
  EXPECT_GT(p.Count(X(1615), Row(564), X(1705), Row(474), colourful), 120);
  // Nothing colourful at the pointer's own height below the icon.
  EXPECT_LT(p.Count(X(1615), Row(420), X(1705), Row(380), colourful), 50);
  // The first cell is drawn empty while its item is dragged.
  EXPECT_LT(p.Count(X(712), Row(828), X(798), Row(742), colourful), 100);
}

// The aim panel in the window: the bow and the arrows picked up in the cabin (looked at a long
// while: a window run's first frames are slow), the bow taken
// through the inventory window's menu, the player placed before the clearing's straw target
// and the aim button tapped. In aim mode the shoot button (dark red) stands where the action
// button was, with the leave-aim button above it, and the aim button is gone.
TEST(GameAppWindowTest, TheAimPanelShowsTheShootAndLeaveButtonsOnceTheAimButtonIsTapped) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  const std::filesystem::path script = folder / "aim.jsonl";
  const std::string cell = "UI/Inventory Window/Window/Backpack Panel/Backpack/Backpack Slot 12";
  std::ofstream(script)
      << "{\"t\": 0.6, \"type\": \"place\", \"position\": [6.0, 1.0, 1.0], \"yaw\": 0, \"pitch\": 48}\n"
         "{\"t\": 4.0, \"type\": \"place\", \"position\": [5.95, 1.0, 0.8], \"yaw\": 0, \"pitch\": 50.4}\n"
         "{\"t\": 6.4, \"type\": \"key_down\", \"key\": \"Tab\"}\n"
         "{\"t\": 6.8, \"type\": \"key_up\", \"key\": \"Tab\"}\n"
         "{\"t\": 7.6, \"type\": \"tap\", \"widget\": \"" + cell + "\"}\n"
         "{\"t\": 9.0, \"type\": \"tap\", \"widget\": \"UI/Inventory Window/Context Menu/Menu Panel/Use\"}\n"
         "{\"t\": 10.0, \"type\": \"key_down\", \"key\": \"Tab\"}\n"
         "{\"t\": 10.4, \"type\": \"key_up\", \"key\": \"Tab\"}\n"
         "{\"t\": 11.0, \"type\": \"place\", \"position\": [-8.0, 0.9, -6.0], \"yaw\": 180, \"pitch\": 5}\n"
         "{\"t\": 11.8, \"type\": \"tap\", \"widget\": \"UI/Game UI/Shoot Panel/Aim Button\"}\n";
  const std::filesystem::path shot = folder / "aim.png";
  const std::filesystem::path state = folder / "aim.json";
  ASSERT_EQ(RunGame(folder, "--new-game --seed 5 --script '" + script.string() + "' --screenshot-at 14 '" +
                                shot.string() + "' --state-out '" + state.string() + "'"),
            0)
      << ReadText(folder / "log.txt");
  const nlohmann::json end = nlohmann::json::parse(ReadText(state));
  ASSERT_TRUE(end["aim"].is_object()) << end.dump();
  EXPECT_EQ(end["aim"]["aiming"], true) << end["aim"].dump();
  EXPECT_EQ(end["aim"]["weapon"], "Bow");
  EXPECT_EQ(end["aim"]["ammunition"], 8);
  testsupport::Picture p;
  ASSERT_TRUE(LoadShot(shot, p));
  // The shoot button: 140 units square centred 150 from the right, 300 from the bottom.
  auto darkRed = [](int r, int g, int b) { return r > 45 && r < 150 && r - g > 20 && r - b > 20; };
  EXPECT_GT(p.Count(X(1920 - 210), Row(360), X(1920 - 90), Row(240), darkRed), 120 * 120 * 4 / 9 / 2);
  // Its white target mark in the middle.
  auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  EXPECT_GT(p.Count(X(1920 - 190), Row(340), X(1920 - 110), Row(260), white), 100);
  // The leave-aim button's white cross, centred 450 up.
  EXPECT_GT(p.Count(X(1920 - 190), Row(490), X(1920 - 110), Row(410), white), 60);
}

}  // namespace

// The lookout elevator in the window: on its platform before the platform's panel, E sends it up;
// riding, the pressed panel's lamp shows green in the middle of the view.
TEST(GameAppWindowTest, ThePressedElevatorPanelsLampShowsGreenWhileThePlatformRides) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  nlohmann::json end;
  testsupport::Picture p;
  ASSERT_TRUE(PressEFacing(folder, "elevator", "[-64, 2.2, 68.4]", 280, 26, end, p));
  ASSERT_EQ(end["elevators"].size(), 1u);
  EXPECT_GT(end["elevators"][0]["value"].get<double>(), 0.1) << end["elevators"].dump();
  // The lit lamp, a green ball about 1.1 m ahead.
  auto lit = [](int r, int g, int b) { return g > 170 && g > r + 60 && g > b + 60; };
  EXPECT_GT(p.Count(440, 160, 840, 560, lit), 60);
}
namespace {

// The shop window: B opens it over the game and 2 picks its weapons and tools tab; the picture
// shows the dark window over most of the screen with the four goods' gold buy buttons in a row
// near its bottom, and the state file reports the shop open on that tab.
TEST(GameAppWindowTest, BOpensTheShopWindowWithItsGoodsPanelsDrawn) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  const std::filesystem::path script = folder / "shop.jsonl";
  std::ofstream(script) << "{\"t\": 2, \"type\": \"key_down\", \"key\": \"B\"}\n"
                           "{\"t\": 2.6, \"type\": \"key_up\", \"key\": \"B\"}\n"
                           "{\"t\": 3.6, \"type\": \"key_down\", \"key\": \"Alpha2\"}\n"
                           "{\"t\": 4.2, \"type\": \"key_up\", \"key\": \"Alpha2\"}\n";
  const std::filesystem::path shot = folder / "shop.png";
  const std::filesystem::path state = folder / "state.json";
  ASSERT_EQ(RunGame(folder, "--new-game --seed 5 --script '" + script.string() + "' --screenshot-at 8 '" +
                                shot.string() + "' --state-out '" + state.string() + "'"),
            0)
      << ReadText(folder / "log.txt");
  const nlohmann::json end = nlohmann::json::parse(ReadText(state));
  EXPECT_TRUE(end["shop"]["open"].get<bool>());
  EXPECT_EQ(end["shop"]["tab"], 1);

  testsupport::Picture p;
  ASSERT_TRUE(LoadShot(shot, p));
  auto dark = [](int r, int g, int b) { return r + g + b < 200; };
  // The window: x 110..1810, y 70..1010 in canvas units.
  const int windowArea = (X(1810) - X(110)) * (Row(70) - Row(1010));
  EXPECT_GT(p.Count(X(110), Row(1010), X(1810), Row(70), dark), windowArea / 2);
  // Each panel's buy button (320 x 72 around y 225), gold.
  auto gold = [](int r, int g, int b) { return r > 190 && g > 140 && g < 210 && b < 110; };
  for (int panel = 0; panel < 4; ++panel) {
    const float x = 960.0f - 615.0f + 410.0f * static_cast<float>(panel);
    EXPECT_GT(p.Count(X(x - 150), Row(255), X(x + 150), Row(195), gold), 2000) << "panel " << panel;
  }
}

}  // namespace

// The player's launch in the window: the first-run question is drawn and a tap answers it;
// with a game saved the main menu comes, a tap on Settings brings the settings screen in and
// the picture shows its panels, laid out for 1280 x 720.
TEST(GameAppWindowTest, TheLaunchsQuestionAndTheMenuAnswerTapsAndTheSettingsShow) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  // A saved game with the tutorial passed.
  ASSERT_EQ(RunGame(folder, "--headless --new-game --seed 5 --frames 20 --save-on-exit"), 0)
      << ReadText(folder / "log.txt");
  const std::filesystem::path script = folder / "menu.jsonl";
  std::ofstream(script) << "{\"t\": 0.1, \"type\": \"wait\", \"state\": \"/screen\", \"equals\": \"consent\"}\n"
                           "{\"t\": 0.5, \"type\": \"tap\", \"widget\": \"Boot UI/Consent Panel/Accept Button\"}\n"
                           "{\"t\": 0.6, \"type\": \"wait\", \"state\": \"/screen\", \"equals\": \"menu\"}\n"
                           "{\"t\": 1.6, \"type\": \"tap\", \"widget\": \"Main Menu UI/Buttons/Settings Button\"}\n"
                           "{\"t\": 1.7, \"type\": \"wait\", \"state\": \"/screen\", \"equals\": \"settings\"}\n";
  const std::filesystem::path shot = folder / "settings.png";
  const std::filesystem::path end = folder / "state.json";
  ASSERT_EQ(RunGame(folder, "--scene Boot --seed 5 --script '" + script.string() + "' --screenshot-at 3 '" +
                                shot.string() + "' --state-out '" + end.string() + "'"),
            0)
      << ReadText(folder / "log.txt");
  const nlohmann::json state = nlohmann::json::parse(ReadText(end));
  EXPECT_EQ(state["scene"], "Main Menu") << state.dump();
  EXPECT_EQ(state["screen"], "settings") << state.dump();
  testsupport::Picture p;
  ASSERT_TRUE(LoadShot(shot, p));
  // The sound panel (dark, 1300 units wide at the top) and the green Apply button near the foot.
  auto panel = [](int r, int g, int b) { return r < 70 && g < 80 && b < 90 && b >= r; };
  EXPECT_GT(p.Count(X(400), Row(925), X(700), Row(835), panel), (X(700) - X(400)) * (Row(835) - Row(925)) / 2);
  auto green = [](int r, int g, int b) { return g > r + 40 && g > b + 40; };
  EXPECT_GT(p.Count(X(760), Row(245), X(1160), Row(175), green), (X(1160) - X(760)) * (Row(175) - Row(245)) / 2);
}

namespace {

// The pause window: the script's tap on the HUD's pause button (top right) opens it, and a mouse
// click on its Save button saves; the picture shows the window in the middle of the dimmed view
// with its green Continue and red Exit buttons under the save's confirmation, and the state
// file reports the window open with the save done.
TEST(GameAppWindowTest, APauseButtonTapOpensThePauseWindowWhichAnswersAClick) {
  if (!testsupport::HaveTool("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TempFolder folder;
  const std::filesystem::path script = folder / "pause.jsonl";
  // Save: 500 x 100 units centred 40 below the middle (960, 540): pointer y counts up from the bottom.
  std::ofstream(script) << "{\"t\": 2, \"type\": \"tap\", \"widget\": \"UI/Game UI/Pause Button\"}\n"
                           "{\"t\": 2.1, \"type\": \"wait\", \"state\": \"/screen\", \"equals\": \"pause\"}\n"
                           "{\"t\": 3, \"type\": \"mouse_move\", \"x\": 640, \"y\": 333}\n"
                           "{\"t\": 3.1, \"type\": \"mouse_down\", \"button\": \"left\"}\n"
                           "{\"t\": 3.3, \"type\": \"mouse_up\", \"button\": \"left\"}\n"
                           "{\"t\": 3.4, \"type\": \"wait\", \"state\": \"/pause/saved\", \"equals\": true}\n";
  const std::filesystem::path shot = folder / "pause.png";
  const std::filesystem::path state = folder / "state.json";
  ASSERT_EQ(RunGame(folder, "--new-game --seed 5 --script '" + script.string() + "' --screenshot-at 5 '" +
                                shot.string() + "' --state-out '" + state.string() + "'"),
            0)
      << ReadText(folder / "log.txt");
  const nlohmann::json end = nlohmann::json::parse(ReadText(state));
  EXPECT_EQ(end["screen"], "pause") << end.dump();
  EXPECT_EQ(end["pause"]["saved"], true);
  EXPECT_EQ(end["pause"]["message"], "Game saved");
  EXPECT_EQ(end["hud"]["canvas"], false);

  testsupport::Picture p;
  ASSERT_TRUE(LoadShot(shot, p));
  // The window's dark panel (900 x 860 centred) beside the buttons.
  auto panel = [](int r, int g, int b) { return r < 60 && g < 70 && b < 80 && b > r; };
  EXPECT_GT(p.Count(X(530), Row(960), X(700), Row(120), panel), (X(700) - X(530)) * (Row(120) - Row(960)) * 8 / 10);
  // Continue (green) 170 below the middle, Exit (red) 300 below it, 500 x 100 each.
  auto green = [](int r, int g, int b) { return g > 110 && g > r + 50 && g > b + 50; };
  auto red = [](int r, int g, int b) { return r > 130 && r > g + 60 && r > b + 60; };
  const int button = (X(1160) - X(760)) * (Row(340) - Row(400));
  EXPECT_GT(p.Count(X(760), Row(400), X(1160), Row(340), green), button * 8 / 10);
  EXPECT_GT(p.Count(X(760), Row(270), X(1160), Row(210), red), button * 8 / 10);
  // The save's confirmation (green-grey, in Save's place) holds light text.
  auto light = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  EXPECT_GT(p.Count(X(760), Row(530), X(1160), Row(470), light), 100);
}

}  // namespace
