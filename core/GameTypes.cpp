/*
 * Binds the engine's and the game's types to the text names under which the type registry knows
 * them. One function does it all: it first passes the registry to the engine's own registration,
 * then adds the game's types one by one and calls helpers for areas that keep their own lists. The
 * registry passed in is the only state touched, and nothing is returned. The long include list is
 * there because a type has to be declared before it can be given to Register as a template
 * argument. A new type therefore needs its header above and a line below, or an entry in its
 * area's helper.
 */
#include "core/GameTypes.h"

#include "progression/debug/TestScreenTypes.h"
#include "progression/quests/CurrentQuestUI.h"
#include "progression/quests/FinishedQuestPanelUI.h"
#include "progression/quests/FinishedQuestsUI.h"
#include "progression/quests/JournalUI.h"
#include "progression/quests/QuestCompleteUI.h"
#include "progression/quests/QuestSystem.h"
#include "progression/tasks/TaskPanel.h"
#include "progression/tasks/TaskManager.h"
#include "progression/tasks/TaskRewardWindow.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/tutorial/CutsceneController.h"
#include "progression/tutorial/LessonWindow.h"
#include "progression/tutorial/TutorialContextUI.h"
#include "progression/tutorial/TutorialTaskPanel.h"
#include "progression/tutorial/TutorialTouchWindow.h"
#include "progression/tutorial/TutorialTrigger.h"
#include "progression/tutorial/TutorialUI.h"

