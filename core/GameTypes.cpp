#include "core/GameTypes.h"

#include "core/CreativesHandler.h"
#include "core/GameController.h"
#include "core/GeneralGameSettings.h"
#include "core/Initializer.h"
#include "core/NavMeshAgentTest.h"
#include "core/OutOfLevelDefender.h"
#include "core/SaveSystem.h"
#include "core/Settings.h"
#include "core/TimeRepresentation.h"
#include "core/TimeSystem.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/BlackoutUI.h"
#include "core/ui/CharacterThought.h"
#include "core/ui/ConfirmationWindow.h"
#include "core/ui/DescriptionPanelUI.h"
#include "core/ui/ExchangeResourceManager.h"
#include "core/ui/ExchangeResourceMessage.h"
#include "core/ui/MainMessage.h"
#include "core/ui/MessagesUI.h"
#include "core/ui/Window.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/TypeRegistry.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemsList.h"
#include "inventory/containers/ContainerItemsManager.h"
#include "inventory/containers/ItemsContainer.h"
#include "inventory/crafting/CraftWindow.h"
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
#include "inventory/ui/InventoryDragHandler.h"
#include "inventory/ui/InventoryFilter.h"
#include "inventory/ui/InventoryItemContextMenu.h"
#include "inventory/ui/InventorySliderView.h"
#include "inventory/ui/InventorySlotView.h"
#include "inventory/ui/InventoryView.h"
#include "inventory/usage/InventoryTrashHolder.h"
#include "inventory/weight/WeightView.h"
#include "player/PlayerManager.h"
#include "player/haptics/VibrateSystem.h"
#include "player/health/HealthController.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "progression/ads/AdsSystem.h"
#include "progression/analytics/AnalyticsSystem.h"
#include "progression/internet/InternetConnectionSystem.h"

void RegisterGameTypes(engine::TypeRegistry& types) {
  engine::RegisterEngineTypes(types);

  // Game core.
  types.Register<Initializer>("Initializer");
  types.Register<GameController>("GameController");
  types.Register<SaveSystem>("SaveSystem");
  types.Register<Settings>("Settings");
  types.Register<GeneralGameSettings>("GeneralGameSettings");
  types.Register<TimeSystem>("TimeSystem");
  types.Register<TimeRepresentation>("TimeRepresentation");
  types.Register<SoundSystem>("SoundSystem");
  types.Register<CreativesHandler>("CreativesHandler");
  types.Register<OutOfLevelDefender>("OutOfLevelDefender");
  types.Register<NavMeshAgentTest>("NavMeshAgentTest");
  types.Register<Window>("Window");
  types.Register<ConfirmationWindow>("ConfirmationWindow");
  types.Register<BlackoutUI>("BlackoutUI");
  types.Register<DescriptionPanelUI>("DescriptionPanelUI");
  types.Register<MessagesUI>("MessagesUI");
  types.Register<MainMessage>("MainMessage");
  types.Register<CharacterThought>("CharacterThought");
  types.Register<ExchangeResourceMessage>("ExchangeResourceMessage");
  types.Register<ExchangeResourceManager>("ExchangeResourceManager");

  // Player and survival.
  types.Register<PlayerManager>("PlayerManager");
  types.Register<RigidbodyFirstPersonController>("RigidbodyFirstPersonController");
  types.Register<HealthController>("HealthController");
  types.Register<VibrateSystem>("VibrateSystem");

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
  types.Register<StartInventoryItemsSettings>("StartInventoryItemsSettings");
  types.Register<ItemsList>("ItemsList");
  types.Register<InventoryManager>("InventoryManager");
  types.Register<InventoryView>("InventoryView");
  types.Register<InventorySlotView>("InventorySlotView");
  types.Register<InventoryFilter>("InventoryFilter");
  types.Register<InventoryDragHandler>("InventoryDragHandler");
  types.Register<InventoryItemContextMenu>("InventoryItemContextMenu");
  types.Register<InventorySliderView>("InventorySliderView");
  types.Register<InventoryTrashHolder>("InventoryTrashHolder");
  types.Register<WeightView>("WeightView");
  types.Register<CraftWindow>("CraftWindow");
  types.Register<ItemsContainer>("ItemsContainer");
  types.Register<ContainerItemsManager>("ContainerItemsManager");
  types.Register<ContainerItemsView>("ContainerItemsView");

  // Progression and services.
  types.Register<AdsSystem>("AdsSystem");
  types.Register<AnalyticsSystem>("AnalyticsSystem");
  types.Register<InternetConnectionSystem>("InternetConnectionSystem");
}
