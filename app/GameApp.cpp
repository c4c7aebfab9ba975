#include "app/GameApp.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <random>
#include <vector>

#include "core/GameController.h"
#include "core/GameTypes.h"
#include "core/SceneTransition.h"
#include "core/SaveSystem.h"
#include "core/Settings.h"
#include "core/TimeSystem.h"
#include "core/common/ExtensionMethods.h"
#include "core/ui/MessagesUI.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/TypeRegistry.h"
#include "engine/data/JsonFile.h"
#include "engine/input/InputInjector.h"
#include "engine/localization/LocalizationTable.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/modules/PlatformModules.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/DesktopServices.h"
#include "engine/services/Services.h"
#include "engine/storage/Storage.h"
#include "engine/util/Random.h"
#include "engine/window/SdlAudioOutput.h"
#include "engine/window/Window.h"
#include "engine/window/WindowSettings.h"
#include "engine/window/WindowFrontEnd.h"
#include "engine/window/WindowRunner.h"
#include "player/PlayerManager.h"
#include "progression/ads/AdsSystem.h"
#include "progression/ui/GameOverUI.h"

namespace app {

namespace {

// Frames the first scene may take to create the persistent systems before
// the run gives up; and the game seconds (plus frames, for the loads' own
// slices) that the way through the loading screen into the first scene may
// take when the run continues it by itself.
constexpr long long kMaxBootFrames = 10;
constexpr double kMaxLoadingSeconds = 60.0;
constexpr long long kMaxLoadingFrames = 20000;
// Frames run after the script's last event, so that what it started (the
// lift of a tap) is delivered.
constexpr long long kFramesAfterScript = 2;
// Slack of the script clock against the sum of frame times.
constexpr double kScriptTimeSlack = 1e-9;
constexpr const char* kLogFile = "frostbound.log";

GameApp* current = nullptr;

// Problems as lines under a message.
std::string Lines(const std::vector<std::string>& problems) {
  std::string out;
  for (const std::string& p : problems) out += "\n  " + p;
  return out;
}

// What the run reads on demand, later than the start (a scene when the game goes to it, the
// remote values, the window's settings, the texts): checked at the start, so that a damaged
// file stops the run before it begins instead of in the middle.
std::vector<std::string> CheckOnDemandData(const engine::DataLibrary& data) {
  std::vector<std::string> problems;
  const std::filesystem::path& root = data.Root();
  for (const std::string& scene : data.SceneNames()) {
    nlohmann::json json;
    std::string error;
    if (!engine::ReadJsonFile(data.ScenePath(scene), json, error)) {
      problems.push_back(data.SceneFile(scene) + " " + error);
    }
  }
  const std::filesystem::path window = root / "window" / "settings.json";
  if (std::filesystem::exists(window)) {
    engine::WindowSettings::LoadFile(window, problems);
  }
  const std::filesystem::path remote = root / engine::DesktopServices::kRemoteConfigFile;
  if (std::filesystem::exists(remote)) {
    nlohmann::json json;
    std::string error;
    if (!engine::ReadJsonFile(remote, json, error)) {
      problems.push_back(std::string(engine::DesktopServices::kRemoteConfigFile) + " " + error);
    } else if (!json.is_object()) {
      problems.push_back(std::string(engine::DesktopServices::kRemoteConfigFile) +
                         " must hold one object of remote values");
    } else {
      for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
          problems.push_back(std::string(engine::DesktopServices::kRemoteConfigFile) +
                             ": the value of \"" + key + "\" is not a text");
        }
      }
    }
  }
  const std::string table = "localization/Localization.csv";
  if (const auto texts = engine::LocalizationTable::Load(root, "Localization")) {
    for (const auto& p : texts->Problems()) {
      problems.push_back(table + " line " + std::to_string(p.line) + ": " + p.message);
    }
    for (const char* language : {"Russian", "Portuguese", "English", "Turkish"}) {
      if (!texts->HasLanguage(language)) {
        problems.push_back(table + ": no column for the language " + language);
      }
    }
  } else {
    problems.push_back(table + " cannot be read");
  }
  return problems;
}

}  // namespace

