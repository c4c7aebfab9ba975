#pragma once

namespace engine {
class TypeRegistry;
}

// Registers every component and asset class the game's data may name: the
// engine's own and the game's, subsystem by subsystem.
void RegisterGameTypes(engine::TypeRegistry& types);
