/*
 * Sizes the open container's cell grid, switches its take-all button and runs the extra-money
 * offer. Between SetEvents and ClearEvents, money events from three sources reach OnGettingMoney,
 * which stores the doubled amount and shows the button. A click hands that amount to the rewarded
 * ad, whose callback raises OnGettingRVMoney and withdraws the offer. UpdateGridSize also
 * withdraws it, while FitGrid leaves it standing.
 */
#include "inventory/ui/ContainerItemsView.h"

#include <algorithm>

#include "core/LocalizationIDs.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "inventory/InventoryManager.h"
#include "inventory/containers/ContainerItemsManager.h"
#include "inventory/ui/ContextMenuView.h"
#include "inventory/ui/InventoryDragHandler.h"
#include "progression/ads/AdsSystem.h"

void ContainerGridSize::Fields(engine::FieldVisitor& v) {
  v.Field("MaxSlots", MaxSlots);
  v.Field("Size", Size);
  v.Field("Columns", Columns);
}

void ContainerItemsView::Fields(engine::FieldVisitor& v) {
  v.Field("_containerWeightView", containerWeightView_);
  v.Field("_takeAllButton", takeAllButton_);
  v.Field("_takeAllButtonText", takeAllButtonText_);
  v.Field("_gridGroup", gridGroup_);
  v.Field("_extraMoneyButton", extraMoneyButton_);
  v.Field("_extraMoneyButtonText", extraMoneyButtonText_);
  v.Field("_gridSizes", gridSizes_);
  v.Field("_overflowCellSize", overflowCellSize_);
  v.Field("_overflowColumns", overflowColumns_);
  v.Field("_minPlaceableCells", minPlaceableCells_);
}

void ContainerItemsView::Start() { HideExtraMoneyButton(); }

void ContainerItemsView::Init(ContainerItemsManager* manager) {
  containerManager_ = manager;
  if (engine::Text* text = takeAllButtonText_.Get()) text->SetText(Localize(LocalizationIDs::Menu_TakeAll));
}

bool ContainerItemsView::IsTakeAllShown() const {
  const engine::SceneObject* button = takeAllButton_.Get();
  return button != nullptr && button->ActiveSelf();
}

bool ContainerItemsView::IsExtraMoneyShown() const {
  const engine::Button* button = extraMoneyButton_.Get();
  return button != nullptr && button->sceneObject().ActiveSelf();
}

engine::Vec2 ContainerItemsView::CellSize() const {
  const engine::GridLayoutGroup* grid = gridGroup_.Get();
  return grid != nullptr ? grid->CellSize() : engine::Vec2(0.0f, 0.0f);
}

engine::SceneObject* ContainerItemsView::GridObject() const {
  engine::GridLayoutGroup* grid = gridGroup_.Get();
  return grid != nullptr ? &grid->sceneObject() : nullptr;
}

void ContainerItemsView::ShowTakeAllButton() {
  if (engine::SceneObject* button = takeAllButton_.Get()) button->SetActive(true);
}

void ContainerItemsView::HideTakeAllButton() {
  if (engine::SceneObject* button = takeAllButton_.Get()) button->SetActive(false);
}

// The button goes away after the click whether or not everything could be taken.
void ContainerItemsView::TakeAllClick() {
  if (ContainerItemsManager* manager = containerManager_.Get()) manager->TakeAllClick();
  HideTakeAllButton();
}

void ContainerItemsView::UpdateGridSize(int slotCount) {
  FitGrid(slotCount);
  HideExtraMoneyButton();
}

// Picks cell size and column count from the size table, works out how large the full block of
// cells would be, then shrinks the grid object if that block exceeds its rectangle. Without a grid
// nothing changes, gridScale_ included.
void ContainerItemsView::FitGrid(int slotCount) {
  engine::GridLayoutGroup* grid = gridGroup_.Get();
  if (grid == nullptr) return;
  engine::Vec2 size = overflowCellSize_;
  int columns = overflowColumns_;
  // The first match wins, so rows must be listed by ascending MaxSlots. With rows for 10 and 20
  // slots, 12 slots take the second row.
  const auto row = std::find_if(gridSizes_.begin(), gridSizes_.end(),
                                [slotCount](const ContainerGridSize& r) { return slotCount <= r.MaxSlots; });
  if (row != gridSizes_.end()) {
    size = row->Size;
    columns = row->Columns;
  } else {
    // Reached when slotCount exceeds the MaxSlots of every row, or the table is empty; the 40 in
    // the message is fixed text and does not follow the table.
    engine::Log::Warning("Не рассчитано, что в ящике будет больше 40 вещей");
  }
  // The row count below divides by this, so authored data with 0 columns must not get through.
  columns = std::max(columns, 1);
  grid->SetCellSize(size);
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(columns);

  // The block of cells at full size, scaled down to the grid's rectangle.
  const int rows = std::max(1, (std::max(slotCount, 1) + columns - 1) / columns);
  const engine::Vec2 spacing = grid->Spacing();
  // There is one gap fewer than there are cells. For 12 slots in 5 columns of 75 with spacing 5,
  // the rows are (12 + 4) / 5 = 3, the width 375 + 20 = 395 and the height 225 + 10 = 235.
  const float width = static_cast<float>(columns) * size.x + static_cast<float>(columns - 1) * spacing.x;
  const float height = static_cast<float>(rows) * size.y + static_cast<float>(rows - 1) * spacing.y;
  // Starts again from full size, so a scale from a fuller container does not carry over when no
  // shrinking is needed or the transform is no UiRect.
  gridScale_ = 1.0f;
  if (const auto* rect = dynamic_cast<const engine::UiRect*>(&grid->sceneObject().transform())) {
    const engine::Vec2 room = rect->Size();
    // A rectangle without area would give a scale of 0 and hide the cells, so the scale stays 1
    // then.
    if (width > 0.0f && height > 0.0f && room.x > 0.0f && room.y > 0.0f) {
      // One factor serves both axes, which keeps the cells' proportions. A 395 by 235 block in a
      // 300 by 400 rectangle gets min(1, 0.76, 1.70), about 0.76.
      gridScale_ = std::min({1.0f, room.x / width, room.y / height});
    }
  }
  grid->sceneObject().transform().SetLocalScale(engine::Vec3(gridScale_, gridScale_, 1.0f));
  grid->Rebuild();
}

