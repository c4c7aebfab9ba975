// The game executable's loop in-process, on the project's data:
//  - one headless frame of the game scene SCENE_05 with everything built so
//    far (budget of a 60 fps frame: 16.7 ms; goal: at most 0.5 ms); the scene
//    is the forest (terrain, trees and rocks, the player, its creatures),
//    counted in the "colliders", "components" and "creatures" counters; the
//    inventory window is closed as in play, and a second run measures the
//    frame with it open; a third, the frame with the creatures switched off;
//    a fourth, the frame while a wolf bites the player; and one creature
//    made by the spawn system, as a spawn pass after a time skip makes it;
//  - the frame with the player facing the cabin's door (so that the look
//    ray's casts hit and the door is outlined), with the look ray on or off
//    and with a burning torch in the hands or nothing: the differences are
//    what the look ray's casts (every kind on its interval: 0.1 s, 0.25 s,
//    0.5 s; about 1.4 rays a frame on average at 60 fps) and the held
//    torch (its model, fire particles, condition bar and clock) cost a
//    frame;
//  - the same frame with the sound system's work of a busy frame on top (a
//    footstep and a UI click answered, each a one-shot recorded and collected
//    into the state file's history), to be read against the plain frame;
//  - the frame with the HUD's compass held (paused) or running (its strip and
//    markers placed every frame: "markers" counts them) and with the
//    building mode on or off: the preview following the look ray's ground
//    hit, turning all the while, its trigger's touches and angle re-tested;
//  - the frame with the lookout elevator switched off, standing at its stop,
//    or riding up and down without end with the player and its crate on the
//    platform (its panels pressed and released, its triggers on at each
//    start);
//  - the frame with a bow in the hands before the clearing's shot targets: not
//    aiming, aiming (the camera at the aim point, only the aim look ray), and
//    aiming with arrows in the air (each sweeping its path every frame, one
//    launched from the pool whenever fewer than "arrows" fly);
//  - the frame while a puzzle is played (the game paused behind it, its
//    close-up camera and screen up): the safe's keypad waiting for a digit,
//    the lockbox's knife turning, a battery carried over the battery panel;
//  - the time from start (engine, data, services, storage) to the end of the
//    game scene's first frame (goal: under 1 s), the way going through the
//    loading screen;
//  - the way into the game scene through the loading screen: every frame
//    from the boot's scene change to the end of the game scene's first frame
//    (goal: none above 50 ms, "max_frame_ms"), the scene's load from the
//    start of its background build to the end of its first frame (goal:
//    under 1 s, the measured time; "load_frames" counts its frames, the
//    navigation mesh spread over them; "max_loading_frame_ms" the longest
//    of those the loading screen is up for), the frame in which the held
//    scene takes over ("activation_frame_ms") and its first frame
//    ("first_frame_ms", where a new game writes its world records);
//  - the peak memory of a one-game-day run, and its growth across 10,000
//    frames of it (goals: under 200 MB, no growth);
//  - the day-and-night lighting of one game minute (the blend of two
//    settings written to the fog, light, ambient, sky and sun);
//  - the frames of the longest sleep (a whole day's skip, the most a
//    recovery time gives): all of them within the skip's 3 s at 60 frames a
//    second, none above 4 ms ("max_frame_ms"; the frame that wakes the
//    player also saves the game: "wake_frame_ms", and the save alone,
//    "save_ms");
//  - one full durable save of the game scene as the pause window makes it,
//    committed to disk when it returns (goal: under 2 ms): its journal holds
//    every record and is flushed; the record files follow on helper threads.
//    Saves come seconds apart in play, so between two the benchmark waits,
//    outside the timing, for those flushes and 20 ms more (as the storage
//    benchmark does); BM_FullGameSaveBackToBack leaves no pause, and each
//    save there waits for the flushes of the one before it;
//  - the world's collectables: the regrowth check a time skip starts with,
//    over the scene list with every resource picked up and due (each comes
//    back), and the collectables' record alone as a save writes it
//    ("resources" counts the list);
//  - the frame with the cabin's box open beside the inventory (its cells
//    drawn, its weight bar), to be read against the inventory's frame; and
//    the world containers' records alone (the boxes, the dropped bags with
//    and without ten more of them, and the daily chest's record) as one
//    durable save of their own, the share of the full save they take;
//  - the frame in which a felled pine's falling trunk strikes and fells a
//    second pine (the first one's fall, the contact, the second one's break
//    and its loot into the backpack), and the frame in which a pine is felled
//    ("break_frame_us"), within the frame goal;
//  - the story's and the side tasks' part: one footstep answered by the quest
//    system (a walking quest's three places tested) and the task system (a
//    moving task's target tested), the work they add to a walking frame; and
//    their three records ("QuestSystemPlayerData", "QuestSystemServiceData",
//    "TaskSystem") written as one durable save of their own, what they add to
//    a full save.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <climits>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameApp.h"
#include "core/SaveSystem.h"
#include "core/SceneTransition.h"
#include "core/TimeSystem.h"
#include "core/daynight/DayNightSystem.h"
#include "core/sleep/SleepHandler.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/TimeSkipUI.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/input/InputInjector.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "inventory/InventoryManager.h"
#include "inventory/containers/ContainerItemsManager.h"
#include "inventory/containers/ContainersManager.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/containers/RandomChestHandler.h"
#include "inventory/usage/InventoryTrashHolder.h"
#include "inventory/ui/InventoryDragHandler.h"
#include "inventory/ui/InventoryView.h"
#include "inventory/items/Item.h"
#include "inventory/slots/Slot.h"
#include "player/PlayerManager.h"
#include "player/health/HealthController.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "progression/quests/QuestSystem.h"
#include "progression/tasks/TaskSystem.h"
#include "player/look/MouseLook.h"
#include "progression/tutorial/CutsceneController.h"
#include "progression/tutorial/LessonWindow.h"
#include "progression/tutorial/TutorialContextUI.h"
#include "progression/tutorial/TutorialUI.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "player/needs/EnergyController.h"
#include "player/needs/Need.h"
#include "player/shelter/Shelter.h"
#include "player/bonfire/Bonfire.h"
#include "player/temperature/PlayerTemperature.h"
#include "world/building/BuildingHandler.h"
#include "engine/data/Instantiate.h"
#include "engine/data/DataLibrary.h"
#include "player/compass/Compass.h"
#include "player/vision/Vision.h"
#include "tests/support/DataSettings.h"
#include "world/building/BuildingControlView.h"
#include "progression/shop/Shop.h"
#include "progression/shop/ShopContainerHandler.h"
#include "progression/shop/ShopUI.h"
#include "progression/rate/RateApp.h"
#include "progression/rate/RateGamePanel.h"
#include "progression/ui/GameOverUI.h"
#include "progression/ui/GameUI.h"
#include "progression/ui/PauseUI.h"
#include "world/breaking/Tree.h"
#include "world/combat/Arrow.h"
#include "world/combat/ShootHandler.h"
#include "world/combat/ShootPanelUI.h"
#include "engine/data/ObjectPool.h"
#include "engine/data/Template.h"
#include "engine/scene/Transform.h"
#include "world/creatures/AISpawnSystem.h"
#include "world/creatures/AIMovementController.h"
#include "world/creatures/AnimalController.h"
#include "world/creatures/AttackHandler.h"
#include "world/creatures/SpawnRule.h"
#include "world/persistence/BreakableObjectsSaveSystem.h"
#include "world/persistence/CollectableObjectsSaveSystem.h"
#include "engine/data/DataLibrary.h"
#include "world/minigames/Battery.h"
#include "world/minigames/BatteryMiniGame.h"
#include "world/minigames/LockpickingMiniGame.h"
#include "world/minigames/SafeMiniGame.h"
#include "player/elevator/Elevator.h"
#include "player/elevator/ElevatorControlPanel.h"

