#include "core/SaveSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameController.h"
#include "core/LevelBounds.h"
#include "core/Settings.h"
#include "core/TimeSystem.h"
#include "core/ui/BlackoutUI.h"
#include "core/ui/TimeSkipUI.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Storage.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemsList.h"
#include "inventory/ui/ContainerItemsView.h"
#include "inventory/ui/ContextMenuView.h"
#include "inventory/ui/InventoryDragHandler.h"
#include "player/PlayerManager.h"
#include "player/bonfire/BonfireSaveSystem.h"
#include "player/health/HealthController.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "player/sensor/CollisionHandler.h"
#include "player/shelter/ShelterSaveSystem.h"
#include "progression/ads/AdsSystem.h"
#include "progression/internet/InternetConnectionSystem.h"
#include "progression/quests/QuestSystem.h"
#include "progression/shop/Shop.h"
#include "progression/tasks/TaskRewardWindow.h"
#include "progression/tasks/TaskSystem.h"
#include "world/combat/CombatActorRegistry.h"
#include "world/creatures/AISpawnSystem.h"
#include "world/creatures/RouteAssigner.h"
#include "world/persistence/BreakableObjectsSaveSystem.h"
#include "world/persistence/CollectableObjectsSaveSystem.h"
#include "world/persistence/QuestObjectsSaveSystem.h"

namespace {

engine::SaveStore& Store() { return engine::Storage::Current().Saves(); }

}  // namespace

std::string SaveSystem::ActiveSceneName() {
  if (engine::SceneLoader* loader = engine::SceneLoader::Find()) return loader->ActiveSceneName();
  return engine::Engine::Current().ActiveScene().Name();
}

void SaveSystem::AfterInit() {
  engine::DontDestroyOnLoad(&sceneObject());
  // Whatever starts a scene change (the loading scene, a reload after death,
  // a start-up that goes straight to a scene), the scene left gives up its
  // subscriptions and per-scene singletons before the next one wakes, so
  // the next scene's own controller, hub and catalogue take their places.
  // After an explicit ClearInstances this finds nothing more to clear.
  if (engine::SceneLoader* loader = engine::SceneLoader::Find()) {
    loader->OnBeforeSceneChange.Listen(this, std::function<void(const std::string&)>(
                                                 [](const std::string&) { ClearInstances(); }));
  }
  playerLocaltionData_ = PlayerLocationData{};
  playerProgressData_ = PlayerProgressData{};
  tutorialData_ = TutorialData{};
  playerProgressData_._minPauseBetweenAddingMoney = minPauseBetweenAddingMoney_;
  engine::SaveStore& store = Store();
  if (store.Exists(TutorialDataFilename)) {
    tutorialData_ = store.Load<TutorialData>(TutorialDataFilename, TutorialData{});
  }
  if (store.Exists(PlayerProgressDataFilename)) LoadProgress();
}

void SaveSystem::LoadProgress() {
  // The timing members are not stored; they carry over.
  const float lastAddition = playerProgressData_._lastTimeAddingMoney;
  PlayerProgressData loaded =
      Store().Load<PlayerProgressData>(PlayerProgressDataFilename, PlayerProgressData{});
  // The additions stop above the ceiling, so no bucket, nor their sum, ever holds more than
  // the ceiling and one more addition; coins are never negative.
  const long long most = static_cast<long long>(moneyCeiling_) + maxMoneyPerChange_;
  std::string damage;
  for (auto [bucket, name] : {std::pair{&loaded.MoneyFromRV, "MoneyFromRV"},
                              std::pair{&loaded.MoneyFromContainers, "MoneyFromContainers"},
                              std::pair{&loaded.MoneyFromTasks, "MoneyFromTasks"}}) {
    if (*bucket < 0 || *bucket > most) {
      damage += std::string(damage.empty() ? "" : "; ") + name + " is " + std::to_string(*bucket) +
                ", outside 0 to " + std::to_string(most) + " (read as 0)";
      *bucket = 0;
    }
  }
  const long long total = static_cast<long long>(loaded.MoneyFromRV) + loaded.MoneyFromContainers +
                          loaded.MoneyFromTasks;
  if (total > most) {
    damage += std::string(damage.empty() ? "" : "; ") + "the coins add up to " +
              std::to_string(total) + ", more than " + std::to_string(most) + " (read as 0)";
    loaded = PlayerProgressData{};
  }
  if (!damage.empty()) Store().ReportDamaged(PlayerProgressDataFilename, damage);
  playerProgressData_ = loaded;
  playerProgressData_._minPauseBetweenAddingMoney = minPauseBetweenAddingMoney_;
  playerProgressData_._lastTimeAddingMoney = lastAddition;
}

