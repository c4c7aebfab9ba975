/*
 * Runs the placing of a structure: EnableBuildingMode creates a preview, Update moves it each
 * frame through PlaceDummy, and OnBuild or OnCancel ends the mode. Both endings go through
 * ModeOff, which destroys the preview and clears the flags, and then tell the player's hub. The
 * flag isBuildingModeActive_ gates the public steps, and a separate flag, eventsSet_, keeps the
 * button and screen subscriptions paired, even when the view is swapped.
 */
#include "world/building/BuildingHandler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/ui/InventoryView.h"
#include "player/PlayerManager.h"
#include "player/vision/Vision.h"
#include "player/vision/VisionTypes.h"
#include "progression/shop/ShopUI.h"
#include "world/building/BuildingDummy.h"

namespace {

// Has to equal the number of BuildingTypes values, since the templates are looked up by the enum's
// number.
constexpr int kBuildingTypeCount = 2;

// Gives null for an index past the end as well as for an empty entry; a negative enum value
// becomes a huge size_t and fails the same bound.
const engine::Template* At(const std::vector<engine::Ref<engine::Template>>& list, BuildingTypes type) {
  const auto i = static_cast<size_t>(type);
  return i < list.size() ? list[i].Get() : nullptr;
}

// The first child's local Y angle becomes `degrees`; its X and Z stay.
void TurnLocalY(engine::Transform& t, float degrees) {
  engine::Vec3 euler = t.LocalEulerAngles();
  euler.y = degrees;
  t.SetLocalEulerAngles(euler);
}

}  // namespace

void BuildingHandler::Fields(engine::FieldVisitor& v) {
  v.Field("_buildingPrefabs", buildingPrefabs_);
  v.Field("_dummyPrefabs", dummyPrefabs_);
  v.Field("_rotateSpeed", rotateSpeed_);
}

void BuildingHandler::OnFieldsSet(engine::FieldContext& ctx) {
  if (buildingPrefabs_.size() != kBuildingTypeCount) ctx.ErrorAt("_buildingPrefabs", "has one template per structure (2)");
  if (dummyPrefabs_.size() != kBuildingTypeCount) ctx.ErrorAt("_dummyPrefabs", "has one template per structure (2)");
}

void BuildingHandler::SetView(BuildingControlView* view) {
  if (view == view_.Get()) return;
  // BindView works on whatever view_ holds, so the old view has to be unbound before the pointer
  // changes and the new one bound after it.
  if (eventsSet_) BindView(false);
  view_ = view;
  if (eventsSet_) BindView(true);
}

void BuildingHandler::Start() {
  vision_ = GetComponentInParent<Vision>(true);
  // Brings the view and the vision to the same off state that the flags start in, without telling
  // the hub.
  ModeOff();
}

void BuildingHandler::EnableBuildingMode(BuildingTypes type) {
  if (isBuildingModeActive_) ModeOff();  // one preview at a time
  const engine::Template* preview = At(dummyPrefabs_, type);
  // By now any earlier preview is already gone, so a type without a template leaves the mode off.
  if (preview == nullptr) {
    engine::Log::Error("The building mode has no preview for " + std::string(engine::NameOf(type)));
    return;
  }
  currentBuildingType_ = type;
  isBuildingModeActive_ = true;
  currentAngle_ = 0.0f;
  // Covers a mode switched on before Start has looked the vision up.
  if (!vision_) vision_ = GetComponentInParent<Vision>(true);
  if (Vision* vision = vision_.Get()) vision->EnableVision(VisionTypes::Building);
  if (BuildingControlView* view = view_.Get()) view->ShowBuildingButtons();
  engine::SceneObject* dummy = engine::Instantiate(*preview);
  currentDummy_ = dummy != nullptr ? dummy->GetComponent<BuildingDummy>() : nullptr;
  if (dummy != nullptr && currentDummy_ == nullptr) {
    engine::Log::Error("The preview template '" + preview->Name() + "' has no BuildingDummy");
  }
  rotationDummy_ = dummy != nullptr && dummy->transform().ChildCount() > 0 ? dummy->transform().GetChild(0) : nullptr;
  // Places the preview at once; otherwise it would stand at its template's pose until the next
  // Update.
  if (dummy != nullptr) PlaceDummy();
}

bool BuildingHandler::IsReadyToBuild() const {
  const BuildingDummy* dummy = currentDummy_.Get();
  return isBuildingModeActive_ && dummy != nullptr && dummy->Condition();
}

