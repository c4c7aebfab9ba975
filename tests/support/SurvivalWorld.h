#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/TimeSystem.h"
#include "core/ui/MessagesUI.h"
#include "engine/scene/SceneObject.h"
#include "inventory/InventoryManager.h"
#include "player/PlayerManager.h"
#include "player/controls/MobileController.h"
#include "player/health/HealthController.h"
#include "player/needs/EnergyController.h"
#include "player/needs/HungerController.h"
#include "player/needs/Need.h"
#include "player/needs/NeedThought.h"
#include "player/needs/TemperatureController.h"
#include "player/run/RunController.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

// The survival model on its own, with round test tuning (the game's need
// assets, the tuning below): the game's player standing on a floor (with its
// health, inventory, message pop-ups and sprint controls), the outside
// temperature, the four need controllers and the thoughts, built in the boot
// scene after a new game has started. The game clock runs one game minute per real second.
//
// Test tuning (per game minute unless said otherwise):
//   temperature: normal 18 degrees, 0.0001 per degree off it; 0.05 health at 0
//   energy:      1/2400 (40 hours), walking 0.0002 and running 0.0005 more,
//                a break 0.01, asleep +0.001 (not scaled); 0.02 health at 0
//   thirst:      1/1800 (30 hours) times walk 1.2, run 2.1, sleep 0.5; no
//                temperature factor; 0.05 health at 0
//   hunger:      1/3600 (60 hours) times walk 1.5, run 2.4, sleep 0.5, and
//                times 2 while the temperature need is below 0.5; 0.1 health
//                at 0
//   health:      100, asleep +0.02 a minute
// The energy controller has the game's effect lists; the others none.
class SurvivalWorld {
 public:
  struct Options {
    float outsideTemperature = 18.0f;
    bool startEvents = true;  // SetEvents on everything, as the game start does
  };

  SurvivalWorld() : SurvivalWorld(Options{}) {}
  explicit SurvivalWorld(Options options) : world({folder.Path()}) {
    world.Boot();
    world.Run().SetMaxFrameTime(1000.0f);
    root = world.Build(Entry(options.outsideTemperature));
    world.Run().Step(0.01f);  // first frame: a new game, the controllers start
    player = PlayerManager::Instance();
    health = player->Health();
    temperature = root->GetComponentInChildren<TemperatureController>();
    energy = root->GetComponentInChildren<EnergyController>();
    auto hungers = root->GetComponentsInChildren<HungerController>();
    thirst = hungers.at(0);
    hunger = hungers.at(1);
    thought = root->GetComponentInChildren<NeedThought>();
    messages = player->MessageUI();
    run = player->MobileFpsController()->GetRunController();
    if (options.startEvents) SetEvents();
  }
  ~SurvivalWorld() {
    if (eventsSet_) ClearEvents();
  }

  void SetEvents() {
    temperature->SetEvents();
    energy->SetEvents();
    thirst->SetEvents();
    hunger->SetEvents();
    thought->SetEvents();
    health->SetEvents();
    eventsSet_ = true;
  }
  void ClearEvents() {
    temperature->ClearEvents();
    energy->ClearEvents();
    thirst->ClearEvents();
    hunger->ClearEvents();
    thought->ClearEvents();
    health->ClearEvents();
    eventsSet_ = false;
  }

  // Runs the clock in frames of `frame` real seconds until `minutes` game
  // minutes have completed.
  void RunMinutes(int minutes, float frame = 1.0f) {
    int seen = 0;
    const auto id = TimeSystem::NewMinute.Listen(this, [&seen](int) { ++seen; });
    while (seen < minutes) world.Run().Step(frame);
    TimeSystem::NewMinute.Remove(id);
    EXPECT_EQ(seen, minutes) << "a frame completed more minutes than asked for";
  }

  // The inventory's carried load (current / maximum weight), announced as
  // the inventory announces it.
  void SetLoad(float current, float maximum) {
    // The start inventory stays out: its refresh would put the backpack's
    // own weight in place of the load set here.
    player->Inventory()->CancelCall("InitInventory");
    WeightHandler* weight = player->Inventory()->Weight();
    weight->SetMaxWeight(maximum);
    weight->UpdateWeight(current);
    InventoryManager::OnChangeWeight.Invoke(weight->WeightLoad());
  }