void SaveSystem::LoadOwnRecords() {
  engine::SaveStore& store = Store();
  // A record without a health reads as full health (see RestorePlayer).
  PlayerLocationData defaults;
  defaults.CurrentPositionOnScene.Health = std::numeric_limits<float>::quiet_NaN();
  playerLocaltionData_ = store.Load<PlayerLocationData>(PlayerLocaltionDataFilename, defaults);
  float& health = playerLocaltionData_.CurrentPositionOnScene.Health;
  healthSaved_ = std::isfinite(health);
  if (!healthSaved_) health = PlayerTransfrom{}.Health;
  LoadProgress();
  tutorialData_ = store.Load<TutorialData>(TutorialDataFilename, TutorialData{});
}

void SaveSystem::RestorePlayer() {
  PlayerManager* player = PlayerManager::Instance();
  PlayerTransfrom& saved = playerLocaltionData_.CurrentPositionOnScene;
  if (player == nullptr) return;
  std::string damage;
  const LevelBounds* bounds = engine::FindFirst<LevelBounds>(true);
  const bool finite = std::isfinite(saved.Position.x) && std::isfinite(saved.Position.y) &&
                      std::isfinite(saved.Position.z);
  if (finite && (bounds == nullptr || bounds->Contains(saved.Position))) {
    player->transform().SetPosition(saved.Position);
  } else {
    damage = "the position (" + std::to_string(saved.Position.x) + ", " +
             std::to_string(saved.Position.y) + ", " + std::to_string(saved.Position.z) +
             ") is outside the level; the player starts at the spawn point";
  }
  if (auto* mover = player->Controller()) {
    mover->LoadRotation(saved.CharacterRotation, saved.CameraRotation);
  }
  if (auto* health = player->Health()) {
    if (healthSaved_ && (saved.Health <= 0.0f || saved.Health > health->MaxValue())) {
      damage += std::string(damage.empty() ? "" : "; ") + "the health " +
                std::to_string(saved.Health) + " is outside 0 to " + std::to_string(health->MaxValue());
    }
    // A missing health is full health.
    health->LoadHealth(healthSaved_ ? saved.Health : std::numeric_limits<float>::quiet_NaN());
    saved.Health = health->CurrentValue();
  }
  if (!damage.empty()) Store().ReportDamaged(PlayerLocaltionDataFilename, damage);
}

bool SaveSystem::CheckHavingSave() const { return Store().Exists(PlayerLocaltionDataFilename); }

