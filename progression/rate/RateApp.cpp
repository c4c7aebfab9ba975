/*
 * Picks moments in play at which to ask for a rating: a later day, a listed item crafted, the
 * chosen item collected or enough quests completed. The handlers of these moments only schedule
 * TryToShowRateWindow, which looks at the state of the game once the delay is over and then opens
 * the RateGamePanel or lets the moment pass. isGameRated_, read from the settings in Start and set
 * by OnRateComplete, ends the asking.
 */
#include "progression/rate/RateApp.h"

#include "core/TimeSystem.h"
#include "core/ui/ConfirmationWindow.h"
#include "core/ui/Window.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/items/Item.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"
#include "progression/ads/AdsSystem.h"
#include "progression/rate/RateGamePanel.h"
#include "progression/tasks/TaskSystem.h"
#include "world/minigames/MiniGame.h"
#include "world/persistence/CollectableResource.h"

void RateApp::Start() {
  if (engine::Storage* storage = engine::Storage::Find()) {
    engine::SettingsStore& settings = storage->Settings();
    if (settings.Has(RateCompleteKey)) {
      isGameRated_ = settings.GetInt(RateCompleteKey, 0) == 1;
    } else {
      // The first run writes a 0, so the key exists from then on; only a stored 1 counts as rated.
      isGameRated_ = false;
      settings.SetInt(RateCompleteKey, 0);
    }
  }
  isReadyToShow_ = true;
  if (isGameRated_) SetEnabled(false);
}

void RateApp::SetEvents() {
  if (listening_) return;
  listening_ = true;
  TimeSystem::NewDay.Add(this, &RateApp::OnNewDay);
  CraftWindow::OnCraftItem.Add(this, &RateApp::OnCraft);
  CollectableResource::OnCollectItem.Add(this, &RateApp::OnCollectWeapon);
  TaskSystem::OnQuestComplete.Add(this, &RateApp::OnQuestComplete);
  TimeSystem::OnStartSkipping.Add(this, &RateApp::OnStartSkipping);
  TimeSystem::OnFinishSkipping.Add(this, &RateApp::OnFinishSkipping);
  RateGamePanel::OnRateComplete.Add(this, &RateApp::OnRateComplete);
}

void RateApp::ClearEvents() {
  if (!listening_) return;
  listening_ = false;
  TimeSystem::NewDay.Remove(this, &RateApp::OnNewDay);
  CraftWindow::OnCraftItem.Remove(this, &RateApp::OnCraft);
  CollectableResource::OnCollectItem.Remove(this, &RateApp::OnCollectWeapon);
  TaskSystem::OnQuestComplete.Remove(this, &RateApp::OnQuestComplete);
  TimeSystem::OnStartSkipping.Remove(this, &RateApp::OnStartSkipping);
  TimeSystem::OnFinishSkipping.Remove(this, &RateApp::OnFinishSkipping);
  RateGamePanel::OnRateComplete.Remove(this, &RateApp::OnRateComplete);
}

// Whether the window may open is decided after the delay, so an attack or another window at the
// moment itself matters only if it lasts that long.
void RateApp::AskLater() { CallLater("TryToShowRateWindow", ShowDelay); }

void RateApp::OnNewDay(int day) {
  if (day > 1) AskLater();
}

void RateApp::OnCraft(Item* item, int /*count*/) {
  if (item == nullptr) return;
  // One match is enough; without the return, an item listed twice would schedule two calls.
  for (const engine::Ref<Item>& wanted : itemsToCraft_) {
    if (wanted.Get() == item) {
      AskLater();
      return;
    }
  }
}

void RateApp::OnCollectWeapon(Item* item, int /*count*/) {
  if (item != nullptr && item == itemToCollect_.Get()) AskLater();
}

void RateApp::OnQuestComplete(int count, std::string /*type*/) {
  // The bound itself is not enough; the first ask comes at one above it.
  if (count > QuestCountAbove) AskLater();
}

// Without a player the attack test is skipped, and isReadyToShow_ alone decides.
bool RateApp::ReadyToShow() const {
  if (isGameRated_) return false;
  if (const PlayerManager* player = PlayerManager::Instance()) {
    if (player->IsUnderAttack()) return false;
  }
  return isReadyToShow_;
}

bool RateApp::AnotherWindowIsOpen() {
  for (const Window* window : engine::FindAll<Window>()) {
    const engine::SceneObject* panel = window->Panel();
    if (panel != nullptr && panel->ActiveInHierarchy()) return true;
    // The rate window is also asked for its own state, which covers the case where its panel is
    // null or inactive.
    if (const RateGamePanel* rate = dynamic_cast<const RateGamePanel*>(window); rate && rate->IsShown()) return true;
  }
  for (const ConfirmationWindow* dialog : engine::FindAll<ConfirmationWindow>()) {
    if (dialog->IsShown()) return true;
  }
  for (const InventoryView* inventory : engine::FindAll<InventoryView>()) {
    if (inventory->IsOpen()) return true;
  }
  // A puzzle's screen (the clock stands still in it, but a moment's second runs on).
  for (const MiniGame* puzzle : engine::FindAll<MiniGame>()) {
    if (puzzle->IsPlaying()) return true;
  }
  const AdsSystem* ads = AdsSystem::Instance();
  return ads != nullptr && ads->AdIsShowing();
}

void RateApp::TryToShowRateWindow() {
  if (!ReadyToShow()) return;
  // Never over something else: the moment is dropped.
  if (AnotherWindowIsOpen()) {
    ++droppedOverWindow_;
    return;
  }
  RateGamePanel* panel = engine::FindFirst<RateGamePanel>();
  if (panel == nullptr) return;
  ++timesShown_;
  panel->Init();
}

// CancelCalls drops an ask still waiting out its delay, and isGameRated_ makes ReadyToShow refuse
// one that comes later, so the window does not return after a rating.
void RateApp::OnRateComplete() {
  isGameRated_ = true;
  isReadyToShow_ = false;
  CancelCalls();
  SetEnabled(false);
}

void RateApp::Fields(engine::FieldVisitor& v) {
  v.Field("_itemsToCraft", itemsToCraft_);
  v.Field("_itemToCollect", itemToCollect_);
}
