/*
 * Turns a press of any bound key into one opening or closing of the inventory window. Update
 * gathers the keys into a single flag, holds it back until OnStartGame has come, and then closes
 * an open window, asks the player to open it, or opens the view directly when there is no player.
 */
#include "inventory/ui/InventoryKeyInput.h"

#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "inventory/InventoryManager.h"
#include "inventory/ui/HotbarKeyInput.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"
#include "progression/ui/GameUI.h"

void InventoryKeyInput::OnFieldsSet(engine::FieldContext& ctx) {
  keys_ = HotbarKeyInput::ParseKeys(keyNames_, ctx, "_keys");
}

void InventoryKeyInput::Update() {
  InventoryView* view = view_.Get();
  if (view == nullptr || isPaused_) return;
  bool pressed = false;
  // Two bound keys going down in the same frame count as one press, so the window is not toggled
  // twice.
  for (engine::Key key : keys_) pressed = pressed || engine::Input::GetKeyDown(key);
  if (!isStarted_) {
    pressedBeforeStart_ = pressedBeforeStart_ || pressed;
    return;
  }
  pressed = pressed || pressedBeforeStart_;
  // Cleared before the checks below, so an early press is answered once even if the hidden HUD
  // button makes it do nothing.
  pressedBeforeStart_ = false;
  if (!pressed) return;
  if (view->IsOpen()) {
    view->CloseInventoryButtonPressed();
    return;
  }
  PlayerManager* player = PlayerManager::Instance();
  const GameUI* hud = player != nullptr ? player->GameUI() : nullptr;
  if (hud != nullptr && !hud->IsInventoryButtonShown()) return;
  if (player != nullptr) {
    player->TryOpenInventory();
  } else {
    view->OpenInventoryButtonPressed();
  }
}

void InventoryKeyInput::Fields(engine::FieldVisitor& v) {
  v.Field("_view", view_);
  v.Field("_keys", keyNames_);
}
