#pragma once

#include <memory>

#include "core/IEventable.h"
#include "core/LocalizationIDs.h"
#include "core/ITutoriable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "inventory/items/ClothTypes.h"
#include "inventory/items/ItemFilterType.h"
#include "inventory/slots/Slot.h"
#include "inventory/slots/SlotRef.h"
#include "progression/tutorial/PlayerActionsTypes.h"

namespace engine {
class SceneObject;
struct PointerEventData;
}  // namespace engine
class InventoryManager;
class Item;

// Moving items in the inventory window with one finger or the mouse: press
// on a slot, hold DraggedTimeDelay seconds without moving far, drag the icon
// (it floats above the finger) and let go over a target. The drop applies
// the first rule that fits the pair of origin and target: stacking in the
// backpack, placing on the hotbar, wearing, repairing with a kit, putting
// into an open container, throwing away, or, on the character preview,
// using the item. A drop that fits no rule leaves the item where it was;
// the backpack is never reordered by hand.
//
// While dragging, the origin's widget shows it empty and the item is drawn
// under the finger, but the item itself stays in its slot until the drop
// decides: a refresh, a save or a use during the drag can neither lose nor
// double it, and closing the window (a pause, a minimise) simply ends the
// drag, and so does leaving the game. A drag begins only while the finger
// that pressed is still down.
//
// Distances: the press and the pointer are in screen pixels; the hit test
// and the character zone are in the inventory camera's world units, turned
// into pixels by `_inventoryCameraHeight` (the world height the camera shows
// across the screen).
//
// The slot widgets' pointer-down and pointer-up reach the handler through
// the InventorySlotPointer it puts on every slot widget of the inventory
// when the game starts. Out of an open container's cells an item goes into
// the backpack (a stack asks the quantity slider how many), onto the
// character (taken and used) or, for coins, into the balance.
class InventoryDragHandler : public engine::Component, public ITutoriable, public IEventable {
 public:
  // Squared pixels the pointer may move before the drag begins.
  static constexpr float DistanceToStartDragged = 9000.0f;
  // Squared world units of the drop's hit test.
  static constexpr float DistanceToApproveDragged = 0.07f;
  // Seconds from the press to the check that begins the drag.
  static constexpr float DraggedTimeDelay = 0.12f;
  // How far above the finger the icon floats (share of the screen height).
  static constexpr float OffsetHeightPercentage = 0.11f;
  static constexpr float RepairOffsetHeightPercentage = 0.05f;

  // What the tutorial waits for.
  static inline engine::Event<PlayerActionsTypes> OnDraggingItem;
  // The inventory redraws itself and recomputes the weight after a drop.
  engine::Event<> OnInventoryChanged;
  static inline engine::Event<> OnStartDrag;
  static inline engine::Event<> OnFinishDrag;
  // What the kit repaired: its category.
  static inline engine::Event<ItemFilterType> OnRepair;
  // Coins dropped out of a container (the balance listens).
  static inline engine::Event<int> OnGettingMoney;

  bool IsDraggingActive() const { return isDraggingItem_; }
  // How long the last press lasted (seconds of game time).
  float ClickTime() const { return lastClickTime_; }
  // The frame in which the last drag ended: the click of that same release
  // is not a tap.
  long long LastDropFrame() const { return lastDropFrame_; }
  // True for the slot a drag is moving (its widget is drawn empty).
  bool IsDragged(const Slot* slot) const;
  // The dragged copy (empty while no drag is going on).
  const Slot& MovingSlot() const { return movingSlot_; }
  engine::SceneObject* DraggedWidget() const { return draggedItem_.Get(); }

  // The slot widgets' pointer-down and pointer-up, at `position` (pixels)
  // by `pointerId` (a finger, or the mouse's negative id).
  void InventorySlotMouseDown(engine::Vec2 position, int pointerId);
  void InventorySlotMouseUp(engine::Vec2 position, int pointerId);
  // Called by name DraggedTimeDelay seconds after a press.
  void CheckToBeginDragged();
  // A take from a container was cancelled: the container transfers put the
  // item back (nothing is taken out of a cell before they exist).
  void OnCancelTakingFromContainer() {}

  // The hit test's squared distance in pixels for this screen.
  float HitDistance() const;
  // True when `position` (pixels) lies strictly inside the character zone.
  bool IsOnCharacterZone(engine::Vec2 position) const;

  void SetEvents() override;
  void ClearEvents() override;
  void OnStartTutorial() override;
  void OnUpdateTutorialState(const TutorialUI::TutorialStateSetting& setting) override;
  void OnFinishTutorial() override;

  void Start() override;
  void Update() override;
  // Leaving the game (minimised, focus lost) ends a drag: the finger that
  // held it may never be let go of in the game.
  void OnApplicationPause(bool paused) override {
    if (paused) CancelDrag();
  }
  void OnApplicationFocus(bool hasFocus) override {
    if (!hasFocus) CancelDrag();
  }
  void OnDestroy() override { ClearEvents(); }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("CheckToBeginDragged", &InventoryDragHandler::CheckToBeginDragged);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void OnOpenInventory();
  void OnCloseInventory();
  void BindSlotWidgets();
  // Ends a drag, if one is going on, with the item where it was.
  void CancelDrag();
  // The origin while it still holds what the drag took from it; null when
  // it was emptied or changed meanwhile.
  Slot* Origin() const;
  bool TryToBeginMovingItem(Slot& pressed);
  void ReturnItemToOriginalSlot();
  void EndDrag();
  void DropOnTarget(Slot& origin, Slot& target);
  void DropNowhere(Slot& origin, bool overItself);
  void DropOnCharacter(Slot& origin);
  void PlaceOnHotbarFromCharacter(Slot& origin, PlayerActionsTypes report, bool reportIfThere);
  void RepairWithKit(Slot& origin, Slot& target);
  void PutIntoContainer(Slot& origin);
  // A container cell let go over `target` (null: over nothing or itself).
  void DropFromContainer(Slot& origin, Slot* target);
  bool CanBeStacked(const Slot& origin, const Slot& target) const;
  bool TryToWear(const Slot& origin, const Slot& target) const;
  void CalculateDraggedItemPosition();
  engine::Vec2 PointerPosition() const;
  void FlyIconTo(engine::SceneObject* widget, const Slot& shown);
  void Thought(LocalizationIDs id) const;

  // Authored.
  engine::Ref<engine::SceneObject> draggedItem_;
  engine::Ref<engine::SceneObject> animationItem_;
  engine::Ref<engine::SceneObject> characterZone_;
  engine::Vec3 charZoneSize_{1.4f, 2.6f, 0.0f};
  float inventoryCameraHeight_ = 5.2f;

  engine::Ref<InventoryManager> inventory_;
  Slot movingSlot_;
  SlotRef originalSlot_;
  SlotRef closestSlot_;
  engine::Ref<Item> tutorialItem_;

  engine::Vec2 mouseDownPos_{0.0f, 0.0f};
  engine::Vec2 pointer_{0.0f, 0.0f};
  int pointerId_ = 0;
  bool pointerDown_ = false;
  double lastMouseTime_ = -1.0e9;
  float lastClickTime_ = 0.0f;
  long long lastDropFrame_ = -1;
  float offset_ = OffsetHeightPercentage;
  bool isDraggingItem_ = false;
  bool isCheckingTutorialItem_ = false;
  bool isDragActive_ = false;
  bool eventsSet_ = false;
  bool bound_ = false;
};
