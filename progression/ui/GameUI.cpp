#include "progression/ui/GameUI.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"

namespace {

constexpr float kButtonPopTime = 0.2f;

}  // namespace

void GameUI::OnInventoryButtonPressed() {
  if (engine::SceneObject* button = inventoryButton_.Get()) {
    StartRoutine(ZeltLibrary::PopScale(&button->transform(), kButtonPopTime, true));
  }
  if (PlayerManager* player = PlayerManager::Instance()) player->TryOpenInventory();
}

void GameUI::ShowButton() {
  if (engine::SceneObject* button = inventoryButton_.Get()) {
    button->SetActive(isInventoryButtonShown_ && !isInventoryOpen_);
  }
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
}

void GameUI::ClearEvents() {
  InventoryView::OnOpenInventory.Remove(this, &GameUI::OnOpenInventory);
  InventoryView::OnCloseInventory.Remove(this, &GameUI::OnCloseInventory);
}

void GameUI::Fields(engine::FieldVisitor& v) {
  v.Field("_inventoryButton", inventoryButton_);
}
