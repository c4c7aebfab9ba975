/*
 * Holds the entry and exit steps shared by the puzzles. EnterFrame checks the conditions, pauses
 * the game, switches to the close-up camera and creates the screen; ExitFrame undoes this and
 * keeps the interaction collider off once the puzzle is solved. The flag isPlaying_ pairs the two,
 * so each Pause gets one Resume. Derived puzzles call these frames and add their own state around
 * them.
 */
#include "world/minigames/MiniGame.h"

#include "core/GameController.h"
#include "core/TimeSystem.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "inventory/InventoryManager.h"
#include "player/PlayerManager.h"
#include "progression/quests/QuestSystem.h"
#include "world/minigames/MiniGameUI.h"

void MiniGameItemNeeds::Fields(engine::FieldVisitor& v) {
  v.Field("Items", Items);
  v.Field("Counts", Counts);
}

void MiniGameTimeNeed::Fields(engine::FieldVisitor& v) {
  v.Field("StartHour", StartHour);
  v.Field("EndHour", EndHour);
}

void MiniGame::Fields(engine::FieldVisitor& v) {
  v.Field("_questNumberToFinishState", questNumberToFinishState_);
  v.Field("_camera", camera_);
  v.Field("_interactionCollider", interactionCollider_);
  v.Field("_uiPrefab", uiPrefab_);
  v.Field("ThoughtNotReady_Code", ThoughtNotReady_Code);
  v.Field("_useInventoryCheck", useInventoryCheck_);
  v.Field("_itemsToCheck", itemsToCheck_);
  v.Field("_useTimeCheck", useTimeCheck_);
  v.Field("_timeNeed", timeNeed_);
}

void MiniGame::OnFieldsSet(engine::FieldContext& ctx) {
  // Items and Counts are parallel lists: entry i of Counts is the amount needed of entry i of
  // Items.
  if (itemsToCheck_.Items.size() != itemsToCheck_.Counts.size()) {
    ctx.ErrorAt("_itemsToCheck", "Items and Counts differ in length");
  }
  const MiniGameTimeNeed& t = timeNeed_;
  // The hour range is checked even when the time check is off, but the order of the hours only
  // when it is on.
  if (t.StartHour < 0 || t.StartHour > 23 || t.EndHour < 0 || t.EndHour > 23) {
    ctx.ErrorAt("_timeNeed", "hours are 0 to 23");
  } else if (useTimeCheck_ && t.StartHour > t.EndHour) {
    // A window across midnight would never let the player in.
    ctx.ErrorAt("_timeNeed", "StartHour is after EndHour: the window must lie within one day");
  }
}

void MiniGame::Awake() {
  // The close-up camera only draws while the puzzle is played.
  if (engine::Camera* camera = camera_.Get()) camera->SetEnabled(false);
}

bool MiniGame::CanEnter() const {
  bool itemsPass = true;
  if (useInventoryCheck_) {
    const PlayerManager* player = PlayerManager::Instance();
    const InventoryManager* inventory = player != nullptr ? player->Inventory() : nullptr;
    // Stops at the shorter list, so lists of unequal length are never read past their end.
    const size_t n = std::min(itemsToCheck_.Items.size(), itemsToCheck_.Counts.size());
    for (size_t i = 0; i < n && itemsPass; ++i) {
      // Without a player or inventory nothing counts as held, so any positive need fails.
      const int held = inventory != nullptr ? inventory->GetItemCount(itemsToCheck_.Items[i].Get()) : 0;
      itemsPass = held >= itemsToCheck_.Counts[i];
    }
  }
  if (useTimeCheck_) {
    const TimeSystem* clock = TimeSystem::Instance();
    // Without a clock the hour is -1, which lies before every valid StartHour and refuses entry.
    const int hour = clock != nullptr ? clock->ActiveHour() : -1;
    // Both ends are included: a window of 9 to 17 admits hour 17 and refuses hour 18.
    if (hour < timeNeed_.StartHour || hour > timeNeed_.EndHour) return false;
  }
  return itemsPass;
}

bool MiniGame::EnterFrame() {
  // Nothing has been changed at this point, so a refused entry needs no undoing.
  if (isPlaying_ || !CanEnter()) return false;
  isPlaying_ = true;
  if (PlayerManager* player = PlayerManager::Instance()) player->PCInput()->EnableMouseCursor();
  GameController::Pause();
  if (engine::Camera* camera = camera_.Get()) camera->SetEnabled(true);
  if (engine::Collider* collider = interactionCollider_.Get()) collider->SetEnabled(false);
  if (uiPrefab_) ui_ = engine::Instantiate(uiPrefab_);
  if (engine::SceneObject* screen = ui_.Get()) {
    // The screen keeps its template's own name, so input scripts tap its
    // widgets by a plain path ("Safe Screen/Keypad/Key 4").
    constexpr std::string_view kCloneSuffix = "(Clone)";
    const std::string& name = screen->Name();
    // "Safe Screen(Clone)" becomes "Safe Screen". A name that is only the suffix is kept, as it
    // would otherwise end up empty.
    if (name.size() > kCloneSuffix.size() && name.ends_with(kCloneSuffix)) {
      screen->SetName(name.substr(0, name.size() - kCloneSuffix.size()));
    }
    // Screen parts reach their puzzle through this owner, so it is set before the start event goes
    // out.
    for (MiniGameUI* part : screen->GetComponentsInChildren<MiniGameUI>(true)) part->SetOwner(this);
  }
  OnStartMiniGame.Invoke();
  return true;
}

bool MiniGame::ExitFrame(bool solved) {
  if (!isPlaying_) return false;
  // Cleared first, so a further exit call, even from a listener of the finish event, returns false
  // and does not resume the game twice.
  isPlaying_ = false;
  if (engine::SceneObject* screen = ui_.Get()) engine::Destroy(screen);
  ui_ = nullptr;
  if (PlayerManager* player = PlayerManager::Instance()) player->PCInput()->DisableMouseCursor();
  GameController::Resume();
  if (engine::Camera* camera = camera_.Get()) camera->SetEnabled(false);
  // After an unsolved exit the collider comes back, so the player can try again.
  if (!solved) {
    if (engine::Collider* collider = interactionCollider_.Get()) collider->SetEnabled(true);
  }
  OnFinishMiniGame.Invoke();
  return true;
}

bool MiniGame::TryToEnterMiniGame() { return EnterFrame(); }

void MiniGame::TryToExitMiniGame() { ExitFrame(false); }

void MiniGame::EnableMiniGame() {
  if (engine::Collider* collider = interactionCollider_.Get()) collider->SetEnabled(true);
}

void MiniGame::LoadOpenState() {
  // Leaves the puzzle unreachable in the world, with no event sent and the pause state untouched.
  if (engine::Camera* camera = camera_.Get()) camera->SetEnabled(false);
  if (engine::Collider* collider = interactionCollider_.Get()) collider->SetEnabled(false);
}

void MiniGame::SetEvents() {
  // The flag keeps repeated calls from subscribing twice, which would run NewQuest twice per
  // quest.
  if (eventsSet_) return;
  eventsSet_ = true;
  QuestSystem::OnNewQuest.Add(this, &MiniGame::NewQuest);
}

void MiniGame::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  QuestSystem::OnNewQuest.Remove(this, &MiniGame::NewQuest);
}
