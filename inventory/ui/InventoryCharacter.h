#pragma once

#include <vector>

#include "core/IEventable.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "inventory/items/Tool.h"

class ClothSlot;
class Weapon;

// The preview of the player's character in the inventory window: shown
// while the inventory is open, holding what the player holds and wearing
// the clothes on the body, legs and feet (the head is not shown).
//
// `_tools` and `_weapons` are the held objects, indexed by the tool and
// weapon types; the animator has one flag per type, named like it, and only
// the held one's flag is on. `_clothes` and `_clothMeshes` hold two
// variants per body position: for position p (1 body, 2 legs, 3 feet)
// entries 2p and 2p + 1; wearing item 2p shows mesh 2p and hides 2p + 1 (and
// the other way round), wearing nothing there hides both, and any other
// garment leaves them as they were.
class InventoryCharacter : public engine::Component, public IEventable {
 public:
  static constexpr const char* AxeState = "Axe";
  static constexpr const char* PickaxeState = "Pickaxe";
  static constexpr const char* TorchState = "Torch";
  static constexpr const char* KnifeState = "Knife";
  static constexpr const char* BowState = "Bow";
  static constexpr const char* PistolState = "Pistol";
  static constexpr const char* RifleState = "Rifle";

  void Show();
  void Hide();
  void OnGettingTool(Tool::ToolTypes tool);
  void OnGettingWeapon(Weapon* weapon);
  void OnClearActiveSlot();
  void UpdateClothes(const std::vector<ClothSlot*>& clothes);

  bool IsActive() const { return isActive_; }
  // The held object shown; null when the hands are empty.
  engine::SceneObject* ActiveObject() const { return activeObject_.Get(); }

  // Lines the preview up with the character zone (their x positions).
  void Start() override;
  void SetEvents() override;
  void ClearEvents() override;
  void OnDestroy() override { ClearEvents(); }

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  void ShowHeld(engine::SceneObject* object, const char* flag);
  void HideHeld();
  void FlagsOff();
  void ShowMesh(size_t index, bool shown);

  engine::Ref<engine::SceneObject> model_;
  engine::Ref<engine::Transform> zone_;
  engine::Ref<InventoryManager> inventory_;
  engine::Ref<engine::Animator> animator_;
  std::vector<engine::Ref<engine::SceneObject>> tools_;
  std::vector<engine::Ref<engine::SceneObject>> weapons_;
  std::vector<engine::Ref<engine::SceneObject>> clothMeshes_;
  std::vector<engine::Ref<Item>> clothes_;
  engine::Ref<engine::SceneObject> activeObject_;
  bool isActive_ = false;
  bool eventsSet_ = false;
};