namespace {

// A save folder of the benchmark's own, removed at the end.
class BenchFolder {
 public:
  explicit BenchFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() /
              ("frostbound-bench-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

app::Options BenchOptions(const std::filesystem::path& saveDir) {
  app::Options o;
  o.headless = true;
  o.dataDir = FROSTBOUND_DATA_DIR;
  o.saveDir = saveDir;
  o.seed = 1;
  o.newGame = true;
  o.internetProbe = testsupport::kUnansweredProbeUrl;
  o.frames = LLONG_MAX;  // the benchmark decides when to stop
  return o;
}

// Steps until the game scene's first frame has run.
bool ReachGameScene(app::GameApp& game) {
  if (!game.Start()) return false;
  while (game.GameSceneFrames() == 0) {
    if (!game.Step()) return false;
  }
  return true;
}

// The game scene reached and half a second played (past the start of play); false, the
// benchmark skipped, when it did not start.
bool ReachPlay(app::GameApp& game, benchmark::State& state) {
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return false;
  }
  for (int i = 0; i < 30 && game.Step(); ++i) {
  }
  return true;
}

// The resident set size now, in kB (Linux).
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;  // kB on Linux
}

// The new game's hotbar entry (counted from 0) that holds the torch.
constexpr int kTorchHotbarEntry = 2;

std::ostream& Quiet() {
  static std::ostream null(nullptr);
  return null;
}

// The timed loop of a frame benchmark: one game frame per iteration; a run that ends early
// (the player died, the script quit) fails the benchmark rather than timing idle frames.
void TimeFrames(benchmark::State& state, app::GameApp& game) {
  for (auto _ : state) {
    if (!game.Step()) {
      state.SkipWithError("the run ended");
      break;
    }
  }
}

void BM_GameSceneFrame(benchmark::State& state) {
  BenchFolder folder("frame");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  TimeFrames(state, game);
  engine::Engine& engine = game.Engine();
  state.counters["components"] = static_cast<double>(engine.FindAll<engine::Component>().size());
  state.counters["colliders"] = static_cast<double>(engine.FindAll<engine::Collider>().size());
  if (const auto* nav = engine.GetModule<engine::NavigationWorld>()) {
    state.counters["nav_polygons"] = static_cast<double>(nav->PolygonCount());
  }
  state.counters["creatures"] = static_cast<double>(engine.FindAll<AnimalController>().size());
  game.Finish();
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

// One frame of the tutorial scene: its first step presented (the lesson card up) once the
// opening cutscene has handed over, with the tutorial's runner, panels and the small level.
void BM_TutorialSceneFrame(benchmark::State& state) {
  BenchFolder folder("tutorial-frame");
  app::Options options = BenchOptions(folder.Path());
  options.scene = "Tutorial";
  app::GameApp game(options, Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the tutorial scene did not start");
    return;
  }
  CutsceneController* cutscene = game.Engine().FindFirst<CutsceneController>(true);
  if (cutscene == nullptr) {
    state.SkipWithError("the tutorial scene has no cutscene");
    return;
  }
  cutscene->DisableCutscene();
  for (int i = 0; i < 30; ++i) game.Step();
  const TutorialUI* tutorial = game.Engine().FindFirst<TutorialUI>(true);
  if (tutorial == nullptr || !tutorial->IsActive()) {
    state.SkipWithError("the tutorial did not start");
    return;
  }
  TimeFrames(state, game);
  state.counters["components"] = static_cast<double>(game.Engine().FindAll<engine::Component>().size());
  game.Finish();
}
BENCHMARK(BM_TutorialSceneFrame)->Unit(benchmark::kMicrosecond);

// One frame of the tutorial's walking step: the finger tapping the joystick (its animator
// and pose) over the darkened screen's lit square, the line of text and the task panel up;
// read against BM_TutorialSceneFrame, what a step shown by the finger costs.
void BM_TutorialFingerFrame(benchmark::State& state) {
  BenchFolder folder("tutorial-finger");
  app::Options options = BenchOptions(folder.Path());
  options.scene = "Tutorial";
  app::GameApp game(options, Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the tutorial scene did not start");
    return;
  }
  if (CutsceneController* cutscene = game.Engine().FindFirst<CutsceneController>(true)) cutscene->DisableCutscene();
  for (int i = 0; i < 30; ++i) game.Step();
  TutorialUI* tutorial = game.Engine().FindFirst<TutorialUI>(true);
  LessonWindow* lesson = game.Engine().FindFirst<LessonWindow>(true);
  if (tutorial == nullptr || !tutorial->IsActive() || lesson == nullptr) {
    state.SkipWithError("the tutorial did not start");
    return;
  }
  // The greeting card held until it closes, then a look around.
  lesson->OnOKPressedDown();
  for (int i = 0; i < 600 && lesson->IsOpen(); ++i) game.Step();
  lesson->OnOKPressedUp();
  for (int i = 0; i < 60; ++i) game.Step();
  MouseLook::OnRotate.Invoke(PlayerActionsTypes::Rotate);
  for (int i = 0; i < 60; ++i) game.Step();
  const TutorialUI::TutorialStateSetting* step = tutorial->CurrentState();
  if (step == nullptr || step->State != TutorialStates::ControlMovement) {
    state.SkipWithError("the tutorial did not reach its walking step");
    return;
  }
  TimeFrames(state, game);
  game.Finish();
}
BENCHMARK(BM_TutorialFingerFrame)->Unit(benchmark::kMicrosecond);

// The same frame with the scene's creatures switched off (their registry, routes, spawn system
// and the six wolves and rabbits it makes): read against BM_GameSceneFrame, what the creatures cost a frame.
void BM_GameSceneFrameWithoutCreatures(benchmark::State& state) {
  BenchFolder folder("frame-no-creatures");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  engine::SceneObject* creatures = game.Engine().FindObject("Creatures");
  if (creatures == nullptr) {
    state.SkipWithError("the game scene has no creatures");
    return;
  }
  creatures->SetActive(false);
  TimeFrames(state, game);
  game.Finish();
}
BENCHMARK(BM_GameSceneFrameWithoutCreatures)->Unit(benchmark::kMicrosecond);

// The first wolf the spawn rules made (null before the spawn pass).
AnimalController* FirstWolf(engine::Engine& engine) {
  for (AnimalController* animal : engine.FindAll<AnimalController>()) {
    if (animal->Config() != nullptr && animal->Config()->AnimalName == "Wolf" && !animal->IsDead()) return animal;
  }
  return nullptr;
}

// The frame while a wolf bites the player: a wolf of the spawn rules is brought 1.5 m before
// him, facing him, and left to choose its attack; its bites (every 1.5 s: the strike's reach
// and cone tests, the hit on his health with its listeners, the attack voice) deal no damage
// here, so that he lives through the run. Read against BM_GameSceneFrame.
void BM_GameSceneFrameWolfBiting(benchmark::State& state) {
  BenchFolder folder("frame-wolf");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  for (int i = 0; i < 60 && FirstWolf(game.Engine()) == nullptr; ++i) game.Step();
  AnimalController* wolf = FirstWolf(game.Engine());
  PlayerManager* player = PlayerManager::Instance();
  if (wolf == nullptr || player == nullptr) {
    state.SkipWithError("no wolf or no player");
    return;
  }
  auto* attack = wolf->GetComponent<AI::AttackHandler>();
  AttackSettings harmless = attack->Settings();
  harmless.DamageProvider._overrideDamage = 0.0f;
  attack->Init(harmless);
  const engine::Vec3 at = player->transform().Position();
  wolf->GetComponent<AIMovementController>()->SetPosition(at + engine::Vec3(0.0f, -0.9f, 1.5f));
  wolf->transform().LookAt(engine::Vec3(at.x, wolf->transform().Position().y, at.z));
  for (int i = 0; i < 120 && wolf->Goal() != AITarget::Attack; ++i) game.Step();
  if (wolf->Goal() != AITarget::Attack) {
    state.SkipWithError("the wolf did not attack");
    return;
  }
  const int hitsBefore = player->Health() != nullptr ? player->Health()->HitsTaken() : 0;
  TimeFrames(state, game);
  if (player->Health() != nullptr) {
    state.counters["bites"] = static_cast<double>(player->Health()->HitsTaken() - hitsBefore);
  }
  state.counters["attacking"] = wolf->Goal() == AITarget::Attack ? 1.0 : 0.0;
  game.Finish();
}
BENCHMARK(BM_GameSceneFrameWolfBiting)->Unit(benchmark::kMicrosecond);

// One creature made by the spawn system as a spawn pass makes it after a time skip (its
// template instantiated, registered under its rule, started and handed a route), timed alone;
// a pass after a long sleep makes at most the forest's six. Each one made is taken away
// again outside the timing.
void BM_SpawnOneCreature(benchmark::State& state) {
  BenchFolder folder("spawn");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  for (int i = 0; i < 60; ++i) game.Step();
  AI::AISpawnSystem* spawner = AI::AISpawnSystem::Instance();
  AI::SpawnRule* rule = spawner != nullptr && !spawner->SpawnRules().empty() ? spawner->SpawnRules().front().Get()
                                                                           : nullptr;
  if (rule == nullptr) {
    state.SkipWithError("the scene has no spawn rule");
    return;
  }
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    AI::ISpawnable* made = spawner->Spawn(&rule->SpawnInfo, rule->ID);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    if (made == nullptr) {
      state.SkipWithError("nothing was made");
      break;
    }
    engine::Destroy(made->GetGameObject());
    game.Step();
  }
  game.Finish();
}
BENCHMARK(BM_SpawnOneCreature)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);

