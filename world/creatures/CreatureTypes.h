#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the creatures' and combat actors' components and assets.
void RegisterCreatureTypes(engine::TypeRegistry& types);