GameApp::GameApp(Options options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

GameApp::~GameApp() {
  TimeSystem::NewHour.RemoveAll(this);
  MessagesUI::OnShowText.RemoveAll(this);
  window_.reset();
  front_.reset();
  runner_.reset();
  input_.reset();
  loadLog_.reset();
  engine_.reset();
  types_.reset();
  if (logFileSet_) engine::Log::SetFile({});
  if (current == this) current = previous_;
}

GameApp* GameApp::Current() { return current; }

bool GameApp::Fail(int code, const std::string& message) {
  err_ << "frostbound: " << message << '\n';
  exitCode_ = code;
  failed_ = true;
  return false;
}

int GameApp::Run() {
  if (!Start()) return exitCode_;
  while (Step()) {
  }
  Finish();
  return exitCode_;
}

bool GameApp::Start() {
  if (phase_ != Phase::NotStarted) return false;
  // Everything the options name is checked before the engine starts.
  if (!options_.script.empty()) {
    std::string error;
    script_ = InputScript::Load(options_.script, &error);
    if (!script_) return Fail(2, "--script: " + error);
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(options_.dataDir, ec)) {
    return Fail(2, "--data: no folder " + options_.dataDir.string());
  }
  std::filesystem::path saveDir = options_.saveDir;
  if (saveDir.empty()) saveDir = engine::DesktopServices::DefaultPersistentDataFolder();
  std::filesystem::create_directories(saveDir, ec);
  if (!std::filesystem::is_directory(saveDir, ec)) {
    return Fail(2, "--save-dir: cannot use the folder " + saveDir.string());
  }
  options_.saveDir = saveDir;

  // One seed for every generator of the game.
  seed_ = options_.seed ? *options_.seed
                        : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
  engine::Random::Shared().Seed(seed_);
  Common::ExtensionMethods::Seed(seed_);

  // As in a fresh process: the start-up switches the logger off again.
  engine::Log::SetEnabled(true);
  types_ = std::make_unique<engine::TypeRegistry>();
  RegisterGameTypes(*types_);
  engine_ = std::make_unique<engine::Engine>();
  previous_ = current;
  current = this;
  engine::InstallPlatformModules(*engine_);
  engine::DataLibrary& data = engine::InstallData(*engine_, *types_, options_.dataDir);
  if (data.SceneNames().empty() || !data.Problems().empty()) {
    // A file with a problem is left out whole: the run would go on without it.
    return Fail(2, "--data: " + options_.dataDir.string() +
                       (data.SceneNames().empty() ? " has no scenes to run" : " has damaged files:") +
                       Lines(data.Problems()));
  }
  // The physics of the data (physics/settings.json and layers.json); data
  // without them runs without physics.
  const std::filesystem::path physics = options_.dataDir / "physics";
  if (std::filesystem::exists(physics / "settings.json") &&
      std::filesystem::exists(physics / "layers.json")) {
    std::vector<std::string> errors;
    auto settings = engine::PhysicsSettings::LoadFile(physics / "settings.json", errors);
    auto layers = engine::PhysicsLayers::LoadFile(physics / "layers.json", errors);
    if (!settings || !layers) return Fail(2, "--data: the physics cannot start:" + Lines(errors));
    engine_->AddModule<engine::PhysicsWorld>(*settings, *layers);
  }
  // The navigation of the data (navigation/settings.json): a scene load
  // builds its mesh from the scene's static colliders. Data without it runs
  // without navigation.
  const std::filesystem::path navigation = options_.dataDir / "navigation" / "settings.json";
  if (std::filesystem::exists(navigation)) {
    std::vector<std::string> errors;
    auto settings = engine::NavigationSettings::LoadFile(navigation, errors);
    if (!settings) return Fail(2, "--data: the navigation cannot start:" + Lines(errors));
    engine_->AddModule<engine::NavigationWorld>(*settings);
  }
  if (const std::vector<std::string> problems = CheckOnDemandData(data); !problems.empty()) {
    return Fail(2, "--data: " + options_.dataDir.string() + " has damaged files:" + Lines(problems));
  }
  if (!options_.scene.empty()) {
    const auto& names = data.SceneNames();
    if (std::find(names.begin(), names.end(), options_.scene) == names.end()) {
      std::string list;
      for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
      return Fail(2, "--scene: no scene \"" + options_.scene + "\" in the data (scenes: " + list + ")");
    }
  }

  engine::DesktopServicesConfig services;
  services.dataFolder = options_.dataDir;
  services.persistentDataFolder = saveDir;
  services.internetProbeUrl = options_.internetProbe;
  std::vector<std::string> errors;
  if (!engine::DesktopServices::Install(*engine_, services, &errors)) {
    return Fail(1, "the device services cannot start:" + Lines(errors));
  }
  engine::StorageOptions storage;
  storage.saveFolder = saveDir;
  storage.password = engine::Services::Current().Build().savePassword;
  engine::Storage::Install(*engine_, storage);
  engine::Log::SetFile((saveDir / kLogFile).string());
  logFileSet_ = true;

  runner_ = std::make_unique<engine::ManualRunner>(*engine_);
  if (options_.dt > engine::Time::MaximumDeltaTime()) {
    runner_->SetMaxFrameTime(static_cast<float>(options_.dt));
  }
  input_ = std::make_unique<engine::InputInjector>(*engine_);
  if (script_) player_ = std::make_unique<ScriptPlayer>(*script_);
  TimeSystem::NewHour.Listen(this, std::function<void(int)>([this](int) {
                               if (phase_ == Phase::Playing) PrintView({});
                             }));
  MessagesUI::OnShowText.Listen(
      this, std::function<void(const std::string&)>([this](const std::string& text) { PrintView(text); }));
  if (!OpenWindow()) return false;
  const std::string& first = data.SceneNames().front();
  // A player at the window (no script, no screenshot) starts as a player does; any other run
  // without a scene goes straight to the game scene, as scripts and tests expect.
  playersLaunch_ = options_.scene == first || (options_.scene.empty() && !options_.newGame && window_ &&
                                               !script_ && !options_.screenshotAt);
  if (playersLaunch_ && !window_ && !script_ && !options_.frames) {
    return Fail(2, "--scene " + first +
                       ": the player's launch without a window needs --script or --frames (nobody "
                       "answers its screens, so it would never end)");
  }
  return BeginBoot();
}

bool GameApp::OpenWindow() {
  if (options_.headless) return true;
  if (!engine::Window::DisplayAvailable()) {
    if (options_.screenshotAt) {
      return Fail(2, "--screenshot-at: there is no display to open the window on");
    }
    return true;
  }
  front_ = std::make_unique<engine::WindowFrontEnd>();
  std::string error;
  if (!front_->Open(options_.dataDir, error)) {
    front_.reset();
    if (options_.screenshotAt) return Fail(2, "--screenshot-at: the window cannot open: " + error);
    err_ << "frostbound: the window cannot open (" << error << "); running headless\n";
    return true;
  }
  if (!front_->FontProblem().empty()) {
    err_ << "frostbound: no font, texts are not drawn (" << front_->FontProblem() << ")\n";
  }
  window_ = front_->MakeRunner(*engine_);
  OpenAudio();
  return true;
}

void GameApp::OpenAudio() {
  engine::AudioModule* audio = engine_->GetModule<engine::AudioModule>();
  if (audio == nullptr) return;
  auto output = std::make_unique<engine::SdlAudioOutput>(options_.dataDir);
  std::string error;
  if (!output->Open(error)) {
    err_ << "frostbound: no sound (" << error << ")\n";
    return;
  }
  audio->SetBackend(std::move(output));
}

void GameApp::CollectSounds() {
  engine::AudioModule* audio = engine_->GetModule<engine::AudioModule>();
  engine::HeadlessAudioBackend* record = audio ? audio->Recorder() : nullptr;
  if (record != nullptr) sounds_.Collect(*record, ClockMinutes());
}

bool GameApp::BeginBoot() {
  const std::string& first = engine::SceneLoader::Current().SceneNames().front();
  if (!engine::SceneLoader::Current().LoadScene(first)) {
    return Fail(1, "the first scene \"" + first + "\" cannot be loaded");
  }
  phase_ = Phase::Booting;
  return true;
}

bool GameApp::Step() {
  if (phase_ == Phase::NotStarted || phase_ == Phase::Finished || failed_) return false;
  if (ShouldEnd()) return false;
  float dt = static_cast<float>(options_.dt);
  if (window_) {
    // The window's events (a close quits the game) and the real time passed.
    dt = window_->BeginFrame();
    if (ShouldEnd()) return false;
  }
  if (phase_ == Phase::Playing && player_) {
    std::string error;
    const double now =
        (window_ ? sceneSeconds_ : static_cast<double>(sceneFrames_) * options_.dt) + kScriptTimeSlack;
    if (!player_->Feed(now, *engine_, *input_, &error)) return Fail(1, "--script: " + error);
  }
  const bool playing = phase_ == Phase::Playing;
  runner_->Step(dt);
  NoteLoadingScreen();
  // Frames count from the first scene's first frame: the boot and the
  // loading screen before it are not the game's.
  if (playing) ++frames_;
  CollectSounds();
  switch (phase_) {
    case Phase::Booting: AfterBootFrame(); break;
    case Phase::Loading: AfterLoadingFrame(); break;
    case Phase::Playing:
      sceneSeconds_ += dt;
      AfterPlayingFrame();
      break;
    default: break;
  }
  if (window_ && !failed_) EndWindowFrame();
  return !failed_ && !ShouldEnd();
}

void GameApp::EndWindowFrame() {
  engine::WindowRunOptions frame = front_->WithDrawing({});
  frame.quitAfterScreenshot = false;  // the run ends through Finish, as every run does
  // On the script's clock, which stands still while the script waits.
  const double shotClock = player_ ? player_->ScriptTime(sceneSeconds_) : sceneSeconds_;
  const bool shotDue = options_.screenshotAt && !screenshotTaken_ && phase_ == Phase::Playing &&
                       baselineSet_ && shotClock >= *options_.screenshotAt;
  if (shotDue) {
    frame.screenshotAt = 0.0;  // this frame
    frame.screenshotFile = options_.screenshotFile.string();
  }
  std::string error;
  if (!window_->EndFrame(frame, error)) {
    Fail(1, "--screenshot-at: " + error);
    return;
  }
  if (shotDue) screenshotTaken_ = true;
}

bool GameApp::DataBuilt() {
  const engine::DataLibrary* data = engine::DataLibrary::Find();
  if (data == nullptr || data->BuildFailures().empty()) return true;
  return Fail(1, "the data cannot be built, so the game would run without what it makes:" +
                    Lines(data->BuildFailures()));
}

void GameApp::AfterBootFrame() {
  ++bootFrames_;
  if (!DataBuilt()) return;
  SaveSystem* save = SaveSystem::Instance();
  if (save == nullptr) {
    if (bootFrames_ >= kMaxBootFrames) Fail(1, "the first scene made no save system");
    return;
  }
  const Settings* settings = Settings::Instance();
  if (options_.newGame) {
    engine::Log::Info("Start new game");
    save->ClearSave();
    // A tutorial scene asked for starts the tutorial there (as the main
    // menu's new game with the tutorial does); any other scene is a new
    // game without the tutorial.
    const std::vector<std::string> tutorial = settings ? settings->TutorialScenesName() : std::vector<std::string>();
    const auto it = std::find(tutorial.begin(), tutorial.end(), options_.scene);
    if (!options_.scene.empty() && it != tutorial.end()) {
      save->Tutorial().CurrentTutorialNumber = static_cast<int>(it - tutorial.begin());
    } else {
      save->Tutorial().IsContextTutorialPassed = true;
      save->Tutorial().IsBaseTutorialPassed = true;
    }
  }
  if (playersLaunch_) {
    // The boot scene's router asks and routes; the run plays from here on.
    target_ = engine::SceneLoader::Current().SceneNames().front();
    bootFrames_ = 0;
    phase_ = Phase::Playing;
    return;
  }
  // Going straight to a scene skips the boot scene's consent and routing:
  // the run starts the ads SDK as the boot scene does once the player has
  // answered, with the stored answer (and without one, non-personalised).
  if (AdsSystem* ads = AdsSystem::Instance()) ads->TryToInitializeADS();
  target_ = options_.scene;
  if (target_.empty() && settings != nullptr) target_ = settings->DefaultGameSceneName();
  if (target_.empty()) {
    Fail(1, "the settings name no default game scene; pass --scene");
    return;
  }
  loadLog_ = std::make_unique<engine::LogCapture>();
  // As every scene change: through the loading screen.
  if (!GameController::OnTransiteScene(target_)) {
    Fail(1, "the scene \"" + target_ + "\" cannot be loaded" + LoadErrors());
    return;
  }
  GameController::LoadSceneDelay();
  bootFrames_ = 0;
  loadingSeconds_ = 0.0;
  phase_ = Phase::Loading;
}

void GameApp::NoteLoadingScreen() {
  const SceneTransition* screen = SceneTransition::Find();
  if (screen == nullptr) {
    loadingScreen_ = nullptr;
    return;
  }
  if (screen != loadingScreen_) {
    loadingScreen_ = screen;
    loadingScreens_.emplace_back();
  }
  // Its scenes are known from its first frame on.
  loadingScreens_.back() = {screen->FromSceneName(), screen->ToSceneName(), screen->IsContinueClicked()};
}

bool GameApp::ContinuesLoadingByItself() const {
  switch (options_.loadingContinue) {
    case Options::LoadingContinue::Auto: return true;
    case Options::LoadingContinue::Player: return false;
    case Options::LoadingContinue::Default: break;
  }
  // A player in the window taps it; a run nobody watches goes on by itself.
  return !window_ || !options_.script.empty() || options_.screenshotAt.has_value();
}

void GameApp::ContinueLoadingScreen() {
  SceneTransition* screen = SceneTransition::Find();
  if (screen != nullptr && ContinuesLoadingByItself() && screen->IsContinueShown() && !screen->IsContinueClicked()) {
    screen->OnContinueButtonClick();
  }
}

void GameApp::AfterLoadingFrame() {
  ++bootFrames_;
  loadingSeconds_ += engine::Time::DeltaTime();
  if (!DataBuilt()) return;
  engine::SceneLoader& loader = engine::SceneLoader::Current();
  const std::string active = engine_->ActiveScene().Name();
  if (active == target_ && !loader.IsLoading()) {
    phase_ = Phase::Playing;  // the next frame is the scene's first
    loadLog_.reset();
    return;
  }
  const bool byItself = ContinuesLoadingByItself();
  ContinueLoadingScreen();
  const bool onTheWay = loader.IsLoading() || active == GameController::TransitionSceneName;
  const bool tooLong = byItself && (loadingSeconds_ > kMaxLoadingSeconds || bootFrames_ > kMaxLoadingFrames);
  if (!onTheWay || tooLong) {
    Fail(1, "the scene \"" + target_ + "\" did not load" + LoadErrors());
  }
}

std::string GameApp::LoadErrors() const {
  std::string why;
  if (loadLog_) {
    for (const engine::LogEntry& entry : loadLog_->Entries()) {
      if (entry.level == engine::LogLevel::Error) why += "\n  " + entry.message;
    }
  }
  return why.empty() ? std::string() : ":" + why;
}

void GameApp::AfterPlayingFrame() {
  ++sceneFrames_;
  if (!DataBuilt()) return;
  if (!passwordTold_ && engine::Storage::Current().Saves().PasswordMismatch()) {
    passwordTold_ = true;
    err_ << "frostbound: the saved game cannot be read with this build's save password (was "
            "\"savePassword\" in build-settings.json changed?); the unreadable records are kept "
            "aside as .damaged files in "
         << options_.saveDir.string() << '\n';
  }
  if (playersLaunch_) {
    ContinueLoadingScreen();
    if (!baselineSet_) {
      baselineSet_ = true;
      minutesBaselinePending_ = true;
      PrintView({});
    }
    if (minutesBaselinePending_ && PlayerManager::Instance() != nullptr) {
      // A scene with a player has run its start-up (the clock started, the save loaded).
      minutesBaselinePending_ = false;
      baselineMinutes_ = ClockMinutes();
    }
  } else if (!baselineSet_) {
    // The scene's first frame has run its start-up (the clock starts and the
    // saved game loads in it): minutes count from here.
    baselineSet_ = true;
    baselineMinutes_ = ClockMinutes();
    PrintView({});
    // Only the player hub starts the clock: in a scene without one, a run
    // that ends by game minutes alone would never end.
    if (PlayerManager::Instance() == nullptr && !options_.frames && MinutesRule()) {
      Fail(1, "the clock does not run in the scene \"" + target_ +
                  "\" (it has no player), so no game minutes pass; give --frames");
    } else if (TimeSystem::Instance() == nullptr && !options_.frames && MinutesRule()) {
      Fail(1, "the game has no clock (the time system was not made), so no game minutes pass");
    }
  }
  if (player_ && player_->Finished()) ++framesAfterScript_;
}

long long GameApp::ClockMinutes() {
  const TimeSystem* clock = TimeSystem::Instance();
  if (clock == nullptr) return 0;
  return (static_cast<long long>(clock->ActiveDay()) * TimeSystem::HoursInDay + clock->ActiveHour()) *
             TimeSystem::MinutesInHour +
         clock->ActiveMinute();
}

long long GameApp::MinutesPassed() const {
  if (!baselineSet_ || minutesBaselinePending_) return 0;
  return ClockMinutes() - baselineMinutes_;
}

std::optional<long long> GameApp::MinutesRule() const {
  if (options_.minutes) return options_.minutes;
  // A headless run with no other end lasts one game hour; one in the window
  // lasts until the player closes it.
  if (!options_.frames && !script_ && !window_) return Options::kDefaultMinutes;
  return std::nullopt;
}

bool GameApp::IsGameOverShown() {
  const PlayerManager* player = PlayerManager::Instance();
  const GameOverUI* gameOver = player != nullptr ? player->GameOverView() : nullptr;
  return gameOver != nullptr && gameOver->IsActive();
}

bool GameApp::ShouldEnd() const {
  if (engine_ && engine_->QuitRequested()) return true;
  if (screenshotTaken_) return true;
  if (options_.frames && frames_ >= *options_.frames) return true;
  if (phase_ != Phase::Playing || !baselineSet_) return false;
  if (const std::optional<long long> minutes = MinutesRule(); minutes && MinutesPassed() >= *minutes) {
    return true;
  }
  // Headless, a dead player's game-over window holds the clock for good: a run by game minutes
  // ends there once its script has nothing left to play.
  if (!window_ && MinutesRule() && (!player_ || player_->Finished()) && IsGameOverShown()) return true;
  if (!window_ && !options_.frames && !options_.minutes && player_ && player_->Finished() &&
      framesAfterScript_ >= kFramesAfterScript) {
    return true;
  }
  return false;
}

void GameApp::Finish() {
  if (phase_ == Phase::NotStarted || phase_ == Phase::Finished || !engine_) {
    phase_ = Phase::Finished;
    return;
  }
  if (options_.saveOnExit) {
    // As the test build's save button does.
    SaveSystem* save = SaveSystem::Instance();
    if (save == nullptr || !save->Save(false)) {
      Fail(1, "--save-on-exit: the game was not saved (see frostbound.log); the previous save is kept");
    }
  }
  // The end state is what the run left, read before the quit: quitting counts as the game
  // being minimised, which opens the pause window.
  finalState_ = CaptureState();
  if (!engine_->QuitRequested()) engine_->Quit();
  finalState_.loadingScreens = loadingScreens_;
  CollectSounds();
  finalState_.sounds = sounds_.LastMinute(ClockMinutes());
  TimeSystem::NewHour.RemoveAll(this);
  MessagesUI::OnShowText.RemoveAll(this);
  phase_ = Phase::Finished;
  if (!options_.stateOut.empty()) {
    std::string error;
    if (!WriteStateFile(finalState_, options_.stateOut, &error)) Fail(1, error);
  }
  if (window_ && options_.screenshotAt && !screenshotTaken_ && !failed_) {
    Fail(1, "--screenshot-at: the run ended before the screenshot was due (no file was written)");
  }
}

void GameApp::ShowText(std::string_view text) {
  if (engine_) PrintView(text);
}

void GameApp::PrintView(std::string_view text) {
  out_ << ViewLine(CaptureState(), text) << '\n';
  out_.flush();
}

int RunGame(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  ParsedOptions parsed = ParseOptions(args);
  if (!parsed.options) {
    err << "frostbound: " << parsed.error << '\n' << UsageText();
    return 2;
  }
  if (parsed.options->help) {
    out << UsageText();
    return 0;
  }
  GameApp game(std::move(*parsed.options), out, err);
  return game.Run();
}

}  // namespace app