#include "core/CreativesHandler.h"
#include "core/GameController.h"
#include "core/SceneTransition.h"
#include "core/TransitionObject.h"
#include "core/GeneralGameSettings.h"
#include "core/FirstRunRouter.h"
#include "core/Initializer.h"
#include "core/NavMeshAgentTest.h"
#include "core/LevelBounds.h"
#include "core/OutOfLevelDefender.h"
#include "core/SaveSystem.h"
#include "core/Settings.h"
#include "core/TimeRepresentation.h"
#include "core/TimeSystem.h"
#include "core/common/StatePose.h"
#include "core/daynight/DayNightSystem.h"
#include "core/daynight/SnowFXHandler.h"
#include "core/sleep/SleepHandler.h"
#include "core/sound/AmbientNatureSoundHandler.h"
#include "core/sound/MusicSystem.h"
#include "core/sound/SoundController.h"
#include "core/sound/SoundEvent.h"
#include "core/sound/SoundEventRegistry.h"
#include "core/sound/SoundSystem.h"
#include "core/sound/TimedSoundPlayer.h"
#include "core/temperature/ExternalTemperatureManager.h"
#include "core/ui/BlackoutUI.h"
#include "core/ui/CharacterThought.h"
#include "core/ui/ConfirmationWindow.h"
#include "core/ui/DaysGoneWindow.h"
#include "core/ui/DescriptionPanelUI.h"
#include "core/ui/ExchangeResourceManager.h"
#include "core/ui/ExchangeResourceMessage.h"
#include "core/ui/MainMessage.h"
#include "core/ui/LocalizedText.h"
#include "core/ui/MessagesUI.h"
#include "core/ui/SleepUI.h"
#include "core/ui/TimeSkipUI.h"
#include "core/ui/Window.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/craft/Receipt.h"
#include "inventory/craft/ReceiptPanel.h"
#include "inventory/craft/ReceiptResourceItem.h"
#include "inventory/craft/Workbench.h"
#include "inventory/ui/InventoryView.h"
#include "player/controls/ControlSettings.h"
#include "player/controls/ControllerSettingsUI.h"
#include "player/controls/FixedButton.h"
#include "player/controls/FixedJoystick.h"
#include "player/controls/FixedTouchField.h"
#include "player/controls/MobileController.h"
#include "player/bonfire/Bonfire.h"
#include "player/bonfire/BonfireHealth.h"
#include "player/bonfire/BonfireMovementBarrier.h"
#include "player/bonfire/BonfireSaveSystem.h"
#include "player/bonfire/BonfireSettings.h"
#include "player/bonfire/BonfireSound.h"
#include "player/bonfire/BonfireView.h"
#include "player/bonfire/BonfireWarmZone.h"
#include "player/bonfire/HeatableObject.h"
#include "player/hands/PlayerHandsView.h"
#include "player/hands/Torch.h"
#include "player/hands/TorchView.h"
#include "player/interaction/InteractiveDoor.h"
#include "player/elevator/ElevatorTypes.h"
#include "player/footage/FootageTypes.h"
#include "player/interaction/Note.h"
#include "player/interaction/NoteWindow.h"
#include "player/sensor/CollisionHandler.h"
#include "player/vision/Outline.h"
#include "player/vision/OldOutline.h"
#include "player/vision/OutlineCollectableHandler.h"
#include "player/vision/PickupView.h"
#include "player/interaction/InteractionHandler.h"
#include "player/interaction/InteractionView.h"
#include "player/look/CameraControlSettings.h"
#include "player/movement/MovementControlSettings.h"
#include "player/run/RunController.h"
#include "player/temperature/PlayerTemperature.h"
#include "player/temperature/TemperatureZone.h"
#include "player/vision/Vision.h"
#include "progression/shop/ShopTypes.h"
#include "progression/services/DeviceServicesTypes.h"
#include "progression/ui/GameOverUI.h"
#include "progression/ui/GameUI.h"
#include "progression/ui/MainMenuUI.h"
#include "progression/ui/PauseUI.h"
#include "progression/ui/SettingsUI.h"
#include "progression/ui/SwitchButton.h"
#include "world/breaking/BreakingTypes.h"
#include "world/building/BuildingControlView.h"
#include "world/building/BuildingDummy.h"
#include "world/building/BuildingHandler.h"
#include "world/building/BuildableObject.h"
#include "world/building/BuildableView.h"
#include "world/combat/Arrow.h"
#include "world/combat/ShootHandler.h"
#include "world/combat/ShootPanelUI.h"
#include "world/combat/ShotInteraction.h"
#include "world/minigames/Battery.h"
#include "world/minigames/BatteryMiniGame.h"
#include "world/minigames/BatteryMiniGameUI.h"
#include "world/minigames/ConnectCablesMiniGame.h"
#include "world/minigames/ConnectCablesMiniGameUI.h"
#include "world/minigames/LockButton.h"
#include "world/minigames/LockDisplayView.h"
#include "world/minigames/LockPanel.h"
#include "world/minigames/SafeSpawnPoints.h"
#include "world/minigames/LockpickingMiniGame.h"
#include "world/minigames/LockpickingMiniGameUI.h"
#include "world/minigames/MiniGameUI.h"
#include "world/minigames/SafeNote.h"
#include "world/minigames/SafeSaver.h"
#include "world/minigames/SafeMiniGame.h"
#include "world/persistence/BreakableObjectsSaveSystem.h"
#include "world/persistence/CollectableObjectsSaveSystem.h"
#include "world/persistence/CollectableResource.h"
#include "world/persistence/PhysicalCollectable.h"
#include "world/persistence/QuestObjectsSaveSystem.h"
#include "world/creatures/CreatureTypes.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/TypeRegistry.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemsList.h"
#include "inventory/containers/ContainerItemsManager.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/containers/RandomChestHandler.h"
#include "inventory/items/Cloth.h"
#include "inventory/items/Consumable.h"
#include "inventory/items/Food.h"
#include "inventory/items/Misc.h"
#include "inventory/items/Money.h"
#include "inventory/items/QuestItem.h"
#include "inventory/items/Repair.h"
#include "inventory/items/StartInventoryItemsSettings.h"
#include "inventory/items/Tool.h"
#include "inventory/items/Weapon.h"
#include "inventory/ui/ContainerItemsView.h"
#include "inventory/ui/ContextMenuView.h"
#include "inventory/ui/InventoryDragHandler.h"
#include "inventory/ui/InventoryCharacter.h"
#include "inventory/ui/InventoryFilter.h"
#include "inventory/ui/InventoryItemContextMenu.h"
#include "inventory/ui/InventoryKeyInput.h"
#include "inventory/ui/InventoryNoteView.h"
#include "inventory/ui/InventorySliderView.h"
#include "inventory/ui/HotbarKeyInput.h"
#include "inventory/ui/InventorySlotView.h"
#include "inventory/ui/InventoryView.h"
#include "inventory/usage/InventoryTrashHolder.h"
#include "inventory/weight/AdditionalWeightBonus.h"
#include "inventory/weight/WeightView.h"
#include "player/PlayerManager.h"
#include "player/compass/Compass.h"
#include "player/compass/Marker.h"
#include "player/compass/PredefinedCompassPoint.h"
#include "player/haptics/VibrateSystem.h"
#include "player/health/BloodPoint.h"
#include "player/health/BloodStampDecal.h"
#include "player/health/HealthController.h"
#include "player/health/HealthView.h"
#include "player/needs/Effects.h"
#include "player/needs/EnergyController.h"
#include "player/needs/HungerController.h"
#include "player/needs/Need.h"
#include "player/needs/NeedEffectList.h"
#include "player/needs/NeedThought.h"
#include "player/needs/NeedView.h"
#include "player/needs/NeedsView.h"
#include "player/hud/DamageMaskUI.h"
#include "player/hud/FrozenMaskUI.h"
#include "player/needs/TemperatureController.h"
#include "player/shelter/Shelter.h"
#include "player/shelter/ShelterSaveSystem.h"
#include "player/shelter/ShelterBonfiresHandler.h"
#include "player/shelter/ShelterSettings.h"
#include "player/shelter/ShelterView.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "progression/ads/AdsSettings.h"
#include "progression/ads/AdsSystem.h"
#include "progression/ads/WarningToAd.h"
#include "progression/ads/RemoveAdsInGameOffer.h"
#include "progression/analytics/AnalyticsSystem.h"
#include "progression/internet/InternetConnectionSystem.h"

