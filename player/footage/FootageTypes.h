#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the footage camera tools (the free camera and the path marker).
void RegisterFootageTypes(engine::TypeRegistry& types);
