#pragma once

#include <string>
#include <vector>

#include "core/IEventable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

class Item;

// Watches the game scene for the good moments to ask for a rating (a new day
// after the first, crafting one of `_itemsToCraft`, picking up
// `_itemToCollect`, a completed task from the seventh on) and, one second
// after such a moment, opens the scene's RateGamePanel. A moment is dropped,
// not kept for later, when the player is under attack, a time skip runs, or
// another window, the inventory, a dialog, a puzzle or an ad is up.
//
// Submitting a rating stores "RateComplete" = 1 in the settings store and
// silences the prompt for good; Later silences it for the rest of the run.
class RateApp : public engine::Component, public IEventable {
 public:
  static constexpr const char* RateCompleteKey = "RateComplete";
  // Seconds from a moment to the prompt.
  static constexpr float ShowDelay = 1.0f;
  // Completed tasks above which each further one is a moment.
  static constexpr int QuestCountAbove = 6;

  void OnNewDay(int day);
  void OnCraft(Item* item, int count);
  void OnCollectWeapon(Item* item, int count);
  void OnQuestComplete(int count, std::string type);
  void TryToShowRateWindow();
  bool ReadyToShow() const;
  void OnStartSkipping() { isReadyToShow_ = false; }
  void OnFinishSkipping() { isReadyToShow_ = true; }
  void OnRateComplete();

  bool IsGameRated() const { return isGameRated_; }
  bool IsReadyFlag() const { return isReadyToShow_; }
  // How often the prompt was opened in this run, and how many moments were
  // dropped because something else was on screen.
  int TimesShown() const { return timesShown_; }
  int DroppedOverWindow() const { return droppedOverWindow_; }
  // Whether a window, the inventory, a dialog, a puzzle or an ad is up.
  static bool AnotherWindowIsOpen();

  void Start() override;
  void SetEvents() override;
  void ClearEvents() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("TryToShowRateWindow", &RateApp::TryToShowRateWindow);
  }

 private:
  void AskLater();

  std::vector<engine::Ref<Item>> itemsToCraft_;
  engine::Ref<Item> itemToCollect_;
  bool isGameRated_ = false;
  bool isReadyToShow_ = true;
  bool listening_ = false;
  int timesShown_ = 0;
  int droppedOverWindow_ = 0;
};