// One frame with the player before the cabin's door: the look ray on
// (first arg 1) or off (0), the torch burning in the hands (second arg 1) or
// nothing held (0).
void BM_GameSceneFrameAtTheDoor(benchmark::State& state) {
  BenchFolder folder("door");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  PlayerManager* player = PlayerManager::Instance();
  Vision* vision = player != nullptr ? player->GetVision() : nullptr;
  InventoryManager* inventory = player != nullptr ? player->Inventory() : nullptr;
  if (vision == nullptr || inventory == nullptr || player->Controller() == nullptr) {
    state.SkipWithError("the scene has no player with a look ray and an inventory");
    return;
  }
  player->Controller()->PlaceAt(engine::Vec3(3.3f, 0.9f, 0.0f), 90.0f, 10.0f);
  if (state.range(0) == 0) vision->Pause();
  if (state.range(1) == 1) {
    // The new game's start content is in 0.2 s into play.
    const auto holding = [inventory] {
      const Slot* held = inventory->ActiveSlot();
      return held != nullptr && !held->IsEmpty();
    };
    for (int i = 0; i < 30 && !holding(); ++i) {
      inventory->UseHotbarItem(kTorchHotbarEntry);
      if (!game.Step()) break;
    }
    const Slot* held = inventory->ActiveSlot();
    if (held == nullptr || held->IsEmpty() || held->GetItem()->Name() != "Torch") {
      state.SkipWithError("the torch did not come into the hands");
      return;
    }
  }
  TimeFrames(state, game);
  double raysPerSecond = 0.0;
  for (const VisionData& data : vision->Visions()) {
    if (data.Active) raysPerSecond += 1.0 / vision->UpdateTimes[static_cast<size_t>(data.UpdateType)];
  }
  state.counters["rays_per_frame"] = state.range(0) == 0 ? 0.0 : raysPerSecond / 60.0;
  game.Finish();
}
BENCHMARK(BM_GameSceneFrameAtTheDoor)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"look", "torch"})
    ->Unit(benchmark::kMicrosecond);

