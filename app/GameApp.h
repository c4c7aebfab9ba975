#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/InputScript.h"
#include "app/Options.h"
#include "app/SoundHistory.h"
#include "app/StateReport.h"

namespace engine {
class Engine;
class InputInjector;
class LogCapture;
class ManualRunner;
class TypeRegistry;
class WindowFrontEnd;
class WindowRunner;
}  // namespace engine

namespace app {

// The game executable's run: sets up the engine with the game's data, the
// device services and storage, boots the first scene (its start-up creates
// the persistent systems), optionally starts a new game, boots into the game
// scene and steps frames, feeding the input script and printing the player's
// view, until a rule of the options ends the run; it then quits through the
// engine's quit path and writes the state file.
//
// With a display (and without --headless) the run opens the window: every
// frame then takes the window's events in, runs for the real time passed,
// is drawn and waits for the next frame at the target frame rate; the run
// lasts until the window is closed or the game quits (or --frames,
// --minutes, the screenshot). Without a display, or when the window cannot
// open, the frames run at the fixed frame time of the options.
//
//   GameApp game(options, std::cout, std::cerr);
//   int code = game.Run();
//
// Or step by step (tests, benchmarks): Start(), Step() until it returns
// false, Finish().
//
// The player's launch (in the window without --scene, --new-game, a script
// or a screenshot, or with --scene naming the first scene): the boot scene's own routing takes
// the player on (the consent panel on the first run, then the menu, the
// game scene or the tutorial), the frames, the script and the screenshot's
// clock count from the boot scene's first frame on and game minutes from
// the first frame with a player; every loading screen on the way is
// continued by the run under --loading-continue's rule.
class GameApp {
 public:
  enum class Phase { NotStarted, Booting, Loading, Playing, Finished };

  GameApp(Options options, std::ostream& out, std::ostream& err);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // The whole run; the process's exit code: 0 after a normal end, 2 for a
  // bad option value found at start (nothing ran), 1 when the run failed.
  int Run();

  // Prepares everything before the first frame; false (with the exit code in
  // ExitCode() and the reason printed) when the run cannot start.
  bool Start();
  // One frame; false once the run should end (or has failed).
  bool Step();
  // Saves when asked, quits through the engine, writes the state file. The
  // engine stays until the app is destroyed; the exit code is ExitCode().
  void Finish();
  int ExitCode() const { return exitCode_; }

  // Prints the player's view with a text the player is shown (a thought or a
  // message).
  void ShowText(std::string_view text);
  // The app of the running game (the latest started), or null.
  static GameApp* Current();

  Phase CurrentPhase() const { return phase_; }
  // Whether the run draws into the window (known after Start).
  bool Windowed() const { return window_ != nullptr; }
  engine::Engine& Engine() { return *engine_; }
  const Options& GetOptions() const { return options_; }
  // The scene the run boots into (the first scene for the player's launch).
  const std::string& TargetScene() const { return target_; }
  // Whether the run is the player's launch (known after Start).
  bool PlayersLaunch() const { return playersLaunch_; }
  uint64_t Seed() const { return seed_; }
  // Frames run since the first scene's first frame (what --frames counts).
  long long FramesRun() const { return frames_; }
  // Frames of the game scene run so far (0 before its first frame).
  long long GameSceneFrames() const { return sceneFrames_; }
  // Game minutes on the clock since the game scene's first frame.
  long long MinutesPassed() const;
  // The state read at Finish.
  const GameState& FinalState() const { return finalState_; }

 private:
  bool Fail(int code, const std::string& message);
  // Opens the window when there is a display and the options allow it;
  // false when the run cannot go on (a screenshot asked for without one).
  bool OpenWindow();
  // The speakers for a run in the window; without an output device the run
  // goes on silent (the audio record is kept either way).
  void OpenAudio();
  // What sounded this frame, into the history of the last game minutes.
  void CollectSounds();
  bool BeginBoot();
  // False (the run failed, naming them) once a template failed to build.
  bool DataBuilt();
  // Draws and shows the frame in the window, taking the screenshot when due.
  void EndWindowFrame();
  void AfterBootFrame();
  void AfterLoadingFrame();
  // The player's launch: taps a loading screen's continue when the run does.
  void ContinueLoadingScreen();
  // Whether the run taps the loading screen's continue on its way into the
  // first scene (--loading-continue; by default unless a player watches).
  bool ContinuesLoadingByItself() const;
  // Keeps the history of the loading screens passed through.
  void NoteLoadingScreen();
  void AfterPlayingFrame();
  // The game minutes after which the run ends, if that rule is in force.
  std::optional<long long> MinutesRule() const;
  // Whether the player is dead with the game-over window up.
  static bool IsGameOverShown();
  bool ShouldEnd() const;
  // The errors logged while the game scene loaded, as lines to print.
  std::string LoadErrors() const;
  void PrintView(std::string_view text);
  static long long ClockMinutes();

  Options options_;
  std::ostream& out_;
  std::ostream& err_;
  std::optional<InputScript> script_;
  std::unique_ptr<ScriptPlayer> player_;
  std::unique_ptr<engine::TypeRegistry> types_;  // outlives the engine's data library
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::ManualRunner> runner_;
  std::unique_ptr<engine::InputInjector> input_;
  std::unique_ptr<engine::WindowFrontEnd> front_;
  std::unique_ptr<engine::WindowRunner> window_;  // null: headless
  // What the game scene's load logs (the start-up switches the logger off),
  // so that a load that fails can say why.
  std::unique_ptr<engine::LogCapture> loadLog_;
  SoundHistory sounds_;
  Phase phase_ = Phase::NotStarted;
  int exitCode_ = 0;
  uint64_t seed_ = 0;
  std::string target_;
  long long frames_ = 0;
  long long bootFrames_ = 0;
  long long sceneFrames_ = 0;
  long long baselineMinutes_ = 0;
  bool baselineSet_ = false;
  // The player's launch: the game minutes count from the first frame with a player.
  bool minutesBaselinePending_ = false;
  bool playersLaunch_ = false;
  long long framesAfterScript_ = 0;
  // Real seconds of the game scene's frames in the window (the script's and
  // the screenshot's clock there).
  double sceneSeconds_ = 0.0;
  // Game seconds spent on the way into the first scene.
  double loadingSeconds_ = 0.0;
  // The loading screen seen last (compared only, never read through) and
  // every one passed through.
  const void* loadingScreen_ = nullptr;
  std::vector<GameState::LoadingScreenReading> loadingScreens_;
  bool screenshotTaken_ = false;
  bool failed_ = false;
  bool logFileSet_ = false;
  bool passwordTold_ = false;
  GameState finalState_;
  GameApp* previous_ = nullptr;
};

// Parses the command line and runs the game: the executable's main.
int RunGame(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace app