// ---------------------------------------------------------------------------
// The extra-money offer

void ContainerItemsView::OnGettingMoney(int count) {
  const AdsSystem* ads = AdsSystem::Instance();
  // Leaving here keeps an offer already on screen, with its old amount.
  if (count <= 0 || ads == nullptr || !ads->IsReadyToShowMoneyRewarded()) return;
  engine::Log::Info("ShowExtraMoneyRVButton");
  // Replaces the previous offer instead of adding to it: taking 30 and then 50 offers 100, not
  // 160.
  extraMoneyCount_ = 2 * count;
  if (engine::Text* text = extraMoneyButtonText_.Get()) {
    text->SetText("+" + std::to_string(extraMoneyCount_) + "$");
  }
  if (engine::Button* button = extraMoneyButton_.Get()) {
    button->sceneObject().SetActive(true);
    button->SetInteractable(true);
  }
}

void ContainerItemsView::ExtraMoneyButtonClick() {
  AdsSystem* ads = AdsSystem::Instance();
  // The amount is copied before the ad starts, because opening another container meanwhile resets
  // extraMoneyCount_ to 0 and the reward must still match what was offered.
  const int offer = extraMoneyCount_;
  if (ads == nullptr || offer <= 0) return;
  // The callback may run after the panel is gone, so it holds a Ref and tests it. In that case the
  // coins are still paid out through the static event, without touching any button.
  const engine::Ref<ContainerItemsView> self(this);
  ads->TryToShowRewarded(RewardedPlacementTypes::ExtraMoneyFromContainer, [self, offer] {
    if (ContainerItemsView* view = self.Get()) {
      view->OnReward(offer);
    } else {
      OnGettingRVMoney.Invoke(offer);
    }
  });
}

// Uses the amount passed in, not extraMoneyCount_, which may have changed during the ad. The
// button is disabled before listeners run, so it takes no further click while they handle the
// reward.
void ContainerItemsView::OnReward(int offer) {
  if (engine::Button* button = extraMoneyButton_.Get()) button->SetInteractable(false);
  OnGettingRVMoney.Invoke(offer);
  HideExtraMoneyButton();
}

void ContainerItemsView::HideExtraMoneyButton() {
  // With the count at 0, ExtraMoneyButtonClick returns early even if it is called while the button
  // is hidden.
  extraMoneyCount_ = 0;
  if (engine::Button* button = extraMoneyButton_.Get()) button->sceneObject().SetActive(false);
}

// ---------------------------------------------------------------------------
// Events

void ContainerItemsView::SetEvents() {
  // Each opening may call this again; the flag keeps the handlers from being added a second time,
  // which could process one payment twice.
  if (eventsSet_) return;
  eventsSet_ = true;
  InventoryDragHandler::OnGettingMoney.Add(this, &ContainerItemsView::OnGettingMoney);
  ContextMenuView::OnGettingMoney.Add(this, &ContainerItemsView::OnGettingMoney);
  InventoryManager::OnGettingMoney.Add(this, &ContainerItemsView::OnGettingMoney);
}

// Must remove exactly what SetEvents adds. The events are static and outlive the panel, so
// OnDestroy relies on this to leave no handler pointing at a destroyed view; the flag makes
// repeated calls harmless.
void ContainerItemsView::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  InventoryDragHandler::OnGettingMoney.Remove(this, &ContainerItemsView::OnGettingMoney);
  ContextMenuView::OnGettingMoney.Remove(this, &ContainerItemsView::OnGettingMoney);
  InventoryManager::OnGettingMoney.Remove(this, &ContainerItemsView::OnGettingMoney);
}