// The frame with the inventory window open (its canvas, its pointer input
// and the preview live; the game goes on behind it). With the argument 1 a
// finger drags the first backpack item around the window all the while (the
// icon follows it every frame); with 2 the finger moves the same way from a
// point of empty window, dragging nothing (what a held finger costs the event
// system, whatever it holds).
void BM_GameSceneFrameInventoryOpen(benchmark::State& state) {
  const bool dragging = state.range(0) != 0;
  const bool holdsItem = state.range(0) == 1;
  BenchFolder folder(dragging ? "frame-inventory-drag" : "frame-inventory");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  for (int i = 0; i < 30 && game.Step(); ++i) {
  }
  PlayerManager* player = PlayerManager::Instance();
  if (player == nullptr || player->GetInventoryView() == nullptr) {
    state.SkipWithError("the game scene has no inventory window");
    return;
  }
  player->TryOpenInventory();
  engine::InputInjector finger(engine::Engine::Current());
  engine::Vec2 at{0.0f, 0.0f};
  InventoryDragHandler* drag = engine::FindFirst<InventoryDragHandler>(true);
  if (dragging) {
    for (int i = 0; i < 20 && game.Step(); ++i) {
    }
    engine::SceneObject* cell =
        player->UIHolder()->FindChild("Inventory Window/Window/Backpack Panel/Backpack/Backpack Slot 1");
    if (cell == nullptr || drag == nullptr || !engine::InputInjector::CenterOf(*cell, at)) {
      state.SkipWithError("the inventory window has no first backpack cell");
      return;
    }
    if (!holdsItem) at.y += 200.0f;  // above the backpack's first row
    finger.TouchDown(0, at);
    for (int i = 0; i < 20 && game.Step(); ++i) {
    }
  }
  int frame = 0;
  for (auto _ : state) {
    if (dragging) finger.TouchMove(0, {at.x + static_cast<float>(frame % 200), at.y - static_cast<float>(frame % 90)});
    ++frame;
    if (!game.Step()) {
      state.SkipWithError("the run ended");
      break;
    }
  }
  state.counters["open"] = player->GetInventoryView()->IsOpen() ? 1.0 : 0.0;
  if (dragging) state.counters["dragging"] = drag->IsDraggingActive() ? 1.0 : 0.0;
  game.Finish();
}
BENCHMARK(BM_GameSceneFrameInventoryOpen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The frame with the context lessons listening, as after the tutorial (the base tutorial passed,
// no context lesson seen: each need's, the health's and the chests' changes reach them). With
// the argument 1 the daily chest's lesson card is up (its countdown, then its ready button; the
// game paused behind it). Read against BM_GameSceneFrame (a new game without the tutorial, whose
// context lessons are passed and only the closed card is in the scene).
void BM_GameSceneFrameContextLessons(benchmark::State& state) {
  const bool cardUp = state.range(0) != 0;
  BenchFolder folder(cardUp ? "frame-context-card" : "frame-context");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachPlay(game, state)) return;
  SaveSystem* save = SaveSystem::Instance();
  TutorialContextUI* context = engine::FindFirst<TutorialContextUI>(true);
  LessonWindow* lesson = engine::FindFirst<LessonWindow>(true);
  if (save == nullptr || context == nullptr || lesson == nullptr) {
    state.SkipWithError("the game scene has no context lessons");
    return;
  }
  save->Tutorial().IsContextTutorialPassed = false;
  context->SetEvents();
  if (cardUp) ContainerItemsManager::OnOpenRandomChest.Invoke();
  if (!context->EventsSet() || lesson->IsOpen() != cardUp) {
    state.SkipWithError("the context lessons did not start");
    return;
  }
  TimeFrames(state, game);
  state.counters["card_up"] = lesson->IsOpen() ? 1.0 : 0.0;
  game.Finish();
}
BENCHMARK(BM_GameSceneFrameContextLessons)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GameSceneFrameWithSounds(benchmark::State& state) {
  BenchFolder folder("sound");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  SoundSystem* sound = SoundSystem::Instance();
  if (sound == nullptr) {
    state.SkipWithError("no sound system");
    return;
  }
  for (auto _ : state) {
    RigidbodyFirstPersonController::OnFootstep.Invoke(engine::Vec3(0.0f));
    sound->TryToClick();
    if (!game.Step()) {
      state.SkipWithError("the run ended");
      break;
    }
  }
  game.Finish();
}
BENCHMARK(BM_GameSceneFrameWithSounds)->Unit(benchmark::kMicrosecond);

// One frame with the player standing by burning bonfires in the camp,
// facing the first (its fuel bar turns to him, his warmth follows his
// distance, the crackle checks his distance, each fire burns down by the
// minute): the argument is the number of fires, the first put down by the
// building placement, the others from the template around the camp.
void BM_GameSceneFrameByBonfires(benchmark::State& state) {
  BenchFolder folder("bonfires");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  for (int i = 0; i < 30 && game.Step(); ++i) {
  }
  PlayerManager* player = PlayerManager::Instance();
  BuildingHandler* building = player != nullptr ? player->GetBuildingHandler() : nullptr;
  const engine::Template* fire = engine::DataLibrary::Current().FindTemplate("Bonfire");
  if (building == nullptr || player->Controller() == nullptr || fire == nullptr) {
    state.SkipWithError("the scene has no player with building, or no bonfire template");
    return;
  }
  player->Controller()->PlaceAt(engine::Vec3(-6.0f, 0.9f, 1.5f), 180.0f, 25.0f);
  game.Step();
  building->EnableBuildingMode(BuildingTypes::Bonfire);
  building->OnBuild();
  for (int i = 1; i < state.range(0); ++i) {
    engine::SceneObject* more = engine::Instantiate(*fire);
    more->transform().SetPosition(engine::Vec3(-14.0f + 3.0f * static_cast<float>(i % 4), 0.0f,
                                               -8.0f - 3.0f * static_cast<float>(i / 4)));
  }
  for (int i = 0; i < 30 && game.Step(); ++i) {
  }
  TimeFrames(state, game);
  state.counters["bonfires"] = static_cast<double>(engine::FindAll<Bonfire>().size());
  if (const PlayerTemperature* warmth = player->Temperature()) state.counters["warmth"] = warmth->Temperature();
  game.Finish();
}
BENCHMARK(BM_GameSceneFrameByBonfires)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

// One frame with the compass held (first arg 0) or running (1) and the
// building mode off (second arg 0) or on with the shelter's preview turning
// before the player (1).
void BM_GameSceneFrameCompassAndBuilding(benchmark::State& state) {
  BenchFolder folder("compass-building");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  // Past the fixed places' marking of themselves (half a second in).
  for (int i = 0; i < 60 && game.Step(); ++i) {
  }
  PlayerManager* player = PlayerManager::Instance();
  Compass* compass = engine::FindFirst<Compass>();
  BuildingHandler* building = player != nullptr ? player->GetBuildingHandler() : nullptr;
  if (compass == nullptr || building == nullptr || building->View() == nullptr || player->Controller() == nullptr) {
    state.SkipWithError("the scene has no compass or no building mode");
    return;
  }
  player->Controller()->PlaceAt(engine::Vec3(0.0f, 0.9f, -2.0f), 180.0f, 35.0f);
  if (state.range(0) == 0) compass->Pause();
  if (state.range(1) == 1) {
    player->OnStartBuilding(BuildingTypes::Shelter);
    building->View()->OnRotateButtonPressed();
  }
  TimeFrames(state, game);
  state.counters["markers"] = static_cast<double>(compass->Markers().size());
  state.counters["building"] = building->IsBuildingModeActive() ? 1.0 : 0.0;
  game.Finish();
}
BENCHMARK(BM_GameSceneFrameCompassAndBuilding)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"compass", "building"})
    ->Unit(benchmark::kMicrosecond);

// One frame with the lookout elevator switched off (arg 0), at rest at its
// lower stop (1) or riding without end with the player on its platform (2):
// read against each other, what the elevator costs a frame.
void BM_GameSceneFrameElevator(benchmark::State& state) {
  BenchFolder folder("elevator");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  Elevator* elevator = engine::FindFirst<Elevator>();
  PlayerManager* player = PlayerManager::Instance();
  if (elevator == nullptr || elevator->ControlPanels().empty() || player == nullptr || player->Controller() == nullptr) {
    state.SkipWithError("the scene has no elevator or no player");
    return;
  }
  ElevatorControlPanel* cabin = elevator->ControlPanels().front().Get();
  const int mode = static_cast<int>(state.range(0));
  if (mode == 0) elevator->sceneObject().SetActive(false);
  if (mode == 2) {
    player->Controller()->PlaceAt(engine::Vec3(-64.0f, 2.15f, 68.4f), 280.0f, 26.0f);
    cabin->Press();
  }
  int rides = 0;
  for (auto _ : state) {
    if (mode == 2 && !elevator->Data().IsMoving) {
      cabin->Press();
      ++rides;
    }
    if (!game.Step()) {
      state.SkipWithError("the run ended");
      break;
    }
  }
  state.counters["rides"] = rides;
  game.Finish();
}
BENCHMARK(BM_GameSceneFrameElevator)->DenseRange(0, 2)->ArgName("elevator")->Unit(benchmark::kMicrosecond);

