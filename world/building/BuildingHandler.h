#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "world/building/BuildingControlView.h"
#include "world/building/BuildingTypes.h"

// Stand-in: building placement. So far the mode itself (on with a type, off
// when built or cancelled), the view the hub gives it and the structures'
// templates (`_buildingPrefabs`, by BuildingTypes); without a preview, a
// spot is ready as long as the mode is on, and building puts the structure
// on the ground `_placeDistance` metres in front of the player, turned to
// face him. The preview that follows the look ray, its turning and its
// placement rules come with building.
class BuildingHandler : public engine::Component {
 public:
  void SetView(BuildingControlView* view) { view_ = view; }
  BuildingControlView* View() const { return view_.Get(); }

  void EnableBuildingMode(BuildingTypes type) {
    currentBuildingType_ = type;
    isBuildingModeActive_ = true;
  }
  bool IsReadyToBuild() const { return isBuildingModeActive_; }
  // Places the structure of the current type and leaves the mode.
  void OnBuild();
  void OnCancel() { isBuildingModeActive_ = false; }
  bool IsBuildingModeActive() const { return isBuildingModeActive_; }
  BuildingTypes CurrentBuildingType() const { return currentBuildingType_; }
  // The structure the last OnBuild placed (null before, or once it is gone).
  engine::SceneObject* LastBuilt() const { return lastBuilt_.Get(); }

  void Fields(engine::FieldVisitor& v);

 private:
  engine::Ref<BuildingControlView> view_;
  std::array<engine::Ref<engine::Template>, 2> buildingPrefabs_;
  float placeDistance_ = 2.5f;
  BuildingTypes currentBuildingType_ = BuildingTypes::Bonfire;
  bool isBuildingModeActive_ = false;
  engine::Ref<engine::SceneObject> lastBuilt_;
};
