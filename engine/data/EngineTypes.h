#pragma once

namespace engine {

class TypeRegistry;

// Registers the engine's own component and asset classes that data files
// may name. The game registers its classes beside these at start-up; every
// engine piece that brings authored components adds them here.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
