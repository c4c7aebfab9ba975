#pragma once

#include <string>
#include <vector>

#include "core/IEventable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "inventory/weight/WeightView.h"

class ContainerItemsManager;

// One row of the container grid's sizes: up to `MaxSlots` cells are drawn
// `Size` (reference pixels) large, `Columns` to a row.
struct ContainerGridSize {
  int MaxSlots = 0;
  engine::Vec2 Size{100.0f, 100.0f};
  int Columns = 1;

  void Fields(engine::FieldVisitor& v);
};

// The open container's panel in the inventory window: its title, its weight
// bar, the grid of its cells, the take-all button and, after money was taken
// out, the offer to double it for a rewarded video.
//
// The cells are drawn at the size of the first row of `_gridSizes` whose
// MaxSlots holds the number shown (past the last row at `_overflowCellSize`,
// with a warning), and the whole grid is scaled down, never up, to fit the
// grid's own rectangle.
//
// While a container is open the panel listens for money taken out of it (by
// a drag, the context menu or take-all) and offers twice that many coins.
class ContainerItemsView : public engine::Component, public IEventable {
 public:
  // Coins for a watched video (the balance adds them).
  static inline engine::Event<int> OnGettingRVMoney;

  WeightView* ContainerWeightView() const { return containerWeightView_.Get(); }
  int ExtraMoneyCount() const { return extraMoneyCount_; }
  bool IsTakeAllShown() const;
  bool IsExtraMoneyShown() const;
  // The cell size and grid scale in use.
  engine::Vec2 CellSize() const;
  float GridScale() const { return gridScale_; }
  engine::SceneObject* GridObject() const;
  // Cells a box or a bag shows at least, so that there is room to drop
  // into.
  int MinPlaceableCells() const { return minPlaceableCells_; }

  void Init(ContainerItemsManager* manager);
  void ShowTakeAllButton();
  void HideTakeAllButton();
  // The take-all button: everything that fits goes into the backpack.
  void TakeAllClick();
  // A container opens with `slotCount` cells shown: the grid is sized for
  // them and a previous offer is withdrawn.
  void UpdateGridSize(int slotCount);
  // The grid is sized for `slotCount` shown cells (the offer stays).
  void FitGrid(int slotCount);
  // Money taken out of the open container: the doubled offer, when a video
  // can be shown.
  void OnGettingMoney(int count);
  void ExtraMoneyButtonClick();
  void HideExtraMoneyButton();

  // Listening for money taken out (also started by each opening; stopped
  // when the container closes).
  void SetEvents() override;
  void ClearEvents() override;

  void Start() override;
  void OnDestroy() override { ClearEvents(); }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("TakeAllClick", &ContainerItemsView::TakeAllClick);
    calls.Add("ExtraMoneyButtonClick", &ContainerItemsView::ExtraMoneyButtonClick);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void OnReward(int offer);

  engine::Ref<WeightView> containerWeightView_;
  engine::Ref<engine::SceneObject> takeAllButton_;
  engine::Ref<engine::Text> takeAllButtonText_;
  engine::Ref<engine::GridLayoutGroup> gridGroup_;
  engine::Ref<engine::Button> extraMoneyButton_;
  engine::Ref<engine::Text> extraMoneyButtonText_;
  std::vector<ContainerGridSize> gridSizes_;
  engine::Vec2 overflowCellSize_{75.0f, 75.0f};
  int overflowColumns_ = 5;
  int minPlaceableCells_ = 0;
  engine::Ref<ContainerItemsManager> containerManager_;
  int extraMoneyCount_ = 0;
  float gridScale_ = 1.0f;
  bool eventsSet_ = false;
};