// Does not ask IsReadyToBuild: the structure goes wherever the preview stands, so a caller that
// cares about the ground has to ask first.
void BuildingHandler::OnBuild() {
  if (!isBuildingModeActive_) return;
  const engine::Template* structure = At(buildingPrefabs_, currentBuildingType_);
  BuildingDummy* dummy = currentDummy_.Get();
  engine::Transform* turned = rotationDummy_.Get();
  if (structure == nullptr || dummy == nullptr) {
    engine::Log::Error("Nothing is built: the building mode has no structure or no preview for " +
                       std::string(engine::NameOf(currentBuildingType_)));
  } else {
    engine::SceneObject* built = engine::Instantiate(*structure);
    if (built != nullptr) {
      built->SetName(structure->Name());
      // The position comes from the turning child, which may sit away from the preview's root, but
      // the tilt comes from the root. The turn is then copied to the structure's own first child:
      // with a turn of 90, the root gets only the tilt and the child gets a local Y of 90.
      built->transform().SetPosition(turned != nullptr ? turned->Position() : dummy->transform().Position());
      built->transform().SetEulerAngles(dummy->transform().EulerAngles());
      if (built->transform().ChildCount() > 0 && turned != nullptr) {
        TurnLocalY(*built->transform().GetChild(0), turned->LocalEulerAngles().y);
      }
      lastBuilt_ = built;
    }
  }
  // Success and failure both leave this way, so the hub receives OnCancelBuilding after a
  // completed build too. It has to come last, because it destroys the preview whose transforms are
  // read above.
  OnCancel();
}

void BuildingHandler::OnCancel() {
  if (!isBuildingModeActive_) return;
  // The mode is off before the hub is called, so a call back into OnCancel from there returns at
  // once.
  ModeOff();
  if (PlayerManager* hub = PlayerManager::Instance()) hub->OnCancelBuilding();
}

// Has no guard on the mode, so Start can use it as a reset, and it leaves the hub uninformed, so
// replacing one preview with another does not count as a cancel.
void BuildingHandler::ModeOff() {
  isBuildingModeActive_ = false;
  isRotating_ = false;
  if (Vision* vision = vision_.Get()) vision->DisableVision(VisionTypes::Building);
  if (BuildingControlView* view = view_.Get()) view->HideBuildingButtons();
  if (BuildingDummy* dummy = currentDummy_.Get()) engine::Destroy(&dummy->sceneObject());
  currentDummy_ = nullptr;
  rotationDummy_ = nullptr;
}

void BuildingHandler::Update() {
  if (isBuildingModeActive_) PlaceDummy();
}

void BuildingHandler::PlaceDummy() {
  BuildingDummy* dummy = currentDummy_.Get();
  const Vision* vision = vision_.Get();
  if (dummy == nullptr) return;
  engine::Transform& t = dummy->transform();
  if (vision != nullptr) t.SetPosition(vision->Position());
  // With the default speed of 1 this adds 1 x 8 = 8 degrees a frame, or a full turn in 45 frames.
  // The sum is not wrapped at 360.
  if (isRotating_) currentAngle_ += rotateSpeed_ * Sensivity;
  // Flat ground, normal (0, 1, 0), gives (0, 90, 0), which is no tilt. A normal with an X of 0.2
  // gives 18 degrees and passes the limit of 25; an X of 0.3 gives 27 and fails.
  if (vision != nullptr) t.SetEulerAngles(vision->Normal() * 90.0f);
  // Has to follow the new tilt, or the verdict would lag one frame behind. The child's turn can
  // come later because the test reads only the root's angles.
  dummy->TestAngle();
  dummy->Revalidate();
  if (engine::Transform* turned = rotationDummy_.Get()) TurnLocalY(*turned, currentAngle_);
}

// A pause ends the mode for good: Resume is empty and does not bring the preview back.
void BuildingHandler::Pause() { OnCancel(); }

void BuildingHandler::BindView(bool bind) {
  BuildingControlView* view = view_.Get();
  if (view == nullptr) return;
  if (bind) {
    view->OnStartRotate.Add(this, &BuildingHandler::OnStartRotate);
    view->OnStopRotate.Add(this, &BuildingHandler::OnStopRotate);
    view->OnCancel.Add(this, &BuildingHandler::OnCancel);
  } else {
    view->OnStartRotate.Remove(this, &BuildingHandler::OnStartRotate);
    view->OnStopRotate.Remove(this, &BuildingHandler::OnStopRotate);
    view->OnCancel.Remove(this, &BuildingHandler::OnCancel);
  }
}

void BuildingHandler::SetEvents() {
  // Guards against subscribing twice, which would call each handler twice per event.
  if (eventsSet_) return;
  eventsSet_ = true;
  BindView(true);
  InventoryView::OnOpenInventory.Add(this, &BuildingHandler::Pause);
  ShopUI::OnOpenShop.Add(this, &BuildingHandler::Pause);
}

void BuildingHandler::ClearEvents() {
  if (!eventsSet_) return;
  eventsSet_ = false;
  // Unbinds directly, since SetView touches the subscriptions only while eventsSet_ is true.
  BindView(false);
  InventoryView::OnOpenInventory.Remove(this, &BuildingHandler::Pause);
  ShopUI::OnOpenShop.Remove(this, &BuildingHandler::Pause);
}
