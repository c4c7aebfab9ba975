#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/IEventable.h"
#include "core/SingletonBehaviour.h"
#include "core/common/ScriptableObjectWithSave.h"
#include "engine/core/Event.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/storage/RecordRange.h"

class InventoryManager;
class TimeSystem;
class BreakableObjectsSaveSystem;
class CollectableObjectsSaveSystem;
class QuestObjectsSaveSystem;

// The one place that runs a save or a load of the whole game, so that every
// record is written and read back in a fixed order (Save and OnLoadScene
// list it). Kept across scenes from start-up on. Its own records are the
// location ("PlayerLocaltionData", whose presence means "there is a saved
// game"), the coins ("PlayerProgressData", in three buckets by source) and
// the tutorial's progress ("TutorialData"). A save is one batch of the
// engine's store: every file of it is written, or the earlier one kept.
// Every scene change clears the per-scene singletons and subscriptions
// (ClearInstances) before the next scene wakes, whichever way it came.
class SaveSystem : public SingletonBehaviour<SaveSystem>, public IEventable {
 public:
  struct PlayerTransfrom {
    engine::Vec3 Position{0.0f};
    engine::Vec3 CharacterRotation{0.0f};
    engine::Vec3 CameraRotation{0.0f};
    float Health = 1.0f;

    template <class V>
    static void Fields(V& v) {
      v("Position", &PlayerTransfrom::Position);
      v("CharacterRotation", &PlayerTransfrom::CharacterRotation);
      v("CameraRotation", &PlayerTransfrom::CameraRotation);
      v("Health", &PlayerTransfrom::Health);
    }
  };

  // Key "PlayerLocaltionData": where and in which scene the player was saved.
  // CheckHavingSave() tests for this record alone.
  struct PlayerLocationData {
    std::string CurrentScene;
    PlayerTransfrom CurrentPositionOnScene;
    bool IsSaveOnTransitionScene = false;

    template <class V>
    static void Fields(V& v) {
      v("CurrentScene", &PlayerLocationData::CurrentScene);
      v("CurrentPositionOnScene", &PlayerLocationData::CurrentPositionOnScene);
      v("IsSaveOnTransitionScene", &PlayerLocationData::IsSaveOnTransitionScene);
    }
  };

  // Key "TutorialData".
  struct TutorialData {
    // An index into the tutorial scene list: far more than it will ever hold.
    static constexpr int kMaxTutorialNumber = 1000;

    bool IsBaseTutorialPassed = false;
    int CurrentTutorialNumber = 0;
    std::array<bool, 4> NeedsTutorial{};
    bool HealthTutorial = false;
    bool RandomContainerTutorial = false;
    bool IsContextTutorialPassed = false;

    template <class V>
    static void Fields(V& v) {
      v("IsBaseTutorialPassed", &TutorialData::IsBaseTutorialPassed);
      v("CurrentTutorialNumber", &TutorialData::CurrentTutorialNumber,
        engine::record::Range{0, kMaxTutorialNumber});
      v("NeedsTutorial", &TutorialData::NeedsTutorial);
      v("HealthTutorial", &TutorialData::HealthTutorial);
      v("RandomContainerTutorial", &TutorialData::RandomContainerTutorial);
      v("IsContextTutorialPassed", &TutorialData::IsContextTutorialPassed);
    }
  };

  // Key "PlayerProgressData": the coin balance, in buckets by source.
  struct PlayerProgressData {
    static inline engine::Event<int> OnChangeMoney;  // the new total

    int MoneyFromRV = 0;
    int MoneyFromContainers = 0;
    int MoneyFromTasks = 0;
    // Not stored: the pause between accepted additions and the engine time
    // of the last one.
    float _minPauseBetweenAddingMoney = 1.0f;
    float _lastTimeAddingMoney = 0.0f;

    int Money() const { return MoneyFromRV + MoneyFromContainers + MoneyFromTasks; }

    template <class V>
    static void Fields(V& v) {
      v("MoneyFromRV", &PlayerProgressData::MoneyFromRV);
      v("MoneyFromContainers", &PlayerProgressData::MoneyFromContainers);
      v("MoneyFromTasks", &PlayerProgressData::MoneyFromTasks);
    }
  };

  // The scene change in progress (not saved).
  struct TransitionSceneData {
    std::string From;
    std::string To;
  };

  static inline TransitionSceneData TransitionData;
  static inline engine::Event<> OnFinishLoading;
  static inline engine::Event<> OnSave;