// One frame with a bow in the hands facing the clearing's straw target: not aiming (arg 0),
// aiming (1), aiming with 10 arrows in the air over the clearing (2; one is launched from the
// pool whenever fewer fly, each sweeping its path every frame).
void BM_GameSceneFrameAiming(benchmark::State& state) {
  BenchFolder folder("aiming");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  for (int i = 0; i < 60 && game.Step(); ++i) {
  }
  PlayerManager* player = PlayerManager::Instance();
  ShootPanelUI* panel = engine::FindFirst<ShootPanelUI>(true);
  ShootHandler* shoot = player != nullptr ? player->GetComponent<ShootHandler>() : nullptr;
  engine::DataLibrary& data = engine::DataLibrary::Current();
  engine::Template* arrowTemplate = data.FindTemplate("FlyingArrow");
  Item* bow = data.FindAsset<Item>("Bow");
  if (panel == nullptr || shoot == nullptr || arrowTemplate == nullptr || bow == nullptr) {
    state.SkipWithError("the scene has no aim panel, shoot handler or arrows");
    return;
  }
  InventoryManager* inventory = player->Inventory();
  inventory->Add(bow, 1, 100);
  inventory->Add(data.FindAsset<Item>("Arrow"), 20, 100);
  for (const auto& slot : inventory->Items()) {
    if (!slot->IsEmpty() && slot->GetItem() == bow) inventory->TakeActiveItem(slot.get());
  }
  for (int i = 0; i < 30 && game.Step(); ++i) {
  }
  player->Controller()->PlaceAt(engine::Vec3(-8.0f, 0.9f, -6.0f), 180.0f, 5.0f);
  if (state.range(0) >= 1) panel->OnStartAim();
  for (int i = 0; i < 30 && game.Step(); ++i) {
  }
  constexpr int kArrows = 10;
  std::vector<Arrow*> flying;
  const Weapon* weapon = bow->GetWeapon();
  for (auto _ : state) {
    if (state.range(0) == 2) {
      std::erase_if(flying, [](Arrow* a) { return !a->IsFlying(); });
      while (static_cast<int>(flying.size()) < kArrows) {
        const float x = -40.0f + 8.0f * static_cast<float>(flying.size());
        engine::SceneObject* o = engine::ObjectPool::Current().Spawn(*arrowTemplate, nullptr, engine::Vec3(x, 30.0f, -20.0f));
        Arrow* arrow = o != nullptr ? o->GetComponent<Arrow>() : nullptr;
        if (arrow == nullptr) break;
        arrow->StartFlying(engine::Vec3(x, 40.0f, 60.0f), weapon, &player->sceneObject());
        flying.push_back(arrow);
      }
    }
    if (!game.Step()) {
      state.SkipWithError("the run ended");
      break;
    }
  }
  state.counters["aiming"] = shoot->IsAiming() ? 1.0 : 0.0;
  state.counters["arrows"] = static_cast<double>(flying.size());
  game.Finish();
}
BENCHMARK(BM_GameSceneFrameAiming)->DenseRange(0, 2)->ArgName("mode")->Unit(benchmark::kMicrosecond);

// One frame with a puzzle being played: the safe (arg 0), the lockbox with its
// knife turning (1), the battery panel with a battery carried (2).
void BM_GameSceneFrameInMiniGame(benchmark::State& state) {
  BenchFolder folder("minigame");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  for (int i = 0; i < 30 && game.Step(); ++i) {
  }
  InventoryManager* inventory = PlayerManager::Instance() ? PlayerManager::Instance()->Inventory() : nullptr;
  if (inventory != nullptr) inventory->Add(engine::DataLibrary::Current().FindAsset<Item>("Battery"), 3, 100);
  MiniGame* puzzle = nullptr;
  switch (state.range(0)) {
    case 0: puzzle = engine::FindFirst<SafeMiniGame>(); break;
    case 1: puzzle = engine::FindFirst<LockpickingMiniGame>(); break;
    default: puzzle = engine::FindFirst<BatteryMiniGame>(); break;
  }
  if (puzzle == nullptr || !puzzle->TryToEnterMiniGame()) {
    state.SkipWithError("the puzzle could not be entered");
    return;
  }
  auto* lock = dynamic_cast<LockpickingMiniGame*>(puzzle);
  auto* panel = dynamic_cast<BatteryMiniGame*>(puzzle);
  if (lock != nullptr) lock->StartTurning();
  if (panel != nullptr) {
    if (Battery* battery = engine::FindFirst<Battery>()) panel->OnBatteryPressed(*battery);
  }
  float x = 0.0f;
  for (auto _ : state) {
    if (panel != nullptr) panel->DragTo(engine::Vec3(8.3f + 0.2f * std::sin(x += 0.05f), 1.3f, 10.3f));
    if (!game.Step()) {
      state.SkipWithError("the run ended");
      break;
    }
  }
  state.counters["playing"] = puzzle->IsPlaying() ? 1.0 : 0.0;
  game.Finish();
}
BENCHMARK(BM_GameSceneFrameInMiniGame)->DenseRange(0, 2)->ArgName("puzzle")->Unit(benchmark::kMicrosecond);

