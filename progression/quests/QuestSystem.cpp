/*
 * Runs the story's quests one at a time over the saved record currentQuestData_. Load checks the
 * record against the quest list and schedules Initialize, which sets up the scene, the compass
 * markers and the total for the current quest and announces it. Footsteps, pickups, solved puzzles
 * and crafted items then reach the handlers, which raise the counter and call CompletionTest. When
 * counter and total are equal, that method moves the record on to the next quest, saves it and
 * schedules Initialize again. The handlers do nothing while isActive_ is false.
 */
#include "progression/quests/QuestSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Record.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/Storage.h"
#include "engine/util/Random.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/items/Item.h"
#include "player/compass/Compass.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "player/vision/Vision.h"
#include "world/minigames/BatteryMiniGame.h"
#include "world/minigames/ConnectCablesMiniGame.h"
#include "world/minigames/MiniGame.h"
#include "world/persistence/CollectableResource.h"

void QuestResources::Fields(engine::FieldVisitor& v) {
  v.Field("Items", Items);
  v.Field("Counts", Counts);
}

void QuestCollectables::Fields(engine::FieldVisitor& v) {
  v.Field("Items", Items);
  v.Field("ItemsRandomPointsHolders", ItemsRandomPointsHolders);
  v.Field("ItemsPointsNumbers", ItemsPointsNumbers);
}

void QuestPoints::Fields(engine::FieldVisitor& v) {
  v.Field("UseCompass", UseCompass);
  v.Field("Points", Points);
  v.Field("Types", Types);
}

void Quest::Fields(engine::FieldVisitor& v) {
  v.Field("Type", Type);
  v.Field("QuestResources", QuestResources);
  v.Field("QuestObjects", QuestObjects);
  v.Field("QuestPoints", QuestPoints);
  v.Field("IsLookOnSmwOnFinish", IsLookOnSmwOnFinish);
  v.Field("ObjectToLookOnFinish", ObjectToLookOnFinish);
  v.Field("IsCraftExcactItem", IsCraftExcactItem);
  v.Field("ItemToCraft", ItemToCraft);
  v.Field("EnabledMiniGame", EnabledMiniGame);
  v.Field("QuestLogo", QuestLogo);
  v.Field("QuestIcon", QuestIcon);
  v.Field("ShortDescCode", ShortDescCode);
  v.Field("FullDescCode", FullDescCode);
  v.Field("CompleteDescCode", CompleteDescCode);
}

void QuestSystem::Fields(engine::FieldVisitor& v) { v.Field("_quests", quests_); }

// Reports quests that could not run or finish as set up, naming each by its index, such as
// _quests[2] for the third. Checking goes on after an error, so one pass can report several.
void QuestSystem::OnFieldsSet(engine::FieldContext& ctx) {
  for (size_t i = 0; i < quests_.size(); ++i) {
    const Quest& q = quests_[i];
    const std::string at = "_quests[" + std::to_string(i) + "]";
    const size_t points = q.QuestPoints.Points.size();
    const size_t items = q.QuestObjects.Items.size();
    // Initialize uses the position in these lists directly as an index into the 16-entry arrays of
    // finished flags and markers, so it must stay within 0 to 15.
    if (points > MaxMarkersSize) ctx.ErrorAt(at, "a quest has at most 16 points");
    if (items > MaxMarkersSize) ctx.ErrorAt(at, "a quest has at most 16 quest items");
    switch (q.Type) {
      case QuestActionTypes::Walk:
        if (points == 0) ctx.ErrorAt(at, "a Walk quest has points");
        // Extra types do no harm, but with 3 points and 2 types the third point would get no
        // marker.
        if (q.QuestPoints.UseCompass && q.QuestPoints.Types.size() < points) {
          ctx.ErrorAt(at, "every point of a Walk quest has its marker type");
        }
        for (const auto& p : q.QuestPoints.Points) {
          if (!p) ctx.ErrorAt(at, "a point is missing");
        }
        break;
      case QuestActionTypes::CollectQuestItems:
        if (items == 0) ctx.ErrorAt(at, "a CollectQuestItems quest has items");
        if (q.QuestObjects.ItemsRandomPointsHolders.size() != items) {
          ctx.ErrorAt(at, "every quest item has its holder of spots");
        }
        for (const auto& item : q.QuestObjects.Items) {
          if (!item) ctx.ErrorAt(at, "a quest item is missing");
        }
        for (const auto& holder : q.QuestObjects.ItemsRandomPointsHolders) {
          if (!holder) ctx.ErrorAt(at, "a holder of spots is missing");
        }
        break;
      case QuestActionTypes::CraftItem:
        if (!q.ItemToCraft) ctx.ErrorAt(at, "a CraftItem quest names ItemToCraft");
        break;
      case QuestActionTypes::InsertItems:
      case QuestActionTypes::ConnectCabels:
        if (!q.EnabledMiniGame) ctx.ErrorAt(at, "a puzzle quest names its EnabledMiniGame");
        break;
      case QuestActionTypes::CollectResources:
      case QuestActionTypes::EnterCode:
      case QuestActionTypes::Lockpicking:
        // CompletionTest returns early for these kinds, so the story would stop at such a quest.
        ctx.ErrorAt(at, "nothing completes a quest of kind " + engine::NameOf(q.Type));
        break;
    }
  }
}

