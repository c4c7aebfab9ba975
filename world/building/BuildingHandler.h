#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "world/building/BuildingControlView.h"
#include "world/building/BuildingTypes.h"

// Stand-in: building placement. So far only the mode itself (on with a type,
// off when built or cancelled) and the view the hub gives it; the preview,
// its placement rules and the structures come with building. Without
// placement rules a spot is ready as long as the mode is on.
class BuildingHandler : public engine::Component {
 public:
  void SetView(BuildingControlView* view) { view_ = view; }
  BuildingControlView* View() const { return view_.Get(); }

  void EnableBuildingMode(BuildingTypes type) {
    currentBuildingType_ = type;
    isBuildingModeActive_ = true;
  }
  bool IsReadyToBuild() const { return isBuildingModeActive_; }
  // Places the structure (none yet) and leaves the mode.
  void OnBuild() {
    if (isBuildingModeActive_) OnCancel();
  }
  void OnCancel() { isBuildingModeActive_ = false; }
  bool IsBuildingModeActive() const { return isBuildingModeActive_; }
  BuildingTypes CurrentBuildingType() const { return currentBuildingType_; }

 private:
  engine::Ref<BuildingControlView> view_;
  BuildingTypes currentBuildingType_ = BuildingTypes::Bonfire;
  bool isBuildingModeActive_ = false;
};
