#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "world/building/BuildingItem.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// A construction site's panel: one row per requirement with the item's icon
// and a counter ("2/5") or, once complete, a done mark; the row of the item
// asked for next stands out at full size, the others are shown at 0.8. The
// panel pops up while the player is near the site and goes for good a
// second after the site is finished. Rows beyond the site's requirements are
// hidden.
class BuildableView : public engine::Component {
 public:
  static constexpr float ShowTime = 0.3f;
  static constexpr float PopTime = 0.2f;
  static constexpr float FinishDelay = 1.0f;
  static constexpr float RowScale = 0.8f;

  void Init(const std::vector<BuildingItem>& requirements);
  void UpdateView(const std::vector<BuildingItem>& requirements, const std::vector<int>& counters);
  void Show();
  void Hide();
  void Finish();

  bool IsShowed() const { return isShowed_; }
  bool IsFinished() const { return isFinished_; }
  engine::SceneObject* Panel() const { return view_.Get(); }
  // The row that stands out (-1 when none does).
  int HighlightedRow() const { return highlighted_; }
  const std::vector<engine::Ref<engine::Text>>& Counters() const { return itemCounters_; }

  void Awake() override;
  void Fields(engine::FieldVisitor& v);

 private:
  void StopEffects();
  void Run(engine::Routine routine);

  engine::Ref<engine::SceneObject> view_;
  std::vector<engine::Ref<engine::Transform>> panels_;
  std::vector<engine::Ref<engine::Image>> itemIcons_;
  std::vector<engine::Ref<engine::Image>> doneIcons_;
  std::vector<engine::Ref<engine::Text>> itemCounters_;
  bool isShowed_ = false;
  bool isFinished_ = false;
  int highlighted_ = -1;
  std::vector<engine::RoutineHandle> effects_;
};