void QuestSystem::Start() { compass_ = engine::FindFirst<Compass>(true); }

Marker* QuestSystem::ActiveMarker(int i) const {
  return i >= 0 && i < MaxMarkersSize ? activeMarkers_[static_cast<size_t>(i)] : nullptr;
}

// ---------------------------------------------------------------------------
// Records

bool QuestSystem::FitsQuestList(const QuestSystemPlayerData& data, std::string& why) const {
  const int count = static_cast<int>(quests_.size());
  // A number equal to the count is accepted, as it means the story is finished: with 9 quests, 9
  // passes and 10 does not.
  if (data.CurrentQuestNumber > count) {
    why = "its quest number " + std::to_string(data.CurrentQuestNumber) + " is past the " +
          std::to_string(count) + " quests";
    return false;
  }
  if (data.CurrentQuestCounter > data.CurrentQuestTotalCounter) {
    why = "its counter " + std::to_string(data.CurrentQuestCounter) + " is past its total " +
          std::to_string(data.CurrentQuestTotalCounter);
    return false;
  }
  const Quest* quest = data.CurrentQuestNumber < count ? &quests_[static_cast<size_t>(data.CurrentQuestNumber)] : nullptr;
  for (int i = 0; i < MaxMarkersSize; ++i) {
    const int spot = data.CurrentQuestPoints[static_cast<size_t>(i)];
    int spots = MaxMarkersSize;
    if (quest != nullptr && quest->Type == QuestActionTypes::CollectQuestItems &&
        i < static_cast<int>(quest->QuestObjects.ItemsRandomPointsHolders.size())) {
      const engine::Transform* holder = quest->QuestObjects.ItemsRandomPointsHolders[static_cast<size_t>(i)].Get();
      spots = holder != nullptr ? holder->ChildCount() : 0;
    }
    // Spot 0 passes even where the holder has no children, since a default record is filled with
    // zeros. A holder with 3 children accepts -1 to 2, an empty or missing one -1 and 0, and an
    // entry not tied to a quest item -1 to 15.
    if (spot < -1 || spot >= std::max(spots, 1)) {
      why = "its spot " + std::to_string(spot) + " of item " + std::to_string(i) + " is out of range";
      return false;
    }
  }
  return true;
}

void QuestSystem::Load() {
  engine::SaveStore& store = engine::Storage::Current().Saves();
  // Set first, so that a missing record, or one whose quest number is past the list, leaves the
  // story at its first quest.
  currentQuestData_ = QuestSystemPlayerData{};
  if (store.Exists(QuestPlayerDataFilename)) {
    QuestSystemPlayerData loaded = store.Load<QuestSystemPlayerData>(QuestPlayerDataFilename, QuestSystemPlayerData{});
    std::string why;
    if (FitsQuestList(loaded, why)) {
      currentQuestData_ = loaded;
    } else {
      store.ReportDamaged(QuestPlayerDataFilename, why);
      if (loaded.CurrentQuestNumber <= static_cast<int>(quests_.size())) {
        // The quest stands; its progress starts over, its items placed anew.
        currentQuestData_.CurrentQuestNumber = loaded.CurrentQuestNumber;
        currentQuestData_.CurrentQuestPoints.fill(-1);
      }
    }
  }
  serviceData_ = store.Exists(QuestServiceDataFilename)
                     ? store.Load<QuestSystemServiceData>(QuestServiceDataFilename, QuestSystemServiceData{})
                     : QuestSystemServiceData{};
  CallLater("Initialize", 1.0f);
}

