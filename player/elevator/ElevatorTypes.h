#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the elevator, its control panels and its two trigger checks.
void RegisterElevatorTypes(engine::TypeRegistry& types);
