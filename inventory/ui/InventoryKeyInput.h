#pragma once

#include <string>
#include <vector>

#include "core/IGameListener.h"
#include "core/IPausable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "inventory/ui/InventoryView.h"

// The desktop keys of the inventory window (authored by key name, "Tab" and
// "I" in the game): a press closes the window when it is open, as its close
// button does, and otherwise opens it as the HUD's inventory button does,
// when that button is shown. While the game is paused the keys do nothing.
// A press before play has started (when the window's listeners are not all
// set yet, as while the scene loads) is kept and answered on the first frame
// of play.
class InventoryKeyInput : public engine::Component, public IPausable, public IGameListener {
 public:
  void Update() override;
  void OnStartGame() override { isStarted_ = true; }
  void Pause() override { isPaused_ = true; }
  void Resume() override { isPaused_ = false; }

  const std::vector<engine::Key>& Keys() const { return keys_; }

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  engine::Ref<InventoryView> view_;
  std::vector<std::string> keyNames_;
  std::vector<engine::Key> keys_;
  bool isPaused_ = false;
  bool isStarted_ = false;
  bool pressedBeforeStart_ = false;
};
