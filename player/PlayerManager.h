#pragma once

#include <memory>
#include <string>

#include "core/IPausable.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class InventoryManager;
class RigidbodyFirstPersonController;
class HealthController;
class PCInputHelper;

// Stand-in: the player's hub in the game scene. So far it finds the inventory,
// the mover and the health on the player and, in its first frame, starts the
// clock and the loading of the saved game. Building the player's UI and
// parts, the modes and the thoughts come with the player.
class PlayerManager : public SingletonBehaviour<PlayerManager>, public IPausable {
 public:
  InventoryManager* Inventory() const { return inventory_.Get(); }
  RigidbodyFirstPersonController* Controller() const { return controller_.Get(); }
  HealthController* Health() const { return health_.Get(); }
  // The cursor helper of the keyboard-and-mouse path (none yet: it comes with
  // the player's controls).
  PCInputHelper* PCInput() const { return nullptr; }

  // A character thought; dropped in the first second of play (not shown yet).
  void Thought(const std::string& message);
  // The coin pop-up (not shown yet).
  void MoneyThought(int count);
  // The plus-or-minus item toast with the item's icon (not shown yet).
  void ResourceThought(std::shared_ptr<engine::Sprite> icon, int count);

  void Start() override;
  void Pause() override {}
  void Resume() override {}

 protected:
  void AfterInit() override;

 private:
  engine::Ref<InventoryManager> inventory_;
  engine::Ref<RigidbodyFirstPersonController> controller_;
  engine::Ref<HealthController> health_;
};
