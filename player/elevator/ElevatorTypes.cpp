/*
 * Enters four elevator components in the registry passed in, each under a string spelled like its
 * class; renaming a class does not change its string.
 */
#include "player/elevator/ElevatorTypes.h"

#include "engine/data/TypeRegistry.h"
#include "player/elevator/Elevator.h"
#include "player/elevator/ElevatorControlPanel.h"
#include "player/elevator/ElevatorDangerZoneCheck.h"
#include "player/elevator/ElevatorRigidbodiesCheck.h"

void RegisterElevatorTypes(engine::TypeRegistry& types) {
  types.Register<Elevator>("Elevator");
  types.Register<ElevatorControlPanel>("ElevatorControlPanel");
  types.Register<ElevatorDangerZoneCheck>("ElevatorDangerZoneCheck");
  types.Register<ElevatorRigidbodiesCheck>("ElevatorRigidbodiesCheck");
}