void QuestSystem::Save() {
  engine::SaveStore& store = engine::Storage::Current().Saves();
  store.Save(QuestPlayerDataFilename, currentQuestData_);
  store.Save(QuestServiceDataFilename, serviceData_);
}

// ---------------------------------------------------------------------------
// The current quest

void QuestSystem::Initialize() {
  // Load can lead here again while a quest is running; markers still in their slots would
  // otherwise be overwritten and stay on the compass.
  RemoveAllMarkers();
  const int number = currentQuestData_.CurrentQuestNumber;
  // The number equals the list size after the last quest, so the story ends here with no current
  // quest and nothing further scheduled.
  if (number < 0 || number >= static_cast<int>(quests_.size())) {
    currentQuest_ = nullptr;
    isActive_ = false;
    return;
  }
  currentQuest_ = &quests_[static_cast<size_t>(number)];
  Quest& quest = *currentQuest_;
  if (MiniGame* game = quest.EnabledMiniGame.Get()) game->EnableMiniGame();
  Compass* compass = compass_.Get();
  bool setsTotal = true;
  int total = currentQuestData_.CurrentQuestTotalCounter;
  switch (quest.Type) {
    case QuestActionTypes::Walk: {
      const auto& points = quest.QuestPoints.Points;
      for (size_t i = 0; i < points.size(); ++i) {
        engine::Transform* point = points[i].Get();
        if (point == nullptr) continue;
        if (currentQuestData_.CurrentFinishedPoints[i]) {
          point->sceneObject().SetActive(false);
        } else {
          point->sceneObject().SetActive(true);
          if (quest.QuestPoints.UseCompass && compass != nullptr && i < quest.QuestPoints.Types.size()) {
            activeMarkers_[i] = compass->CreateMarker(quest.QuestPoints.Types[i], point);
          }
        }
      }
      total = static_cast<int>(points.size());
      break;
    }
    case QuestActionTypes::InsertItems:
    case QuestActionTypes::ConnectCabels:
    case QuestActionTypes::CraftItem:
      total = 1;
      break;
    case QuestActionTypes::CollectQuestItems: {
      const auto& items = quest.QuestObjects.Items;
      const auto& holders = quest.QuestObjects.ItemsRandomPointsHolders;
      const int count = static_cast<int>(items.size());
      // Spots are drawn only when no item has one yet; the drawn index goes into the record so
      // that a later load finds the same spot.
      if (IsNeedToRandomizePoints(count)) {
        for (size_t i = 0; i < items.size() && i < holders.size(); ++i) {
          engine::Transform* holder = holders[i].Get();
          CollectableResource* item = items[i].Get();
          if (holder == nullptr || item == nullptr || holder->ChildCount() == 0) continue;
          const int spot = engine::Random::Shared().Range(0, holder->ChildCount());
          currentQuestData_.CurrentQuestPoints[i] = spot;
          item->transform().SetPosition(holder->GetChild(spot)->Position());
        }
      } else {
        // A saved game puts each item back at the spot it was given.
        for (size_t i = 0; i < items.size() && i < holders.size(); ++i) {
          engine::Transform* holder = holders[i].Get();
          CollectableResource* item = items[i].Get();
          const int spot = currentQuestData_.CurrentQuestPoints[i];
          if (holder == nullptr || item == nullptr || spot < 0 || spot >= holder->ChildCount()) continue;
          item->transform().SetPosition(holder->GetChild(spot)->Position());
        }
      }
      for (size_t i = 0; i < items.size(); ++i) {
        CollectableResource* item = items[i].Get();
        if (item == nullptr) continue;
        if (currentQuestData_.CurrentFinishedPoints[i]) {
          item->sceneObject().SetActive(false);
        } else {
          if (compass != nullptr) activeMarkers_[i] = compass->CreateMarker(MarkerTypes::QuestPoint, &item->transform());
          item->sceneObject().SetActive(true);
        }
      }
      total = count;
      // Saved at once, so that the spots just drawn survive leaving the game before the quest is
      // completed.
      Save();
      break;
    }
    default:
      setsTotal = false;
      break;
  }
  if (setsTotal) currentQuestData_.CurrentQuestTotalCounter = total;
  totalCounter_ = currentQuestData_.CurrentQuestTotalCounter;
  currentCounter_ = currentQuestData_.CurrentQuestCounter;
  isActive_ = true;
  OnNewQuest.Invoke(currentQuest_);
  OnUpdateQuest.Invoke(currentQuestData_.CurrentQuestCounter, currentQuestData_.CurrentQuestTotalCounter);
  // A puzzle solved before its quest began leaves nothing to report: the quest
  // is done at once.
  if (currentQuest_ != nullptr && isActive_) {
    const MiniGame* game = currentQuest_->EnabledMiniGame.Get();
    const bool puzzle = currentQuest_->Type == QuestActionTypes::InsertItems ||
                        currentQuest_->Type == QuestActionTypes::ConnectCabels;
    if (puzzle && game != nullptr && game->IsSolved()) OnCompleteMiniGame(currentQuest_->Type);
  }
}

