/*
 * Keeps the character preview in step with the inventory in two ways: Show reads the current state
 * when the window opens, and event handlers apply later changes. Held items go through ShowHeld,
 * which swaps the visible object and the animator flag together; garments go through
 * UpdateClothes, which switches meshes in pairs. isActive_ gates the held-item handlers, so a
 * change made while the window is closed is ignored until the next Show reads it. SetEvents has to
 * run before the preview reacts to anything, and ClearEvents undoes it.
 */
#include "inventory/ui/InventoryCharacter.h"

#include <string>

#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "inventory/items/Weapon.h"
#include "inventory/slots/ClothSlot.h"
#include "inventory/ui/InventoryView.h"
#include "inventory/usage/ClothesHandler.h"

namespace {

// Indexed by type number, with the three tools first and the weapons after them. The order must
// follow the two enums, or the wrong pose is switched on.
constexpr const char* kFlags[] = {
    InventoryCharacter::AxeState,   InventoryCharacter::PickaxeState, InventoryCharacter::TorchState,
    InventoryCharacter::KnifeState, InventoryCharacter::BowState,     InventoryCharacter::PistolState,
    InventoryCharacter::RifleState};

// The positions shown, 1 body, 2 legs, 3 feet, each with two variants.
constexpr size_t kFirstShownPosition = 1;
// One past the last shown position, and also the factor for the list size: 2 * 4 = 8 garments.
// Entries 0 and 1 belong to position 0, which UpdateClothes skips.
constexpr size_t kPositions = 4;

}  // namespace

void InventoryCharacter::OnFieldsSet(engine::FieldContext& ctx) {
  // An empty list is accepted, for a preview without garments.
  if (!clothes_.empty() && clothes_.size() != 2 * kPositions) {
    ctx.Error("_clothes holds " + std::to_string(clothes_.size()) + " garments; it takes two per body "
              "position, " + std::to_string(2 * kPositions));
  }
  // Compared for an empty _clothes too, so then there may be no meshes either.
  if (clothMeshes_.size() != clothes_.size()) {
    ctx.Error("_clothMeshes must match _clothes one to one");
  }
}

void InventoryCharacter::Start() {
  if (engine::Transform* zone = zone_.Get()) {
    engine::Vec3 position = transform().Position();
    position.x = zone->Position().x;
    transform().SetPosition(position);
  }
}

void InventoryCharacter::SetEvents() {
  // A repeated call registers afresh instead of adding the handlers a second time, which would run
  // them twice per event.
  if (eventsSet_) ClearEvents();
  eventsSet_ = true;
  InventoryView::OnOpenInventory.Add(this, &InventoryCharacter::Show);
  InventoryView::OnCloseInventory.Add(this, &InventoryCharacter::Hide);
  InventoryManager::OnGettingTool.Add(this, &InventoryCharacter::OnGettingTool);
  InventoryManager::OnGettingWeapon.Add(this, &InventoryCharacter::OnGettingWeapon);
  InventoryManager::OnClearActiveSlot.Add(this, &InventoryCharacter::OnClearActiveSlot);
  ClothesHandler::OnClothesChanged.Add(this, &InventoryCharacter::UpdateClothes);
}

void InventoryCharacter::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  InventoryView::OnOpenInventory.Remove(this, &InventoryCharacter::Show);
  InventoryView::OnCloseInventory.Remove(this, &InventoryCharacter::Hide);
  InventoryManager::OnGettingTool.Remove(this, &InventoryCharacter::OnGettingTool);
  InventoryManager::OnGettingWeapon.Remove(this, &InventoryCharacter::OnGettingWeapon);
  InventoryManager::OnClearActiveSlot.Remove(this, &InventoryCharacter::OnClearActiveSlot);
  ClothesHandler::OnClothesChanged.Remove(this, &InventoryCharacter::UpdateClothes);
}