bool SaveSystem::HasLoadableSave() {
  if (!CheckHavingSave()) return false;
  const PlayerLocationData location =
      Store().Load<PlayerLocationData>(PlayerLocaltionDataFilename, PlayerLocationData{});
  const engine::DataLibrary* data = engine::DataLibrary::Find();
  if (data != nullptr && !data->IsSceneRegistered(location.CurrentScene)) {
    engine::Log::Warning("The saved scene '" + location.CurrentScene +
                         "' is not a scene of the game; the save is not continued");
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Loading a game scene

template <class F>
void SaveSystem::ForEachSaver(F&& each) {
  // The order in which a saved game is written and read back.
  for (auto& asset : objectWithSaveList_) {
    if (asset) each(*asset);
  }
  if (auto* bonfires = BonfireSaveSystem::Instance()) each(*bonfires);
  if (auto* shelters = ShelterSaveSystem::Instance()) each(*shelters);
  if (breakable_) each(*breakable_);
  if (collectable_) each(*collectable_);
  if (quest_) each(*quest_);
  if (auto* tasks = TaskSystem::Instance()) each(*tasks);
  if (auto* quests = QuestSystem::Instance()) each(*quests);
}

void SaveSystem::OnLoadScene(InventoryManager* inventory, TimeSystem* time) {
  breakable_ = engine::FindFirst<BreakableObjectsSaveSystem>(true);
  if (breakable_) {
    collectable_ = breakable_->GetComponent<CollectableObjectsSaveSystem>();
    quest_ = breakable_->GetComponent<QuestObjectsSaveSystem>();
  } else {
    collectable_.Reset();
    quest_.Reset();
  }
  inventory_ = inventory;
  timeSystem_ = time;
  sceneLoaded_ = true;

  if (CheckHavingSave()) {
    LoadGame();
  } else {
    StartNewGame();
  }
  if (tutorialData_.IsBaseTutorialPassed) {
    if (auto* internet = InternetConnectionSystem::Instance()) internet->SetCheckEvents();
  }
  if (TimeSystem* clock = timeSystem_.Get()) clock->Resume();
  OnFinishLoading.Invoke();
}

void SaveSystem::LoadGame() {
  if (TimeSystem* clock = timeSystem_.Get()) clock->LoadTime();
  LoadOwnRecords();
  if (playerLocaltionData_.CurrentScene == ActiveSceneName()) RestorePlayer();
  if (InventoryManager* inventory = inventory_.Get()) inventory->LoadInventoryData();
  ForEachSaver([](auto& saver) { saver.Load(); });
}

void SaveSystem::StartNewGame() {
  // The new game's world records go to disk as one save, committed (on disk, all or none)
  // before the scene's first frame ends: one flush instead of one per record. Until the
  // first full save there is no location record, so a start after a crash at any moment of
  // this takes the new-game path again; the savers read back what they store (tasks,
  // quests) from the batch.
  engine::SaveStore& store = Store();
  store.BeginBatch();
  for (auto& asset : objectWithSaveList_) {
    if (asset) asset->Refill();
  }
  if (auto* bonfires = BonfireSaveSystem::Instance()) bonfires->Save();
  if (auto* shelters = ShelterSaveSystem::Instance()) {
    shelters->PlaceNewGameShelters();
    shelters->Save();
  }
  if (breakable_) breakable_->Save();
  if (collectable_) collectable_->Save();
  // A new game must not find the world objects of the previous one: each
  // self-saving object starts from a fresh record of its own.
  if (quest_) quest_->LoadFresh();
  if (auto* tasks = TaskSystem::Instance()) {
    tasks->Save();
    tasks->Load();
  }
  if (auto* quests = QuestSystem::Instance()) {
    quests->Save();
    quests->Load();
  }
  if (!store.CommitBatch()) {
    engine::Log::Error("The new game's world records were not saved; the next save writes them");
  }
}

// ---------------------------------------------------------------------------
// Saving

bool SaveSystem::Save(bool onTransitionBwScenes) {
  if (!sceneLoaded_) {
    engine::Log::Warning("The game cannot be saved before its scene has loaded the saved game");
    return false;
  }
  engine::SaveStore& store = Store();
  store.BeginBatch();
  if (InventoryManager* inventory = inventory_.Get()) inventory->SaveInventoryData();
  if (TimeSystem* clock = timeSystem_.Get()) clock->SaveTime();
  ForEachSaver([](auto& saver) { saver.Save(); });

  PlayerTransfrom& where = playerLocaltionData_.CurrentPositionOnScene;
  if (PlayerManager* player = PlayerManager::Instance()) {
    where.Position = player->transform().Position();
    if (auto* mover = player->Controller()) {
      where.CharacterRotation = mover->Look.CharacterTargetRotation();
      where.CameraRotation = mover->Look.CameraTargetRotation();
    }
    if (auto* health = player->Health()) where.Health = health->CurrentValue();
  }
  playerLocaltionData_.CurrentScene = ActiveSceneName();
  playerLocaltionData_.IsSaveOnTransitionScene = onTransitionBwScenes;
  store.Save(PlayerLocaltionDataFilename, playerLocaltionData_);
  store.Save(PlayerProgressDataFilename, playerProgressData_);
  store.Save(TutorialDataFilename, tutorialData_);
  // The advertising record (a system kept across scenes) goes with the rest: one commit.
  if (AdsSystem* ads = AdsSystem::Instance()) ads->Save();
  lastSaveWritten_ = store.CommitBatch();
  if (!lastSaveWritten_) engine::Log::Error("The game was not saved; the previous save is kept");
  OnSave.Invoke();
  return lastSaveWritten_;
}

void SaveSystem::PlayerProgressSave() {
  Store().Save(PlayerProgressDataFilename, playerProgressData_);
}

// ---------------------------------------------------------------------------
// Scene changes and new games

namespace {

// The scene a continued game goes to: the one it was saved in, except a tutorial scene whose
// tutorial is passed (the saves of its end and of its way out are made there): the default
// game scene then, so a continued game never goes back into a finished tutorial.
std::string SceneToContinue(const std::string& saved, bool tutorialPassed) {
  const Settings* settings = Settings::Instance();
  if (!tutorialPassed || settings == nullptr) return saved;
  const std::vector<std::string> tutorials = settings->TutorialScenesName();
  if (std::find(tutorials.begin(), tutorials.end(), saved) == tutorials.end()) return saved;
  const std::string game = settings->DefaultGameSceneName();
  return game.empty() ? saved : game;
}

}  // namespace

void SaveSystem::ReadyToLoadGame() {
  ClearInstances();
  if (!HasLoadableSave()) return;
  LoadOwnRecords();
  TransitionData.From = ActiveSceneName();
  TransitionData.To = SceneToContinue(playerLocaltionData_.CurrentScene, tutorialData_.IsBaseTutorialPassed);
}

void SaveSystem::TryToLoadScene() {
  ClearInstances();
  engine::SceneLoader* loader = engine::SceneLoader::Find();
  if (HasLoadableSave()) {
    LoadOwnRecords();
    if (loader) loader->LoadScene(SceneToContinue(playerLocaltionData_.CurrentScene, tutorialData_.IsBaseTutorialPassed));
    return;
  }
  engine::Log::Warning("Не найдено сцены для загрузки, перезагружаем текущую");
  if (TimeSystem* clock = TimeSystem::Instance()) clock->ClearTime();
  if (loader) loader->LoadScene(ActiveSceneName());
}

namespace {

// The unsubscriptions and clearings every scene change and new game share;
// `between` runs after the blackout's singleton is cleared.
void ClearSceneState(const std::function<void()>& between) {
  GameController::DeinitializeEvents();
  if (auto* internet = InternetConnectionSystem::Instance()) internet->ResetCheckEvents();
  PlayerManager::ClearInstance();
  CollisionHandler::ClearInstance();
  TimeSkipUI::ClearInstance();
  ItemsList::ClearInstance();
  BlackoutUI::ClearInstance();
  if (between) between();
  GameController::ClearInstance();
  CombatActorRegistry::ClearInstance();
  TaskSystem::ClearInstance();
  QuestSystem::ClearInstance();
  BonfireSaveSystem::ClearInstance();
  ShelterSaveSystem::ClearInstance();
  AI::AISpawnSystem::ClearInstance();
  AI::RouteAssigner::ClearInstance();
  if (SaveSystem* save = SaveSystem::Instance()) save->ForgetScene();
}

}  // namespace

void SaveSystem::ClearInstances() { ClearSceneState({}); }

void SaveSystem::ClearSave() {
  ClearSceneState([] {
    engine::Log::Info("ClearSave()");
    if (TimeSystem* clock = TimeSystem::Instance()) clock->ClearTime();
  });
  Store().Delete(PlayerLocaltionDataFilename);
  playerLocaltionData_ = PlayerLocationData{};
  playerProgressData_.MoneyFromContainers = 0;
  playerProgressData_.MoneyFromTasks = 0;
  // Stored at once, so the cleared coins stay cleared on disk: after a
  // crash or a quit before the next full save, the start-up would read the
  // old balance back, and a player whose tutorial is done and who has no
  // saved game is routed straight into a new game, which clears nothing.
  PlayerProgressSave();
}

void SaveSystem::ClearTutorialSave() {
  Store().Delete(TutorialDataFilename);
  tutorialData_ = TutorialData{};
}

void SaveSystem::ForgetScene() {
  sceneLoaded_ = false;
  inventory_.Reset();
  timeSystem_.Reset();
  breakable_.Reset();
  collectable_.Reset();
  quest_.Reset();
}

// ---------------------------------------------------------------------------
// Coins

bool SaveSystem::PassesChangeTests(int count, bool keepPause) const {
  if (count > maxMoneyPerChange_) {
    engine::Log::Warning("Попытка добавить слишком много валюты");
    return false;
  }
  if (count <= 0) {
    engine::Log::Warning("Попытка добавить <= 0 валюты");
    return false;
  }
  const double now = engine::Time::TimeSinceStart();
  if (keepPause && now - playerProgressData_._lastTimeAddingMoney <
      playerProgressData_._minPauseBetweenAddingMoney) {
    engine::Log::Warning("Слишком частое добавление денег");
    return false;
  }
  return true;
}

float SaveSystem::SecondsUntilMoneyAccepted() const {
  const double waited = engine::Time::TimeSinceStart() - playerProgressData_._lastTimeAddingMoney;
  const double left = playerProgressData_._minPauseBetweenAddingMoney - waited;
  return left > 0.0 ? static_cast<float>(left) : 0.0f;
}

bool SaveSystem::TryToAdd(int& bucket, int count, bool keepPause) {
  if (!PassesChangeTests(count, keepPause)) return false;
  if (GetMoney() > moneyCeiling_) return false;
  playerProgressData_._lastTimeAddingMoney = static_cast<float>(engine::Time::TimeSinceStart());
  bucket += count;
  if (PlayerManager* player = PlayerManager::Instance()) player->MoneyThought(count);
  PlayerProgressData::OnChangeMoney.Invoke(GetMoney());
  return true;
}

bool SaveSystem::TryToAddRVMoney(int count) {
  return TryToAdd(playerProgressData_.MoneyFromRV, count);
}
bool SaveSystem::AddHeldBackRVMoney(int count) {
  return TryToAdd(playerProgressData_.MoneyFromRV, count, false);
}
bool SaveSystem::TryToAddContainerMoney(int count) {
  return TryToAdd(playerProgressData_.MoneyFromContainers, count);
}
bool SaveSystem::TryToAddTaskMoney(int count) {
  return TryToAdd(playerProgressData_.MoneyFromTasks, count);
}

bool SaveSystem::TryToDecreaseMoney(int count) {
  if (!PassesChangeTests(count)) return false;
  if (GetMoney() < count) {
    engine::Log::Warning("Not enough coins for a price of " + std::to_string(count));
    return false;
  }
  int missing = count;
  for (int* bucket : {&playerProgressData_.MoneyFromTasks, &playerProgressData_.MoneyFromContainers,
                      &playerProgressData_.MoneyFromRV}) {
    const int taken = std::min(*bucket, missing);
    *bucket -= taken;
    missing -= taken;
  }
  PlayerProgressData::OnChangeMoney.Invoke(GetMoney());
  return true;
}

void SaveSystem::ClearMoney() {
  playerProgressData_.MoneyFromRV = 0;
  playerProgressData_.MoneyFromContainers = 0;
  playerProgressData_.MoneyFromTasks = 0;
}

void SaveSystem::SetEvents() {
  InventoryDragHandler::OnGettingMoney.Add(this, &SaveSystem::TryToAddContainerMoney);
  ContextMenuView::OnGettingMoney.Add(this, &SaveSystem::TryToAddContainerMoney);
  InventoryManager::OnGettingMoney.Add(this, &SaveSystem::TryToAddContainerMoney);
  ContainerItemsView::OnGettingRVMoney.Add(this, &SaveSystem::TryToAddRVMoney);
  Shop::OnAddRVMoney.Add(this, &SaveSystem::TryToAddRVMoney);
  Shop::OnRemoveMoney.Add(this, &SaveSystem::OnShopRemoveMoney);
  TaskRewardWindow::AddTaskRewardMoney.Add(this, &SaveSystem::TryToAddTaskMoney);
}

void SaveSystem::ClearEvents() {
  InventoryDragHandler::OnGettingMoney.Remove(this, &SaveSystem::TryToAddContainerMoney);
  ContextMenuView::OnGettingMoney.Remove(this, &SaveSystem::TryToAddContainerMoney);
  InventoryManager::OnGettingMoney.Remove(this, &SaveSystem::TryToAddContainerMoney);
  ContainerItemsView::OnGettingRVMoney.Remove(this, &SaveSystem::TryToAddRVMoney);
  Shop::OnAddRVMoney.Remove(this, &SaveSystem::TryToAddRVMoney);
  Shop::OnRemoveMoney.Remove(this, &SaveSystem::OnShopRemoveMoney);
  TaskRewardWindow::AddTaskRewardMoney.Remove(this, &SaveSystem::TryToAddTaskMoney);
}

void SaveSystem::Fields(engine::FieldVisitor& v) {
  v.Field("_objectWithSaveList", objectWithSaveList_);
  v.Field("_minPauseBetweenAddingMoney", minPauseBetweenAddingMoney_);
  v.Field("_maxMoneyPerChange", maxMoneyPerChange_);
  v.Field("_moneyCeiling", moneyCeiling_);
}
