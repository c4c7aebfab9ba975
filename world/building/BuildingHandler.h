#pragma once

#include <vector>

#include "core/IEventable.h"
#include "core/IPausable.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "world/building/BuildingControlView.h"
#include "world/building/BuildingTypes.h"

namespace engine {
class FieldContext;
class SceneObject;
class Transform;
}  // namespace engine

class BuildingDummy;
class Vision;

// The building mode of a crafted bonfire or shelter. On: a preview of the
// structure (`_dummyPrefabs`, by BuildingTypes) stands each frame where the
// look ray's building ray meets the ground, tilted by the ground's normal
// (each component of the unit normal times 90 degrees), its first child
// turned by the turn angle, which grows by `_rotateSpeed` x Sensivity degrees
// a frame while the rotate button or key is held. The preview says whether
// the structure may stand there (BuildingDummy). Approved (the hub's
// approval, after the craft's time skip) the structure (`_buildingPrefabs`)
// is put where the preview stood, turned as it was, and the mode goes off;
// cancelled (the cancel button or key, a pause, the inventory or the shop
// opening) the mode goes off and nothing is placed.
class BuildingHandler : public engine::Component, public IPausable, public IEventable {
 public:
  static constexpr float Sensivity = 8.0f;

  void Init(BuildingControlView* view) { SetView(view); }
  void SetView(BuildingControlView* view);
  BuildingControlView* View() const { return view_.Get(); }

  void EnableBuildingMode(BuildingTypes type);
  // Whether the preview may stand where it is (false with the mode off).
  bool IsReadyToBuild() const;
  // Puts the structure where the preview stands and leaves the mode.
  void OnBuild();
  void OnCancel();
  void OnStartRotate() { isRotating_ = true; }
  void OnStopRotate() { isRotating_ = false; }

  bool IsBuildingModeActive() const { return isBuildingModeActive_; }
  BuildingTypes CurrentBuildingType() const { return currentBuildingType_; }
  BuildingDummy* CurrentDummy() const { return currentDummy_.Get(); }
  float CurrentAngle() const { return currentAngle_; }
  bool IsRotating() const { return isRotating_; }
  // The structure the last OnBuild put down (null before any, or once gone).
  engine::SceneObject* LastBuilt() const { return lastBuilt_.Get(); }

  void Pause() override;
  void Resume() override {}
  void SetEvents() override;
  void ClearEvents() override;

  void Start() override;
  void Update() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  void ModeOff();
  void BindView(bool bind);
  // Moves, tilts and turns the preview for this frame.
  void PlaceDummy();

  std::vector<engine::Ref<engine::Template>> buildingPrefabs_;
  std::vector<engine::Ref<engine::Template>> dummyPrefabs_;
  engine::Ref<BuildingDummy> currentDummy_;
  engine::Ref<BuildingControlView> view_;
  engine::Ref<Vision> vision_;
  engine::Ref<engine::Transform> rotationDummy_;
  BuildingTypes currentBuildingType_ = BuildingTypes::Bonfire;
  bool isBuildingModeActive_ = false;
  float currentAngle_ = 0.0f;
  bool isRotating_ = false;
  float rotateSpeed_ = 1.0f;

  engine::Ref<engine::SceneObject> lastBuilt_;
  bool eventsSet_ = false;
};