// One placed item is enough to treat the whole list as placed: spots -1, -1, -1 give true, while
// 2, -1, -1 give false. Drawing again in the second case would move an item the record has already
// placed.
bool QuestSystem::IsNeedToRandomizePoints(int count) const {
  if (count <= 0) return true;
  for (int i = 0; i < count && i < MaxMarkersSize; ++i) {
    if (currentQuestData_.CurrentQuestPoints[static_cast<size_t>(i)] >= 0) return false;
  }
  return true;
}

// The slot is taken by reference, so clearing marker empties the array entry itself, and a second
// call for the same i does nothing. The index is not checked here; callers keep it within 0 to 15.
void QuestSystem::RemoveMarker(int i) {
  Marker*& marker = activeMarkers_[static_cast<size_t>(i)];
  if (marker == nullptr) return;
  if (Compass* compass = compass_.Get()) compass->DeleteQuestMarker(marker);
  marker = nullptr;
}

void QuestSystem::RemoveAllMarkers() {
  for (int i = 0; i < MaxMarkersSize; ++i) RemoveMarker(i);
}

// ---------------------------------------------------------------------------
// Progress

void QuestSystem::OnMoving(engine::Vec3 position) {
  if (!isActive_ || currentQuest_ == nullptr || currentQuest_->Type != QuestActionTypes::Walk) return;
  const auto& points = currentQuest_->QuestPoints.Points;
  for (size_t i = 0; i < points.size() && i < MaxMarkersSize; ++i) {
    engine::Transform* point = points[i].Get();
    if (point == nullptr || currentQuestData_.CurrentFinishedPoints[i]) continue;
    const engine::Vec3 d = position - point->Position();
    // The distance is taken over all three axes, height included: an offset of 8 m and 3 m gives
    // 73 and reaches the place, while 8 m and 4 m gives exactly 80 and does not.
    if (glm::dot(d, d) >= TargetDistance) continue;
    currentQuestData_.CurrentQuestCounter += 1;
    // Set before CompletionTest, which clears the flags on completion; set afterwards, it would
    // mark place i of the next quest as done.
    currentQuestData_.CurrentFinishedPoints[i] = true;
    if (currentQuest_->QuestPoints.UseCompass) RemoveMarker(static_cast<int>(i));
    point->sceneObject().SetActive(false);
    OnUpdateQuest.Invoke(currentQuestData_.CurrentQuestCounter, static_cast<int>(points.size()));
    CompletionTest();
    // CompletionTest has by now cleared the flags for the next quest, so going on could count
    // places of the finished quest again, towards the new one.
    if (!isActive_) return;
  }
}

void QuestSystem::OnCollect(CollectableResource* collected) {
  if (!isActive_ || currentQuest_ == nullptr || collected == nullptr) return;
  if (currentQuest_->Type != QuestActionTypes::CollectQuestItems &&
      currentQuest_->Type != QuestActionTypes::CollectResources) {
    return;
  }
  const auto& items = currentQuest_->QuestObjects.Items;
  for (size_t i = 0; i < items.size() && i < MaxMarkersSize; ++i) {
    // Items are told apart by object, not by kind, and the flag keeps one item from being counted
    // twice.
    if (currentQuestData_.CurrentFinishedPoints[i] || items[i].Get() != collected) continue;
    currentQuestData_.CurrentQuestCounter += 1;
    RemoveMarker(static_cast<int>(i));
    OnUpdateQuest.Invoke(currentQuestData_.CurrentQuestCounter, static_cast<int>(items.size()));
    currentQuestData_.CurrentFinishedPoints[i] = true;
    CompletionTest();
    return;
  }
}

