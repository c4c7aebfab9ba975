/*
 * Turns taps reported by five HUD events into one shared tooltip. Each show restarts the pop-up
 * effect, records startTime_ and books a named hide, without cancelling the hides booked before.
 * Several hides can therefore be pending, and startTime_ decides which of them may act. Closing
 * the inventory uses the same hide path with startTime_ moved into the far past.
 */
#include "core/ui/DescriptionPanelUI.h"

#include <limits>

#include "core/TimeRepresentation.h"
#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "inventory/ui/InventoryView.h"
#include "player/compass/Compass.h"
#include "player/haptics/VibrateSystem.h"
#include "player/health/HealthView.h"
#include "player/needs/NeedsView.h"

void DescriptionPanelUI::SetEvents() {
  NeedsView::OnDescriptionClick.Add(this, &DescriptionPanelUI::ShowDescriptionPanel);
  HealthView::OnDescriptionClick.Add(this, &DescriptionPanelUI::ShowDescriptionPanel);
  Compass::OnDescriptionClick.Add(this, &DescriptionPanelUI::ShowDescriptionPanel);
  TimeRepresentation::OnDescriptionClick.Add(this, &DescriptionPanelUI::ShowDescriptionPanel);
  InventoryView::OnDescriptionMoneyPanelClick.Add(this, &DescriptionPanelUI::ShowDescriptionPanel);
  InventoryView::OnCloseInventory.Add(this, &DescriptionPanelUI::HideImmediately);
}

void DescriptionPanelUI::ClearEvents() {
  NeedsView::OnDescriptionClick.Remove(this, &DescriptionPanelUI::ShowDescriptionPanel);
  HealthView::OnDescriptionClick.Remove(this, &DescriptionPanelUI::ShowDescriptionPanel);
  Compass::OnDescriptionClick.Remove(this, &DescriptionPanelUI::ShowDescriptionPanel);
  TimeRepresentation::OnDescriptionClick.Remove(this, &DescriptionPanelUI::ShowDescriptionPanel);
  InventoryView::OnDescriptionMoneyPanelClick.Remove(this,
                                                     &DescriptionPanelUI::ShowDescriptionPanel);
  InventoryView::OnCloseInventory.Remove(this, &DescriptionPanelUI::HideImmediately);
}

void DescriptionPanelUI::ShowDescriptionPanel(engine::Vec3 position, std::string description) {
  // A hide may be halfway through; its pending Deactivate would otherwise switch off the panel
  // shown below.
  StopAnimation();
  engine::SceneObject* panel = descriptionPanel_.Get();
  if (panel == nullptr) return;
  // Scale and position are set before SetActive, so a hidden panel does not appear at its old size
  // or place.
  panel->transform().SetLocalScale(engine::Vec3(0.0f));
  panel->transform().SetPosition(position);
  if (engine::Text* text = descriptionText_.Get()) text->SetText(std::move(description));
  startTime_ = engine::Time::TimeSinceStart();
  panel->SetActive(true);
  animation_ = StartRoutine(ZeltLibrary::PopScaleFromZero(&panel->transform(), AnimationTime));
  if (VibrateSystem* vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Click);
  CallLater("HideDescriptionPanel", ShowTime);
}

void DescriptionPanelUI::HideDescriptionPanel() {
  // Taps at 10 s and 12 s book hides for 14 s and 16 s. The first finds 2 s elapsed and returns;
  // the second finds 4 s and hides. The limit is a little under ShowTime, so a slightly early call
  // still counts.
  if (engine::Time::TimeSinceStart() - startTime_ < MinShownTime) return;
  StopAnimation();
  engine::SceneObject* panel = descriptionPanel_.Get();
  if (panel == nullptr) return;
  animation_ = StartRoutine(ZeltLibrary::PopScaleToZero(&panel->transform(), AnimationTime));
  // Deactivation waits as long as the shrink lasts, so the panel stays active until the effect has
  // played.
  deactivation_ = StartRoutine(ZeltLibrary::Deactivate(descriptionPanel_, AnimationTime));
}

void DescriptionPanelUI::HideImmediately() {
  // With the lowest double as start time, the elapsed time is huge and passes the MinShownTime
  // check.
  startTime_ = std::numeric_limits<double>::lowest();
  HideDescriptionPanel();
}

// Still true during the shrink of a hide, as the panel is deactivated only afterwards.
bool DescriptionPanelUI::IsShown() const {
  const engine::SceneObject* panel = descriptionPanel_.Get();
  return panel != nullptr && panel->ActiveSelf();
}

void DescriptionPanelUI::StopAnimation() {
  StopRoutine(animation_);
  StopRoutine(deactivation_);
}

void DescriptionPanelUI::Fields(engine::FieldVisitor& v) {
  v.Field("_descriptionPanel", descriptionPanel_);
  v.Field("_descriptionText", descriptionText_);
}
