#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "inventory/slots/SlotRef.h"
#include "inventory/ui/GroupOperationTypes.h"

// The quantity slider: asks how many units of a stack a group operation
// takes (throwing away starts at 1, taking from a container at the whole
// stack), from 1 to the stack's count. Whoever opens it subscribes
// OnConfirm and OnCancel for that one use and removes both in its handler.
// Opening it while it is open does nothing. A confirmed slot that is gone
// meanwhile (a load replaced the backpack) is answered with OnCancel.
class InventorySliderView : public engine::Component {
 public:
  static constexpr float BackgroundAlpha = 0.3f;
  static constexpr float AnimationTime = 0.1f;

  engine::Event<Slot*, int> OnConfirm;
  engine::Event<> OnCancel;

  void ShowPanel(Slot* slot, GroupOperationTypes operation);
  void HidePanel();
  void ConfirmButtonClick();
  void CancelButtonClick();
  // The value text follows the slider.
  void OnSliderChanged();

  bool IsOpen() const { return isOpen_; }
  Slot* CurrentSlot() const { return currentSlot_.Get(); }
  GroupOperationTypes Operation() const { return operation_; }
  int MinValue() const { return minValue_; }
  int MaxValue() const { return maxValue_; }
  // The chosen count.
  int Value() const;
  void SetValue(int value);

  void Awake() override;
  void OnDestroy() override;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("ConfirmButtonClick", &InventorySliderView::ConfirmButtonClick);
    calls.Add("CancelButtonClick", &InventorySliderView::CancelButtonClick);
    calls.Add("OnSliderChanged", &InventorySliderView::OnSliderChanged);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Image> background_;
  engine::Ref<engine::SceneObject> confirmationPanel_;
  engine::Ref<engine::Text> description_;
  engine::Ref<engine::Text> confirmText_;
  engine::Ref<engine::Text> cancelText_;
  engine::Ref<engine::Slider> slider_;
  engine::Ref<engine::Text> sliderValue_;
  engine::Ref<engine::Text> maxSliderValue_;
  engine::Ref<engine::Text> minSliderValue_;

  int maxValue_ = 1;
  int minValue_ = 1;
  SlotRef currentSlot_;
  GroupOperationTypes operation_ = GroupOperationTypes::Delete;
  bool isOpen_ = false;
  uint64_t sliderListener_ = 0;
  engine::RoutineHandle scale_;
};
