#pragma once

#include <array>
#include <vector>

#include "core/IEventable.h"
#include "core/ITutoriable.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/storage/RecordRange.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestActionTypes.h"

namespace engine {
class FieldContext;
}

class CollectableResource;
class Compass;
class Item;
class Marker;

// The story: an ordered list of quests, one current. A walking quest counts
// the marked places the player's footsteps reach, a collecting quest the quest
// items picked up (placed at random among their spots when it starts), a
// puzzle quest ends when its puzzle is solved and a crafting quest when its
// item is crafted. Progress is announced to the screens, marked on the compass
// and saved; the next quest starts one second after one is completed.
// Inactive during the tutorial, between quests and after the last one.
//
// Saved under "QuestSystemPlayerData" (the current quest and its progress)
// and "QuestSystemServiceData" (kept as read).
class QuestSystem : public SingletonBehaviour<QuestSystem>, public IEventable, public ITutoriable {
 public:
  // A quest has at most this many places or items.
  static constexpr int MaxMarkersSize = 16;

  struct QuestSystemPlayerData {
    // The list holds far fewer quests; a larger stored number is damage.
    static constexpr int kMaxQuestNumber = 10000;

    int CurrentQuestNumber = 0;
    int CurrentQuestCounter = 0;
    int CurrentQuestTotalCounter = 0;
    std::array<bool, MaxMarkersSize> CurrentFinishedPoints{};
    // The spot chosen for each quest item; -1 while not yet placed.
    std::array<int, MaxMarkersSize> CurrentQuestPoints{};

    template <class V>
    static void Fields(V& v) {
      v("CurrentQuestNumber", &QuestSystemPlayerData::CurrentQuestNumber, engine::record::Range{0, kMaxQuestNumber});
      v("CurrentQuestCounter", &QuestSystemPlayerData::CurrentQuestCounter,
        engine::record::Range{0, MaxMarkersSize});
      v("CurrentQuestTotalCounter", &QuestSystemPlayerData::CurrentQuestTotalCounter,
        engine::record::Range{0, MaxMarkersSize});
      v("CurrentFinishedPoints", &QuestSystemPlayerData::CurrentFinishedPoints);
      v("CurrentQuestPoints", &QuestSystemPlayerData::CurrentQuestPoints);
    }
  };

  struct QuestSystemServiceData {
    int KPPSafeCode = 0;
    std::vector<int> BatteriesPointsNumbers;
    std::vector<int> NotesPointsNumbers;

    template <class V>
    static void Fields(V& v) {
      v("KPPSafeCode", &QuestSystemServiceData::KPPSafeCode);
      v("BatteriesPointsNumbers", &QuestSystemServiceData::BatteriesPointsNumbers);
      v("NotesPointsNumbers", &QuestSystemServiceData::NotesPointsNumbers);
    }
  };

  // A quest began (the screens, the puzzles and the craft window listen).
  static inline engine::Event<Quest*> OnNewQuest;
  // Progress of the current quest: done, total.
  static inline engine::Event<int, int> OnUpdateQuest;
  // A quest was completed (the craft window listens: a quest may lock it to one item).
  static inline engine::Event<Quest*> OnCompleteQuest;
  // Declared for listeners; never raised.
  static inline engine::Event<Quest*> OnLoadQuestSystem;

  static constexpr const char* QuestPlayerDataFilename = "QuestSystemPlayerData";
  static constexpr const char* QuestServiceDataFilename = "QuestSystemServiceData";
  // Compared with the squared distance in m² (a radius of about 8.94 m).
  static constexpr float TargetDistance = 80.0f;

  const std::vector<Quest>& QuestList() const { return quests_; }
  const QuestSystemPlayerData& Data() const { return currentQuestData_; }
  // The current quest (null before the first start and after the last quest).
  const Quest* CurrentQuest() const { return currentQuest_; }
  bool IsActive() const { return isActive_; }
  // The compass marker of place or item i of the current quest (null when none).
  Marker* ActiveMarker(int i) const;

  // Reads both records (fresh ones when missing or not fitting) and starts
  // the current quest a second later.
  virtual void Load();
  // Writes both records.
  virtual void Save();
  // Starts the current quest.
  void Initialize();

  void OnMoving(engine::Vec3 position);
  void OnCollect(CollectableResource* collected);
  void OnCompleteMiniGame(QuestActionTypes type);
  void OnCraftItem(Item* item, int count);
  // True when the first `count` quest items have no spot yet.
  bool IsNeedToRandomizePoints(int count) const;

  void SetEvents() override;
  void ClearEvents() override;
  void OnStartTutorial() override { isActive_ = false; }
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting&) override { isActive_ = false; }
  void OnFinishTutorial() override;
  void Start() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);
  static void DeclareCalls(engine::NamedCalls& c) { c.Add("Initialize", &QuestSystem::Initialize); }

 private:
  // False (logged, record kept aside as damaged) when the stored numbers do
  // not fit the quest list.
  bool FitsQuestList(const QuestSystemPlayerData& data, std::string& why) const;
  void CompletionTest();
  void RemoveMarker(int i);
  void RemoveAllMarkers();

  std::vector<Quest> quests_;
  std::array<Marker*, MaxMarkersSize> activeMarkers_{};
  engine::Ref<Compass> compass_;
  QuestSystemPlayerData currentQuestData_;
  QuestSystemServiceData serviceData_;
  Quest* currentQuest_ = nullptr;
  int currentCounter_ = 0;
  int totalCounter_ = 0;
  bool isActive_ = true;
  bool eventsSet_ = false;
};