  static constexpr const char* PlayerLocaltionDataFilename = "PlayerLocaltionData";
  static constexpr const char* PlayerProgressDataFilename = "PlayerProgressData";
  static constexpr const char* TutorialDataFilename = "TutorialData";

  // The name of the scene the game is in (the loader's active scene): what
  // the per-scene record keys begin with.
  static std::string ActiveSceneName();

  TutorialData& Tutorial() { return tutorialData_; }
  const PlayerLocationData& Location() const { return playerLocaltionData_; }
  const PlayerProgressData& Progress() const { return playerProgressData_; }

  // The game scene's first frame (from the player hub, after the clock was
  // started): a saved game is read back, or a new one writes its world
  // records; then the clock runs and OnFinishLoading is raised.
  void OnLoadScene(InventoryManager* inventory, TimeSystem* time);
  // Stores everything, as one save of the store (all or nothing), then raises OnSave. True
  // when every record was written; LastSaveWritten() tells the subscribers which it was.
  // Only after OnLoadScene.
  bool Save(bool onTransitionBwScenes);
  bool LastSaveWritten() const { return lastSaveWritten_; }
  void PlayerProgressSave();
  bool CheckHavingSave() const;
  // Continuing from the main menu: the saved scene becomes the transition's
  // target. Without a usable save the transition is left as it was.
  void ReadyToLoadGame();
  // After death: the saved scene is loaded at once (no loading scene); with
  // no usable save the current scene is loaded again from the start time.
  void TryToLoadScene();
  // Before a scene change: every subscription and the per-scene singletons.
  static void ClearInstances();
  // Forgets the saved game (the location record goes, the container and
  // task coins are zeroed and stored) and resets the clock; the other
  // records stay on disk until the next game overwrites them.
  void ClearSave();
  void ClearTutorialSave();

  int GetMoney() const { return playerProgressData_.Money(); }
  void ClearMoney();
  bool CheckMoney(int price) const { return GetMoney() >= price; }
  bool TryToAddRVMoney(int count);
  bool TryToAddContainerMoney(int count);
  bool TryToAddTaskMoney(int count);
  // Coins of a watched video that the pause between additions held back, paid
  // as the scene closes before the pause is over: the tests of every addition
  // but the pause. True when the coins were taken.
  bool AddHeldBackRVMoney(int count);
  // Scaled seconds until the pause between two coin additions lets the next
  // one in (0 when it would be taken now).
  float SecondsUntilMoneyAccepted() const;
  // True when the coins were taken.
  bool TryToDecreaseMoney(int count);

  void SetEvents() override;
  void ClearEvents() override;

  // The game scene's references go: Save is refused until the next
  // OnLoadScene.
  void ForgetScene();

  void Fields(engine::FieldVisitor& v);

 protected:
  void AfterInit() override;

 private:
  // The shared test of additions and removals; false (logged) when refused.
  bool PassesChangeTests(int count, bool keepPause = true) const;
  bool TryToAdd(int& bucket, int count, bool keepPause = true);
  void OnShopRemoveMoney(int price, bool& taken) { taken = TryToDecreaseMoney(price); }
  void LoadProgress();
  void LoadOwnRecords();
  // Puts the player where the location record says, when the record holds a place and a
  // health the scene can take.
  void RestorePlayer();
  // The saved scene, if the location record names one the game can load.
  bool HasLoadableSave();
  // Calls `each` on every world saver, assets first, in the saved order.
  template <class F>
  void ForEachSaver(F&& each);
  void LoadGame();
  void StartNewGame();

  std::vector<engine::Ref<Common::ScriptableObjectWithSave>> objectWithSaveList_;
  float minPauseBetweenAddingMoney_ = 1.0f;
  int maxMoneyPerChange_ = 10000;
  int moneyCeiling_ = 1000000;

  engine::Ref<InventoryManager> inventory_;
  engine::Ref<TimeSystem> timeSystem_;
  bool sceneLoaded_ = false;
  bool lastSaveWritten_ = true;
  bool healthSaved_ = false;  // the location record held a health
  PlayerLocationData playerLocaltionData_;
  PlayerProgressData playerProgressData_;
  TutorialData tutorialData_;
  engine::Ref<BreakableObjectsSaveSystem> breakable_;
  engine::Ref<CollectableObjectsSaveSystem> collectable_;
  engine::Ref<QuestObjectsSaveSystem> quest_;
};