void BM_StartToFirstGameSceneFrame(benchmark::State& state) {
  BenchFolder folder("start");
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    {
      app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
      if (!ReachGameScene(game)) {
        state.SkipWithError("the game scene did not start");
        break;
      }
      const auto end = std::chrono::steady_clock::now();
      state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
      game.Finish();
    }
  }
}
BENCHMARK(BM_StartToFirstGameSceneFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TransitionIntoGameScene(benchmark::State& state) {
  BenchFolder folder("transition");
  double maxFrame = 0.0, maxLoading = 0.0, activation = 0.0, first = 0.0;
  long long loadFrames = 0;
  for (auto _ : state) {
    app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
    if (!game.Start()) {
      state.SkipWithError("the run did not start");
      break;
    }
    double load = 0.0;
    bool loading = false;
    loadFrames = 0;
    while (game.GameSceneFrames() == 0) {
      const bool changing = game.CurrentPhase() != app::GameApp::Phase::Booting;
      const auto begin = std::chrono::steady_clock::now();
      if (!game.Step()) {
        state.SkipWithError("the game scene did not start");
        return;
      }
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
      if (changing) maxFrame = std::max(maxFrame, ms);
      const SceneTransition* screen = SceneTransition::Find();
      if (screen != nullptr && screen->IsLoadStarted()) loading = true;
      if (!loading) continue;
      load += ms;
      ++loadFrames;
      if (screen != nullptr) maxLoading = std::max(maxLoading, ms);
      if (screen == nullptr && game.GameSceneFrames() == 0) activation = ms;
      if (game.GameSceneFrames() == 1) first = ms;
    }
    state.SetIterationTime(load / 1000.0);
    game.Finish();
  }
  state.counters["max_frame_ms"] = maxFrame;
  state.counters["max_loading_frame_ms"] = maxLoading;
  state.counters["activation_frame_ms"] = activation;
  state.counters["first_frame_ms"] = first;
  state.counters["load_frames"] = static_cast<double>(loadFrames);
}
BENCHMARK(BM_TransitionIntoGameScene)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_OneGameDayMemory(benchmark::State& state) {
  BenchFolder folder("day");
  for (auto _ : state) {
    app::Options o = BenchOptions(folder.Path());
    o.frames.reset();
    o.minutes = 24 * 60;
    app::GameApp game(o, Quiet(), Quiet());
    if (!ReachGameScene(game)) {
      state.SkipWithError("the game scene did not start");
      break;
    }
    // Warm up, then measure the growth across 10,000 frames.
    for (int i = 0; i < 1000 && game.Step(); ++i) {
    }
    const long before = ResidentKb();
    for (int i = 0; i < 10000 && game.Step(); ++i) {
    }
    const long after = ResidentKb();
    while (game.Step()) {
    }
    game.Finish();
    state.counters["game_minutes"] = static_cast<double>(game.MinutesPassed());
    state.counters["frames"] = static_cast<double>(game.FramesRun());
    state.counters["rss_growth_10k_frames_kB"] = static_cast<double>(after - before);
    state.counters["peak_rss_MB"] = static_cast<double>(PeakResidentKb()) / 1024.0;
  }
}
BENCHMARK(BM_OneGameDayMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DayNightMinute(benchmark::State& state) {
  BenchFolder folder("daynight");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  DayNightSystem* lighting = engine::FindFirst<DayNightSystem>();
  if (lighting == nullptr) {
    state.SkipWithError("the game scene has no day-and-night lighting");
    return;
  }
  int minute = 0;
  for (auto _ : state) {
    lighting->SetLighting(minute);
    minute = (minute + 7) % (24 * 60);  // every blend of the day in turn
  }
  game.Finish();
}
BENCHMARK(BM_DayNightMinute);

// A tired player lies down in the camp's shelter and sleeps for a whole day
// (1,440 game minutes); the frames of the skip are stepped at 60 a second
// until the clock and the bar are done.
void BM_LongestSleepFrames(benchmark::State& state) {
  constexpr int kMinutes = 24 * 60;
  BenchFolder folder("sleep");
  for (auto _ : state) {
    app::Options o = BenchOptions(folder.Path());
    o.dt = 1.0 / 60.0;
    app::GameApp game(o, Quiet(), Quiet());
    if (!ReachGameScene(game)) {
      state.SkipWithError("the game scene did not start");
      break;
    }
    for (int i = 0; i < 60; ++i) game.Step();  // the game has started (its events are set)
    PlayerManager* player = PlayerManager::Instance();
    Shelter* shelter = engine::FindFirst<Shelter>();
    TimeSystem* clock = TimeSystem::Instance();
    if (player == nullptr || player->Sleep() == nullptr || shelter == nullptr || clock == nullptr) {
      state.SkipWithError("the game scene has no sleep");
      break;
    }
    player->Sleep()->EnterSleepMode(shelter, kMinutes);
    player->Sleep()->OnStartSleep();
    double longest = 0.0, wake = 0.0, total = 0.0;
    int frames = 0;
    const int before = clock->ActiveDay() * 1440 + clock->GetMinutesSinceDayStart();
    while (clock->IsSkipMode() || (TimeSkipUI::Instance() && TimeSkipUI::Instance()->IsActiveSkipping())) {
      const auto begin = std::chrono::steady_clock::now();
      if (!game.Step()) break;
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      // The frame that ends the sleep also saves the game (a durable save,
      // counted on its own below).
      if (player->Sleep()->IsSleeping()) longest = std::max(longest, seconds);
      else wake = std::max(wake, seconds);
      total += seconds;
      ++frames;
    }
    state.SetIterationTime(total);
    state.counters["frames"] = frames;
    state.counters["max_frame_ms"] = longest * 1000.0;
    state.counters["wake_frame_ms"] = wake * 1000.0;
    // What the save on waking costs by itself.
    const auto saveBegin = std::chrono::steady_clock::now();
    if (SaveSystem* save = SaveSystem::Instance()) save->Save(false);
    state.counters["save_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - saveBegin).count();
    state.counters["game_minutes"] =
        clock->ActiveDay() * 1440 + clock->GetMinutesSinceDayStart() - before;
    game.Finish();
  }
}
BENCHMARK(BM_LongestSleepFrames)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_FullGameSave(benchmark::State& state) {
  BenchFolder folder("save");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  // Past the game start (its subscriptions, the saved game loaded).
  for (int i = 0; i < 60 && game.Step(); ++i) {
  }
  SaveSystem* save = SaveSystem::Instance();
  if (save == nullptr) {
    state.SkipWithError("no save system");
    return;
  }
  engine::SaveStore& store = engine::Storage::Current().Saves();
  const bool pause = state.range(0) != 0;
  for (auto _ : state) {
    // Every record is written, as in the first save of a new game: the store would otherwise
    // leave the files of the records that did not change since the last save as they are.
    store.ForgetKnownFiles();
    save->Save(false);
    if (pause) {
      state.PauseTiming();
      store.WaitForFlushes();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      state.ResumeTiming();
    }
  }
  game.Finish();
}
BENCHMARK(BM_FullGameSave)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullGameSaveBackToBack(benchmark::State& state) { BM_FullGameSave(state); }
BENCHMARK(BM_FullGameSaveBackToBack)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The save as it comes in play: a game minute (3,600 frames) played between two saves,
// outside the timing, the player standing in the camp (arg 0) or felling a pine in it (arg 1:
// the breakables' record, the largest, changes too). Only the records that changed are
// written; "written" counts them, of "records".
void BM_FullGameSaveAfterAMinute(benchmark::State& state) {
  BenchFolder folder("save-minute");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  for (int i = 0; i < 60 && game.Step(); ++i) {
  }
  SaveSystem* save = SaveSystem::Instance();
  auto* breakables = engine::FindFirst<BreakableObjectsSaveSystem>();
  if (save == nullptr || breakables == nullptr) {
    state.SkipWithError("no save system or no breakables");
    return;
  }
  engine::SaveStore& store = engine::Storage::Current().Saves();
  size_t nextPine = 0;
  double written = 0.0, records = 0.0;
  save->Save(false);
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 3600 && game.Step(); ++i) {
      if (i != 1800 || state.range(0) == 0) continue;
      const auto& objects = breakables->Objects();
      for (; nextPine < objects.size(); ++nextPine) {
        BreakableObject* b = objects[nextPine].Get();
        if (b != nullptr && b->Alive()) {
          b->GetHit(b->transform().Position(), std::numeric_limits<float>::infinity());
          break;
        }
      }
    }
    store.WaitForFlushes();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const engine::SaveStore::Counts before = store.WriteCounts();
    state.ResumeTiming();
    save->Save(false);
    state.PauseTiming();
    const engine::SaveStore::Counts after = store.WriteCounts();
    written += static_cast<double>(after.written - before.written);
    records += static_cast<double>(after.saved - before.saved);
    state.ResumeTiming();
  }
  if (state.iterations() > 0) {
    state.counters["written"] = written / static_cast<double>(state.iterations());
    state.counters["records"] = records / static_cast<double>(state.iterations());
  }
  game.Finish();
}
BENCHMARK(BM_FullGameSaveAfterAMinute)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("felled")
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The quest and task systems' share: a footstep through both (arg 0), or
// their records as one durable save (arg 1). The first quest (walking) and the
// moving task are current.
void BM_QuestsAndTasks(benchmark::State& state) {
  BenchFolder folder("quests-tasks");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  for (int i = 0; i < 120 && game.Step(); ++i) {
  }
  QuestSystem* quests = QuestSystem::Instance();
  TaskSystem* tasks = TaskSystem::Instance();
  if (quests == nullptr || tasks == nullptr || quests->CurrentQuest() == nullptr) {
    state.SkipWithError("no quest or task system running");
    return;
  }
  engine::SaveStore& store = engine::Storage::Current().Saves();
  TaskSystem::TaskSystemData moving;
  for (size_t i = 0; i < tasks->Tasks().size(); ++i) {
    if (tasks->Tasks()[i].Type == TaskType::Moving) moving.CurrentTaskNumber = static_cast<int>(i);
  }
  store.Save(TaskSystem::TaskFilename, moving);
  tasks->Load();
  for (int i = 0; i < 90 && game.Step(); ++i) {
  }
  const engine::Vec3 far(0.0f, 0.0f, 0.0f);  // out of every place's reach: nothing completes
  for (auto _ : state) {
    if (state.range(0) == 0) {
      quests->OnMoving(far);
      tasks->OnMoving(far);
    } else {
      store.BeginBatch();
      quests->Save();
      tasks->Save();
      store.CommitBatch();
      state.PauseTiming();
      store.WaitForFlushes();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      state.ResumeTiming();
    }
  }
  game.Finish();
}
BENCHMARK(BM_QuestsAndTasks)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The world's savers: the regrowth check a time skip starts with, with every
// object of the scene list gone and due (each comes back), or the family's
// record written as one durable save of its own. First arg: the family (0 the
// collectables, 1 the breakables: every pine and rock); second: 0 the check,
// 1 the save.
// "gone" counts the objects gone before each check, "back" those of them the
// check brought back (both per check; equal when the check does its work).
template <class Saver, class Gone, class IsGone>
void RunWorldSaver(benchmark::State& state, Saver& saver, Gone&& makeGone, IsGone&& isGone) {
  TimeSystem* clock = TimeSystem::Instance();
  const auto countGone = [&] {
    int n = 0;
    for (const auto& object : saver.Objects()) n += object && isGone(*object) ? 1 : 0;
    return n;
  };
  double gone = 0.0, back = 0.0;
  for (auto _ : state) {
    if (state.range(1) == 0) {
      state.PauseTiming();
      clock->SetTimeData(TimeData{0.0f});
      for (const auto& object : saver.Objects()) {
        if (object) makeGone(*object);
      }
      clock->SetTimeData(TimeData{100000.0f});  // long after every restore time
      const int before = countGone();
      state.ResumeTiming();
      saver.CheckRestoredObjects();
      state.PauseTiming();
      gone += before;
      back += before - countGone();
      state.ResumeTiming();
    } else {
      saver.Save();
    }
  }
  state.counters["objects"] = static_cast<double>(saver.Objects().size());
  if (state.range(1) == 0 && state.iterations() > 0) {
    state.counters["gone"] = gone / static_cast<double>(state.iterations());
    state.counters["back"] = back / static_cast<double>(state.iterations());
  }
}

void BM_WorldSaversCheckAndSave(benchmark::State& state) {
  BenchFolder folder("world-savers");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  // Past the game start: the objects' events are set (a breakable breaks at no health).
  for (int i = 0; i < 60 && game.Step(); ++i) {
  }
  auto* collectables = engine::FindFirst<CollectableObjectsSaveSystem>();
  auto* breakables = engine::FindFirst<BreakableObjectsSaveSystem>();
  if (collectables == nullptr || breakables == nullptr) {
    state.SkipWithError("the game scene has no world savers");
    return;
  }
  if (state.range(0) == 0) {
    RunWorldSaver(
        state, *collectables,
        [](CollectableResource& r) {
          if (!r.IsCollected()) r.OnCollect(r.Quantity);
        },
        [](CollectableResource& r) { return r.IsCollected(); });
  } else {
    RunWorldSaver(
        state, *breakables,
        [](BreakableObject& b) {
          if (b.Alive()) b.GetHit(b.transform().Position(), std::numeric_limits<float>::infinity());
        },
        [](BreakableObject& b) { return !b.Alive(); });
  }
  game.Finish();
}
// The check's set-up (every object of the list gone again, outside the
// timing) costs far more than the check: felling all 620 pines and rocks takes
// tens of milliseconds. A fixed count of checks keeps the run short instead of
// letting the library grow the count until the timed part adds up.
BENCHMARK(BM_WorldSaversCheckAndSave)
    ->ArgsProduct({{0, 1}, {0}})
    ->ArgNames({"breakables", "save"})
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldSaversCheckAndSave)
    ->ArgsProduct({{0, 1}, {1}})
    ->ArgNames({"breakables", "save"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// Pairs of the forest's pines, a new pair each iteration: the second is
// moved 4.5 m north of the first, the player stands south of the first, and
// the first is felled; the time is that of the frame in which the first
// one's trunk fells the second. Between pairs both trunks settle.
void BM_GameSceneFrameTreeFellsTree(benchmark::State& state) {
  BenchFolder folder("felling");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  for (int i = 0; i < 30 && game.Step(); ++i) {
  }
  engine::Engine& engine = game.Engine();
  engine::SceneObject* trees = engine.FindObject("Trees");
  PlayerManager* player = PlayerManager::Instance();
  if (trees == nullptr || player == nullptr || player->Controller() == nullptr) {
    state.SkipWithError("the scene has no pines or no player");
    return;
  }
  using Clock = std::chrono::steady_clock;
  const auto timedStep = [&game](double& seconds) {
    const auto begin = Clock::now();
    const bool ok = game.Step();
    seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    return ok;
  };
  int pair = 0;
  int breaks = 0;
  int missed = 0;
  double breakSeconds = 0.0;
  double worstFell = 0.0;
  int felled = 0;
  for (auto _ : state) {
    bool hit = false;
    double seconds = 0.0;
    while (!hit && 2 * pair + 1 < trees->transform().ChildCount()) {
      Tree* first = trees->transform().GetChild(2 * pair)->sceneObject().GetComponent<Tree>();
      Tree* second = trees->transform().GetChild(2 * pair + 1)->sceneObject().GetComponent<Tree>();
      ++pair;
      if (!first->IsAlive() || !second->IsAlive()) continue;  // struck by an earlier trunk
      const engine::Vec3 at = first->transform().Position();
      second->transform().SetPosition(at + engine::Vec3(0.0f, 0.0f, 4.5f));
      player->Controller()->PlaceAt(at + engine::Vec3(0.0f, 1.5f, -2.0f), 0.0f, 0.0f);
      game.Step();
      first->GetHit(at, std::numeric_limits<float>::infinity());
      timedStep(seconds);
      breakSeconds += seconds;
      ++breaks;
      for (int frame = 0; frame < 600 && !hit; ++frame) {
        if (!timedStep(seconds)) break;
        hit = !second->IsAlive();
      }
      // Both trunks settle (10 s) before the next pair, as one felling at a
      // time does in play.
      for (int frame = 0; frame < 11 * 60 && game.Step(); ++frame) {
      }
      if (!hit) ++missed;
    }
    if (!hit) {
      state.SkipWithError("out of pines");
      break;
    }
    ++felled;
    worstFell = std::max(worstFell, seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["break_frame_us"] = breaks > 0 ? 1e6 * breakSeconds / breaks : 0.0;
  state.counters["missed"] = missed;
  state.counters["worst_fell_frame_us"] = 1e6 * worstFell;
  state.counters["felled"] = felled;
  game.Finish();
}
BENCHMARK(BM_GameSceneFrameTreeFellsTree)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

// The frame with the cabin's box open beside the inventory window.
void BM_GameSceneFrameContainerOpen(benchmark::State& state) {
  BenchFolder folder("frame-container");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  for (int i = 0; i < 90 && game.Step(); ++i) {  // the boxes take their content
  }
  PlayerManager* player = PlayerManager::Instance();
  ItemsContainer* box = nullptr;
  for (ItemsContainer* c : engine::FindAll<ItemsContainer>()) {
    if (c->Name() == "Cabin Box") box = c;
  }
  if (player == nullptr || box == nullptr) {
    state.SkipWithError("the game scene has no cabin box");
    return;
  }
  player->TryToOpenContainer(box);
  box->OpenContainer();
  TimeFrames(state, game);
  const ContainerItemsManager* bridge = player->Inventory()->ContainerBridge();
  state.counters["open"] = bridge != nullptr && bridge->IsContainerOpen() ? 1.0 : 0.0;
  state.counters["cells"] = static_cast<double>(player->Inventory()->ShownContainerCells());
  game.Finish();
}
BENCHMARK(BM_GameSceneFrameContainerOpen)->Unit(benchmark::kMicrosecond);

// A frame of the game scene with the shop window open on a tab of goods (0: still, 1: a good
// bought every 60 frames, so the flying icons, the purchase dialog and the delivery are in the
// frames). The counters say the shop stayed open and how many goods reached the box.
void BM_GameSceneFrameShopOpen(benchmark::State& state) {
  const bool buying = state.range(0) != 0;
  BenchFolder folder(buying ? "frame-shop-buying" : "frame-shop");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachPlay(game, state)) return;
  PlayerManager* player = PlayerManager::Instance();
  ShopUI* shop = player != nullptr ? player->ShopUI() : nullptr;
  ShopContainerHandler* box = engine::FindFirst<ShopContainerHandler>(true);
  if (shop == nullptr || box == nullptr || box->Container() == nullptr) {
    state.SkipWithError("the game scene has no shop window or delivery box");
    return;
  }
  if (buying && !SaveSystem::Instance()->TryToAddContainerMoney(5000)) {
    state.SkipWithError("the balance took no coins");
    return;
  }
  for (int i = 0; i < 40 && game.Step(); ++i) {  // past the balance's pause
  }
  player->TryOpenShop();
  shop->OnCategoryButtonClicked(static_cast<int>(GoodsCategories::Food));
  int frame = 0;
  for (auto _ : state) {
    if (buying && frame % 60 == 0) shop->OnBuyButtonClicked(1);
    ++frame;
    if (!game.Step()) {
      state.SkipWithError("the run ended");
      break;
    }
  }
  state.counters["open"] = shop->IsShopOpen() ? 1.0 : 0.0;
  state.counters["box_cells"] = static_cast<double>(box->Container()->ContainerSlots().size());
  game.Finish();
}
BENCHMARK(BM_GameSceneFrameShopOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A frame of the game scene under the in-game windows (0: the pause window, 1: the game-over
// window, 2: the rate prompt, opened as its moments open it; the HUD's button layer and its
// frame-rate counter are in every frame of BM_GameSceneFrame). The counter says the window
// stayed open.
void BM_GameSceneFrameUnderWindow(benchmark::State& state) {
  const int window = static_cast<int>(state.range(0));
  BenchFolder folder(window == 1 ? "frame-game-over" : window == 2 ? "frame-rate" : "frame-pause");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachPlay(game, state)) return;
  PlayerManager* player = PlayerManager::Instance();
  ::GameUI* hud = player != nullptr ? player->GameUI() : nullptr;
  GameOverUI* over = player != nullptr ? player->GameOverView() : nullptr;
  RateApp* rateApp = engine::FindFirst<RateApp>();
  RateGamePanel* rate = engine::FindFirst<RateGamePanel>();
  if (hud == nullptr || over == nullptr || player->PauseUI() == nullptr || rateApp == nullptr || rate == nullptr) {
    state.SkipWithError("the game scene has no HUD, pause, game-over window or rate prompt");
    return;
  }
  if (window == 1) {
    over->Init();
  } else if (window == 2) {
    rateApp->TryToShowRateWindow();
  } else {
    hud->OnPauseButtonPressed();
  }
  TimeFrames(state, game);
  const bool open = window == 1 ? over->IsActive() : window == 2 ? rate->IsShown() : player->PauseUI()->IsActive();
  state.counters["open"] = open ? 1.0 : 0.0;
  game.Finish();
}
BENCHMARK(BM_GameSceneFrameUnderWindow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The world containers' records as one durable save: the scene's boxes, the
// argument's number of dropped bags (three items each) and the daily chest.
void BM_ContainerRecordsSave(benchmark::State& state) {
  BenchFolder folder("containers-save");
  app::GameApp game(BenchOptions(folder.Path()), Quiet(), Quiet());
  if (!ReachGameScene(game)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  for (int i = 0; i < 90 && game.Step(); ++i) {
  }
  InventoryManager* inventory = PlayerManager::Instance() ? PlayerManager::Instance()->Inventory() : nullptr;
  auto* trash = inventory != nullptr ? inventory->GetComponent<InventoryTrashHolder>() : nullptr;
  RandomChestHandler* chest = engine::FindFirst<RandomChestHandler>();
  if (inventory == nullptr || trash == nullptr || chest == nullptr) {
    state.SkipWithError("the game scene has no containers");
    return;
  }
  chest->Redraw();
  for (int i = 0; i < 150 && game.Step(); ++i) {  // the chest is drawn, risen and saved
  }
  engine::DataLibrary& data = engine::DataLibrary::Current();
  for (int i = 0; i < state.range(0); ++i) {
    trash->CreatePreloadedContainer({Slot(data.FindAsset<Item>("Wood"), 3, 100), Slot(data.FindAsset<Item>("Axe"), 1, 60),
                                     Slot(data.FindAsset<Item>("Arrow"), 12, 100)},
                                    engine::Vec3(-2.0f, 0.0f, -5.0f - static_cast<float>(i) * 0.6f), engine::Vec3(0.0f));
  }
  // Every box and bag (the saver passes over the chest, which keeps its own record).
  const std::vector<ItemsContainer*> saved = engine::FindAll<ItemsContainer>();
  engine::SaveStore& store = engine::Storage::Current().Saves();
  for (auto _ : state) {
    store.BeginBatch();
    inventory->ContainerSaver()->SaveContainers(saved);
    chest->Save();
    store.CommitBatch();
    state.PauseTiming();
    store.WaitForFlushes();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    state.ResumeTiming();
  }
  state.counters["records"] = static_cast<double>(saved.size());
  game.Finish();
}
BENCHMARK(BM_ContainerRecordsSave)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
