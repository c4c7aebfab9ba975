#pragma once

#include "engine/data/EnumNames.h"

// The steps of the tutorial, in the order the tutorial scenes run them. The
// names are also the middle part of each step's text keys
// ("Tutorial_" + name + "_Lesson", ...).
enum class TutorialStates {
  Info_GreetingsAndTemperature = 0,
  ControlRotation = 1,
  ControlMovement = 2,
  Info_GoToCoast = 3,
  GetToCoast = 4,
  Info_GetAxe = 5,
  GetAxe = 6,
  OpenInventory = 7,
  DragAxe = 8,
  CloseInventory = 9,
  Info_ChoppingTree = 10,
  ChoppingTree = 11,
  Info_FuelBonfire = 12,
  AddingFuel = 13,
  Info_TemperatureNeed = 14,
  TimeNearBonfire = 15,
  Info_GoAwayShore = 16,
  ExitLocation = 17,
  Info_LostRoomGreeting = 18,
  GetFoodAndDrink = 19,
  Info_FoodDrinkNeeds = 20,
  OpenInventoryForFood = 21,
  DragWater = 22,
  DragBeans = 23,
  CloseInventoryAfterFood = 24,
  Info_LookContainer = 25,
  InteractWithContainer = 26,
  Info_AboutClothes = 27,
  WearClothes = 28,
  CloseContainer = 29,
  Info_EnergyNeed = 30,
  InteractWithBed = 31,
  StartSleep = 32,
  Info_GoAwayRoom = 33,
  GoForward = 34,
  Info_GetBowAndArrows = 35,
  GetBowAndArrows = 36,
  Info_NeedToTrain = 37,
  OpenInventoryForBow = 38,
  DragBow = 39,
  CloseInventoryAfterBow = 40,
  TapToAim = 41,
  SwipeToAim = 42,
  TapToShot = 43,
  TapToExitAim = 44,
  Info_GoAndCollectResources = 45,
  CollectResourceFromAnimal = 46,
  Info_FinishTutorial = 47,
};

ENGINE_ENUM_NAMES(TutorialStates, Info_GreetingsAndTemperature, ControlRotation, ControlMovement,
                  Info_GoToCoast, GetToCoast, Info_GetAxe, GetAxe, OpenInventory, DragAxe,
                  CloseInventory, Info_ChoppingTree, ChoppingTree, Info_FuelBonfire, AddingFuel,
                  Info_TemperatureNeed, TimeNearBonfire, Info_GoAwayShore, ExitLocation,
                  Info_LostRoomGreeting, GetFoodAndDrink, Info_FoodDrinkNeeds, OpenInventoryForFood,
                  DragWater, DragBeans, CloseInventoryAfterFood, Info_LookContainer,
                  InteractWithContainer, Info_AboutClothes, WearClothes, CloseContainer,
                  Info_EnergyNeed, InteractWithBed, StartSleep, Info_GoAwayRoom, GoForward,
                  Info_GetBowAndArrows, GetBowAndArrows, Info_NeedToTrain, OpenInventoryForBow,
                  DragBow, CloseInventoryAfterBow, TapToAim, SwipeToAim, TapToShot, TapToExitAim,
                  Info_GoAndCollectResources, CollectResourceFromAnimal, Info_FinishTutorial)

// How a tutorial step is put before the player: the lesson window, a finger
// over a lit square of the screen with a line of text, or not at all.
enum class ShowStateType { InfoPanel = 0, Finger = 1, None = 2 };

ENGINE_ENUM_NAMES(ShowStateType, InfoPanel, Finger, None)
