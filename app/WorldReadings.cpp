// The readers of the world's parts a report shows beside the player's.
#include "app/WorldReadings.h"

#include <algorithm>

#include "app/PlayerReadings.h"
#include "engine/data/EnumNames.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Image.h"
#include "player/compass/Compass.h"
#include "player/compass/Marker.h"
#include "player/PlayerManager.h"
#include "player/elevator/Elevator.h"
#include "player/elevator/ElevatorDangerZoneCheck.h"
#include "world/building/BuildableObject.h"
#include "world/building/BuildingDummy.h"
#include "world/building/BuildingHandler.h"
#include "world/building/BuildableView.h"

namespace app {

// Copies the state of live scene objects into plain structs, with enums turned into names and
// object references into paths, so a report keeps no pointer into the scene. The compass and
// building readers return nothing when there is no compass or no active building mode, while the
// site and elevator readers return a list that may be empty. Markers keep the compass's own order;
// sites and elevators are sorted by path.
std::optional<CompassReading> ReadCompass() {
  const Compass* compass = engine::FindFirst<Compass>(true);
  if (compass == nullptr) return std::nullopt;
  CompassReading reading;
  reading.heading = compass->Heading();
  for (const Marker* marker : compass->Markers()) {
    CompassReading::MarkerReading m;
    m.kind = engine::NameOf(marker->Type());
    if (const engine::Transform* target = marker->Target()) m.target = PathOf(target->sceneObject());
    // A marker whose transform is not a UiRect keeps x at 0, the same value as one standing at the
    // centre.
    if (const auto* rect = dynamic_cast<const engine::UiRect*>(&marker->transform())) {
      m.x = rect->AnchoredPosition().x;
    }
    m.scale = marker->transform().LocalScale().x;
    // Without an icon the alpha stays 0, as for a fully transparent one.
    if (const engine::Image* icon = marker->Image()) m.alpha = icon->GetColor().a;
    reading.markers.push_back(std::move(m));
  }
  return reading;
}

std::optional<BuildingReading> ReadBuilding() {
  const PlayerManager* hub = PlayerManager::Instance();
  // A missing player manager and a missing handler both end as null here, so the next line covers
  // both before it asks for the mode.
  const BuildingHandler* handler = hub != nullptr ? hub->GetBuildingHandler() : nullptr;
  if (handler == nullptr || !handler->IsBuildingModeActive()) return std::nullopt;
  BuildingReading r;
  r.type = engine::NameOf(handler->CurrentBuildingType());
  r.ready = handler->IsReadyToBuild();
  // Without a dummy the position stays at the origin.
  if (const BuildingDummy* dummy = handler->CurrentDummy()) r.position = dummy->transform().Position();
  r.angle = handler->CurrentAngle();
  return r;
}

std::vector<SiteReading> ReadSites() {
  std::vector<SiteReading> out;
  for (const BuildableObject* site : engine::FindAll<BuildableObject>(true)) {
    SiteReading r;
    r.object = PathOf(site->sceneObject());
    r.counts = site->CurrentCounts();
    r.handedIn = site->CurrentRequiredCount();
    r.required = site->TotalRequiredCount();
    // IsFinished is asked only of an initialized site; until then the site reads as unfinished.
    r.finished = site->IsInitialized() && site->IsFinished();
    if (const BuildableView* view = site->View()) r.panelShown = view->IsShowed();
    out.push_back(std::move(r));
  }
  // Paths compare as text, so "Site 10" comes before "Site 2".
  std::sort(out.begin(), out.end(), [](const SiteReading& a, const SiteReading& b) { return a.object < b.object; });
  return out;
}

std::vector<ElevatorReading> ReadElevators() {
  std::vector<ElevatorReading> out;
  for (const Elevator* elevator : engine::FindAll<Elevator>(true)) {
    ElevatorReading r;
    r.object = PathOf(elevator->sceneObject());
    const ElevatorData& data = elevator->Data();
    r.value = data.MovingValue;
    r.moving = data.IsMoving;
    r.movingUp = data.MovingUp;
    // A stop is named only at rest: value 0 gives "Down" and 1 gives "Up", while 0.4 at rest, or 0
    // with the platform already moving, leaves it empty.
    if (!data.IsMoving && data.MovingValue <= 0.0f) r.stop = "Down";
    if (!data.IsMoving && data.MovingValue >= 1.0f) r.stop = "Up";
    if (const ElevatorDangerZoneCheck* zone = elevator->DangerZone()) r.dangerZoneArmed = zone->IsArmed();
    out.push_back(std::move(r));
  }
  std::sort(out.begin(), out.end(),
            [](const ElevatorReading& a, const ElevatorReading& b) { return a.object < b.object; });
  return out;
}

}  // namespace app