  Need& NeedOf(NeedController* controller) { return *controller->GetNeed(); }

  TempFolder folder;
  GameWorld world;
  engine::SceneObject* root = nullptr;
  PlayerManager* player = nullptr;
  HealthController* health = nullptr;
  TemperatureController* temperature = nullptr;
  EnergyController* energy = nullptr;
  HungerController* thirst = nullptr;
  HungerController* hunger = nullptr;
  NeedThought* thought = nullptr;
  MessagesUI* messages = nullptr;
  RunController* run = nullptr;

 private:
  static std::string Entry(float outside) {
    return R"({"name": "Survival", "children": [
      {"name": "Weather", "components": [
        {"type": "ExternalTemperatureManager", "fields": {"_hoursCurve": [[0, 1], [1, 1]],
          "_minTemperature": -100, "_maxTemperature": 100, "_daysCurve": [[0, )" +
           std::to_string(outside) + R"(], [1, )" + std::to_string(outside) + R"(]]}}]},
      {"name": "Ground", "layer": 13, "position": [0, -0.5, 0],
       "components": [{"type": "BoxCollider", "fields": {"size": [50, 1, 50]}}]},
      {"template": "Player", "position": [0, 0.9, 0], "overrides": [
        {"path": "Health", "type": "HealthController", "fields": {
          "_maxHealth": 100, "_sleepRefillPerMinute": 0.02}}
      ]},
      {"name": "Needs", "components": [
        {"type": "NeedThought", "fields": {
          "_temperature": "temperature", "_energy": "energy", "_hunger": "hunger", "_thirst": "thirst"}}
      ], "children": [
        {"name": "Temperature", "components": [{"type": "TemperatureController", "id": "temperature", "fields": {
          "_need": "Temperature", "_hoursToEmpty": 24, "_healthLossPerMinute": 0.05,
          "_normalTemperature": 18, "_needChangePerDegree": 0.0001}}]},
        {"name": "Energy", "components": [{"type": "EnergyController", "id": "energy", "fields": {
          "_need": "Energy", "_hoursToEmpty": 40, "_healthLossPerMinute": 0.02,
          "_effectsWithMoreCondition": "Energy High Effects",
          "_effectsWithLessCondition": "Energy Low Effects",
          "_changeOnIdle": 0, "_changeOnWalk": -0.0002, "_changeOnRun": -0.0005,
          "_changeOnBreak": -0.01, "_changeOnSleep": 0.001}}]},
        {"name": "Thirst", "components": [{"type": "HungerController", "id": "thirst", "fields": {
          "_need": "Thirst", "_hoursToEmpty": 30, "_healthLossPerMinute": 0.05,
          "_activityCoefficientList": [
            {"ActivityType": "Idle", "Coefficient": 1}, {"ActivityType": "Walk", "Coefficient": 1.2},
            {"ActivityType": "Run", "Coefficient": 2.1}, {"ActivityType": "Sleep", "Coefficient": 0.5}],
          "_temperature": "Temperature",
          "_temperatureCoefficientCurve": [[0, 1], [1, 1]]}}]},
        {"name": "Hunger", "components": [{"type": "HungerController", "id": "hunger", "fields": {
          "_need": "Hunger", "_hoursToEmpty": 60, "_healthLossPerMinute": 0.1,
          "_activityCoefficientList": [
            {"ActivityType": "Idle", "Coefficient": 1}, {"ActivityType": "Walk", "Coefficient": 1.5},
            {"ActivityType": "Run", "Coefficient": 2.4}, {"ActivityType": "Sleep", "Coefficient": 0.5}],
          "_temperature": "Temperature",
          "_temperatureCoefficientCurve": [[0, 2, 0, "Infinity"], [0.5, 1]]}}]}
      ]}
    ]})";
  }

  bool eventsSet_ = false;
};

}  // namespace testsupport