// Both puzzles report here, and a kind other than the current quest's is ignored; Initialize
// catches a puzzle solved ahead of its quest. The counter jumps to the total, which Initialize set
// to 1.
void QuestSystem::OnCompleteMiniGame(QuestActionTypes type) {
  if (!isActive_ || currentQuest_ == nullptr || currentQuest_->Type != type) return;
  currentQuestData_.CurrentQuestCounter = currentQuestData_.CurrentQuestTotalCounter;
  OnUpdateQuest.Invoke(1, 1);
  CompletionTest();
}

// Compares the item itself and leaves count aside: crafting one or five of ItemToCraft completes
// the quest equally, and any other item changes nothing.
void QuestSystem::OnCraftItem(Item* item, int count) {
  if (!isActive_ || currentQuest_ == nullptr || currentQuest_->Type != QuestActionTypes::CraftItem) return;
  if (item == nullptr || item != currentQuest_->ItemToCraft.Get()) return;
  currentQuestData_.CurrentQuestCounter = currentQuestData_.CurrentQuestTotalCounter;
  OnUpdateQuest.Invoke(1, 1);
  CompletionTest();
}

// Ends the quest on exact equality: in a walk of 3 places the first two hits leave the counter at
// 1 and 2 and return here, and the third brings it to 3. Callers have already checked that
// currentQuest_ is not null and that the quest is active.
void QuestSystem::CompletionTest() {
  switch (currentQuest_->Type) {
    case QuestActionTypes::Walk:
    case QuestActionTypes::InsertItems:
    case QuestActionTypes::ConnectCabels:
    case QuestActionTypes::CollectQuestItems:
    case QuestActionTypes::CraftItem:
      break;
    default:
      return;
  }
  if (currentQuestData_.CurrentQuestCounter != currentQuestData_.CurrentQuestTotalCounter) return;
  // Cleared first, so that footsteps, pickups and crafts are ignored while the listeners run and
  // during the second before Initialize.
  isActive_ = false;
  Quest* finished = currentQuest_;
  // currentQuest_ still points to the finished quest until Initialize runs, but from here the
  // record describes the next one. Filling the spots with -1 is what makes Initialize draw new
  // ones for its items.
  currentQuestData_.CurrentQuestNumber += 1;
  currentQuestData_.CurrentFinishedPoints.fill(false);
  currentQuestData_.CurrentQuestPoints.fill(-1);
  currentQuestData_.CurrentQuestCounter = 0;
  RemoveAllMarkers();
  // Raised after the record has moved on, so a listener that reads Data() sees the next quest's
  // number and must use the argument for the finished one.
  OnCompleteQuest.Invoke(finished);
  Save();
  CallLater("Initialize", 1.0f);
}

// ---------------------------------------------------------------------------
// Events and the tutorial

void QuestSystem::SetEvents() {
  // Keeps a second call from registering the handlers again, which could count one pickup or craft
  // twice. The events are static and outlive this component, so ClearEvents has to remove the same
  // five.
  if (eventsSet_) return;
  eventsSet_ = true;
  RigidbodyFirstPersonController::OnFootstep.Add(this, &QuestSystem::OnMoving);
  Vision::OnCollect.Add(this, &QuestSystem::OnCollect);
  BatteryMiniGame::OnCompleteMiniGame.Add(this, &QuestSystem::OnCompleteMiniGame);
  ConnectCablesMiniGame::OnCompleteMiniGame.Add(this, &QuestSystem::OnCompleteMiniGame);
  CraftWindow::OnCraftItem.Add(this, &QuestSystem::OnCraftItem);
}

void QuestSystem::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  RigidbodyFirstPersonController::OnFootstep.Remove(this, &QuestSystem::OnMoving);
  Vision::OnCollect.Remove(this, &QuestSystem::OnCollect);
  BatteryMiniGame::OnCompleteMiniGame.Remove(this, &QuestSystem::OnCompleteMiniGame);
  ConnectCablesMiniGame::OnCompleteMiniGame.Remove(this, &QuestSystem::OnCompleteMiniGame);
  CraftWindow::OnCraftItem.Remove(this, &QuestSystem::OnCraftItem);
}

// Reads the saved record afresh, so progress not yet saved is dropped, and the quest begins a
// second later through Initialize.
void QuestSystem::OnFinishTutorial() {
  isActive_ = true;
  Load();
}
