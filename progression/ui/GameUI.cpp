#include "progression/ui/GameUI.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"
#include "player/haptics/VibrateSystem.h"
#include "progression/shop/ShopUI.h"

namespace {

constexpr float kButtonPopTime = 0.2f;

}  // namespace

void GameUI::OnInventoryButtonPressed() {
  if (engine::SceneObject* button = inventoryButton_.Get()) {
    StartRoutine(ZeltLibrary::PopScale(&button->transform(), kButtonPopTime, true));
  }
  if (PlayerManager* player = PlayerManager::Instance()) player->TryOpenInventory();
}

void GameUI::OnShopButtonPressed() {
  if (engine::SceneObject* button = shopButton_.Get()) {
    StartRoutine(ZeltLibrary::PopScale(&button->transform(), kButtonPopTime, true));
  }
  if (PlayerManager* player = PlayerManager::Instance()) player->TryOpenShop();
  if (VibrateSystem* haptics = VibrateSystem::Instance()) haptics->TryToTaptic(TapticTypes::Light);
}

bool GameUI::IsShopButtonShown() const {
  const engine::SceneObject* button = shopButton_.Get();
  return button != nullptr && button->ActiveInHierarchy();
}

void GameUI::ShowButton() {
  const bool shown = isInventoryButtonShown_ && !isInventoryOpen_ && !isShopOpen_;
  if (engine::SceneObject* button = inventoryButton_.Get()) button->SetActive(shown);
  if (engine::SceneObject* button = shopButton_.Get()) button->SetActive(shown && !isTutorial_);
}

void GameUI::OnStartTutorial() {
  isTutorial_ = true;
  ShowButton();
}

void GameUI::OnFinishTutorial() {
  isTutorial_ = false;
  ShowButton();
}

void GameUI::OnOpenShop() {
  isShopOpen_ = true;
  ShowButton();
}

void GameUI::OnCloseShop() {
  isShopOpen_ = false;
  ShowButton();
}

void GameUI::OnOpenInventory() {
  isInventoryOpen_ = true;
  ShowButton();
}

void GameUI::OnCloseInventory() {
  isInventoryOpen_ = false;
  ShowButton();
}

void GameUI::SetEvents() {
  ClearEvents();
  InventoryView::OnOpenInventory.Add(this, &GameUI::OnOpenInventory);
  InventoryView::OnCloseInventory.Add(this, &GameUI::OnCloseInventory);
  ShopUI::OnOpenShop.Add(this, &GameUI::OnOpenShop);
  ShopUI::OnCloseShop.Add(this, &GameUI::OnCloseShop);
}

void GameUI::ClearEvents() {
  InventoryView::OnOpenInventory.Remove(this, &GameUI::OnOpenInventory);
  InventoryView::OnCloseInventory.Remove(this, &GameUI::OnCloseInventory);
  ShopUI::OnOpenShop.Remove(this, &GameUI::OnOpenShop);
  ShopUI::OnCloseShop.Remove(this, &GameUI::OnCloseShop);
}

void GameUI::Fields(engine::FieldVisitor& v) {
  v.Field("_inventoryButton", inventoryButton_);
  v.Field("_shopButton", shopButton_);
}