void InventoryCharacter::Show() {
  // Has to be set before the handlers are called below: OnGettingTool and OnGettingWeapon return
  // at once while it is false.
  isActive_ = true;
  if (engine::SceneObject* model = model_.Get()) model->SetActive(true);
  const InventoryManager* inventory = inventory_.Get();
  const Slot* held = inventory != nullptr ? inventory->ActiveSlot() : nullptr;
  Item* item = held != nullptr ? held->GetItem() : nullptr;
  if (item == nullptr) {
    // The hands may have been emptied while the window was closed, when OnClearActiveSlot did
    // nothing, so the old object and flag are removed here.
    HideHeld();
    FlagsOff();
  } else if (item->ItemType == ItemFilterType::Instrument) {
    if (auto* tool = dynamic_cast<Tool*>(item)) OnGettingTool(tool->ToolType);
  } else if (item->ItemType == ItemFilterType::Weapon) {
    // A failed cast gives null, which the handler ignores.
    OnGettingWeapon(dynamic_cast<Weapon*>(item));
  }
  if (inventory != nullptr && inventory->Clothes() != nullptr) {
    UpdateClothes(inventory->Clothes()->CurrentClothes());
  }
}

void InventoryCharacter::Hide() {
  isActive_ = false;
  if (engine::SceneObject* model = model_.Get()) model->SetActive(false);
}

void InventoryCharacter::HideHeld() {
  if (engine::SceneObject* shown = activeObject_.Get()) shown->SetActive(false);
  activeObject_.Reset();
}

void InventoryCharacter::FlagsOff() {
  engine::Animator* animator = animator_.Get();
  if (animator == nullptr) return;
  for (const char* flag : kFlags) animator->SetBool(flag, false);
}

void InventoryCharacter::ShowHeld(engine::SceneObject* object, const char* flag) {
  // The old object goes off before the new one comes on, so showing the same object again leaves
  // it visible. With a null object the hands stay empty, but the pose flag is still set.
  HideHeld();
  if (object != nullptr) {
    object->SetActive(true);
    activeObject_ = object;
  }
  FlagsOff();
  if (engine::Animator* animator = animator_.Get()) animator->SetBool(flag, true);
}

void InventoryCharacter::OnGettingTool(Tool::ToolTypes tool) {
  if (!isActive_) return;
  const auto index = static_cast<size_t>(tool);
  ShowHeld(index < tools_.size() ? tools_[index].Get() : nullptr, kFlags[index]);
}

void InventoryCharacter::OnGettingWeapon(Weapon* weapon) {
  if (!isActive_ || weapon == nullptr) return;
  const auto index = static_cast<size_t>(weapon->WeaponType);
  // Weapon flags start after the three tools: weapon type 1 uses kFlags[4], the bow state.
  ShowHeld(index < weapons_.size() ? weapons_[index].Get() : nullptr, kFlags[3 + index]);
}

void InventoryCharacter::OnClearActiveSlot() {
  if (!isActive_) return;
  HideHeld();
  FlagsOff();
}

// Missing entries and unset references are passed over, so UpdateClothes need not check the mesh
// list itself.
void InventoryCharacter::ShowMesh(size_t index, bool shown) {
  if (index < clothMeshes_.size()) {
    if (engine::SceneObject* mesh = clothMeshes_[index].Get()) mesh->SetActive(shown);
  }
}

void InventoryCharacter::UpdateClothes(const std::vector<ClothSlot*>& clothes) {
  // The second bound tolerates a list with fewer positions; those beyond its end keep their meshes
  // as they are.
  for (size_t p = kFirstShownPosition; p < kPositions && p < clothes.size(); ++p) {
    const Item* worn = clothes[p] != nullptr ? clothes[p]->GetItem() : nullptr;
    // Position 2 uses entries 4 and 5.
    const size_t first = 2 * p;
    const size_t second = first + 1;
    if (worn == nullptr) {
      ShowMesh(first, false);
      ShowMesh(second, false);
    } else if (first < clothes_.size() && clothes_[first].Get() == worn) {
      ShowMesh(first, true);
      ShowMesh(second, false);
    } else if (second < clothes_.size() && clothes_[second].Get() == worn) {
      ShowMesh(first, false);
      ShowMesh(second, true);
    }
  }
}

void InventoryCharacter::Fields(engine::FieldVisitor& v) {
  v.Field("_model", model_);
  v.Field("_zone", zone_);
  v.Field("_inventory", inventory_);
  v.Field("_animator", animator_);
  v.Field("_tools", tools_);
  v.Field("_weapons", weapons_);
  v.Field("_clothMeshes", clothMeshes_);
  v.Field("_clothes", clothes_);
}