// Each Register line ties one C++ type to one string. The compiler checks the type but not the
// string, so a misspelt name or one put on the wrong line still builds. The names are literals and
// do not follow a rename of the class: change the class and the old name stays valid, change the
// string and whatever still uses the old one no longer matches. No name occurs twice in this
// function; the helpers add theirs to the same registry, so look there too before choosing a new
// one.
void RegisterGameTypes(engine::TypeRegistry& types) {
  engine::RegisterEngineTypes(types);

  // Game core.
  types.Register<Initializer>("Initializer");
  // The type name is separate from the call names the class lists in DeclareCalls. Both this class
  // and GameController declare a call "LoadScene", each bound to its own method, so that name has
  // a meaning only together with the type.
  types.Register<FirstRunRouter>("FirstRunRouter");
  types.Register<GameController>("GameController");
  // GameController also uses static members of this class, TransitionData and ClearInstances,
  // which are reached through the class itself and not through this name.
  types.Register<SaveSystem>("SaveSystem");
  // FirstRunRouter.h only forward-declares this class, so the full definition has to come from the
  // header included above. The name is short and close to GeneralGameSettings on the next line,
  // which is a type of its own.
  types.Register<Settings>("Settings");
  types.Register<GeneralGameSettings>("GeneralGameSettings");
  types.Register<TimeSystem>("TimeSystem");
  types.Register<TimeRepresentation>("TimeRepresentation");
  types.Register<SoundSystem>("SoundSystem");
  types.Register<MusicSystem>("MusicSystem");
  types.Register<AmbientNatureSoundHandler>("AmbientNatureSoundHandler");
  types.Register<SoundController>("SoundController");
  // This type and the next two live in the namespace Sound, but the namespace is left out of their
  // names: Sound::SoundEvent is plain "SoundEvent". A type of the same spelling outside the
  // namespace would therefore need another name here.
  types.Register<Sound::TimedSoundPlayer>("TimedSoundPlayer");
  types.Register<Sound::SoundEvent>("SoundEvent");
  types.Register<Sound::SoundEventRegistry>("SoundEventRegistry");
  types.Register<CreativesHandler>("CreativesHandler");
  types.Register<LocalizedText>("LocalizedText");
  types.Register<OutOfLevelDefender>("OutOfLevelDefender");
  types.Register<LevelBounds>("LevelBounds");
  types.Register<NavMeshAgentTest>("NavMeshAgentTest");
  // Window has an entry of its own beside ConfirmationWindow. One line covers exactly one type, so
  // registering either does not register the other.
  types.Register<Window>("Window");
  types.Register<ConfirmationWindow>("ConfirmationWindow");
  types.Register<SceneTransition>("SceneTransition");
  types.Register<TransitionObject>("TransitionObject");
  types.Register<BlackoutUI>("BlackoutUI");
  types.Register<DescriptionPanelUI>("DescriptionPanelUI");
  types.Register<MessagesUI>("MessagesUI");
  types.Register<MainMessage>("MainMessage");
  types.Register<CharacterThought>("CharacterThought");
  types.Register<ExchangeResourceMessage>("ExchangeResourceMessage");
  types.Register<ExchangeResourceManager>("ExchangeResourceManager");
  types.Register<SleepHandler>("SleepHandler");
  types.Register<StatePose>("StatePose");
  // Both namespace levels are dropped from the name, as with the sound types, so moving the class
  // to another namespace changes the template argument but need not change the string.
  types.Register<Systems::Temperature::ExternalTemperatureManager>("ExternalTemperatureManager");
  types.Register<DayNightSystem>("DayNightSystem");
  types.Register<SnowFXHandler>("SnowFXHandler");
  types.Register<DaysGoneWindow>("DaysGoneWindow");

  // Player and survival.
  types.Register<PlayerManager>("PlayerManager");
  types.Register<RigidbodyFirstPersonController>("RigidbodyFirstPersonController");
  types.Register<HealthController>("HealthController");
  types.Register<HealthView>("HealthView");
  types.Register<BloodPoint>("BloodPoint");
  types.Register<BloodStampDecal>("BloodStampDecal");
  // Several names in this function are close to this one: TemperatureController, TemperatureZone
  // and ExternalTemperatureManager are separate types with separate entries, so compare the whole
  // name when editing.
  types.Register<PlayerTemperature>("PlayerTemperature");
  types.Register<RunController>("RunController");
  types.Register<Need>("Need");
  types.Register<NeedEffectList>("NeedEffectList");
  // The five changers from here to ShootChanger belong to Systems::Needs and are registered
  // without that prefix. None has an include named after it, so a further changer may need no new
  // include, but it does need its own line here.
  types.Register<Systems::Needs::RunChanger>("RunChanger");
  types.Register<Systems::Needs::LookRotationChanger>("LookRotationChanger");
  types.Register<Systems::Needs::SpeedChanger>("SpeedChanger");
  types.Register<Systems::Needs::WeightChanger>("WeightChanger");
  types.Register<Systems::Needs::ShootChanger>("ShootChanger");
  types.Register<TemperatureController>("TemperatureController");
  types.Register<EnergyController>("EnergyController");
  types.Register<HungerController>("HungerController");
  types.Register<Shelter>("Shelter");
  types.Register<ShelterSettings>("ShelterSettings");
  types.Register<ShelterView>("ShelterView");
  types.Register<ShelterSaveSystem>("ShelterSaveSystem");
  types.Register<ShelterBonfiresHandler>("ShelterBonfiresHandler");
  types.Register<NeedThought>("NeedThought");
  // NeedsView and NeedView differ by a single letter and are both real types. Swapping the two
  // strings would compile and bind each name to the other class.
  types.Register<NeedsView>("NeedsView");
  types.Register<NeedView>("NeedView");
  types.Register<DamageMaskUI>("DamageMaskUI");
  types.Register<FrozenMaskUI>("FrozenMaskUI");
  types.Register<VibrateSystem>("VibrateSystem");
  types.Register<MovementControlSettings>("MovementControlSettings");
  types.Register<CameraControlSettings>("CameraControlSettings");
  // ControlSettings stands beside MovementControlSettings, CameraControlSettings and
  // ControllerSettingsUI; the four names are not interchangeable.
  types.Register<ControlSettings>("ControlSettings");
  types.Register<MobileController>("MobileController");
  // There is no include named after Joystick above; its declaration arrives through another
  // header. Removing a control header that looks unused can therefore break this line.
  types.Register<Joystick>("Joystick");
  types.Register<FixedJoystick>("FixedJoystick");
  types.Register<FixedTouchField>("FixedTouchField");
  types.Register<FixedButton>("FixedButton");
  types.Register<ControllerSettingsUI>("ControllerSettingsUI");
  types.Register<PlayerHandsView>("PlayerHandsView");
  types.Register<Torch>("Torch");
  types.Register<TorchView>("TorchView");
  types.Register<Vision>("Vision");
  types.Register<PickupView>("PickupView");
  // Outline and OldOutline are registered side by side, so both names can be used. Before dropping
  // either line, make sure that nothing still refers to its name.
  types.Register<Outline>("Outline");
  types.Register<OldOutline>("OldOutline");
  types.Register<OutlineCollectableHandler>("OutlineCollectableHandler");
  types.Register<InteractionHandler>("InteractionHandler");
  types.Register<InteractionView>("InteractionView");
  types.Register<InteractiveDoor>("InteractiveDoor");
  // The elevator types are listed in a helper declared by an included header, which receives the
  // same registry. A new type of that area belongs in the helper, and its names do not show up
  // when this function is searched.
  RegisterElevatorTypes(types);
  // Works as the elevator call does, for the types of the footage area.
  RegisterFootageTypes(types);
  types.Register<Note>("Note");
  types.Register<NoteWindow>("NoteWindow");
  types.Register<CollisionHandler>("CollisionHandler");
  types.Register<TemperatureZone>("TemperatureZone");
  types.Register<BonfireSettings>("BonfireSettings");
  types.Register<Compass>("Compass");
  types.Register<Marker>("Marker");
  types.Register<PredefinedCompassPoint>("PredefinedCompassPoint");
  // Stand-ins of bonfires (the sensor and the interaction meet them).
  types.Register<Bonfire>("Bonfire");
  types.Register<BonfireHealth>("BonfireHealth");
  types.Register<BonfireWarmZone>("BonfireWarmZone");
  types.Register<BonfireView>("BonfireView");
  types.Register<BonfireSound>("BonfireSound");
  // The one name in this function that keeps a prefix, written with a dot where C++ has two
  // colons: AI::BonfireMovementBarrier becomes "AI.BonfireMovementBarrier". Shortening it to match
  // the other namespaced types would change the name and leave users of the present one without a
  // match.
  types.Register<AI::BonfireMovementBarrier>("AI.BonfireMovementBarrier");
  types.Register<BonfireSaveSystem>("BonfireSaveSystem");
  types.Register<HeatableObject>("HeatableObject");

  // Inventory.
  types.Register<Food>("Food");
  types.Register<Consumable>("Consumable");
  types.Register<Tool>("Tool");
  types.Register<Weapon>("Weapon");
  types.Register<Cloth>("Cloth");
  types.Register<Repair>("Repair");
  types.Register<Money>("Money");
  types.Register<Misc>("Misc");
  types.Register<QuestItem>("QuestItem");
  // Its header sits among those of the item types registered just above, yet it is a separate
  // settings type with its own entry.
  types.Register<StartInventoryItemsSettings>("StartInventoryItemsSettings");
  types.Register<ItemsList>("ItemsList");
  types.Register<InventoryManager>("InventoryManager");
  types.Register<InventoryView>("InventoryView");
  types.Register<InventorySlotView>("InventorySlotView");
  types.Register<HotbarKeyInput>("HotbarKeyInput");
  types.Register<InventoryFilter>("InventoryFilter");
  // The view, the handlers and the menus of the inventory are registered one by one; adding
  // InventoryView alone would not bring in the types used along with it.
  types.Register<InventoryDragHandler>("InventoryDragHandler");
  types.Register<ContextMenuView>("ContextMenuView");
  types.Register<InventoryItemContextMenu>("InventoryItemContextMenu");
  types.Register<InventorySliderView>("InventorySliderView");
  types.Register<InventoryTrashHolder>("InventoryTrashHolder");
  types.Register<InventoryNoteView>("InventoryNoteView");
  types.Register<InventoryCharacter>("InventoryCharacter");
  types.Register<InventoryKeyInput>("InventoryKeyInput");
  types.Register<WeightView>("WeightView");
  types.Register<AdditionalWeightBonus>("AdditionalWeightBonus");
  types.Register<ItemsContainer>("ItemsContainer");
  // The word order matters in this group: ItemsContainer is one type, while ContainerItemsManager
  // and ContainerItemsView start the other way round.
  types.Register<ContainerItemsManager>("ContainerItemsManager");
  types.Register<ContainerItemsView>("ContainerItemsView");
  types.Register<RandomChestHandler>("RandomChestHandler");
  types.Register<CraftWindow>("CraftWindow");
  types.Register<Workbench>("Workbench");
  // The spelling Receipt is the same in the class, the header and the registered name, and the two
  // names that follow build on it. Changing it means changing the strings too, with everything
  // that refers to them.
  types.Register<Receipt>("Receipt");
  types.Register<ReceiptPanel>("ReceiptPanel");
  types.Register<ReceiptResourceItem>("ReceiptResourceItem");

  // Game core stand-ins the player's UI holds.
  types.Register<TimeSkipUI>("TimeSkipUI");
  // SleepHandler is registered with the game core far above, while this type stands here although
  // its header is also under core. The groups are for the reader, so search the whole function
  // before adding a name.
  types.Register<SleepUI>("SleepUI");

  // World: breaking, building, shooting.
  RegisterBreakingTypes(types);
  types.Register<BuildingHandler>("BuildingHandler");
  types.Register<BuildingControlView>("BuildingControlView");
  types.Register<BuildingDummy>("BuildingDummy");
  types.Register<ShootHandler>("ShootHandler");
  types.Register<ShootPanelUI>("ShootPanelUI");
  types.Register<Arrow>("Arrow");
  types.Register<ShotInteraction>("ShotInteraction");
  // Comes from the persistence headers, whose other types, such as PhysicalCollectable, are
  // registered in the last group. Adding it there as well would register the same name twice.
  types.Register<CollectableResource>("CollectableResource");
  types.Register<BuildableObject>("BuildableObject");
  types.Register<BuildableView>("BuildableView");
  // LockPanel and SafeSpawnPoints have their headers with the mini-games, but are registered here,
  // apart from LockButton and LockDisplayView further down.
  types.Register<LockPanel>("LockPanel");
  types.Register<SafeSpawnPoints>("SafeSpawnPoints");

  // Progression and services.
  types.Register<AdsSystem>("AdsSystem");
  types.Register<AdsSettings>("AdsSettings");
  types.Register<WarningToAd>("WarningToAd");
  types.Register<RemoveAdsInGameOffer>("RemoveAdsInGameOffer");
  types.Register<AnalyticsSystem>("AnalyticsSystem");
  types.Register<InternetConnectionSystem>("InternetConnectionSystem");
  // GameController subscribes to this class through its static OnPauseClick event, which belongs
  // to the class and not to an object made under this name.
  types.Register<GameUI>("GameUI");
  types.Register<SwitchButton>("SwitchButton");
  types.Register<MainMenuUI>("MainMenuUI");
  types.Register<SettingsUI>("SettingsUI");
  types.Register<PauseUI>("PauseUI");
  types.Register<GameOverUI>("GameOverUI");
  // The shop's types come from their own helper. That is why ShopUI, whose open and close events
  // GameController listens to, has no line in this function.
  RegisterShopTypes(types);
  // Another area with its own list; it gets the registry by the same route as the shop.
  RegisterDeviceServicesTypes(types);
  types.Register<TaskSystem>("TaskSystem");
  // Tasks and quests are separate families: TaskSystem stands above this line, the quest types
  // follow it, and the remaining task types come after QuestCompleteUI.
  types.Register<QuestSystem>("QuestSystem");
  types.Register<JournalUI>("JournalUI");
  types.Register<CurrentQuestUI>("CurrentQuestUI");
  types.Register<FinishedQuestsUI>("FinishedQuestsUI");
  types.Register<FinishedQuestPanelUI>("FinishedQuestPanelUI");
  types.Register<QuestCompleteUI>("QuestCompleteUI");
  types.Register<TaskPanel>("TaskPanel");
  types.Register<TaskManager>("TaskManager");
  types.Register<TaskRewardWindow>("TaskRewardWindow");
  // Called under no build condition, so the names this helper adds are registered along with the
  // others whenever this function runs.
  RegisterTestScreenTypes(types);
  types.Register<TutorialUI>("TutorialUI");
  types.Register<TutorialTrigger>("TutorialTrigger");
  types.Register<LessonWindow>("LessonWindow");
  types.Register<TutorialTouchWindow>("TutorialTouchWindow");
  types.Register<TutorialTaskPanel>("TutorialTaskPanel");
  // TutorialUI, TutorialContextUI and the tutorial's windows and panel are registered
  // individually; the shared beginning of their names has no effect on the binding.
  types.Register<TutorialContextUI>("TutorialContextUI");
  types.Register<CutsceneController>("CutsceneController");

  // World objects and creatures.
  RegisterCreatureTypes(types);
  types.Register<PhysicalCollectable>("PhysicalCollectable");
  // This and the next two names end in SaveSystem, as do BonfireSaveSystem and ShelterSaveSystem
  // above. They are five types besides the plain SaveSystem, and none of them stands in for
  // another.
  types.Register<BreakableObjectsSaveSystem>("BreakableObjectsSaveSystem");
  types.Register<CollectableObjectsSaveSystem>("CollectableObjectsSaveSystem");
  types.Register<QuestObjectsSaveSystem>("QuestObjectsSaveSystem");
  types.Register<SafeMiniGame>("SafeMiniGame");
  types.Register<SafeSaver>("SafeSaver");
  types.Register<LockButton>("LockButton");
  types.Register<LockDisplayView>("LockDisplayView");
  types.Register<SafeNote>("SafeNote");
  // MiniGameUI has its own entry next to the more specific names LockpickingMiniGameUI,
  // BatteryMiniGameUI and ConnectCablesMiniGameUI below.
  types.Register<MiniGameUI>("MiniGameUI");
  // From here on a game and its UI are registered as two types, for example LockpickingMiniGame
  // and LockpickingMiniGameUI. A new mini-game built in the same way needs both lines, since
  // neither implies the other.
  types.Register<LockpickingMiniGame>("LockpickingMiniGame");
  types.Register<LockpickingMiniGameUI>("LockpickingMiniGameUI");
  types.Register<BatteryMiniGame>("BatteryMiniGame");
  // Battery is a type separate from BatteryMiniGame and its UI, so this area takes three entries
  // where the other two pairs take two.
  types.Register<Battery>("Battery");
  types.Register<BatteryMiniGameUI>("BatteryMiniGameUI");
  types.Register<ConnectCablesMiniGame>("ConnectCablesMiniGame");
  types.Register<ConnectCablesMiniGameUI>("ConnectCablesMiniGameUI");
}
