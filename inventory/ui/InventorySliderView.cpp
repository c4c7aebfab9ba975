/*
 * Asks for a count between 1 and a stack's quantity and reports it through one of two events.
 * ShowPanel stores the slot, sets up the slider and writes the labels; slider changes come back
 * through OnSliderChanged, which keeps the number text in step. Confirm and cancel close the panel
 * first and then raise their event, and isOpen_ makes a second click do nothing. HidePanel called
 * on its own raises neither event.
 */
#include "inventory/ui/InventorySliderView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/LocalizationIDs.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/items/Item.h"
#include "inventory/slots/Slot.h"

void InventorySliderView::Fields(engine::FieldVisitor& v) {
  v.Field("_background", background_);
  v.Field("_confirmationPanel", confirmationPanel_);
  v.Field("_description", description_);
  v.Field("_confirmText", confirmText_);
  v.Field("_cancelText", cancelText_);
  v.Field("_slider", slider_);
  v.Field("_sliderValue", sliderValue_);
  v.Field("_maxSliderValue", maxSliderValue_);
  v.Field("_minSliderValue", minSliderValue_);
}

void InventorySliderView::Awake() {
  if (engine::SceneObject* panel = confirmationPanel_.Get()) {
    // The same state HidePanel leaves behind, so the first ShowPanel also grows the panel from
    // scale 0.
    panel->transform().SetLocalScale(engine::Vec3(0.0f));
    panel->SetActive(false);
  }
  if (engine::Slider* slider = slider_.Get()) {
    slider->SetWholeNumbers(true);
    sliderListener_ = slider->OnValueChanged().Listen(this, [this](float) { OnSliderChanged(); });
  }
}

void InventorySliderView::OnDestroy() {
  // The listener captures this, so it must not stay on a slider that outlives the component.
  if (engine::Slider* slider = slider_.Get()) slider->OnValueChanged().Remove(sliderListener_);
}

int InventorySliderView::Value() const {
  const engine::Slider* slider = slider_.Get();
  // Rounding to the nearest whole number makes 2.9999 read as 3, where a plain cast would give 2.
  // Without a slider the answer is the whole stack.
  return slider != nullptr ? static_cast<int>(std::lround(slider->Value())) : maxValue_;
}

void InventorySliderView::SetValue(int value) {
  if (engine::Slider* slider = slider_.Get()) slider->SetValue(static_cast<float>(value));
}

void InventorySliderView::ShowPanel(Slot* slot, GroupOperationTypes operation) {
  // Refused before anything is stored, so a panel that is already up keeps its slot, range and
  // operation.
  if (isOpen_ || slot == nullptr || slot->IsEmpty()) return;
  currentSlot_.Set(slot);
  operation_ = operation;
  isOpen_ = true;

  minValue_ = 1;
  // Keeps the range from turning over: the clamp in ConfirmButtonClick needs the minimum to be no
  // greater than the maximum.
  maxValue_ = std::max(1, slot->Quantity());
  if (engine::Text* text = minSliderValue_.Get()) text->SetText(std::to_string(minValue_));
  if (engine::Text* text = maxSliderValue_.Get()) text->SetText(std::to_string(maxValue_));
  std::string description = Localize(LocalizationIDs::Inventory_HowMany) + " " +
                            Localize(slot->GetItem()->LocalName) + " ";
  // The range goes in before the value, so the starting count is set against this stack's limits
  // and not those of the last one.
  if (engine::Slider* slider = slider_.Get()) {
    slider->SetMinValue(static_cast<float>(minValue_));
    slider->SetMaxValue(static_cast<float>(maxValue_));
  }
  if (operation == GroupOperationTypes::Move) {
    description += Localize(LocalizationIDs::Inventory_HowManyTake);
    SetValue(maxValue_);
  } else {
    description += Localize(LocalizationIDs::Inventory_HowManyDelete);
    SetValue(minValue_);
  }
  // Writes the number directly, so the text is right for this stack even if setting the slider
  // raised no change event.
  OnSliderChanged();
  if (engine::Text* text = description_.Get()) text->SetText(description);
  if (engine::Text* text = confirmText_.Get()) text->SetText(Localize(LocalizationIDs::Inventory_Apply));
  if (engine::Text* text = cancelText_.Get()) text->SetText(Localize(LocalizationIDs::Inventory_Cancel));
  if (engine::Image* background = background_.Get()) {
    engine::Color black = engine::Color::Black();
    black.a = BackgroundAlpha;
    background->SetColor(black);
    background->SetEnabled(true);
  }
  if (engine::SceneObject* panel = confirmationPanel_.Get()) {
    panel->SetActive(true);
    StopRoutine(scale_);
    scale_ = StartRoutine(ZeltLibrary::LocalScale(&panel->transform(), engine::Vec3(1.0f), AnimationTime));
  }
}

void InventorySliderView::HidePanel() {
  isOpen_ = false;
  currentSlot_.Reset();
  if (engine::Image* background = background_.Get()) {
    engine::Color clear = background->GetColor();
    clear.a = 0.0f;
    background->SetColor(clear);
    background->SetEnabled(false);
  }
  if (engine::SceneObject* panel = confirmationPanel_.Get()) {
    // A growth still running would go on enlarging the panel after the reset to 0.
    StopRoutine(scale_);
    panel->transform().SetLocalScale(engine::Vec3(0.0f));
    panel->SetActive(false);
  }
}

void InventorySliderView::OnSliderChanged() {
  if (engine::Text* text = sliderValue_.Get()) text->SetText(std::to_string(Value()));
}

void InventorySliderView::ConfirmButtonClick() {
  if (!isOpen_) return;
  // The slot and the count are read before HidePanel, which resets currentSlot_. Hiding before the
  // event leaves isOpen_ false, so a handler may open the panel again at once.
  Slot* slot = CurrentSlot();
  // With a range of 1 to 8, a slider value of 0 is confirmed as 1 and a value of 9 as 8.
  const int value = std::clamp(Value(), minValue_, maxValue_);
  HidePanel();
  if (slot == nullptr) {
    OnCancel.Invoke();
    return;
  }
  OnConfirm.Invoke(slot, value);
}

void InventorySliderView::CancelButtonClick() {
  if (!isOpen_) return;
  HidePanel();
  OnCancel.Invoke();
}
